// Linear diameter dimensions of turned parts drawn about a centre line.
#include "vemo/dimensions/LinearDiameterDimensionGeneratorAlgo.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;
// Points this near to the centre line's carrier lie on neither side.
constexpr double kSideTolerance = 1e-6;
// The flags the mirror test masks out of the view's raster (sample cells and the reserved flag).
const Trell::Cell kMirrorTestMask(20);
// Symmetry masks of the view's raster.
constexpr unsigned char kSymmetricAboutHorizontalAxis = 1;
constexpr unsigned char kSymmetricAboutVerticalAxis = 2;
// The value is 1 | 2: a raster that mirrors both ways suits a horizontal or a vertical centre
// line, so execute() makes no direction test for it.
constexpr unsigned char kSymmetricAboutBothAxes = 3;

// Null for a null curve and for geometry that is not linear, so callers test the result before
// use. The pointer is borrowed from the curve and is valid only while the curve keeps its
// geometry.
const KrGeLinearEnt3d* linearGeometryOf(const std::shared_ptr<IViewCurve>& curve)
{
    return curve ? dynamic_cast<const KrGeLinearEnt3d*>(curve->curve()) : nullptr;
}

// The z component of d x (p - s): positive on the left of the centre line's direction.
double sideOf(const KrGeLinearEnt3d& centre, const KrGePoint3d& point)
{
    // With a centre line through the origin in direction (1, 0, 0), the point (5, 2, 0) gives 1 *
    // 2 - 0 * 5 = 2 (left) and (5, -2, 0) gives -2 (right). Reversing the centre line swaps the
    // sides, and the value scales with the direction's length.
    return centre.direction().crossProduct(point - centre.pointOnLine()).z;
}

// Counts 8 and 0 give true; 8 and 3 give false. 0 and 0 also give false, so geometry without a
// single counted point is not taken for a half profile.
bool exactlyOneNonZero(int left, int right)
{
    return (left != 0) != (right != 0);
}

}  // namespace

const BitSet<2>& LinearDiameterDimensionGeneratorAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

LinearDiameterDimensionGeneratorAlgo::LinearDiameterDimensionGeneratorAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

LinearDiameterDimensionGeneratorAlgo::~LinearDiameterDimensionGeneratorAlgo() = default;

bool LinearDiameterDimensionGeneratorAlgo::execute()
{
    // Fetched once and handed to the helpers, so that the tests of one run agree on what counts as
    // parallel and as lying on the centre line.
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // The two add methods at the end of the chain use element.recipe without a test of their
        // own; this check is what makes that valid.
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        const std::shared_ptr<IView>& view = element.viewData->view();

        const std::vector<std::shared_ptr<IViewLine>> centreLines = findCenterLines(view->edges());
        // With no centre line there is nothing to measure across, and with several there is no
        // single axis to choose, so the view is left alone.
        if (centreLines.size() != 1 || !centreLines.front()) {
            continue;
        }
        const std::shared_ptr<IViewLine>& centreLine = centreLines.front();
        const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
        if (centre == nullptr) {
            continue;
        }

        // Counters and flags start afresh for each view and gather over all its loops, because the
        // profile is judged as a whole and not loop by loop.
        int left = 0;
        int right = 0;
        bool crossing = false;
        bool touching = false;
        for (const auto& loop : element.viewData->loops()) {
            // A loop made of one lone point and no curves bounds no geometry and has no say in
            // which side the profile lies on.
            if (!loop || (loop->curves().empty() && loop->points().size() == 1)) {
                continue;
            }
            // The counting must come first: findCentreLineCrossing() reads left and right to
            // decide on touching. Both are running totals, so it sees this loop together with the
            // loops before it.
            countLoopPointsBySide(*loop, centreLine, left, right);
            findCentreLineCrossing(*loop, centreLine, left, right, tol, crossing, touching);
        }
        // Counts 8 and 0 without a crossing make a half profile that keeps clear of the centre
        // line, such as the section of a ring.
        const bool oneSided = !crossing && exactlyOneNonZero(left, right);

        // Shared by all edges of the view: neighbouring edges meet in the same view point, which
        // would otherwise get its diameter twice.
        DonePoints donePoints;
        // Touching is only set together with crossing, so a half profile that ends on the centre
        // line comes in through the first operand and one that stays clear of it through the
        // second. No side test is needed for the edges here, and the mirror tests below do not
        // apply.
        if (touching || oneSided) {
            for (const auto& edge : view->edges()) {
                if (edge && edge != centreLine) {
                    addLinearDiameterDimensionsForLinearEdges(centreLine, edge, donePoints, element, tol);
                }
            }
            continue;
        }

        // A mirrored full profile: the raster must be symmetric along the centre line's direction.
        const Trell::Resolution resolution(calculateResolution(view, Trell::kCellSizeStandard));
        // Stays 0 when no raster can be had; 0 matches none of the accepted masks, so the view is
        // then skipped.
        unsigned char mask = 0;
        if (std::shared_ptr<Trell::Cellmap> map = getMaskedViewCellmap(resolution, view, kMirrorTestMask)) {
            // Only receives an output of the call; the decision rests on the mask alone.
            std::shared_ptr<Trell::Cellmap> mirrored;
            Trell::CellmapUtils::isSymmetric(map, mask, mirrored, false);
        }
        const KrGeVector3d direction = edgeDirection(*centreLine);
        // The symmetry has to be about the centre line itself. A raster that mirrors only about
        // the horizontal axis says nothing for a vertical centre line, so that view gets no
        // dimensions.
        if (mask == kSymmetricAboutHorizontalAxis) {
            if (!direction.isParallelTo(KrGeVector3d::kXAxis, tol)) {
                continue;
            }
        } else if (mask == kSymmetricAboutVerticalAxis) {
            if (!direction.isParallelTo(KrGeVector3d::kYAxis, tol)) {
                continue;
            }
        } else if (mask != kSymmetricAboutBothAxes) {
            continue;
        }

        // ... and the centroid of the connected points (the centre line's own ends left out) lie on it.
        const auto centreStart = NonFungibleDimensionPoint::get(centreLine->startPoint());
        // The ends of the centre line lie on it and would pull the centroid towards it: four
        // points with a mean offset of 3 would show only 12 / 6 = 2 once both ends were counted.
        const auto centreEnd = NonFungibleDimensionPoint::get(centreLine->endPoint());
        KrGeVector3d sum(0.0, 0.0, 0.0);
        std::size_t count = 0;
        for (const auto& point : element.viewData->getDimensionPoints()) {
            if (!point || point->edges().empty() || point == centreStart || point == centreEnd) {
                continue;
            }
            // Points cannot be summed directly, so their vectors from the origin are added up and
            // the mean is turned back into a point below.
            sum += point->projectedPoint() - KrGePoint3d::kOrigin;
            ++count;
        }
        // Points at y = 10 and y = -10 about a centre line on y = 0 average to y = 0 and pass; 10
        // and -4 average to 3 and fail. The test on count keeps the division from running with
        // zero.
        const KrGePoint3d centroid =
            count == 0 ? KrGePoint3d::kOrigin : KrGePoint3d::kOrigin + sum / static_cast<double>(count);
        if (centre->distanceTo(centroid, KrGeContext::gTol) > tol.equalPoint()) {
            continue;
        }
        // One side is enough: an edge on the right mirrors one on the left and would repeat the
        // same diameter.
        for (const auto& edge : view->edges()) {
            if (edge && edge != centreLine && isEdgeOnPositiveSide(centreLine, edge)) {
                addLinearDiameterDimensionsForLinearEdges(centreLine, edge, donePoints, element, tol);
            }
        }
    }
    return true;
}

// Each curve adds both its ends, so a corner shared by two curves counts twice. That does no harm,
// as the counts are only ever compared with zero. Curves count by their ends alone; the part
// between them is left to findCentreLineCrossing().
void LinearDiameterDimensionGeneratorAlgo::countLoopPointsBySide(const Loop& loop,
                                                                 const std::shared_ptr<IViewLine>& centreLine,
                                                                 int& left, int& right)
{
    const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
    if (centre == nullptr) {
        return;
    }
    for (const auto& curve : loop.curves()) {
        if (!curve || curve == centreLine || !curve->startPoint() || !curve->endPoint()) {
            continue;
        }
        for (const auto& viewPoint : {curve->startPoint(), curve->endPoint()}) {
            const auto point = NonFungibleDimensionPoint::get(viewPoint);
            if (!point) {
                continue;
            }
            const double z = sideOf(*centre, point->projectedPoint());
            // Ends on the centre line must count for neither side, or rounding noise around zero
            // could make a half profile look two-sided.
            if (std::fabs(z) > kSideTolerance) {
                ++(z > 0.0 ? left : right);
            }
        }
    }
}

// Stops at the first curve of the loop that meets the centre line. The flags are only set here,
// never cleared, so a find in an earlier loop survives the later calls for the same view.
void LinearDiameterDimensionGeneratorAlgo::findCentreLineCrossing(const Loop& loop,
                                                                  const std::shared_ptr<IViewLine>& centreLine,
                                                                  int left, int right, const KrGeTol& tol,
                                                                  bool& crossing, bool& touching)
{
    const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
    if (centre == nullptr) {
        return;
    }
    for (const auto& curve : loop.curves()) {
        if (!curve || curve == centreLine) {
            continue;
        }
        if (curve->type() == GeometryType::Line) {
            const KrGeLinearEnt3d* line = linearGeometryOf(curve);
            KrGePoint3d meeting;
            // A query that finds no meeting point is no crossing; what it leaves in its output is not read.
            if (line != nullptr && line->intersectWith(*centre, meeting, KrGeContext::gTol)) {
                crossing = true;
                // A meeting alone is a crossing; it becomes a touch only when the point lies on
                // both lines under the run's tolerance and the ends counted so far are all on one
                // side.
                if (line->isOn(meeting, tol) && centre->isOn(meeting, tol) && exactlyOneNonZero(left, right)) {
                    touching = true;
                }
                return;
            }
            continue;
        }
        int count = 0;
        KrGePoint3d first;
        KrGePoint3d second;
        KrGePoint3d start;
        KrGePoint3d end;
        // The geometry's class picks the branch, not the curve's type. Curves that are neither
        // lines, circular arcs nor elliptical arcs are passed over and cannot report a crossing.
        if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve->curve())) {
            arc->intersectWith(*centre, count, first, second, KrGeContext::gTol);
            start = arc->startPoint();
            end = arc->endPoint();
        } else if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(curve->curve())) {
            ellipse->intersectWith(*centre, count, first, second, KrGeContext::gTol);
            start = ellipse->startPoint();
            end = ellipse->endPoint();
        } else {
            continue;
        }
        if (count != 0) {
            crossing = true;
            // For arcs the touch is judged by their ends, not by the meeting points, which are not
            // read. A ball end running from (5, 0) up to (0, 5) about the line y = 0 has one end
            // on it, so with counts such as 4 and 0 it is a touch.
            const bool onEnd = centre->isOn(start, tol) || centre->isOn(end, tol);
            if (onEnd && exactlyOneNonZero(left, right)) {
                touching = true;
            }
            return;
        }
    }
}

bool LinearDiameterDimensionGeneratorAlgo::isEdgeOnPositiveSide(const std::shared_ptr<IViewLine>& centreLine,
                                                                const std::shared_ptr<IViewCurve>& edge)
{
    const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
    if (centre == nullptr || !edge || edge->type() != GeometryType::Line) {
        return false;
    }
    // Only a bounded segment has the two ends that the side test needs; other linear geometry is
    // refused.
    const auto* segment = dynamic_cast<const KrGeLineSeg3d*>(edge->curve());
    if (segment == nullptr) {
        return false;
    }
    const double z1 = sideOf(*centre, segment->startPoint());
    const double z2 = sideOf(*centre, segment->endPoint());
    return (z1 > 0.0 || std::fabs(z1) <= kSideTolerance) && (z2 > 0.0 && std::fabs(z2) > kSideTolerance);
}

bool LinearDiameterDimensionGeneratorAlgo::isOffCentreLine(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                           const std::shared_ptr<IViewLine>& centreLine,
                                                           const KrGeTol& tol)
{
    const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
    if (!point || centre == nullptr) {
        return false;
    }
    // Unlike the side tests this measures plain distance, so points on either side qualify; the
    // half profile may lie on the right.
    return centre->distanceTo(point->projectedPoint(), KrGeContext::gTol) > tol.equalPoint();
}

void LinearDiameterDimensionGeneratorAlgo::addLinearDiameterDimensionsForLinearEdges(
    const std::shared_ptr<IViewLine>& centreLine, const std::shared_ptr<IViewCurve>& edge, DonePoints& donePoints,
    AutoDimensionViewDataDimGeneratorContext& element, const KrGeTol& tol)
{
    if (!edge || edge->type() != GeometryType::Line) {
        return;
    }
    auto line = std::dynamic_pointer_cast<IViewLine>(edge);
    if (!line) {
        return;
    }
    // A line that shares the centre line's geometry is kept out of the parallel case, where it
    // would be measured against itself. It falls through to the end points, which lie on the
    // centre line and are rejected there.
    if (centreLine && line->curve() != centreLine->curve()) {
        const KrGeLinearEnt3d* lineGeometry = linearGeometryOf(line);
        const KrGeLinearEnt3d* centre = linearGeometryOf(centreLine);
        // A parallel line has the same diameter along its whole length, so one dimension to the
        // line covers it. A sloped or square line has a different diameter at each end and is
        // handled point by point below.
        if (lineGeometry != nullptr && centre != nullptr && lineGeometry->isParallelTo(*centre, tol)) {
            addLinearDiameterDimensionsForParallelLineFromCenterLine(centreLine, line, element);
            return;
        }
    }
    for (const auto& viewPoint : {line->startPoint(), line->endPoint()}) {
        if (!viewPoint || donePoints.count(viewPoint) != 0) {
            continue;
        }
        const auto point = NonFungibleDimensionPoint::get(viewPoint);
        KrGeVector3d tangent;
        // The order matters: isOffCentreLine() is false for a null point, so isTangencyPoint() is
        // not reached with one. The tangent is an output that is not used.
        if (isOffCentreLine(point, centreLine, tol) && !isTangencyPoint(point, tangent)) {
            addLinearDiameterDimensionsForOffsetPointFromCenterLine(centreLine, viewPoint, element);
            // Recorded only once a dimension was proposed; a rejected point is tested again when
            // the next edge brings it.
            donePoints.insert(viewPoint);
        }
    }
}

void LinearDiameterDimensionGeneratorAlgo::addLinearDiameterDimensionsForParallelLineFromCenterLine(
    const std::shared_ptr<IViewLine>& centreLine, const std::shared_ptr<IViewLine>& line,
    AutoDimensionViewDataDimGeneratorContext& element)
{
    // The constructor overload decides the kind of diameter: a line as second argument here, a
    // view point in the method below.
    auto dimension = std::make_shared<LinearDiameterDimension>(centreLine, line);
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    dimension->setFootPrint(footPrint());
    element.recipe->addDimension(dimension, nullptr);
}

void LinearDiameterDimensionGeneratorAlgo::addLinearDiameterDimensionsForOffsetPointFromCenterLine(
    const std::shared_ptr<IViewLine>& centreLine, const std::shared_ptr<IViewPoint>& point,
    AutoDimensionViewDataDimGeneratorContext& element)
{
    auto dimension = std::make_shared<LinearDiameterDimension>(centreLine, point);
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    dimension->setFootPrint(footPrint());
    element.recipe->addDimension(dimension, nullptr);
}

}  // namespace Vemo
