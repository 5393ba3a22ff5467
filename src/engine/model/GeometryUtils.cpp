// Geometric predicates, curve queries, extents, the chain of views and the tolerant comparators.
#include "vemo/engine/model/GeometryUtils.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

// Tolerance of the horizontal and vertical segment tests.
const KrGeTol kAxisTol{1e-8, 1e-8};
// Tolerance of the tangent queries when the caller gives none, and of the tangency test.
const KrGeTol kTangentTol{1e-6, 1e-12};
// Tolerance of the parameter interval read by getMidPointOnCurve.
constexpr double kIntervalTol = 1e-12;
// Tolerance of the coordinate grouping of sortDimensionPoints.
constexpr double kGroupingTol = 1e-6;

// The derivative of the given order (1 or 2) at the point's parameter, when the point is on the curve.
bool derivativeAt(const KrGeCurve3d* curve, const KrGePoint3d& point, int order, KrGeVector3d& out, const KrGeTol* tol)
{
    if (curve == nullptr) {
        return false;
    }
    const KrGeTol& used = tol != nullptr ? *tol : kTangentTol;
    if (!curve->isOn(point, used)) {
        return false;
    }
    const double param = curve->paramOf(point, used);
    KrGeVector3dArray derivatives;
    curve->evalPoint(param, order, derivatives);
    if (derivatives.length() < order) {
        return false;
    }
    out = derivatives[order - 1];
    return true;
}

void addCurveBox(const IViewCurve& curve, Extents& extents)
{
    const KrGeCurve3d* geometry = curve.curve();
    if (geometry == nullptr) {
        return;
    }
    const KrGeBoundBlock3d block = geometry->orthoBoundBlock();
    // An empty block reports inverted extreme corners, which would blow the box up.
    if (block.isEmpty()) {
        return;
    }
    KrGePoint3d minPoint;
    KrGePoint3d maxPoint;
    block.getMinMaxPoints(minPoint, maxPoint);
    extents.addPoint(minPoint);
    extents.addPoint(maxPoint);
}

// Whether the view point is the centre of one of its own connected arcs or elliptical arcs.
bool isCentreOfItsCurves(const std::shared_ptr<IViewPoint>& viewPoint)
{
    for (const auto& curve : viewPoint->curves()) {
        if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            if (arc->centerPoint() == viewPoint) {
                return true;
            }
        } else if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
            if (ellipse->centerPoint() == viewPoint) {
                return true;
            }
        }
    }
    return false;
}

KrGePoint3d positionOf(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return point->projectedPoint();
}

KrGePoint3d positionOf(const std::shared_ptr<IViewPoint>& point)
{
    return point->position();
}

template <class Point>
std::map<double, std::vector<Point>, DoubleComparator> groupByCoordinate(int axis, const std::vector<Point>& points)
{
    std::map<double, std::vector<Point>, DoubleComparator> groups{DoubleComparator{kGroupingTol}};
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        // Find-or-insert keeps the key of the group's first member.
        groups[positionOf(point)[axis]].push_back(point);
    }
    return groups;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Comparators

bool DoubleComparator::operator()(double a, double b) const
{
    return std::fabs(a - b) > tolerance && a < b;
}

bool KrGePoint3dComparator::operator()(const KrGePoint3d& a, const KrGePoint3d& b) const
{
    if (std::fabs(a.x - b.x) > tolerance) {
        return a.x < b.x;
    }
    if (std::fabs(a.y - b.y) > tolerance) {
        return a.y < b.y;
    }
    if (std::fabs(a.z - b.z) > tolerance) {
        return a.z < b.z;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Curve kind tests

bool isLineSegment(const KrGeCurve3d* curve)
{
    return curve != nullptr && curve->isKindOf(KrGe::kLineSeg3d);
}

bool isCircleOrArc(const KrGeCurve3d* curve)
{
    return curve != nullptr && curve->isKindOf(KrGe::kCircArc3d);
}

bool isValidCurveTypeForDimensioning(const KrGeCurve3d* curve)
{
    return isLineSegment(curve) || isCircleOrArc(curve);
}

bool isHorizontalLineSeg(const KrGeLineSeg3d* segment)
{
    return segment != nullptr && segment->direction().isParallelTo(KrGeVector3d::kXAxis, kAxisTol);
}

bool isVerticalLineSeg(const KrGeLineSeg3d* segment)
{
    return segment != nullptr && segment->direction().isParallelTo(KrGeVector3d::kYAxis, kAxisTol);
}

bool isHorizontalCurve(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve || !isLineSegment(curve->curve())) {
        return false;
    }
    return isHorizontalLineSeg(dynamic_cast<const KrGeLineSeg3d*>(curve->curve()));
}

bool isVerticalCurve(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve || !isLineSegment(curve->curve())) {
        return false;
    }
    return isVerticalLineSeg(dynamic_cast<const KrGeLineSeg3d*>(curve->curve()));
}

bool doLinesIntersect(const KrGeLinearEnt3d* first, const KrGeLinearEnt3d* second, const KrGeTol& tol)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    KrGePoint3d intersection;
    return first->intersectWith(*second, intersection, tol);
}

// ---------------------------------------------------------------------------------------------
// Curve queries

bool getTangent(const KrGeCurve3d* curve, const KrGePoint3d& point, KrGeVector3d& tangent, const KrGeTol* tol)
{
    return derivativeAt(curve, point, 1, tangent, tol);
}

bool getCurvature(const KrGeCurve3d* curve, const KrGePoint3d& point, KrGeVector3d& curvature, const KrGeTol* tol)
{
    return derivativeAt(curve, point, 2, curvature, tol);
}

KrGePoint3d getMidPointOnCurve(const KrGeCurve3d* curve)
{
    if (curve == nullptr) {
        return KrGePoint3d::kOrigin;
    }
    KrGeInterval interval(kIntervalTol);
    curve->getInterval(interval);
    const double param =
        interval.isBounded() ? (interval.lowerBound() + interval.upperBound()) / 2 : interval.element();
    return curve->evalPoint(param);
}

std::unique_ptr<KrGeCurve3d> getUnboundedCurve(const KrGeCurve3d* curve)
{
    if (curve == nullptr) {
        return nullptr;
    }
    if (curve->isClosed(KrGeContext::gTol)) {
        return curve->copyCurve();
    }
    switch (curve->type()) {
    case KrGe::kCircArc3d:
        if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve)) {
            return std::make_unique<KrGeCircArc3d>(arc->center(), arc->normal(), arc->radius());
        }
        break;
    case KrGe::kEllipArc3d:
        if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(curve)) {
            return std::make_unique<KrGeEllipArc3d>(ellipse->center(), ellipse->majorAxis(), ellipse->minorAxis(),
                                                    ellipse->majorRadius(), ellipse->minorRadius());
        }
        break;
    case KrGe::kLineSeg3d:
        if (const auto* segment = dynamic_cast<const KrGeLineSeg3d*>(curve)) {
            return std::make_unique<KrGeLine3d>(segment->pointOnLine(), segment->direction());
        }
        break;
    default:
        break;
    }
    return nullptr;
}

const KrGeCurve3d* sourceGeCurve(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve) {
        return nullptr;
    }
    const auto source = std::dynamic_pointer_cast<IViewCurve>(curve->sourceGeometry());
    return source ? source->curve() : nullptr;
}

KrGeVector3d edgeDirection(const IViewCurve& curve)
{
    const auto& start = curve.startPoint();
    const auto& end = curve.endPoint();
    if (start && end) {
        return start->position() - end->position();
    }
    return KrGeVector3d::kXAxis;
}

// ---------------------------------------------------------------------------------------------
// Dimension points

bool isTangencyPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGeVector3d& tangent)
{
    if (!point || !point->isValid()) {
        return false;
    }

    // Curves that no longer exist leave empty links behind; they take no part.
    std::vector<std::shared_ptr<IViewCurve>> curves;
    for (auto& curve : point->edges()) {
        if (curve) {
            curves.push_back(std::move(curve));
        }
    }
    if (curves.empty()) {
        return false;
    }

    // The centre of an arc is not where the arc touches anything.
    for (const auto& viewPoint : point->fungiblePoints()) {
        if (isCentreOfItsCurves(viewPoint)) {
            return false;
        }
    }

    const KrGePoint3d position = point->projectedPoint();
    if (curves.size() == 1) {
        const KrGeCurve3d* geometry = curves.front()->curve();
        return isCircleOrArc(geometry) && getTangent(geometry, position, tangent);
    }

    if (!getTangent(curves.front()->curve(), position, tangent)) {
        return false;
    }
    for (std::size_t i = 1; i < curves.size(); ++i) {
        const KrGeCurve3d* geometry = curves[i]->curve();
        if (geometry == nullptr || !geometry->isOn(position, kTangentTol)) {
            return false;
        }
        KrGeVector3dArray derivatives;
        geometry->evalPoint(geometry->paramOf(position, kTangentTol), 1, derivatives);
        if (derivatives.length() < 1 || !derivatives[0].isParallelTo(tangent, KrGeContext::gTol)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Engine helpers

int tolCompare(double value, double tolerance)
{
    return tolerance > std::fabs(value) ? 1 : 0;
}

void viewChain(const std::shared_ptr<IView>& view, std::list<std::shared_ptr<IView>>& chain)
{
    if (!view) {
        return;
    }

    // Climb to the root; a parent seen before ends the climb, so cyclic parent links terminate.
    std::unordered_set<const IView*> climbed{view.get()};
    std::shared_ptr<IView> root = view;
    for (auto parent = root->parentView(); parent && climbed.insert(parent.get()).second; parent = root->parentView()) {
        root = parent;
    }

    // Breadth-first from the root; every view is listed once however often it is reached.
    std::unordered_set<const IView*> reached{root.get()};
    std::deque<std::shared_ptr<IView>> queue{root};
    while (!queue.empty()) {
        std::shared_ptr<IView> current = std::move(queue.front());
        queue.pop_front();
        for (const auto& child : current->childViews()) {
            if (child && reached.insert(child.get()).second) {
                queue.push_back(child);
            }
        }
        chain.push_back(std::move(current));
    }
}

std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>
sortDimensionPoints(int axis, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    return groupByCoordinate(axis, points);
}

std::map<double, std::vector<std::shared_ptr<IViewPoint>>, DoubleComparator>
sortDimensionPoints(int axis, const std::vector<std::shared_ptr<IViewPoint>>& points)
{
    return groupByCoordinate(axis, points);
}

// ---------------------------------------------------------------------------------------------
// Extents

Extents getViewExtents(const std::shared_ptr<IView>& view)
{
    if (!view) {
        return Extents();
    }
    return getViewExtents(view->edges());
}

Extents getViewExtents(const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    Extents extents;
    for (const auto& curve : curves) {
        if (curve) {
            addCurveBox(*curve, extents);
        }
    }
    return extents;
}

Extents getExtents(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    Extents extents;
    for (const auto& point : points) {
        // A dimension point without a usable first view point has no position.
        if (point && !point->fungiblePoints().empty() && point->fungiblePoints().front()) {
            extents.addPoint(point->projectedPoint());
        }
    }
    return extents;
}

const Extents& getCachedViewExtents(const std::shared_ptr<IView>& view)
{
    static const Extents kNoExtents;
    IViewImpl* impl = view ? view->impl() : nullptr;
    if (impl == nullptr) {
        return kNoExtents;
    }
    if (!impl->cachedExtents) {
        impl->cachedExtents = getViewExtents(view);
    }
    return *impl->cachedExtents;
}

}  // namespace Vemo
