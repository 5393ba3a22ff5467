// Sketch reader: splines given by fit points or by their NURBS data alone or with control edges, the tangent
// handles of fitted splines, and conic segments; the edges and handles are linked after the curve section.
#include <algorithm>
#include <stdexcept>

#include "vemo/engine/model/Parameter.h"
#include "vemo/krge/KrGeKnotVector.h"
#include "vemo/krge/KrGeNurbCurve3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchGeometryTypes;

namespace {

// A conic without a rho parameter gets this rho.
constexpr double kDefaultRho = 0.75;

// A fit point named by a tangent handle matches a spline's fit point this close to it.
constexpr KrGeTol kSameFitPosition(1e-6, 1e-4);

// The number of links a point should hold to a fitted spline: one as its start, one as its end when that is
// not the start, and one per fit point position where it is neither.
std::size_t expectedSplineLinks(const IViewPoint* point, const std::shared_ptr<IViewPoint>& start,
                                const std::shared_ptr<IViewPoint>& end,
                                const std::vector<std::shared_ptr<IViewPoint>>& fitPoints)
{
    const bool isStart = start.get() == point;
    const bool isEnd = end.get() == point;
    std::size_t count = (isStart ? 1 : 0) + (isEnd && end != start ? 1 : 0);
    if (!isStart && !isEnd) {
        count += static_cast<std::size_t>(
            std::count_if(fitPoints.begin(), fitPoints.end(), [point](const auto& fit) { return fit.get() == point; }));
    }
    return count;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// NURBS data

std::unique_ptr<KrGeNurbCurve3d> SketchJsonReader::readNurbsCurve(const ptree& item)
{
    KrGeKnotVector knots(KrGeKnotVector::globalKnotTolerance);
    for (const auto& knot : item.get_child(kKnots)) {
        knots.append(knot.second.get_value<double>());
    }
    KrGePoint3dArray controlPoints;
    for (const auto& controlPoint : item.get_child(kControlPoints)) {
        controlPoints.append(readPoint(controlPoint.second));
    }
    const int degree = item.get<int>(kDegree);
    const bool periodic = item.get<bool>(kPeriodic);
    const bool rational = item.get<bool>(kRational);

    // The counts must fit together before any of them is used: the degree bounds the knots inserted below.
    const int numControlPoints = controlPoints.length();
    if (degree < 1 || degree >= numControlPoints) {
        throw std::invalid_argument(kDegreeOutOfRange);
    }

    // A periodic curve is handed over clamped: its first and last knots repeated degree + 1 times.
    if (periodic && !knots.isEmpty()) {
        const int firstMultiplicity = knots.multiplicityAt(0);
        if (firstMultiplicity < degree + 1) {
            knots.insertAt(0, knots[0], degree + 1 - firstMultiplicity);
        }
        const int last = knots.length() - 1;
        const int lastMultiplicity = knots.multiplicityAt(last);
        const double lastKnot = knots[last];
        for (int i = lastMultiplicity; i < degree + 1; ++i) {
            knots.append(lastKnot);
        }
    }

    KrGeDoubleArray weights;
    if (rational) {
        for (const auto& weight : item.get_child(kWeights)) {
            weights.append(weight.second.get_value<double>());
        }
        if (weights.length() != numControlPoints) {
            throw std::invalid_argument(kWeightCountMismatch);
        }
    }

    // One knot per control point plus degree + 1; a periodic curve may also carry degree more, for the
    // control points that wrap around.
    const long long numKnots = knots.length();
    const long long clampedCount = static_cast<long long>(numControlPoints) + degree + 1;
    if (numKnots != clampedCount && !(periodic && numKnots == clampedCount + degree)) {
        throw std::invalid_argument(kKnotCountMismatch);
    }

    if (rational) {
        return std::make_unique<KrGeNurbCurve3d>(degree, knots, controlPoints, weights, periodic);
    }
    return std::make_unique<KrGeNurbCurve3d>(degree, knots, controlPoints, periodic);
}

// ---------------------------------------------------------------------------------------------
// Splines

std::shared_ptr<ViewSpline> SketchJsonReader::processFittedSpline(const ptree& item, const std::string& itemId)
{
    std::shared_ptr<ViewPoint> start = getPoint(item, kStartPoint);
    std::shared_ptr<ViewPoint> end = getPoint(item, kEndPoint);

    // Fit points are matched to registered points by position; the spline's shape comes from its NURBS data.
    std::vector<std::shared_ptr<ViewPoint>> fitPoints;
    for (const auto& element : item.get_child(kFitPoints)) {
        if (auto fitPoint = getPoint(readPoint(element.second))) {
            fitPoints.push_back(std::move(fitPoint));
        } else {
            addWarning(kSketchFittedSpline, itemId, kFitPointNotFound);
        }
    }
    if (fitPoints.empty()) {
        addError(kSketchFittedSpline, itemId, kFitPointsEmpty);
        return nullptr;
    }
    if (!start) {
        start = fitPoints.front();
    }
    if (!end) {
        // Without an end point the spline is taken as closed.
        end = start;
    }
    if (start != fitPoints.front()) {
        addWarning(kSketchFittedSpline, itemId, kFirstFitPointNotStart);
        fitPoints.front() = start;
    }
    if (end != start && end != fitPoints.back()) {
        addWarning(kSketchFittedSpline, itemId, kLastFitPointNotEnd);
        fitPoints.back() = end;
    }

    auto curve = readNurbsCurve(item);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto spline = View::makeSpline(mView, std::move(curve), numericId);
    spline->setDefinedByControlPoints(false);
    spline->setEndPoints(start, end);
    start->linkCurve(spline);
    if (end != start) {
        end->linkCurve(spline);
    }
    for (const auto& fitPoint : fitPoints) {
        if (fitPoint != start && fitPoint != end) {
            fitPoint->linkCurve(spline);
        }
    }
    spline->setFitPoints(std::vector<std::shared_ptr<IViewPoint>>(fitPoints.begin(), fitPoints.end()));
    readCurveFlags(*spline, item);
    return spline;
}

std::shared_ptr<ViewSpline> SketchJsonReader::processFixedSpline(const ptree& item, const std::string& itemId)
{
    const auto start = getPoint(item, kStartPoint);
    const auto end = getPoint(item, kEndPoint);
    auto curve = readNurbsCurve(item);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto spline = View::makeSpline(mView, std::move(curve), numericId);
    spline->setDefinedByControlPoints(true);
    // Both end points are optional.
    spline->setEndPoints(start, end);
    if (start) {
        start->linkCurve(spline);
    }
    if (end) {
        end->linkCurve(spline);
    }
    readCurveFlags(*spline, item);
    return spline;
}

std::shared_ptr<ViewSpline> SketchJsonReader::processControlPointSpline(const ptree& item, const std::string& itemId)
{
    auto spline = processFixedSpline(item, itemId);
    ControlEdgeLinks links{spline, {}};
    if (const auto edges = item.get_child_optional(kControlEdges)) {
        for (const auto& edge : *edges) {
            links.controlEdgeIds.push_back(edge.second.data());
        }
    }
    // The edges may stand later in the section; they are linked after the last curve.
    mPendingControlEdges.push_back(std::move(links));
    return spline;
}

void SketchJsonReader::postProcessControlPointSplines()
{
    for (const ControlEdgeLinks& links : mPendingControlEdges) {
        std::vector<std::shared_ptr<IViewLine>> edges;
        for (const std::string& edgeId : links.controlEdgeIds) {
            // An id that names no line is passed over: the list never holds an empty entry.
            if (auto edge = getLine(edgeId)) {
                edges.push_back(std::move(edge));
            }
        }
        links.spline->setControlEdges(std::move(edges));
    }
    mPendingControlEdges.clear();
}

// ---------------------------------------------------------------------------------------------
// Tangent handles

std::shared_ptr<ViewLine> SketchJsonReader::processTangentHandle(const ptree& item, const std::string& itemId)
{
    auto line = processLine(item, itemId);
    if (!line) {
        return nullptr;
    }
    line->markAsTangentHandle();
    // The handle's direction is the line's; the given tangent is only checked against it.
    const KrGeVector3d tangent = readVector(item, kTangent, KrGeVector3d::kXAxis);
    const KrGeVector3d direction = line->endPoint()->position() - line->startPoint()->position();
    if (!tangent.isParallelTo(direction, KrGeContext::gTol)) {
        addWarning(kTangentHandle, itemId, kTangentNotParallel);
    }
    std::vector<std::string> curveIds;
    for (const auto& curve : item.get_child(kCurves)) {
        curveIds.push_back(curve.second.data());
    }
    if (curveIds.size() != 1) {
        addError(kTangentHandle, itemId, kFitPointSplineNotFound);
        return line;
    }
    const std::string fitPointId = item.get<std::string>(kFitPoint);
    mPendingTangentHandles.push_back({itemId, curveIds.front(), fitPointId});
    return line;
}

void SketchJsonReader::postProcessTangentHandles()
{
    for (const TangentHandleLink& link : mPendingTangentHandles) {
        const auto handle = std::dynamic_pointer_cast<ViewLine>(getCurve(link.handleId));
        if (!handle) {
            addError(kTangentHandle, link.handleId, kTangentHandleNotFound);
            continue;
        }
        const auto spline = std::dynamic_pointer_cast<ViewSpline>(getCurve(link.splineId));
        const auto fitPoint = getPoint(link.fitPointId);
        if (!spline || !fitPoint) {
            addError(kTangentHandle, link.handleId, kSplineOrFitPointNotFound);
            continue;
        }

        const std::vector<std::shared_ptr<IViewPoint>>& fitPoints = spline->fitPoints();
        auto found = std::find(fitPoints.begin(), fitPoints.end(), fitPoint);
        const bool foundByIdentity = found != fitPoints.end();
        if (!foundByIdentity) {
            found = std::find_if(fitPoints.begin(), fitPoints.end(), [&fitPoint](const auto& candidate) {
                return candidate->position().isEqualTo(fitPoint->position(), kSameFitPosition);
            });
        }
        if (found == fitPoints.end()) {
            addError(kTangentHandle, link.handleId, kFitPointOfSplineNotFound);
            continue;
        }
        const auto index = static_cast<uint64_t>(found - fitPoints.begin());

        if (!foundByIdentity) {
            // The named point takes the place of the coincident fit point; both points then hold the links
            // their remaining roles on the spline call for.
            const std::shared_ptr<IViewPoint> replaced = *found;
            std::vector<std::shared_ptr<IViewPoint>> remapped = fitPoints;
            remapped[static_cast<std::size_t>(index)] = fitPoint;
            spline->setFitPoints(std::move(remapped));
            if (auto replacedPoint = std::dynamic_pointer_cast<ViewPoint>(replaced)) {
                relinkToSpline(*replacedPoint, spline);
            }
            relinkToSpline(*fitPoint, spline);
            addWarning(kSketchFittedSpline, link.splineId, kFitPointRemapped);
        }
        // A later handle for the same fit point replaces an earlier one.
        spline->setTangentHandle(index, handle);
        handle->setAssociatedGeometry(spline);
    }
    mPendingTangentHandles.clear();
}

void SketchJsonReader::relinkToSpline(ViewPoint& point, const std::shared_ptr<ViewSpline>& spline)
{
    const std::size_t expected =
        expectedSplineLinks(&point, spline->startPoint(), spline->endPoint(), spline->fitPoints());
    const auto links = point.curves();
    const std::shared_ptr<IViewCurve> curve = spline;
    std::size_t held = static_cast<std::size_t>(std::count(links.begin(), links.end(), curve));
    // Surplus links go from the back, so the point's older links keep their order.
    for (; held > expected; --held) {
        point.unlinkCurve(curve);
    }
    for (; held < expected; ++held) {
        point.linkCurve(curve);
    }
}

// ---------------------------------------------------------------------------------------------
// Conics

std::shared_ptr<ViewConicCurve> SketchJsonReader::processConicCurve(const ptree& item, const std::string& itemId)
{
    const auto start = getPoint(item, kStartPoint);
    const auto end = getPoint(item, kEndPoint);
    const auto apex = getPoint(item, kApexPoint);
    if (!start || !end || !apex) {
        addError(kSketchConicCurve, itemId, kConicPointMissing);
        return nullptr;
    }
    const auto rhoParameter = processParameter(item, kRho);
    double rho = kDefaultRho;
    if (rhoParameter) {
        rho = rhoParameter->value();
    } else {
        addWarning(kSketchConicCurve, itemId, kRhoMissing);
    }

    // A rational quadratic segment from start to end whose end tangents meet at the apex.
    KrGeKnotVector knots(KrGeKnotVector::globalKnotTolerance);
    for (const double knot : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) {
        knots.append(knot);
    }
    const KrGePoint3dArray controlPoints{start->position(), apex->position(), end->position()};
    const KrGeDoubleArray weights{1.0, rho, 1.0};
    auto curve = std::make_unique<KrGeNurbCurve3d>(2, knots, controlPoints, weights, false);

    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto conic = View::makeConicCurve(mView, std::move(curve), numericId);
    conic->setEndPoints(start, end);
    conic->setApexPoint(apex);
    start->linkCurve(conic);
    end->linkCurve(conic);
    apex->linkCurve(conic);
    conic->setRho(rho, rhoParameter);
    readCurveFlags(*conic, item);
    return conic;
}

}  // namespace Vemo
