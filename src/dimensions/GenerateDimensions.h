// The walk behind the chain, baseline and tangency dimensions: the dimension points of one loop grouped by
// their coordinate along one axis, walked from the recipe's datum corner, each group dimensioned from the
// previous one (chain), from one start (baseline) or, in tangency mode, from the first group across groups
// that hold only tangency points; and the per-view pass that runs the walk over every loop of a view.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

enum Datum : std::int32_t;
class AxisAlignedLinearDimensionCreateHelper;
struct AutoDimensionViewDataDimGeneratorContext;
struct NonFungibleDimensionPoint;

// Proposes the dimensions of the points along the helper's axis through the helper. The points are grouped
// by their coordinate (within 1e-6); the groups are walked in descending order when the datum corner lies
// on the high side of the axis (horizontal: corners 1 and 3, vertical: 2 and 3), otherwise in ascending
// order, and only the ascending walk starts from datumPoints:
// - chain: every group from the one before it (datumPoints are not read);
// - baseline with datum points: every group from the datum points;
// - baseline without: every group after the first from the first;
// - tangencyOnly (chain and datumPoints are not read): from the first plain group to every plain group that
//   follows one or more groups without a plain point; a point is plain when it is no tangency point, or a
//   tangency point whose tangent runs across the measuring direction (an extreme of its curves along the
//   axis).
// The walk ends after the step at which the helper's recipe passes its limit. Fewer than two points or
// coordinate groups give nothing.
void generateDimensions(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum,
                        const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, bool tangencyOnly,
                        bool chain, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& datumPoints);

// Runs generateDimensions over every loop of the element's view, in the order of the groups of congruent
// loops, through one helper on the axis (horizontal or vertical) with the footprint and priority. With datum
// 4 the walks start from the view's dimension points at the coordinate of the view's point at datumPosition
// (none when the view has no point there); otherwise from no datum points. A view without dimension points
// or loops gives nothing; a loop index beyond the view's loops is passed over.
void generateDimensionsForView(AutoDimensionViewDataDimGeneratorContext& element, Datum datum, bool chain,
                               bool horizontal, const BitSet<2>& footPrint, const KrGePoint3d& datumPosition,
                               bool tangencyOnly, std::int64_t priority);

// The same pass through a helper the caller made (its axis, footprint and priority), so that a caller that
// walks several views or passes can group the view's points once.
void generateDimensionsForView(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum, bool chain,
                               const KrGePoint3d& datumPosition, bool tangencyOnly);

// Where the recipe's datum point of the element's view lies; the origin when the recipe holds none for it.
KrGePoint3d viewDatumPosition(const AutoDimensionViewDataDimGeneratorContext& element);

}  // namespace Vemo
