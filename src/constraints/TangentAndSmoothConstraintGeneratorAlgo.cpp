// The tangent and smooth constraint generator: the joint pass over the dimension points and the touching
// pass over the pairs of curves of every view of the chain.
#include "vemo/constraints/TangentAndSmoothConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeCurveCurveInt3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

using Curve = std::shared_ptr<IViewCurve>;
using Curves = std::vector<Curve>;

// Tangent and curvature directions at a joint are compared under this tolerance.
constexpr KrGeTol kJointTolerance(1e-10, 0.01);
// Intersections, point equality and tangents where curves touch, and the margin of the boxes.
constexpr KrGeTol kTouchTolerance(0.001, 0.01);
constexpr double kBoxMargin = 0.001;
// Gaps at most this small count as touching, not as nearly tangent.
constexpr double kSmallestGap = 0.001;
// Centres of arcs this close make them concentric.
constexpr double kConcentricDistance = 1e-6;

bool isLine(const IViewCurve& curve)
{
    return curve.type() == GeometryType::Line;
}

bool isSpline(const IViewCurve& curve)
{
    return curve.type() == GeometryType::Spline;
}

bool isArc(const IViewCurve& curve)
{
    return curve.type() == GeometryType::CircArc || curve.type() == GeometryType::EllipticalArc;
}

// What one view's passes need.
struct Pass {
    AutoDimensionViewDataDimGeneratorContext& element;
    bool correction;
    // The settings' tolerance.
    KrGeTol near;
    std::int64_t priority;

    void propose(const Curve& first, const Curve& second, bool smooth) const
    {
        std::shared_ptr<FungibleConstraint> proposal;
        if (smooth) {
            proposal = std::make_shared<SmoothConstraint>(first, second);
        } else {
            proposal = std::make_shared<TangentConstraint>(first, second);
        }
        ConstraintGeneratorSupport::addProposal(element, proposal, priority,
                                                TangentAndSmoothConstraintGeneratorAlgo::footPrint());
    }

    // The existing group's tangent takes the curve's tangent in.
    bool joins(const KrGeVector3d& groupTangent, const KrGeVector3d& tangent) const
    {
        const bool atJoint = groupTangent.isParallelTo(tangent, kJointTolerance);
        return correction ? !atJoint && groupTangent.isParallelTo(tangent, near) : atJoint;
    }
};

// ---------------------------------------------------------------------------------------------
// Joint pass

struct TangentGroup {
    KrGeVector3d tangent;
    Curves curves;
};

// The curves that start or end at one of the dimension point's view points (the same point object), each
// curve once, in the order met.
Curves curvesEndingAt(const NonFungibleDimensionPoint& point)
{
    Curves kept;
    for (const auto& viewPoint : point.fungiblePoints()) {
        if (!viewPoint) {
            continue;
        }
        for (const auto& curve : viewPoint->curves()) {
            if (!curve || (curve->startPoint() != viewPoint && curve->endPoint() != viewPoint)) {
                continue;
            }
            if (std::find(kept.begin(), kept.end(), curve) == kept.end()) {
                kept.push_back(curve);
            }
        }
    }
    return kept;
}

void proposeAtJoint(const Pass& pass, const NonFungibleDimensionPoint& point)
{
    const Curves curves = curvesEndingAt(point);
    if (curves.size() < 2) {
        return;
    }
    const KrGePoint3d position = point.projectedPoint();
    std::vector<TangentGroup> groups;
    for (const Curve& curve : curves) {
        KrGeVector3d tangent;
        if (curve->curve() == nullptr || !getTangent(curve->curve(), position, tangent)) {
            continue;
        }
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](const TangentGroup& g) { return pass.joins(g.tangent, tangent); });
        if (group != groups.end()) {
            group->curves.push_back(curve);
        } else {
            groups.push_back(TangentGroup{tangent, {curve}});
        }
    }
    for (const TangentGroup& group : groups) {
        if (group.curves.size() < 2) {
            continue;
        }
        const auto spline =
            std::find_if(group.curves.begin(), group.curves.end(), [](const Curve& curve) { return isSpline(*curve); });
        const Curve& key = spline != group.curves.end() ? *spline : group.curves.front();
        KrGeVector3d keyCurvature;
        const bool keyHasCurvature = isSpline(*key) && getCurvature(key->curve(), position, keyCurvature);
        for (const Curve& other : group.curves) {
            if (other == key || (isLine(*other) && isLine(*key))) {
                continue;
            }
            bool smooth = false;
            if (isSpline(*other) && isSpline(*key)) {
                KrGeVector3d curvature;
                smooth = keyHasCurvature && getCurvature(other->curve(), position, curvature) &&
                         keyCurvature.isParallelTo(curvature, kJointTolerance);
            }
            pass.propose(key, other, smooth);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Touching pass

// A curve of the view with its grown box; only curves with geometry and a box of finite corners take part.
struct Boxed {
    std::size_t index;
    KrGeBoundBlock3d box;
    KrGePoint3d minPoint;
    KrGePoint3d maxPoint;
};

// The pairs of positions (i before j) of curves, not both lines, whose boxes grown by the margin meet, in
// ascending order of i, then j. The boxes are filed in a uniform grid (cells about the size of a typical
// box, at most about four cells per curve), and only curves that share a cell are compared, so that the
// work grows with the number of curves and of the pairs that do meet.
std::vector<std::pair<std::size_t, std::size_t>> touchingCandidates(const Curves& curves, double margin)
{
    std::vector<Boxed> boxed;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const KrGeCurve3d* geometry = curves[i] ? curves[i]->curve() : nullptr;
        if (geometry == nullptr) {
            continue;
        }
        Boxed item{i, geometry->orthoBoundBlock(), {}, {}};
        item.box.swell(margin);
        item.box.getMinMaxPoints(item.minPoint, item.maxPoint);
        if (item.box.isEmpty() || !ConstraintGeneratorSupport::isFinite(item.minPoint) ||
            !ConstraintGeneratorSupport::isFinite(item.maxPoint)) {
            continue;
        }
        boxed.push_back(item);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (boxed.size() < 2) {
        return pairs;
    }
    double minX = boxed.front().minPoint.x;
    double minY = boxed.front().minPoint.y;
    double maxX = boxed.front().maxPoint.x;
    double maxY = boxed.front().maxPoint.y;
    double sizes = 0.0;
    for (const Boxed& item : boxed) {
        minX = std::min(minX, item.minPoint.x);
        minY = std::min(minY, item.minPoint.y);
        maxX = std::max(maxX, item.maxPoint.x);
        maxY = std::max(maxY, item.maxPoint.y);
        sizes += std::max(item.maxPoint.x - item.minPoint.x, item.maxPoint.y - item.minPoint.y);
    }
    const double width = maxX - minX;
    const double height = maxY - minY;
    const double count = static_cast<double>(boxed.size());
    double cell = std::max(sizes / count, std::max(width, height) * 1e-9);
    if (!(cell > 0.0) || !std::isfinite(cell)) {
        cell = 1.0;
    }
    while ((std::floor(width / cell) + 1.0) * (std::floor(height / cell) + 1.0) > 4.0 * count) {
        cell *= 2.0;
    }
    const auto columns = static_cast<std::size_t>(std::floor(width / cell)) + 1;
    const auto rows = static_cast<std::size_t>(std::floor(height / cell)) + 1;
    const auto cellOf = [cell](double value, double origin, std::size_t last) {
        return std::min(last, static_cast<std::size_t>(std::max(0.0, std::floor((value - origin) / cell))));
    };
    std::vector<std::vector<std::size_t>> grid(columns * rows);
    for (std::size_t k = 0; k < boxed.size(); ++k) {
        const std::size_t x0 = cellOf(boxed[k].minPoint.x, minX, columns - 1);
        const std::size_t x1 = cellOf(boxed[k].maxPoint.x, minX, columns - 1);
        const std::size_t y0 = cellOf(boxed[k].minPoint.y, minY, rows - 1);
        const std::size_t y1 = cellOf(boxed[k].maxPoint.y, minY, rows - 1);
        for (std::size_t y = y0; y <= y1; ++y) {
            for (std::size_t x = x0; x <= x1; ++x) {
                grid[y * columns + x].push_back(k);
            }
        }
    }
    for (const std::vector<std::size_t>& members : grid) {
        for (std::size_t a = 0; a < members.size(); ++a) {
            for (std::size_t b = a + 1; b < members.size(); ++b) {
                const Boxed& first = boxed[members[a]];
                const Boxed& second = boxed[members[b]];
                const std::size_t i = std::min(first.index, second.index);
                const std::size_t j = std::max(first.index, second.index);
                // A curve listed twice is not paired with itself.
                if (curves[i] == curves[j] || (isLine(*curves[i]) && isLine(*curves[j])) ||
                    first.box.isDisjoint(second.box)) {
                    continue;
                }
                pairs.emplace_back(i, j);
            }
        }
    }
    // Boxes that share several cells are met once per cell.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// A curve to intersect, with the depth of the plane z = depth it lies in when it lies in one.
struct InView {
    const KrGeCurve3d& curve;
    std::optional<double> depth;
};

// The depth of the plane z = depth that the bounded curve lies in; none when its box spans depths or is
// not finite.
std::optional<double> depthOf(const KrGeCurve3d& curve)
{
    KrGePoint3d minPoint;
    KrGePoint3d maxPoint;
    curve.orthoBoundBlock().getMinMaxPoints(minPoint, maxPoint);
    if (std::isfinite(minPoint.z) && minPoint.z == maxPoint.z) {
        return minPoint.z;
    }
    return std::nullopt;
}

// The curves are intersected as the view shows them: projected along the view's normal (+Z). Two curves
// lying in one plane z = const meet in space exactly where their views meet, so for them the intersection
// is taken in space, which the geometry layer computes in closed form where it can.
KrGeCurveCurveInt3d intersectInView(const InView& first, const InView& second)
{
    const bool onePlane = first.depth && second.depth && *first.depth == *second.depth;
    return KrGeCurveCurveInt3d(first.curve, second.curve, onePlane ? KrGeVector3d::kIdentity : KrGeVector3d::kZAxis,
                               kTouchTolerance);
}

// The curve has a start and an end point and one of them lies at the position.
bool endsAt(const IViewCurve& curve, const KrGePoint3d& position)
{
    const auto& start = curve.startPoint();
    const auto& end = curve.endPoint();
    return start && end &&
           (start->position().isEqualTo(position, kTouchTolerance) ||
            end->position().isEqualTo(position, kTouchTolerance));
}

// Normal mode: the curves touch with a common tangent at an intersection that is not a shared end and lies
// at an end of every spline of the pair.
bool touchesTangentially(const IViewCurve& a, const IViewCurve& b, const KrGeCurveCurveInt3d& intersections)
{
    for (int k = 0; k < intersections.numIntPoints(); ++k) {
        const KrGePoint3d point = intersections.intPoint(k);
        const bool aEnds = endsAt(a, point);
        const bool bEnds = endsAt(b, point);
        if ((aEnds && bEnds) || (isSpline(a) && !aEnds) || (isSpline(b) && !bEnds)) {
            continue;
        }
        KrGeVector3d aTangent;
        KrGeVector3d bTangent;
        if (getTangent(a.curve(), point, aTangent, &kTouchTolerance) &&
            getTangent(b.curve(), point, bTangent, &kTouchTolerance) &&
            aTangent.isParallelTo(bTangent, kTouchTolerance)) {
            return true;
        }
    }
    return false;
}

// The centre of a circular or elliptical arc geometry; false for other kinds.
bool centreOf(const KrGeCurve3d& geometry, KrGePoint3d& centre)
{
    if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(&geometry)) {
        centre = arc->center();
        return true;
    }
    if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(&geometry)) {
        centre = ellipse->center();
        return true;
    }
    return false;
}

// The point lies inside the full circle or ellipse of the arc geometry; false for other kinds.
bool isInsideArc(const KrGeCurve3d& geometry, const KrGePoint3d& point)
{
    if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(&geometry)) {
        return arc->isInside(point, KrGeContext::gTol);
    }
    if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(&geometry)) {
        return ellipse->isInside(point, KrGeContext::gTol);
    }
    return false;
}

// Both end points of the line lie inside the arc's full circle or ellipse.
bool isLineInsideArc(const IViewCurve& line, const KrGeCurve3d& arc)
{
    const auto& start = line.startPoint();
    const auto& end = line.endPoint();
    return start && end && isInsideArc(arc, start->position()) && isInsideArc(arc, end->position());
}

// The intersection of the line with the curve nearest to the point, or the point itself when they do not
// meet.
KrGePoint3d nearestCrossing(const InView& line, const InView& curve, const KrGePoint3d& point)
{
    const KrGeCurveCurveInt3d crossings = intersectInView(line, curve);
    KrGePoint3d nearest = point;
    double best = HUGE_VAL;
    for (int k = 0; k < crossings.numIntPoints(); ++k) {
        const KrGePoint3d candidate = crossings.intPoint(k);
        const double distance = candidate.distanceTo(point);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

bool isNearGap(double gap, const KrGeTol& near)
{
    return kSmallestGap < gap && gap < near.equalPoint();
}

// Correction mode: two curves that stay apart, or overlap, by a gap between 0.001 and the settings' linear
// tolerance. Splines never qualify, nor concentric arcs, nor a line whose both ends lie inside the arc.
bool isNearlyTangent(const IViewCurve& a, const IViewCurve& b, const InView& aInView, const InView& bInView,
                     const KrGeCurveCurveInt3d& intersections, const KrGeTol& near)
{
    if (isSpline(a) || isSpline(b)) {
        return false;
    }
    const KrGeCurve3d& aGeometry = aInView.curve;
    const KrGeCurve3d& bGeometry = bInView.curve;
    if (intersections.numIntPoints() == 0) {
        // Concentric arcs first: the test is cheap, and either test failing gives false.
        if (isArc(a) && isArc(b)) {
            KrGePoint3d aCentre;
            KrGePoint3d bCentre;
            if (centreOf(aGeometry, aCentre) && centreOf(bGeometry, bCentre) &&
                aCentre.distanceTo(bCentre) <= kConcentricDistance) {
                return false;
            }
        }
        if (!isNearGap(aGeometry.distanceTo(bGeometry, KrGeContext::gTol), near)) {
            return false;
        }
        if (isLine(a) && isArc(b)) {
            return !isLineInsideArc(a, bGeometry);
        }
        if (isLine(b) && isArc(a)) {
            return !isLineInsideArc(b, aGeometry);
        }
        return true;
    }
    if (intersections.numIntPoints() != 2) {
        return false;
    }
    // The slight overlap: the gap between the two curves across the middle of the chord of the overlap.
    const KrGeCurve3d* reference = &aGeometry;
    if (reference->isKindOf(KrGe::kLinearEnt3d)) {
        reference = &bGeometry;
        if (reference->isKindOf(KrGe::kLinearEnt3d)) {
            return false;
        }
    }
    const KrGePoint3d q0 = intersections.intPoint(0);
    const KrGePoint3d q1 = intersections.intPoint(1);
    const double middleParam =
        0.5 * (reference->paramOf(q0, KrGeContext::gTol) + reference->paramOf(q1, KrGeContext::gTol));
    const KrGePoint3d middle = reference->evalPoint(middleParam);
    const KrGePoint3d halfway((q0.x + q1.x) * 0.5, (q0.y + q1.y) * 0.5, (q0.z + q1.z) * 0.5);
    KrGeVector3d normal = (q0 - middle).crossProduct(q1 - middle);
    // The middle point on the chord gives no plane to measure the gap in.
    if (normal.isZeroLength(KrGeContext::gTol)) {
        return false;
    }
    normal.normalize();
    KrGeVector3d chord = q1 - q0;
    if (chord.isZeroLength(KrGeContext::gTol)) {
        return false;
    }
    chord.normalize();
    KrGeVector3d across = chord.crossProduct(normal);
    across.normalize();
    const KrGeLine3d bisector(halfway, across);
    const InView bisectorInView{bisector, across.z == 0.0 ? std::optional<double>(halfway.z) : std::nullopt};
    const KrGePoint3d onA = nearestCrossing(bisectorInView, aInView, halfway);
    const KrGePoint3d onB = nearestCrossing(bisectorInView, bInView, halfway);
    return isNearGap(onA.distanceTo(onB), near);
}

// The margin of the boxes: 0.001; in correction mode at least the settings' linear tolerance, so that two
// curves apart by a gap the near-tangency test accepts are not rejected by their boxes first.
double boxMarginOf(const Pass& pass)
{
    const double near = pass.near.equalPoint();
    return pass.correction && std::isfinite(near) && near > kBoxMargin ? near : kBoxMargin;
}

void proposeTouching(const Pass& pass, const Curves& curves)
{
    // The depth of each curve, taken when the curve first takes part in a pair.
    std::vector<std::optional<std::optional<double>>> depths(curves.size());
    const auto inView = [&](std::size_t index) {
        const KrGeCurve3d& geometry = *curves[index]->curve();
        if (!depths[index]) {
            depths[index] = depthOf(geometry);
        }
        return InView{geometry, *depths[index]};
    };
    for (const auto& [i, j] : touchingCandidates(curves, boxMarginOf(pass))) {
        const IViewCurve& a = *curves[i];
        const IViewCurve& b = *curves[j];
        const InView aInView = inView(i);
        const InView bInView = inView(j);
        const KrGeCurveCurveInt3d intersections = intersectInView(aInView, bInView);
        const bool tangent = pass.correction ? isNearlyTangent(a, b, aInView, bInView, intersections, pass.near)
                                             : touchesTangentially(a, b, intersections);
        if (tangent) {
            pass.propose(curves[i], curves[j], false);
        }
    }
}

}  // namespace

TangentAndSmoothConstraintGeneratorAlgo::TangentAndSmoothConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

TangentAndSmoothConstraintGeneratorAlgo::~TangentAndSmoothConstraintGeneratorAlgo() = default;

const BitSet<2>& TangentAndSmoothConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool TangentAndSmoothConstraintGeneratorAlgo::execute()
{
    const KrGeTol near = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        const Pass pass{element, ConstraintGeneratorSupport::isCorrectionMode(element.recipe), near, priority};
        for (const auto& point : element.viewData->getDimensionPoints()) {
            if (point) {
                proposeAtJoint(pass, *point);
            }
        }
        if (const std::shared_ptr<IView>& view = element.viewData->view()) {
            // A copy: the view's list stays as it is for the length of the pass.
            const Curves curves = view->edges();
            proposeTouching(pass, curves);
        }
    }
    return true;
}

}  // namespace Vemo
