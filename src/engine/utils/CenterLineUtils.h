// Yes-or-no and small look-up questions about the geometry behind proposals: centre (symmetry) lines of
// point groups, start and end tests of curves and linear dimensions, diameters seen edge-on, offset
// constraints and their child points, and whether a line is already held horizontal or vertical.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/krge/KrGePoint3d.h"

class KrGeLinearEnt3d;

namespace Vemo {

class AutoDimensionViewData;
class DimensionRecipe;
class FungibleConstraint;
class IViewCurve;
class IViewLine;
class IViewPoint;
class LinearDimension;
class OffsetConstraint;
struct NonFungibleDimensionPoint;

// Dimension points grouped by one coordinate, as sortDimensionPoints makes them: keyed by x for a
// vertical middle line, by y for a horizontal one.
using DimensionPointGrouping =
    std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>;

// ---------------------------------------------------------------------------------------------
// Centre lines. The middle line of a grouping is the unbounded line x = m (vertical) or y = m
// (horizontal), m halfway between the smallest and the largest key; an empty grouping has none.

// In order, every curve flagged as a centre line that is a line.
std::vector<std::shared_ptr<IViewLine>> findCenterLines(const std::vector<std::shared_ptr<IViewCurve>>& curves);

// The first point lying strictly within 1e-6 of the grouping's middle line; empty when none.
std::shared_ptr<NonFungibleDimensionPoint>
getCenterPoint(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
               const DimensionPointGrouping& grouping, bool vertical);

// The line runs along Y (vertical) or X, and the first points of each pair of mirrored groups (first and
// last, second and second to last, ...) lie at distances from its carrier equal within 1e-6. Fewer than
// two groups: only the direction counts.
bool isCenterConstructionLine(const KrGeLinearEnt3d& line, const DimensionPointGrouping& grouping, bool vertical);

// The first line segment lying within 1e-6 of the grouping's middle line for which
// isCenterConstructionLine holds; empty when none.
std::shared_ptr<IViewCurve> getCenterConstructionLine(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                      const DimensionPointGrouping& grouping, bool vertical);

// The points grouped on x (vertical) or y; with more than one group the centre construction line among
// the curves, else empty.
std::shared_ptr<IViewCurve> findSymmetryLine(bool vertical,
                                             const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                             const std::vector<std::shared_ptr<IViewCurve>>& curves);

// The view's raster is mirror-symmetric about an axis along which one of its curves lies as a centre
// construction line of the view's connected dimension points.
bool isViewEligibleForSymmetryConstraints(const AutoDimensionViewData& viewData);

// ---------------------------------------------------------------------------------------------
// Start and end tests. Dimension points compare by identity; a null argument never matches.

// The dimension point of the curve's start (end) point is the point.
bool isStartPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<NonFungibleDimensionPoint>& point);
bool isEndPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<NonFungibleDimensionPoint>& point);
// The dimension point of the dimension's start (end) view point is the point.
bool isStartPoint(const LinearDimension* dimension, const std::shared_ptr<NonFungibleDimensionPoint>& point);
bool isEndPoint(const LinearDimension* dimension, const std::shared_ptr<NonFungibleDimensionPoint>& point);
// The single-point test holds for some member of the set.
bool isStartPoint(const LinearDimension* dimension, const std::set<std::shared_ptr<NonFungibleDimensionPoint>>& points);
bool isEndPoint(const LinearDimension* dimension, const std::set<std::shared_ptr<NonFungibleDimensionPoint>>& points);
// The view point is the curve's start or end point object; or, throughDimensionPoint, its dimension point
// is that of the curve's start or end point.
bool isStartOrEndPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point,
                       bool throughDimensionPoint);
// Some point lies within 1e-6 (inclusive) of the position.
bool isMatch(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, const KrGePoint3d& position);

// ---------------------------------------------------------------------------------------------
// Dimensions and constraints.

// The dimension, or an alternative of its requirement measuring the same span, runs between the ends of
// a line whose source geometry is a circle or arc and whose length is that circle's diameter (1e-6): a
// circle seen edge-on.
bool isLinearDimensionMeasuringDiameter(const std::shared_ptr<LinearDimension>& dimension);

// Empty when the point is null, has no curves, or none of its curves has a source curve; otherwise
// whether some source curve is a line segment or a circular arc.
std::optional<bool> isPointFromLineOrCircleSourceGeometry(const std::shared_ptr<NonFungibleDimensionPoint>& point);

// Every geometry of the first proposal is among the second's: the same object, or two view points of the
// same dimension point. One-sided; false when either is null or the first refers to no geometry.
bool areConstraintsBetweenSameGeometries(const std::shared_ptr<FungibleConstraint>& first,
                                         const std::shared_ptr<FungibleConstraint>& second);

// In order, the valid offset constraints of the list.
std::vector<std::shared_ptr<OffsetConstraint>>
extractOffsetConstraints(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals);

// The start and end points of every curve of every constraint's child chain.
std::unordered_set<std::shared_ptr<IViewPoint>>
extractOffsetChildPoints(const std::vector<std::shared_ptr<OffsetConstraint>>& offsets);

// The first line among the start view point's curves that joins the dimension's two view points, in
// either order; empty when none (or when the dimension or one of its view points is missing).
std::shared_ptr<IViewLine> getLineBetweenDimensionPoints(const LinearDimension* dimension);

// Both end points of the line are fixed or linked, or the recipe holds a horizontal or vertical
// constraint on the line itself or on both of its end points.
bool isLineHeldHorizontalOrVertical(std::shared_ptr<IViewCurve> line, DimensionRecipe& recipe);

}  // namespace Vemo
