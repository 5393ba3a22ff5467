// Creation helpers shared by the generators: one linear dimension or one horizontal or vertical constraint
// between two view points, the offset dimension that can stand in for a linear dimension, and the test
// whether a recipe is past its limit.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewPoint;
struct AutoDimensionViewDataDimGeneratorContext;

// Adds a linear dimension from start to end with the direction, footprint and priority to the context's
// recipe as a requirement of its own, and, when the dimension has an offset dimension that can replace it,
// that one too, as a further requirement with the same footprint and priority. Nothing when a point is
// missing, the two positions are equal under the tolerance, or the context has no recipe.
void createLinearDimension(LinearDimension::Direction direction, const std::shared_ptr<IViewPoint>& start,
                           const std::shared_ptr<IViewPoint>& end, const BitSet<2>& footPrint,
                           const std::int64_t& priority, AutoDimensionViewDataDimGeneratorContext& context,
                           KrGeTol tol);

// Adds a horizontal (horizontal true) or vertical constraint between the two points, with the footprint and
// priority, to the context's recipe as a requirement of its own; nothing under the same conditions.
void createHorizontalVerticalConstraint(const std::shared_ptr<IViewPoint>& first,
                                        const std::shared_ptr<IViewPoint>& second, bool horizontal,
                                        const BitSet<2>& footPrint, const std::int64_t& priority,
                                        AutoDimensionViewDataDimGeneratorContext& context, KrGeTol tol);

// The offset dimension that measures what the linear dimension measures: between two parallel lines, one
// at each end and perpendicular to the measuring direction, else from such a line at one end to the other
// end's point. Empty when the dimension is null, an end has no dimension point, or no line qualifies. The
// result keeps the default priority, zone and footprint.
std::shared_ptr<OffsetDimension> createFungibleOffsetDimension(const std::shared_ptr<LinearDimension>& dimension);

// True when the context's recipe holds strictly more requirements than its
// maxNumberOfConstraintsAndDimensionsToBeGenerated, so a generator may still add while the recipe holds
// exactly that many. A context without a recipe counts as at the limit: there is nothing to add to.
bool isDimensionLimitreached(AutoDimensionViewDataDimGeneratorContext& context);

}  // namespace Vemo
