// Finders: free functions that look up one thing among many (requirements, dimensions, dimension points,
// datums, curves); a miss gives an empty result, never an exception.
#pragma once

// Brings the datum ordering of linear dimensions (findLinearDimensionCloserToDatum,
// areAxisAlignedDimensions) along with the finders that build on it.
#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/krge/KrGePoint3d.h"

class KrGeCurve3d;

namespace Vemo {

enum Datum : std::int32_t;
class FungibleConstraint;
class IViewCurve;
class IViewPoint;
class IViewSpline;
struct FungibleToNonFungiblePointMap;
struct NonFungibleConstraint;
struct NonFungibleDimensionPoint;

// ---------------------------------------------------------------------------------------------
// Requirements and dimensions.

// The first requirement whose alternatives hold that very proposal object; empty when none.
std::shared_ptr<NonFungibleConstraint>
findNonFungibleDimension(const std::vector<std::shared_ptr<NonFungibleConstraint>>& requirements,
                         FungibleConstraint* proposal);
std::shared_ptr<NonFungibleConstraint>
findNonFungibleDimension(const std::vector<std::shared_ptr<NonFungibleConstraint>>& requirements,
                         const std::shared_ptr<FungibleConstraint>& proposal);

// The first linear dimension, requirements and alternatives in order, that runs along X (horizontal) or Y
// and joins the two dimension points in either order; empty when none.
std::shared_ptr<FungibleConstraint>
findDimension(std::shared_ptr<NonFungibleDimensionPoint> first, std::shared_ptr<NonFungibleDimensionPoint> second,
              const std::vector<std::shared_ptr<NonFungibleConstraint>>& requirements, bool horizontal);

// The dimension with an end nearest to the datum along y (useY) or x, the earliest of equals; empty for an
// empty list. Dimensions without both end points take no part.
std::shared_ptr<LinearDimension>
findHzOrVlLinearDimensionCloserToInputDatum(const std::vector<std::shared_ptr<LinearDimension>>& dimensions, bool useY,
                                            const KrGePoint3d& datum);

// The dimension first, then every other linear alternative of its requirement that measures the same span
// (with samePriorityAndZone, only those of equal priority and most significant zone). Empty for null.
std::vector<std::shared_ptr<LinearDimension>>
getAxisAlignedDimensions(const std::shared_ptr<LinearDimension>& dimension, bool samePriorityAndZone);

// ---------------------------------------------------------------------------------------------
// Dimension points. Null entries of a list never match.

// The first dimension point holding that very view point; empty for a null view point or when none does.
std::shared_ptr<NonFungibleDimensionPoint>
findNonFungibleDimensionPoint(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                              const std::shared_ptr<IViewPoint>& viewPoint);

// The first dimension point within 1e-6 of the position; empty when none.
std::shared_ptr<NonFungibleDimensionPoint>
findNonFungiblePoint(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                     const KrGePoint3d& position);

// The point nearest to the position; a later point wins only when nearer by more than 1e-6.
std::shared_ptr<NonFungibleDimensionPoint>
getClosestPointTo(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, const KrGePoint3d& position);

// Exactly two entries: the point of the first list and the point of the second that lie nearest to each
// other (the first such pair found); both empty when either list has no point.
std::vector<std::shared_ptr<NonFungibleDimensionPoint>>
findClosestPoints(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& first,
                  const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& second);

// The reference, then in list order every other point whose x (sameX) or y lies within 1e-6 of the
// reference's; empty for a null reference.
std::vector<std::shared_ptr<NonFungibleDimensionPoint>>
getListNonFungiblePts(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                      const std::shared_ptr<NonFungibleDimensionPoint>& reference, bool sameX);

// The first point of the largest or smallest coordinate group (x when horizontal, else y) that the datum
// selects; empty for an empty list.
std::shared_ptr<NonFungibleDimensionPoint>
getDatum(bool horizontal, Datum datum, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);

// The earliest point furthest toward the datum's corner along x (useX) or y; for the datum-point value the
// earliest point nearest to the reference along that coordinate; empty for another value.
std::shared_ptr<NonFungibleDimensionPoint>
getDatumPoint(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, Datum datum, bool useX,
              const KrGePoint3d& reference);

// The point at the datum's corner in both x and y (the last of those level within 1e-6); empty for a value
// outside 0 to 4.
std::shared_ptr<NonFungibleDimensionPoint>
getOrigin(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, Datum datum);

// ---------------------------------------------------------------------------------------------
// Curves.

// The first curve of the first point's edges whose start and end points belong to the two dimension
// points, in either order; empty when none.
std::shared_ptr<IViewCurve> getEdgeSharedByThePoints(const std::shared_ptr<NonFungibleDimensionPoint>& first,
                                                     const std::shared_ptr<NonFungibleDimensionPoint>& second);

// The curves that meet the curve at its start (atStart) or end point: the edges of that point's dimension
// point without the curve itself; empty when the point or its dimension point is missing. The second form
// finds the dimension point through the map instead of the view point's back-link.
std::vector<std::shared_ptr<IViewCurve>> getConnectedEdges(const std::shared_ptr<IViewCurve>& curve, bool atStart);
std::vector<std::shared_ptr<IViewCurve>> getConnectedEdges(const std::shared_ptr<IViewCurve>& curve, bool atStart,
                                                           const FungibleToNonFungiblePointMap& pointMap);

// The first point where the curve meets the line through the projected point along Z (within 1e-3),
// written to onCurve; false (onCurve unchanged) when they do not meet or the curve is null.
bool findPointOnCurveFromProjectedPoint(const KrGeCurve3d* curve, const KrGePoint3d& projected, KrGePoint3d& onCurve);

// The control points of the spline's geometry in index order; empty when it is not a spline entity.
std::vector<KrGePoint3d> getControlPoints(const std::shared_ptr<IViewSpline>& spline);

}  // namespace Vemo
