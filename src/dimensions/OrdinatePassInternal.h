// The ordinate pass, which the ordinate generator and the symmetric generator with ordinate fallback share
// (defined with the ordinate dimension generator).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/RecipeSettings.h"

namespace Vemo {

struct AutoDimensionViewDataDimGeneratorContext;
struct NonFungibleDimensionPoint;

// The origin of the element's view for ordinate dimensions: with the datum-point setting the recipe's
// datum point of the view, when it has one; otherwise the point of the view at the datum's corner. Empty
// when there is none.
std::shared_ptr<NonFungibleDimensionPoint> ordinateOriginOf(AutoDimensionViewDataDimGeneratorContext& element,
                                                            Datum datum);

// The ordinate dimensions of the points along x (alongX) or y, all starting at the origin's side: the
// view's dimension points at the origin's coordinate, or, with the datum-point setting and no origin,
// the lowest coordinate group of the points. Records the origin (also an empty one) as the recipe's
// ordinate origin of the view unless there is neither an origin side nor the datum-point setting. Every
// dimension carries the ordinate generator's footprint; the pass ends once the recipe is past its limit.
void generateOrdinateDimensions(Datum datum, bool alongX, const std::shared_ptr<NonFungibleDimensionPoint>& origin,
                                const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority);

}  // namespace Vemo
