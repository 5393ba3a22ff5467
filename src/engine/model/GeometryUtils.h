// Simple geometric questions every algorithm asks: curve kinds, horizontal and vertical lines, tangents,
// tangency at dimension points, extents, the chain of views, grouping of points by one coordinate, and the
// tolerant orderings under which points and coordinates key maps and sets.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/views/Extents.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

class KrGeCurve3d;
class KrGeLineSeg3d;
class KrGeLinearEnt3d;

namespace Vemo {

class IView;
class IViewCurve;
class IViewPoint;
struct NonFungibleDimensionPoint;

// Orders doubles; values whose difference is at most the tolerance (the bound included) are equivalent.
struct DoubleComparator {
    double tolerance = 1e-6;

    DoubleComparator() = default;
    explicit DoubleComparator(double tolerance) : tolerance(tolerance) {}

    bool operator()(double a, double b) const;
};

// Orders points by x, then y, then z; the first coordinate whose difference exceeds the tolerance decides.
struct KrGePoint3dComparator {
    double tolerance = 1e-6;

    KrGePoint3dComparator() = default;
    explicit KrGePoint3dComparator(double tolerance) : tolerance(tolerance) {}

    bool operator()(const KrGePoint3d& a, const KrGePoint3d& b) const;
};

// ---------------------------------------------------------------------------------------------
// Curve kind tests (false for a null curve).

bool isLineSegment(const KrGeCurve3d* curve);
// A full circle is a circular arc too.
bool isCircleOrArc(const KrGeCurve3d* curve);
// A line segment or a circular arc.
bool isValidCurveTypeForDimensioning(const KrGeCurve3d* curve);
// Direction parallel to the X (Y) axis, either sense, under the tolerance (1e-8, 1e-8).
bool isHorizontalLineSeg(const KrGeLineSeg3d* segment);
bool isVerticalLineSeg(const KrGeLineSeg3d* segment);
// The curve's geometry is a horizontal (vertical) line segment; false for every other kind.
bool isHorizontalCurve(const std::shared_ptr<IViewCurve>& curve);
bool isVerticalCurve(const std::shared_ptr<IViewCurve>& curve);
// The two linear entities meet in one point under the tolerance; false when either is null.
bool doLinesIntersect(const KrGeLinearEnt3d* first, const KrGeLinearEnt3d* second, const KrGeTol& tol);

// ---------------------------------------------------------------------------------------------
// Curve queries.

// First derivative (not normalised) at the point; false when the point is not on the curve. A null
// tolerance means (1e-6, 1e-12).
bool getTangent(const KrGeCurve3d* curve, const KrGePoint3d& point, KrGeVector3d& tangent,
                const KrGeTol* tol = nullptr);
// Second derivative (not normalised) at the point, under the same rules.
bool getCurvature(const KrGeCurve3d* curve, const KrGePoint3d& point, KrGeVector3d& curvature,
                  const KrGeTol* tol = nullptr);
// The point at the middle of the curve's parameter interval (the origin for a null curve).
KrGePoint3d getMidPointOnCurve(const KrGeCurve3d* curve);
// The full circle, full ellipse or unbounded line the curve lies on; a copy of a closed curve; null for
// a null curve and for every other kind.
std::unique_ptr<KrGeCurve3d> getUnboundedCurve(const KrGeCurve3d* curve);
// The geometry of the curve's source geometry when that is a curve, else null. Holds no reference.
const KrGeCurve3d* sourceGeCurve(const std::shared_ptr<IViewCurve>& curve);
// Start position minus end position when the curve has both points, else the X axis.
KrGeVector3d edgeDirection(const IViewCurve& curve);

// ---------------------------------------------------------------------------------------------
// Dimension points.

// Whether the point joins curves that share a tangent there; the tangent found is written to tangent
// (it may have been written when the answer is false).
bool isTangencyPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGeVector3d& tangent);

// ---------------------------------------------------------------------------------------------
// Engine helpers.

// 1 when tolerance > |value| (strictly), else 0 (also for NaN).
int tolCompare(double value, double tolerance);

// Appends the views of the drawing that view belongs to: the root reached through parent views, then the
// views reached through child views, breadth-first in list order. A view reached twice is listed once,
// so cyclic links end. The chain is not cleared first.
void viewChain(const std::shared_ptr<IView>& view, std::list<std::shared_ptr<IView>>& chain);

// The points grouped by one coordinate (axis 0 x, 1 y, 2 z) within 1e-6: keys ascending, each the
// coordinate of its group's first point; within a group the input order. Null entries are skipped.
std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>
sortDimensionPoints(int axis, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);
std::map<double, std::vector<std::shared_ptr<IViewPoint>>, DoubleComparator>
sortDimensionPoints(int axis, const std::vector<std::shared_ptr<IViewPoint>>& points);

// ---------------------------------------------------------------------------------------------
// Extents.

// The box of the view's curves (its points and special edges do not take part).
Extents getViewExtents(const std::shared_ptr<IView>& view);
// The box of the given curves; curves without geometry are skipped.
Extents getViewExtents(const std::vector<std::shared_ptr<IViewCurve>>& curves);
// The box of the dimension points' positions.
Extents getExtents(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);
// The view's extents, computed on the first call and kept for the view's lifetime.
const Extents& getCachedViewExtents(const std::shared_ptr<IView>& view);

}  // namespace Vemo
