// The coincident constraint generator: four passes over the points and curves of every view of the chain.
#include "vemo/constraints/CoincidentConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

using Points = std::vector<std::shared_ptr<IViewPoint>>;
using Curves = std::vector<std::shared_ptr<IViewCurve>>;

// What one view's passes need.
struct Pass {
    AutoDimensionViewDataDimGeneratorContext& element;
    bool correction;
    // The settings' tolerance: what counts as near in correction mode.
    KrGeTol near;
    // What counts as exactly at an end point in correction mode.
    KrGeTol exact;
    std::int64_t priority;

    void tie(const std::shared_ptr<IViewPoint>& point, const std::shared_ptr<IViewPoint>& other) const
    {
        ConstraintGeneratorSupport::addProposal(element, std::make_shared<CoincidentConstraint>(point, other), priority,
                                                CoincidentConstraintGeneratorAlgo::footPrint());
    }

    void tie(const std::shared_ptr<IViewPoint>& point, const std::shared_ptr<IViewCurve>& curve) const
    {
        ConstraintGeneratorSupport::addProposal(element, std::make_shared<CoincidentConstraint>(point, curve), priority,
                                                CoincidentConstraintGeneratorAlgo::footPrint());
    }

    // The end point lies near the position but not exactly at it.
    bool isNearEnd(const std::shared_ptr<IViewPoint>& end, const KrGePoint3d& position) const
    {
        return end && !end->position().isEqualTo(position, exact) && end->position().isEqualTo(position, near);
    }
};

// A view edge with what the passes test of it for every point, gathered once per view. The box of a line
// segment or a circular arc is exact, so a point outside it by more than a tolerance cannot lie on the
// curve within that tolerance: the passes skip such pairs without asking the curve.
struct Edge {
    explicit Edge(const std::shared_ptr<IViewCurve>& viewCurve) : curve(viewCurve)
    {
        const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
        if (geometry == nullptr) {
            return;
        }
        segment = ConstraintGeneratorSupport::nonConstructionSegment(curve);
        if (isLineSegment(geometry) || geometry->isKindOf(KrGe::kCircArc3d)) {
            geometry->boundBlock().getMinMaxPoints(boxMin, boxMax);
            hasExactBox = ConstraintGeneratorSupport::isFinite(boxMin) && ConstraintGeneratorSupport::isFinite(boxMax);
            const double extent = std::max({std::fabs(boxMin.x), std::fabs(boxMin.y), std::fabs(boxMin.z),
                                            std::fabs(boxMax.x), std::fabs(boxMax.y), std::fabs(boxMax.z)});
            // Room for the rounding of the box and of the distance.
            rounding = 1e-9 * (1.0 + extent);
        }
    }

    // False only when the position lies outside the exact box by more than the tolerance.
    bool mayHold(const KrGePoint3d& position, double tolerance) const
    {
        if (!hasExactBox) {
            return true;
        }
        const double margin = std::max(tolerance, 0.0) + rounding;
        return position.x >= boxMin.x - margin && position.x <= boxMax.x + margin && position.y >= boxMin.y - margin &&
               position.y <= boxMax.y + margin && position.z >= boxMin.z - margin && position.z <= boxMax.z + margin;
    }

    std::shared_ptr<IViewCurve> curve;
    // The geometry when it is a line segment of a curve that is not a construction curve.
    const KrGeLineSeg3d* segment = nullptr;
    bool hasExactBox = false;
    KrGePoint3d boxMin;
    KrGePoint3d boxMax;
    double rounding = 0.0;
};

using Edges = std::vector<Edge>;

// The geometry is near the position, not exactly through it.
template <class Geometry>
bool isNearButNotOn(const Geometry& geometry, const KrGePoint3d& position, const KrGeTol& near)
{
    return !geometry.isOn(position, KrGeContext::gTol) && geometry.isOn(position, near);
}

bool hasNonConstructionCurve(const IViewPoint& point)
{
    const Curves curves = point.curves();
    return std::any_of(curves.begin(), curves.end(),
                       [](const std::shared_ptr<IViewCurve>& curve) { return curve && !curve->isConstruction(); });
}

bool isAtSegmentEnd(const KrGeLineSeg3d& segment, const KrGePoint3d& position)
{
    return segment.endPoint() == position || segment.startPoint() == position;
}

// Pass 1: every further view point of a dimension point is tied to its first one.
void tiePointsAtOneDimensionPoint(const Pass& pass)
{
    for (const auto& dimensionPoint : pass.element.viewData->getDimensionPoints()) {
        if (!dimensionPoint) {
            continue;
        }
        const Points& points = dimensionPoint->fungiblePoints();
        if (points.size() < 2 || !points.front()) {
            continue;
        }
        for (std::size_t k = 1; k < points.size(); ++k) {
            if (points[k] && points[k] != points.front()) {
                pass.tie(points.front(), points[k]);
            }
        }
    }
}

// Pass 2: points on line segments. In correction mode a point near an end of the segment is tied to that
// end point rather than to the segment.
void tiePointsToSegments(const Pass& pass, const Points& points, const Edges& edges)
{
    const double tolerance = pass.correction ? pass.near.equalPoint() : KrGeContext::gTol.equalPoint();
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const KrGePoint3d& position = point->position();
        const bool pointEndsACurve = pass.correction && hasNonConstructionCurve(*point);
        for (const Edge& edge : edges) {
            const KrGeLineSeg3d* segment = edge.segment;
            if (segment == nullptr || !edge.mayHold(position, tolerance) || isAtSegmentEnd(*segment, position)) {
                continue;
            }
            const std::shared_ptr<IViewCurve>& curve = edge.curve;
            if (!pass.correction) {
                if (segment->isOn(position, KrGeContext::gTol)) {
                    pass.tie(point, curve);
                }
                continue;
            }
            if (!pointEndsACurve || curve->isCenterLine() || !curve->startPoint() || !curve->endPoint() ||
                !isNearButNotOn(*segment, position, pass.near)) {
                continue;
            }
            if (pass.isNearEnd(curve->startPoint(), position)) {
                pass.tie(point, curve->startPoint());
            } else if (pass.isNearEnd(curve->endPoint(), position)) {
                pass.tie(point, curve->endPoint());
            } else {
                pass.tie(point, curve);
            }
        }
    }
}

// The point is one of the spline's fit points, or one of the ends of an elliptical arc's axis lines; an
// elliptical arc without both axis lines is not handled at all.
bool isExcludedFromCurve(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point)
{
    if (const auto spline = std::dynamic_pointer_cast<IViewSpline>(curve)) {
        const Points& fitPoints = spline->fitPoints();
        if (std::find(fitPoints.begin(), fitPoints.end(), point) != fitPoints.end()) {
            return true;
        }
    }
    if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
        const auto& major = ellipse->majorAxisLine();
        const auto& minor = ellipse->minorAxisLine();
        if (!major || !minor) {
            return true;
        }
        for (const auto* axis : {&major, &minor}) {
            if ((*axis)->startPoint() == point || (*axis)->endPoint() == point) {
                return true;
            }
        }
    }
    return false;
}

bool isOtherCurveKind(GeometryType type)
{
    return type == GeometryType::EllipticalArc || type == GeometryType::CircArc || type == GeometryType::Spline ||
           type == GeometryType::GenericCurve;
}

// Pass 3: points on arcs, elliptical arcs, splines and generic curves. In correction mode only a point
// near an end point of an open curve is tied, to that end point.
void tiePointsToOtherCurves(const Pass& pass, const Points& points, const Edges& edges)
{
    const double tolerance = pass.correction ? pass.near.equalPoint() : KrGeContext::gTol.equalPoint();
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const KrGePoint3d& position = point->position();
        for (const Edge& edge : edges) {
            const std::shared_ptr<IViewCurve>& curve = edge.curve;
            if (!curve || curve->isConstruction() || !isOtherCurveKind(curve->type()) ||
                !edge.mayHold(position, tolerance) || isExcludedFromCurve(curve, point) ||
                isStartOrEndPoint(curve, point, true)) {
                continue;
            }
            const KrGeCurve3d* geometry = curve->curve();
            if (geometry == nullptr) {
                continue;
            }
            if (!pass.correction) {
                if (geometry->isOn(position, KrGeContext::gTol)) {
                    pass.tie(point, curve);
                }
                continue;
            }
            if (!isNearButNotOn(*geometry, position, pass.near) || geometry->isClosed(KrGeContext::gTol) ||
                !curve->startPoint() || !curve->endPoint()) {
                continue;
            }
            if (pass.isNearEnd(curve->startPoint(), position)) {
                pass.tie(point, curve->startPoint());
            } else if (pass.isNearEnd(curve->endPoint(), position)) {
                pass.tie(point, curve->endPoint());
            }
        }
    }
}

// Pass 4: single points on the infinite extension of lone lines.
void tieSinglePointsToLoneLines(const Pass& pass)
{
    const auto& loops = pass.element.viewData->loops();
    const Points singlePoints = getDistinctPoints(loops);
    const Curves loneLines = getDistinctLines(loops);
    for (const auto& point : singlePoints) {
        const KrGePoint3d& position = point->position();
        for (const auto& curve : loneLines) {
            const KrGeLineSeg3d* segment = ConstraintGeneratorSupport::nonConstructionSegment(curve);
            if (segment == nullptr || isAtSegmentEnd(*segment, position)) {
                continue;
            }
            const KrGeLine3d carrier(segment->startPoint(), segment->endPoint());
            const KrGeLine3d throughPoint(position, position + segment->direction());
            const bool exactly = carrier.isColinearTo(throughPoint, KrGeContext::gTol);
            const bool qualifies =
                pass.correction ? !exactly && carrier.isColinearTo(throughPoint, pass.near) : exactly;
            if (qualifies) {
                pass.tie(point, curve);
            }
        }
    }
}

}  // namespace

CoincidentConstraintGeneratorAlgo::CoincidentConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

CoincidentConstraintGeneratorAlgo::~CoincidentConstraintGeneratorAlgo() = default;

const BitSet<2>& CoincidentConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool CoincidentConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const KrGeTol near = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element) || !element.viewData->view()) {
            continue;
        }
        const Pass pass{element, ConstraintGeneratorSupport::isCorrectionMode(element.recipe), near,
                        ConstraintGeneratorSupport::exactnessTolerance(), priority};
        // Copies: the view's lists stay as they are for the length of the passes.
        const Points points = element.viewData->view()->points();
        const Edges edges(element.viewData->view()->edges().begin(), element.viewData->view()->edges().end());
        if (!pass.correction) {
            tiePointsAtOneDimensionPoint(pass);
        }
        tiePointsToSegments(pass, points, edges);
        tiePointsToOtherCurves(pass, points, edges);
        tieSinglePointsToLoneLines(pass);
    }
    return true;
}

}  // namespace Vemo
