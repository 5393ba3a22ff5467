// Builders of small sketch views for tests.
#include "support/SketchFixtures.h"

#include <cmath>

#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeKnotVector.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// The polar angle of point about centre in the plane z = 0.
double polarAngle(const KrGePoint3d& centre, const KrGePoint3d& point)
{
    // The angle is measured from +X and lies between -pi and pi, so addArc has to give the arc
    // kXAxis as its reference vector. A start at (0, 1) and an end at (0, -1) about the origin
    // give pi/2 and -pi/2: the end angle can be the smaller number and is passed on that way.
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

}  // namespace

// No counter is stored; the id is worked out from what the view holds at the call. A view with
// four points and two lines gives 6. Ids stay distinct only while objects are added through these
// builders and none is taken out of the view.
uint64_t SketchFixtures::nextId(const View& view)
{
    return static_cast<uint64_t>(view.points().size() + view.edges().size());
}

std::shared_ptr<View> SketchFixtures::makeView()
{
    return std::make_shared<View>();
}

std::shared_ptr<ViewPoint> SketchFixtures::addPoint(const std::shared_ptr<View>& view, double x, double y)
{
    // The id is computed as an argument, before the new point is in the view, so the first point
    // of an empty view gets 0.
    return View::makePoint(view, KrGePoint3d(x, y, 0.0), nextId(*view));
}

std::shared_ptr<ViewLine> SketchFixtures::addLine(const std::shared_ptr<View>& view,
                                                  const std::shared_ptr<ViewPoint>& start,
                                                  const std::shared_ptr<ViewPoint>& end)
{
    // The segment is built from the positions the two points have now. It carries no reference to
    // the points themselves, which is why they are attached separately below.
    auto line =
        View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId(*view));
    line->setEndPoints(start, end);
    linkCurve(start, line);
    linkCurve(end, line);
    return line;
}

// Only start sets the radius; end contributes nothing but its angle, so it has to lie at the same
// distance from centre for the geometry to reach it. Centre (0, 0), start (5, 0) and end (0, 5)
// give radius 5 and the angles 0 and pi/2.
std::shared_ptr<ViewCircArc> SketchFixtures::addArc(const std::shared_ptr<View>& view,
                                                    const std::shared_ptr<ViewPoint>& centre,
                                                    const std::shared_ptr<ViewPoint>& start,
                                                    const std::shared_ptr<ViewPoint>& end)
{
    const KrGePoint3d& c = centre->position();
    const double radius = c.distanceTo(start->position());
    auto geometry = std::make_unique<KrGeCircArc3d>(c, KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, radius,
                                                    polarAngle(c, start->position()), polarAngle(c, end->position()));
    auto arc = View::makeCircArc(view, std::move(geometry), nextId(*view));
    arc->setEndPoints(start, end);
    arc->setCenterPoint(centre);
    linkCurve(start, arc);
    linkCurve(end, arc);
    linkCurve(centre, arc);
    return arc;
}

std::shared_ptr<ViewCircArc> SketchFixtures::addCircle(const std::shared_ptr<View>& view,
                                                       const std::shared_ptr<ViewPoint>& centre, double radius)
{
    // This constructor takes no angles, and setEndPoints is not called afterwards, so the closed
    // curve is tied to the sketch through its centre point alone.
    auto geometry = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius);
    auto circle = View::makeCircArc(view, std::move(geometry), nextId(*view));
    circle->setCenterPoint(centre);
    linkCurve(centre, circle);
    return circle;
}

std::shared_ptr<ViewEllipticalArc> SketchFixtures::addEllipse(const std::shared_ptr<View>& view,
                                                              const std::shared_ptr<ViewPoint>& centre,
                                                              double majorRadius, double minorRadius)
{
    // The axes go in as major, then minor, in the same order as the radii. Nothing here checks
    // that majorRadius is the larger one.
    auto geometry = std::make_unique<KrGeEllipArc3d>(centre->position(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis,
                                                     majorRadius, minorRadius);
    auto ellipse = View::makeEllipticalArc(view, std::move(geometry), nextId(*view));
    ellipse->setCenterPoint(centre);
    linkCurve(centre, ellipse);
    return ellipse;
}

std::shared_ptr<ViewSpline> SketchFixtures::addSpline(const std::shared_ptr<View>& view,
                                                      const std::vector<std::shared_ptr<ViewPoint>>& fitPoints)
{
    // A clamped degree-1 curve: knots 0, 0, 1, ..., n - 2, n - 1, n - 1.
    KrGeKnotVector knots;
    KrGePoint3dArray controlPoints;
    knots.append(0.0);
    // Knot i belongs to control point i, which places the curve exactly on each fit point at
    // parameter i. Three points give the knots 0, 0, 1, 2, 2: five knots, which is three control
    // points plus the degree plus one.
    for (std::size_t i = 0; i < fitPoints.size(); ++i) {
        knots.append(static_cast<double>(i));
        controlPoints.append(fitPoints[i]->position());
    }
    // The last knot is repeated to clamp the end. The empty case is handled apart because size() -
    // 1 is unsigned and would wrap round to a huge value.
    knots.append(fitPoints.empty() ? 0.0 : static_cast<double>(fitPoints.size() - 1));

    auto spline = View::makeSpline(view, std::make_unique<KrGeNurbCurve3d>(1, knots, controlPoints), nextId(*view));
    // front() and back() must not be called on an empty vector, so a spline without fit points
    // leaves here with no end points and no links.
    if (fitPoints.empty()) {
        return spline;
    }
    spline->setEndPoints(fitPoints.front(), fitPoints.back());
    linkCurve(fitPoints.front(), spline);
    linkCurve(fitPoints.back(), spline);
    // The first and last points were already linked as end points and are linked again as fit
    // points. For A, B, C the links number two, one and two.
    for (const auto& fitPoint : fitPoints) {
        linkCurve(fitPoint, spline);
    }
    // A vector of ViewPoint pointers does not convert to one of IViewPoint pointers, so the range
    // constructor converts them one by one.
    spline->setFitPoints(std::vector<std::shared_ptr<IViewPoint>>(fitPoints.begin(), fitPoints.end()));
    return spline;
}

std::shared_ptr<ViewConicCurve> SketchFixtures::addConic(const std::shared_ptr<View>& view,
                                                         const std::shared_ptr<ViewPoint>& start,
                                                         const std::shared_ptr<ViewPoint>& apex,
                                                         const std::shared_ptr<ViewPoint>& end)
{
    // A rational quadratic segment whose middle weight is the conic's rho.
    constexpr double kDefaultRho = 0.75;
    KrGeKnotVector knots;
    // Three equal knots at either end clamp the degree-2 curve to start and end; six knots match
    // three control points plus the degree plus one.
    for (double knot : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) {
        knots.append(knot);
    }
    const KrGePoint3dArray controlPoints{start->position(), apex->position(), end->position()};
    const KrGeDoubleArray weights{1.0, kDefaultRho, 1.0};
    auto conic =
        View::makeConicCurve(view, std::make_unique<KrGeNurbCurve3d>(2, knots, controlPoints, weights), nextId(*view));
    conic->setEndPoints(start, end);
    conic->setApexPoint(apex);
    linkCurve(start, conic);
    linkCurve(end, conic);
    linkCurve(apex, conic);
    return conic;
}

SketchFixtures::Rectangle SketchFixtures::addRectangle(const std::shared_ptr<View>& view, double x0, double y0,
                                                       double x1, double y1)
{
    Rectangle rectangle;
    // A braced list is evaluated from left to right, so the corners get their ids in this order: 0
    // to 3 in an empty view, followed by 4 to 7 for the sides. The coordinates are not sorted, so
    // the corners run counter-clockwise only if x0 < x1 and y0 < y1.
    rectangle.corners = {addPoint(view, x0, y0), addPoint(view, x1, y0), addPoint(view, x1, y1),
                         addPoint(view, x0, y1)};
    for (std::size_t i = 0; i < rectangle.corners.size(); ++i) {
        // The remainder closes the outline: side 3 runs from corner 3 to corner 0. Each corner
        // ends up with two links, one from each side that meets there.
        rectangle.sides.push_back(addLine(view, rectangle.corners[i], rectangle.corners[(i + 1) % 4]));
    }
    return rectangle;
}

SketchFixtures::RectangleWithHole SketchFixtures::addRectangleWithHole(const std::shared_ptr<View>& view, double x0,
                                                                       double y0, double x1, double y1, double holeX,
                                                                       double holeY, double holeRadius)
{
    RectangleWithHole result;
    // The outline comes first, so in an empty view it takes the ids 0 to 7, the hole's centre 8
    // and the circle 9. That the hole fits inside the outline is left to the caller.
    result.outline = addRectangle(view, x0, y0, x1, y1);
    result.holeCentre = addPoint(view, holeX, holeY);
    result.hole = addCircle(view, result.holeCentre, holeRadius);
    return result;
}

void SketchFixtures::setTangentHandle(const std::shared_ptr<ViewSpline>& spline, uint64_t index,
                                      const std::shared_ptr<ViewLine>& line)
{
    line->markAsTangentHandle();
    spline->setTangentHandle(index, line);
}

void SketchFixtures::linkCurve(const std::shared_ptr<ViewPoint>& point, const std::shared_ptr<IViewCurve>& curve)
{
    point->linkCurve(curve);
}

void SketchFixtures::addChildView(const std::shared_ptr<View>& parent, const std::shared_ptr<View>& child)
{
    View::addChildView(parent, child);
}

void SketchFixtures::clearChildViews(const std::shared_ptr<View>& view)
{
    view->clearChildViews();
}

// The reference comes straight from the view, so the view has to stay alive while it is used.
const std::vector<std::shared_ptr<FungibleConstraint>>& SketchFixtures::constraints(const View& view)
{
    return view.constraints();
}

const std::shared_ptr<ParameterTable>& SketchFixtures::parameterTable(const View& view)
{
    return view.parameterTable();
}

}  // namespace Vemo
