// The groups of mutually colinear lines of a view, with the queries that tell, for a line, which lines of
// its group it overlaps completely, partly or not at all.
#pragma once

#include <memory>
#include <vector>

#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewLine;

// One group: lines on one infinite line, in the order they were added.
class ColinearLines {
public:
    using Lines = std::vector<std::shared_ptr<IViewLine>>;

    const Lines& lines() const { return mLines; }
    void addLine(const std::shared_ptr<IViewLine>& line) { mLines.push_back(line); }

private:
    Lines mLines;
};

// The colinear groups of one view, in the order they were created. Membership of a group is decided
// against the group's first line only. Copies share the group objects.
class ColinearLinesGroup {
public:
    using Groups = std::vector<std::shared_ptr<ColinearLines>>;
    using Lines = ColinearLines::Lines;

    ColinearLinesGroup() = default;
    ColinearLinesGroup(const ColinearLinesGroup&) = default;
    ColinearLinesGroup(ColinearLinesGroup&&) = default;
    ColinearLinesGroup& operator=(const ColinearLinesGroup&) = default;
    ColinearLinesGroup& operator=(ColinearLinesGroup&&) = default;
    ~ColinearLinesGroup() = default;

    // Appends the line to the first group whose first line it is colinear with, or to a new group of its
    // own; false (nothing changes) when the line's geometry is not a line segment.
    bool addLine(std::shared_ptr<IViewLine> line, const KrGeTol tol);

    // The first group whose first line is colinear with the line (the line need not belong to it); false
    // when there is none or the line's geometry is not a line segment.
    bool getColinearLinesGroup(std::shared_ptr<IViewLine> line, const KrGeTol tol,
                               std::shared_ptr<ColinearLines>& group) const;
    const Groups& getColinearLinesGroup() const { return mGroups; }

    // Each appends to out, in group order, the other lines of the line's group that stand in the relation to
    // it: one segment covers the other; no end point of either lies on the other; exactly one end point of
    // one lies on the other. False when the line has no group; true otherwise, also when nothing was added.
    bool getCompleteOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol, Lines& out) const;
    bool getNoOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol, Lines& out) const;
    bool getPartialOverlapColinearLines(std::shared_ptr<IViewLine> line, const KrGeTol tol, Lines& out) const;

private:
    enum class Overlap { Complete, None, Partial };

    bool collectOverlapping(const std::shared_ptr<IViewLine>& line, const KrGeTol& tol, Overlap overlap,
                            Lines& out) const;

    Groups mGroups;
};

}  // namespace Vemo
