// Sketch reader: full ellipses, elliptical arcs and the lines that stand for an ellipse's axes, which the
// ellipses adopt once the whole curve section is read.
#include <cmath>

#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchGeometryTypes;

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// The ellipse's axes and radii as the item gives them. The minor axis is normal x major axis; neither axis
// is normalised here, the geometry library does that.
struct EllipseShape {
    KrGeVector3d majorAxis;
    KrGeVector3d normal;
    KrGeVector3d minorAxis;
    double majorRadius = 0.0;
    double minorRadius = 0.0;
};

EllipseShape readEllipseShape(const boost::property_tree::ptree& item)
{
    EllipseShape shape;
    shape.majorAxis = readVector(item, kMajorAxis);
    shape.normal = readVector(item, kNormal, KrGeVector3d::kZAxis);
    shape.minorAxis = shape.normal.crossProduct(shape.majorAxis);
    shape.majorRadius = item.get<double>(kMajorAxisRadius);
    shape.minorRadius = item.get<double>(kMinorAxisRadius);
    return shape;
}

// The ellipse's own parameter t of the point at polar angle theta from the major axis: the point
// a cos t U + b sin t V lies along cos theta U + sin theta V. The result is in [0, 2pi) and grows with
// theta, so an arc keeps its sweep direction.
double ellipseParameter(double theta, double majorRadius, double minorRadius)
{
    double t = std::atan2(majorRadius * std::sin(theta), minorRadius * std::cos(theta));
    if (t < 0.0) {
        t += kTwoPi;
    }
    // A tiny negative value comes back as 2pi itself; the same point is parameter 0.
    return t < kTwoPi ? t : 0.0;
}

}  // namespace

std::shared_ptr<ViewEllipticalArc> SketchJsonReader::processEllipse(const ptree& item, const std::string& itemId)
{
    const auto center = getPoint(item, kCenterPoint);
    if (!center) {
        addError(kSketchEllipse, itemId, kCenterPointMissing);
        return nullptr;
    }
    const EllipseShape shape = readEllipseShape(item);
    auto geometry = std::make_unique<KrGeEllipArc3d>(center->position(), shape.majorAxis, shape.minorAxis,
                                                     shape.majorRadius, shape.minorRadius);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto ellipse = View::makeEllipticalArc(mView, std::move(geometry), numericId);
    ellipse->setCenterPoint(center);
    center->linkCurve(ellipse);
    // Axis lines may stand later in the section; they are linked after the last curve.
    mPendingEllipseAxes.push_back({ellipse, item.get_optional<std::string>(kMajorAxisLine).value_or(""),
                                   item.get_optional<std::string>(kMinorAxisLine).value_or("")});
    readCurveFlags(*ellipse, item);
    return ellipse;
}

std::shared_ptr<ViewEllipticalArc> SketchJsonReader::processEllipticalArc(const ptree& item, const std::string& itemId)
{
    const auto start = getPoint(item, kStartPoint);
    const auto end = getPoint(item, kEndPoint);
    const auto center = getPoint(item, kCenterPoint);
    if (!start || !end || !center) {
        addError(kSketchEllipticalArc, itemId, kArcPointMissing);
        return nullptr;
    }
    const EllipseShape shape = readEllipseShape(item);
    // The polar angles of the end points about the centre, from the major axis, turned into the ellipse's
    // own parameters so that the arc starts at its start point and ends at its end point. Unless the radii
    // are equal the two differ: a point at polar angle 45 degrees on an ellipse of radii 10 and 5 has the
    // parameter 63.4 degrees.
    const double startAngle = shape.majorAxis.angleTo(start->position() - center->position(), shape.normal, false);
    const double endAngle = shape.majorAxis.angleTo(end->position() - center->position(), shape.normal, false);
    const double startParameter = ellipseParameter(startAngle, shape.majorRadius, shape.minorRadius);
    double endParameter = ellipseParameter(endAngle, shape.majorRadius, shape.minorRadius);
    // The arc runs counter-clockwise about the normal from start to end, across parameter 0 when the end
    // comes out below the start. Equal parameters (both ends one point) give the whole ellipse.
    if (endParameter < startParameter) {
        endParameter += kTwoPi;
    }
    auto geometry =
        std::make_unique<KrGeEllipArc3d>(center->position(), shape.majorAxis, shape.minorAxis, shape.majorRadius,
                                         shape.minorRadius, startParameter, endParameter);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto arc = View::makeEllipticalArc(mView, std::move(geometry), numericId);
    attachArcPoints(arc, start, end, center, item);
    return arc;
}

std::shared_ptr<ViewLine> SketchJsonReader::processEllipticalArcAxis(const ptree& item, const std::string& itemId)
{
    auto line = processLine(item, itemId);
    if (!line) {
        return nullptr;
    }
    // Must be present and boolean; the line does not keep it. When it is not, the line stays in the view
    // unregistered.
    static_cast<void>(item.get<bool>(kIsMajor));
    return line;
}

void SketchJsonReader::postProcessEllipses()
{
    for (const EllipseAxisLinks& links : mPendingEllipseAxes) {
        // An empty id names no line, also when some line is registered under the empty id.
        const auto lineOf = [this](const std::string& lineId) { return lineId.empty() ? nullptr : getLine(lineId); };
        links.ellipse->setAxisLines(lineOf(links.majorAxisLineId), lineOf(links.minorAxisLineId));
    }
    mPendingEllipseAxes.clear();
}

}  // namespace Vemo
