// What the fixed-point and datum identifiers share (private to them): which context element is the base
// view, which dimension points are fixed or linked, which points offset constraints put out of reach of
// the datum choice, and the centroid of dimension points.
#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class AutoDimensionViewData;
class DimensionRecipe;
class IView;
class IViewPoint;
struct NonFungibleDimensionPoint;

namespace DatumIdentifierUtils {

using ViewPointSet = std::unordered_set<std::shared_ptr<IViewPoint>>;

// The view data belongs to a view without a parent view; false without view data or without a view.
bool isBaseView(const AutoDimensionViewData* viewData);

// Some view point of the point (null entries skipped) is fixed or, failing that, linked; false for null.
bool isFixedOrLinked(const std::shared_ptr<NonFungibleDimensionPoint>& point);

// Some view point of the point is fixed (linked does not count); false for null.
bool isFixed(const std::shared_ptr<NonFungibleDimensionPoint>& point);

// Some view point of the point belongs to the set; false for null.
bool holdsAnyOf(const std::shared_ptr<NonFungibleDimensionPoint>& point, const ViewPointSet& viewPoints);

// The point has connected curves.
bool hasEdges(const std::shared_ptr<NonFungibleDimensionPoint>& point);

// The end points of the child curves of the offset constraints among the recipe's proposals of the view.
ViewPointSet offsetChildPoints(const DimensionRecipe& recipe, const std::shared_ptr<IView>& view);

// The point may stand as a datum at all: it exists, holds none of the offset children's points and is no
// tangency point.
bool isDatumCandidate(const std::shared_ptr<NonFungibleDimensionPoint>& point, const ViewPointSet& offsetChildren);

// The centroid of the points' projected positions; null entries have none and do not count. Empty when no
// point is left.
std::optional<KrGePoint3d> centroidOf(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);

// The recipe's datum of the view becomes the (non-null) point, which is also recorded as the datum the
// recipe was generated with when it has none yet for the view.
void setViewDatum(DimensionRecipe& recipe, const std::shared_ptr<IView>& view,
                  const std::shared_ptr<NonFungibleDimensionPoint>& point);

}  // namespace DatumIdentifierUtils

}  // namespace Vemo
