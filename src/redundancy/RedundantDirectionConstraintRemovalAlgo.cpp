// The redundant direction constraint removal: one proposal fixing each line's direction per view, the other
// direction proposals to the red zone.
#include "vemo/redundancy/RedundantDirectionConstraintRemovalAlgo.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using RemoverSupport::isFixedOrLinked;

// The line itself, or at least two of its end points (those that are set), fixed or linked.
bool isLineHeld(const std::shared_ptr<IViewLine>& line)
{
    // A line that is held itself settles the question, so its end points are not looked at.
    if (isFixedOrLinked(line)) {
        return true;
    }
    // Two held ends are needed because a line with one held end can still turn about it. With the
    // start fixed and the end free, heldEnds is 1 and the line counts as not held.
    int heldEnds = 0;
    heldEnds += isFixedOrLinked(line->startPoint()) ? 1 : 0;
    heldEnds += isFixedOrLinked(line->endPoint()) ? 1 : 0;
    return heldEnds >= 2;
}

// Wrappers by rank, highest first; equals keep their order.
void sortByRank(std::vector<std::shared_ptr<DirectionConstraintWrapper>>& wrappers)
{
    // The arguments are swapped on purpose: a goes before b when b ranks below a, which gives
    // descending order. Stability matters because the walk takes wrappers in this order, so equal
    // ranks are settled by the order of the proposals and not by chance.
    std::stable_sort(wrappers.begin(), wrappers.end(),
                     [](const auto& a, const auto& b) { return isRankedBelow(*b, *a); });
}

}  // namespace

// Takes both lists by value and moves them into place. Sorting here establishes that
// constraints.front() is the best proposal, which the comparison of two wrappers relies on; code
// that adds to constraints later has to keep that order.
DirectionConstraintWrapper::DirectionConstraintWrapper(std::vector<std::shared_ptr<IViewLine>> wrapperLines,
                                                       std::vector<std::shared_ptr<FungibleConstraint>> proposals,
                                                       bool isAbsolute, bool isKeptAlways)
    : lines(std::move(wrapperLines)),
      constraints(std::move(proposals)),
      absolute(isAbsolute),
      keptAlways(isKeptAlways)
{
    std::stable_sort(constraints.begin(), constraints.end(),
                     [](const auto& a, const auto& b) { return isRankedBelow(b.get(), a.get()); });
}

// Compares the front proposals alone, so it is right only while both lists are sorted highest
// first. A wrapper without proposals is passed on as a null pointer, which leaves its place in the
// ranking to the overload for proposals.
bool isRankedBelow(const DirectionConstraintWrapper& a, const DirectionConstraintWrapper& b)
{
    const FungibleConstraint* first = a.constraints.empty() ? nullptr : a.constraints.front().get();
    const FungibleConstraint* second = b.constraints.empty() ? nullptr : b.constraints.front().get();
    return isRankedBelow(first, second);
}

void RedundantDirectionConstraintRemovalAlgo::FixedBy::enter(const std::shared_ptr<IViewLine>& line, Wrapper wrapper)
{
    // The map has no order of its own, so the starting line of the walk has to be remembered
    // separately. Entering a line again replaces its wrapper but leaves first alone.
    if (entries.empty()) {
        first = line;
    }
    entries[line.get()] = std::move(wrapper);
}

RedundantDirectionConstraintRemovalAlgo::RedundantDirectionConstraintRemovalAlgo(Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

RedundantDirectionConstraintRemovalAlgo::~RedundantDirectionConstraintRemovalAlgo() = default;

bool RedundantDirectionConstraintRemovalAlgo::execute()
{
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        // Each view is handled by itself: the groups, the index and the set of kept wrappers are
        // rebuilt per call, so a choice made in one view has no influence on the next.
        removeRedundantInView(element, getFungibleConstraintsForView(mContext, element.viewData->view()));
    }
    return true;
}

// Passes false for absolute: the proposal ties two directions together and fixes one line only
// once the other is known.
RedundantDirectionConstraintRemovalAlgo::Wrapper RedundantDirectionConstraintRemovalAlgo::makeTwoLineWrapper(
    const std::shared_ptr<IViewLine>& first, const std::shared_ptr<IViewLine>& second,
    const std::shared_ptr<FungibleConstraint>& proposal, bool keptAlways)
{
    return std::make_shared<DirectionConstraintWrapper>(std::vector<std::shared_ptr<IViewLine>>{first, second},
                                                        std::vector<std::shared_ptr<FungibleConstraint>>{proposal},
                                                        false, keptAlways);
}

// Passes true for absolute, which makes the wrapper a candidate for starting the walk when no line
// of the group is held.
RedundantDirectionConstraintRemovalAlgo::Wrapper RedundantDirectionConstraintRemovalAlgo::makeSingleLineWrapper(
    const std::shared_ptr<IViewLine>& line, const std::shared_ptr<FungibleConstraint>& proposal, bool keptAlways)
{
    return std::make_shared<DirectionConstraintWrapper>(std::vector<std::shared_ptr<IViewLine>>{line},
                                                        std::vector<std::shared_ptr<FungibleConstraint>>{proposal},
                                                        true, keptAlways);
}

// Turns each proposal into at most one wrapper. A proposal of another type, or one whose
// geometries do not have the expected form, gets none; since demotion runs over the wrappers, such
// a proposal keeps its zone.
RedundantDirectionConstraintRemovalAlgo::Wrappers
RedundantDirectionConstraintRemovalAlgo::makeDirectionConstraintWrappers(
    const std::vector<std::shared_ptr<FungibleConstraint>>& proposals) const
{
    Wrappers wrappers;
    for (const auto& proposal : proposals) {
        switch (proposal->type()) {
        case ConstraintType::AngularDimension:
            if (const auto* angular = dynamic_cast<const AngularDimension*>(proposal.get())) {
                if (angular->edge1() && angular->edge2()) {
                    wrappers.push_back(makeTwoLineWrapper(angular->edge1(), angular->edge2(), proposal, false));
                }
            }
            break;
        case ConstraintType::HorizontalConstraint:
        case ConstraintType::VerticalConstraint: {
            // Two forms are accepted: one geometry that is a line, or two points that share a
            // line. For a single geometry that is not a line, no wrapper results.
            const auto geometries = proposal->getGeometries();
            if (geometries.size() == 1) {
                if (auto line = std::dynamic_pointer_cast<IViewLine>(geometries.front())) {
                    wrappers.push_back(makeSingleLineWrapper(line, proposal, false));
                }
            } else if (geometries.size() == 2) {
                const auto first = IViewPoint::cast(geometries[0]);
                const auto second = IViewPoint::cast(geometries[1]);
                if (first && second) {
                    // The curves both points lie on, in the order of the first point's curves; the first line
                    // among them is the one the constraint holds.
                    const auto secondCurves = second->curves();
                    // Curves are matched by identity, not by shape. With first on {A, B} and
                    // second on {B, C}, A is passed over and B is taken; the break then keeps the
                    // proposal from getting a second wrapper. Points without a common line give
                    // none.
                    for (const auto& curve : first->curves()) {
                        auto line = std::dynamic_pointer_cast<IViewLine>(curve);
                        if (line && std::find(secondCurves.begin(), secondCurves.end(), curve) != secondCurves.end()) {
                            wrappers.push_back(makeSingleLineWrapper(line, proposal, false));
                            break;
                        }
                    }
                }
            }
            break;
        }
        case ConstraintType::ParallelConstraint:
        case ConstraintType::PerpendicularConstraint:
            // Parallel and perpendicular constraints share this base class, so one cast serves
            // both. For this algorithm they mean the same: each ties the direction of one line to
            // the other's.
            if (const auto* twoCurves = dynamic_cast<const TwoCurveConstraint*>(proposal.get())) {
                auto first = std::dynamic_pointer_cast<IViewLine>(twoCurves->edge1());
                auto second = std::dynamic_pointer_cast<IViewLine>(twoCurves->edge2());
                if (first && second) {
                    wrappers.push_back(makeTwoLineWrapper(first, second, proposal, false));
                }
            }
            break;
        case ConstraintType::CollinearConstraint: {
            const auto geometries = proposal->getGeometries();
            if (geometries.size() == 2) {
                auto first = std::dynamic_pointer_cast<IViewLine>(geometries[0]);
                auto second = std::dynamic_pointer_cast<IViewLine>(geometries[1]);
                if (first && second) {
                    // The true for keptAlways shields the proposal from demotion, yet the wrapper
                    // still joins the walk. It can therefore win a line and push a lower-ranked
                    // proposal out.
                    wrappers.push_back(makeTwoLineWrapper(first, second, proposal, true));
                }
            }
            break;
        }
        case ConstraintType::OffsetDimension:
            if (const auto* offset = dynamic_cast<const OffsetDimension*>(proposal.get())) {
                // The offset can be measured to a geometry that is not a line; the cast then
                // yields null and the dimension says nothing about directions here.
                auto other = std::dynamic_pointer_cast<IViewLine>(offset->geometry());
                if (offset->line() && other) {
                    wrappers.push_back(makeTwoLineWrapper(offset->line(), other, proposal, true));
                }
            }
            break;
        default:
            break;
        }
    }
    return wrappers;
}

// Works in three steps that depend on each other: index the wrappers by line, gather connected
// lines into groups and let selectDirectionConstraints choose for each group, then demote what no
// group chose. Demotion has to wait until the last group is done, because kept is complete only
// then.
void RedundantDirectionConstraintRemovalAlgo::removeRedundantInView(
    const RedundantDimensionRemovalContext& element, const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    const auto& view = element.viewData->view();
    if (!view) {
        return;
    }
    std::vector<std::shared_ptr<IViewLine>> lines;
    for (const auto& edge : view->edges()) {
        if (auto line = std::dynamic_pointer_cast<IViewLine>(edge)) {
            lines.push_back(std::move(line));
        }
    }
    if (lines.empty()) {
        return;
    }

    const Wrappers wrappers = makeDirectionConstraintWrappers(proposals);
    // A wrapper is listed under each of its lines, so a parallel constraint between A and B is
    // found from either side. The raw keys stay valid because the wrappers own their lines.
    LineIndex index;
    for (const auto& wrapper : wrappers) {
        for (const auto& line : wrapper->lines) {
            index[line.get()].push_back(wrapper);
        }
    }

    // Raw pointers suffice in both sets: wrappers and lines live until the function returns and
    // own what is pointed to.
    std::unordered_set<const DirectionConstraintWrapper*> kept;
    std::unordered_set<const IViewLine*> visited;
    for (const auto& start : lines) {
        if (visited.count(start.get()) != 0) {
            continue;
        }
        std::vector<std::shared_ptr<IViewLine>> group;
        std::vector<std::shared_ptr<IViewLine>> stack{start};
        while (!stack.empty()) {
            const auto line = stack.back();
            stack.pop_back();
            // A line can be pushed several times before it is popped, for instance when two
            // proposals join it to the same neighbour. The insert result drops the later copies,
            // so a line enters one group once.
            if (!visited.insert(line.get()).second) {
                continue;
            }
            group.push_back(line);
            const auto listed = index.find(line.get());
            // A line without any proposal ends up as a group of its own, with nothing to choose
            // from.
            if (listed == index.end()) {
                continue;
            }
            for (const auto& wrapper : listed->second) {
                for (const auto& other : wrapper->lines) {
                    if (visited.count(other.get()) == 0) {
                        stack.push_back(other);
                    }
                }
            }
        }
        const FixedBy fixedBy = selectDirectionConstraints(group, index);
        for (const auto& [line, wrapper] : fixedBy.entries) {
            (void)line;
            // A null entry marks a line that needs no proposal, so there is nothing to keep for
            // it.
            if (wrapper) {
                kept.insert(wrapper.get());
            }
        }
    }

    for (const auto& wrapper : wrappers) {
        if (wrapper->keptAlways || kept.count(wrapper.get()) != 0) {
            continue;
        }
        for (const auto& proposal : wrapper->constraints) {
            moveToRedZone(*proposal, footPrint());
        }
    }
}

// Grows a spanning tree over the group and improves it on the way: a proposal that reaches a new
// line is taken, and one that closes a loop may replace a lower-ranked choice. Example with ranks
// AB 3, BC 2, AC 1 and start A: B gets AB and C gets AC; at C, BC outranks AC and takes its place,
// so AB and BC stay and AC is left over.
RedundantDirectionConstraintRemovalAlgo::FixedBy RedundantDirectionConstraintRemovalAlgo::selectDirectionConstraints(
    const std::vector<std::shared_ptr<IViewLine>>& group, const LineIndex& index) const
{
    FixedBy fixedBy;
    // Returns a copy, so sorting the list during the walk does not disturb the index shared by all
    // groups.
    const auto listOf = [&index](const IViewLine* line) {
        const auto listed = index.find(line);
        return listed == index.end() ? Wrappers() : listed->second;
    };

    // Lines whose direction is held already need nothing.
    for (const auto& line : group) {
        // A null entry is never replaced in the walk below. A horizontal constraint on a held line
        // is therefore not chosen.
        if (isLineHeld(line)) {
            fixedBy.enter(line, nullptr);
        }
    }

    // Nothing held: the best absolute proposal's line starts the walk, and keeps that proposal.
    Wrapper best;
    std::shared_ptr<IViewLine> bestLine;
    if (fixedBy.entries.empty()) {
        for (const auto& line : group) {
            for (const auto& wrapper : listOf(line.get())) {
                // The comparison is strict, so among equals the first one found wins.
                if (wrapper->absolute && (!best || isRankedBelow(*best, *wrapper))) {
                    best = wrapper;
                    bestLine = line;
                }
            }
        }
        if (best) {
            // The start is entered as null, not with best, so that the walk treats its direction
            // as given and does not trade best for another proposal.
            fixedBy.enter(bestLine, nullptr);
        }
    }
    // Else the group's first line is the reference.
    if (fixedBy.entries.empty()) {
        // With no fixed direction anywhere, the lines can only be set relative to one another; one
        // of them serves as reference and needs no proposal.
        fixedBy.enter(group.front(), nullptr);
    }

    std::vector<std::shared_ptr<IViewLine>> stack{fixedBy.first};
    std::unordered_set<const DirectionConstraintWrapper*> seen;
    while (!stack.empty()) {
        const auto line = stack.back();
        stack.pop_back();
        Wrappers listed = listOf(line.get());
        sortByRank(listed);
        for (const auto& wrapper : listed) {
            // The line's entry as it stands now.
            Wrapper cur = fixedBy.entries[line.get()];
            // Skips the proposal by which the line was reached, and any already weighed from its
            // other line. Without the seen set a two-line proposal would be judged twice, the
            // second time against entries that may have changed.
            if (wrapper == cur || !seen.insert(wrapper.get()).second) {
                continue;
            }
            if (wrapper->absolute) {
                // With a null entry the line's direction is given and the absolute proposal is
                // surplus. Otherwise it must outrank the present choice; a tie leaves the entry as
                // it is.
                if (cur && isRankedBelow(*cur, *wrapper)) {
                    fixedBy.entries[line.get()] = wrapper;
                }
                for (const auto& other : wrapper->lines) {
                    if (other != line && !fixedBy.has(other.get())) {
                        fixedBy.enter(other, wrapper);
                        stack.push_back(other);
                    }
                }
                continue;
            }
            // The other line of a two-line proposal (the first one when both are this line).
            const auto& other = wrapper->lines.front() == line ? wrapper->lines.back() : wrapper->lines.front();
            // The first proposal to reach a line is taken whatever its rank. A better one met
            // later can still replace it through the comparisons below.
            if (!fixedBy.has(other.get())) {
                fixedBy.enter(other, wrapper);
                stack.push_back(other);
                continue;
            }
            // Both lines have entries, so this proposal closes a loop and one of the three is
            // surplus. The lower-ranked of the two entries is the one at stake, and it yields only
            // to a strictly higher rank. With cur 1, rec 3 and wrapper 2, this line changes to
            // wrapper; with wrapper 1 nothing changes.
            const Wrapper rec = fixedBy.entries[other.get()];
            if (!cur) {
                if (rec && isRankedBelow(*rec, *wrapper)) {
                    fixedBy.entries[other.get()] = wrapper;
                }
            } else if (!rec) {
                if (isRankedBelow(*cur, *wrapper)) {
                    fixedBy.entries[line.get()] = wrapper;
                }
            } else if (isRankedBelow(*cur, *rec)) {
                if (isRankedBelow(*cur, *wrapper)) {
                    fixedBy.entries[line.get()] = wrapper;
                }
            } else if (isRankedBelow(*rec, *wrapper)) {
                fixedBy.entries[other.get()] = wrapper;
            }
        }
    }

    // Puts best in place of the null that stood for it during the walk. Without this step it would
    // be missing from the entries and the caller would demote it.
    if (best) {
        fixedBy.entries[bestLine.get()] = best;
    }
    return fixedBy;
}

}  // namespace Vemo
