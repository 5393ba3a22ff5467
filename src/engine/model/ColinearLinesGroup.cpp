// Filing lines into colinear groups and the overlap queries within a group.
#include "vemo/engine/model/ColinearLinesGroup.h"

#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

// The line's geometry when it is a 3-D line segment; null for a null line or any other geometry.
const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewLine>& line)
{
    // The result is a borrowed pointer into the line's geometry and must not be deleted. The kind
    // is tested before the cast, and callers take null to mean that the line cannot be grouped.
    const KrGeCurve3d* curve = line ? line->curve() : nullptr;
    if (curve == nullptr || !curve->isKindOf(KrGe::kLineSeg3d)) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLineSeg3d*>(curve);
}

// The first non-empty group whose first line is colinear with the segment.
std::shared_ptr<ColinearLines> findGroup(const ColinearLinesGroup::Groups& groups, const KrGeLineSeg3d& segment,
                                         const KrGeTol& tol)
{
    // Groups are tried in list order and the first match wins. Only a group's first line is
    // compared, so that line stands for the whole group and later members do not shift what it
    // accepts.
    for (const auto& group : groups) {
        // An empty group has no first line to compare with, and front() on an empty list is
        // undefined.
        if (!group || group->lines().empty()) {
            continue;
        }
        const KrGeLineSeg3d* first = segmentOf(group->lines().front());
        if (first != nullptr && segment.isColinearTo(*first, tol)) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace

// False means that the line is null or not a line segment, and the groups are then unchanged.
bool ColinearLinesGroup::addLine(std::shared_ptr<IViewLine> line, const KrGeTol tol)
{
    const KrGeLineSeg3d* segment = segmentOf(line);
    if (segment == nullptr) {
        return false;
    }
    // An existing group is looked for first; a new one is made only when no group accepts the
    // segment under this tolerance.
    if (const auto group = findGroup(mGroups, *segment, tol)) {
        group->addLine(line);
        return true;
    }
    auto group = std::make_shared<ColinearLines>();
    group->addLine(line);
    mGroups.push_back(std::move(group));
    return true;
}

// On failure the caller's group pointer keeps its former value, as it is assigned only after a
// match.
bool ColinearLinesGroup::getColinearLinesGroup(std::shared_ptr<IViewLine> line, const KrGeTol tol,
                                               std::shared_ptr<ColinearLines>& group) const
{
    const KrGeLineSeg3d* segment = segmentOf(line);
    if (segment == nullptr) {
        return false;
    }
    auto found = findGroup(mGroups, *segment, tol);
    if (!found) {
        return false;
    }
    group = std::move(found);
    return true;
}

bool ColinearLinesGroup::getCompleteOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol,
                                                         Lines& out) const
{
    return collectOverlapping(line, tol, Overlap::Complete, out);
}

bool ColinearLinesGroup::getNoOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol, Lines& out) const
{
    return collectOverlapping(line, tol, Overlap::None, out);
}

bool ColinearLinesGroup::getPartialOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol,
                                                        Lines& out) const
{
    return collectOverlapping(line, tol, Overlap::Partial, out);
}

// The result tells whether a colinear group was found, not whether a member matched: true with
// nothing added is possible. Matches are appended, so earlier contents of out remain.
bool ColinearLinesGroup::collectOverlapping(const std::shared_ptr<IViewLine>& line, const KrGeTol& tol, Overlap overlap,
                                            Lines& out) const
{
    std::shared_ptr<ColinearLines> group;
    if (!getColinearLinesGroup(line, tol, group)) {
        return false;
    }
    // Cannot be null here, because getColinearLinesGroup() succeeds only for a line that has a
    // segment.
    const KrGeLineSeg3d& queried = *segmentOf(line);
    for (const auto& member : group->lines()) {
        const KrGeLineSeg3d* other = segmentOf(member);
        // Leaves out the queried line itself, by identity; another line object with the same end
        // points is still tested.
        if (member == line || other == nullptr) {
            continue;
        }
        // Which end points of each segment lie on the other one.
        const bool otherStartOn = queried.isOn(other->startPoint(), tol);
        const bool otherEndOn = queried.isOn(other->endPoint(), tol);
        const bool queriedStartOn = other->isOn(queried.startPoint(), tol);
        const bool queriedEndOn = other->isOn(queried.endPoint(), tol);
        bool matches = false;
        switch (overlap) {
        case Overlap::Complete:
            // Either segment may contain the other. For a queried segment from 0 to 10, a member
            // from 2 to 5 has both ends on it; for one from 2 to 5, a member from 0 to 10 matches
            // through the second half.
            matches = (otherStartOn && otherEndOn) || (queriedStartOn && queriedEndOn);
            break;
        case Overlap::None:
            // Segments from 0 to 4 and from 6 to 9 match, since no end point of either lies on the
            // other.
            matches = !otherStartOn && !otherEndOn && !queriedStartOn && !queriedEndOn;
            break;
        case Overlap::Partial:
            // Exactly one end of a segment lies on the other: 0 to 6 against 4 to 9 matches, and
            // so does 0 to 4 against 4 to 9, which only touch. A contained segment that shares one
            // end, such as 0 to 5 in 0 to 10, matches here as well as under Complete.
            matches = otherStartOn != otherEndOn || queriedStartOn != queriedEndOn;
            break;
        }
        if (matches) {
            out.push_back(member);
        }
    }
    return true;
}

}  // namespace Vemo
