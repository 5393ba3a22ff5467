// The end-to-end pass of the symmetric generators, which the symmetric generators with baseline and with
// ordinate fallback share (defined with the symmetric dimension generator).
#pragma once

#include <memory>
#include <vector>

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;
struct NonFungibleDimensionPoint;

// The end-to-end pass over the points: grouped by their coordinate along the helper's axis, the outermost
// pair of groups is dimensioned first and every further pair inside the previous one (the middle group of
// an odd count gets none); stops once the recipe of the helper's context is past its limit.
void generateEndToEndDimensions(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                AxisAlignedLinearDimensionCreateHelper& helper);

}  // namespace Vemo
