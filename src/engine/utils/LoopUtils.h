// Working loop by loop: which linear dimensions and curves belong to which loop, the loops made of a
// single line or point, constraints proposed between the lines of different loops, and the split of
// baseline dimensions at their common baseline.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "vemo/engine/model/BitSet.h"

class KrGeLineSeg3d;

namespace Vemo {

class FungibleConstraint;
class IViewCurve;
class IViewPoint;
class LinearDimension;
class Loop;
struct AutoDimensionViewDataDimGeneratorContext;
struct NonFungibleDimensionPoint;

// ---------------------------------------------------------------------------------------------
// Per-loop grouping.

// Resizes perLoop to one list per loop (lists already there keep their entries) and appends each
// dimension to the list of the first loop whose dimension points hold the dimension points of both its
// ends; a dimension no loop holds is not recorded.
void dimensionsPerLoop(const std::vector<LinearDimension*>& dimensions, const std::vector<std::shared_ptr<Loop>>& loops,
                       std::vector<std::vector<LinearDimension*>>& perLoop);
// The same over the linear dimensions among the proposals; other proposals are ignored.
void dimensionsPerLoop(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals,
                       const std::vector<std::shared_ptr<Loop>>& loops,
                       std::vector<std::vector<LinearDimension*>>& perLoop);

// Replaces perLoop by one set per entry of loopPoints: the curves of every dimension point of that entry
// that is still alive, each once.
void edgesPerLoop(const std::vector<std::vector<std::weak_ptr<NonFungibleDimensionPoint>>>& loopPoints,
                  std::vector<std::set<std::shared_ptr<IViewCurve>>>& perLoop);

// ---------------------------------------------------------------------------------------------
// Loops of one element.

// In loop order, the curve of every loop whose only curve is a line.
std::vector<std::shared_ptr<IViewCurve>> getDistinctLines(const std::vector<std::shared_ptr<Loop>>& loops);

// In loop order, the first view point of every loop without curves that holds exactly one dimension point.
std::vector<std::shared_ptr<IViewPoint>> getDistinctPoints(const std::vector<std::shared_ptr<Loop>>& loops);

// In order, for every dimension point none of whose view points is missing, its first view point with
// connected curves (nothing when it has none).
std::vector<std::shared_ptr<IViewPoint>>
getPointsUsedByLoops(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);

// The loop's only curve is a line segment.
bool isSingleLineLoop(const std::shared_ptr<Loop>& loop);

// ---------------------------------------------------------------------------------------------
// Constraints between the lines of different loops.

// For every pair of the view's loops (i < j), the first pair of non-construction line segments (a of
// loop i, b of loop j, both walked in order) that the predicate accepts yields creator(a, b), which gets
// the priority and the footprint and is added to the context's recipe as a new requirement. At most one
// proposal per pair of loops; a pair for which the creator gives nothing adds nothing. An empty predicate
// or creator throws std::bad_function_call when it is first needed.
void addConstraintsBetweenLoopLines(
    AutoDimensionViewDataDimGeneratorContext& context,
    const std::function<bool(const KrGeLineSeg3d*, const KrGeLineSeg3d*)>& predicate,
    const std::function<std::shared_ptr<FungibleConstraint>(std::shared_ptr<IViewCurve>, std::shared_ptr<IViewCurve>)>&
        creator,
    int priority, const BitSet<2>& footprint);

// ---------------------------------------------------------------------------------------------
// Baseline split.

// Whether the dimensions (those whose start lies below their end by more than 1e-6 along x when alongX,
// else along y) share one end coordinate, the baseline; on success, in ascending coordinate order, the
// dimensions grouped by each coordinate below the baseline are appended to below and those above it to
// above.
bool sortBaselineDim(const std::vector<LinearDimension*>& dimensions, bool alongX,
                     std::vector<std::vector<LinearDimension*>>& below,
                     std::vector<std::vector<LinearDimension*>>& above);

}  // namespace Vemo
