// Tests of the sketch view classes: a fresh view, the builders, how every class answers the view
// interfaces, the weak links between points and curves, and the camera's geometry.
#include "vemo/engine/views/SketchView.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Parameter.h"
#include "vemo/krge/KrGeKnotVector.h"
#include "vemo/krge/KrGeMatrix3d.h"

#include "support/GeometryExpectations.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// Absolute tolerance. The values compared are about 1 to 10 in size, so rounding from a square
// root or a cross product stays near 1e-15 and passes, while a wrong axis or a missing
// normalisation does not.
constexpr double kTol = 1e-12;
// The arc cosine of -1 is pi to double precision. It is const and not constexpr because std::acos
// is not a constant expression in standard C++.
const double kPi = std::acos(-1.0);

// Compares all sixteen entries, so a stray translation or a changed bottom row fails as surely as
// a wrong rotation.
bool isIdentity(const KrGeMatrix3d& matrix)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (std::fabs(matrix.entry(row, column) - (row == column ? 1.0 : 0.0)) > kTol) {
                return false;
            }
        }
    }
    return true;
}

// Values go in by append in the order given, so the caller must list them in ascending order and
// write a repeated knot as often as it occurs.
KrGeKnotVector knots(std::initializer_list<double> values)
{
    KrGeKnotVector result;
    for (double value : values) {
        result.append(value);
    }
    return result;
}

// Three control points of degree 2 need 3 + 2 + 1 = 6 knots. The triple knots at 0 and 1 clamp the
// curve to its end control points, so it runs from (0,0,0) to (2,0,0) and passes (1, 0.5, 0) at
// parameter 0.5. Each call makes a new curve, which the caller can hand over to a builder.
std::unique_ptr<KrGeNurbCurve3d> quadraticNurbs()
{
    return std::make_unique<KrGeNurbCurve3d>(2, knots({0, 0, 0, 1, 1, 1}),
                                             KrGePoint3dArray{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
}

// ---------------------------------------------------------------------------------------------
// View

TEST(SketchView, FreshViewIsAnEmptyBaseViewWithDefaults)
{
    // Made directly and not through the fixture's makeView, so the values below are what the
    // constructor itself leaves behind.
    auto view = std::make_shared<View>();
    EXPECT_EQ(view->parentView(), nullptr);
    EXPECT_TRUE(view->childViews().empty());
    EXPECT_TRUE(view->edges().empty());
    EXPECT_TRUE(view->points().empty());
    EXPECT_TRUE(view->specialEdges().empty());
    EXPECT_TRUE(view->otherGeometries().empty());
    EXPECT_TRUE(SketchFixtures::constraints(*view).empty());
    // A fatal check, because the next line dereferences the table. A fresh view has a table that
    // is empty, not a missing one.
    ASSERT_NE(SketchFixtures::parameterTable(*view), nullptr);
    EXPECT_TRUE(SketchFixtures::parameterTable(*view)->parameters().empty());
    expectPoint(view->cameraPosition(), 0, 0, 10, kTol);
    expectPoint(view->cameraTarget(), 0, 0, 0, kTol);
    expectVector(view->cameraUpVector(), 0, 1, 0, kTol);
    EXPECT_TRUE(isIdentity(view->viewToModelTransform()));
    EXPECT_TRUE(isIdentity(view->modelToViewTransform()));
    EXPECT_EQ(view->id(), 0u);
}

TEST(SketchView, EachViewHasItsOwnParameterTable)
{
    auto first = std::make_shared<View>();
    auto second = std::make_shared<View>();
    // Compares the pointers, not the contents: two fresh tables are both empty, and only their
    // identity shows that a parameter added for one view cannot turn up in the other.
    EXPECT_NE(SketchFixtures::parameterTable(*first), SketchFixtures::parameterTable(*second));
}

TEST(SketchView, MakePointSetsPositionIdAndViewAndAppends)
{
    // The ids 5 and 9 are neither consecutive nor equal to the list positions 0 and 1, so a
    // builder that numbered the points itself would fail here.
    auto view = std::make_shared<View>();
    auto first = View::makePoint(view, KrGePoint3d(1, 2, 3), 5);
    auto second = View::makePoint(view, KrGePoint3d(-1, 0, 0), 9);

    ASSERT_EQ(view->points().size(), 2u);
    EXPECT_EQ(view->points()[0], first);
    EXPECT_EQ(view->points()[1], second);
    expectPoint(first->position(), 1, 2, 3, kTol);
    EXPECT_EQ(first->id(), 5u);
    EXPECT_EQ(second->id(), 9u);
    EXPECT_EQ(first->view(), view);
    EXPECT_TRUE(first->curves().empty());
    // Points and curves are kept in separate lists; adding a point must not touch the edges.
    EXPECT_TRUE(view->edges().empty());
}

TEST(SketchView, BuiltObjectsKeepEveryFlagFalse)
{
    // Uses the builders directly, since they set no flags. This includes visibility: an object
    // fresh from a builder answers false to isVisible until something sets the flag.
    auto view = std::make_shared<View>();
    auto point = View::makePoint(view, KrGePoint3d(), 0);
    auto line = View::makeLine(view, std::make_unique<KrGeLineSeg3d>(KrGePoint3d(), KrGePoint3d(1, 0, 0)), 1);
    // Reading through the interface pointer checks the overrides of both classes with the same
    // calls. The vector type is spelled out because the two raw pointers have different types,
    // from which a bare braced list could not deduce an element type.
    for (const IViewGeometry* geometry : std::vector<const IViewGeometry*>{point.get(), line.get()}) {
        EXPECT_FALSE(geometry->isLinked());
        EXPECT_FALSE(geometry->isFixed());
        EXPECT_FALSE(geometry->isFullyConstrained());
        EXPECT_FALSE(geometry->isVisible());
    }
    EXPECT_FALSE(SketchFixtures::isReference(*point));
    EXPECT_FALSE(line->isConstruction());
    EXPECT_FALSE(line->isCenterLine());
    EXPECT_FALSE(line->isTangentHandle());
    EXPECT_EQ(line->associatedGeometry(), nullptr);
}

// Every curve builder: the curve object it makes and the geometry handed in.
struct CurveBuilderCase {
    // Shown by SCOPED_TRACE when a check fails, which tells the table rows apart.
    std::string name;
    // The second argument is a reference to a pointer, through which the row reports the address
    // of the geometry it made. The test can then check that the curve holds that very object.
    std::function<std::shared_ptr<IViewCurve>(const std::shared_ptr<View>&, const KrGeCurve3d*&)> build;
};

// Each row makes its geometry, notes the address, and moves the ownership into the builder with id
// 11. The view may be null, which lets one table serve both the attached and the unattached test.
std::vector<CurveBuilderCase> curveBuilderCases()
{
    return {
        {"line",
         [](const std::shared_ptr<View>& view, const KrGeCurve3d*& given) {
             auto curve = std::make_unique<KrGeLineSeg3d>(KrGePoint3d(), KrGePoint3d(1, 0, 0));
             // The address has to be taken before the move. Afterwards the unique_ptr is null, and
             // the later comparison would be against a null pointer.
             given = curve.get();
             return View::makeLine(view, std::move(curve), 11);
         }},
        {"arc",
         [](const std::shared_ptr<View>& view, const KrGeCurve3d*& given) {
             auto curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(), KrGeVector3d::kZAxis, 1.0);
             given = curve.get();
             return View::makeCircArc(view, std::move(curve), 11);
         }},
        {"ellipse",
         [](const std::shared_ptr<View>& view, const KrGeCurve3d*& given) {
             auto curve =
                 std::make_unique<KrGeEllipArc3d>(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0);
             given = curve.get();
             return View::makeEllipticalArc(view, std::move(curve), 11);
         }},
        {"spline",
         [](const std::shared_ptr<View>& view, const KrGeCurve3d*& given) {
             auto curve = quadraticNurbs();
             given = curve.get();
             return View::makeSpline(view, std::move(curve), 11);
         }},
        {"conic",
         [](const std::shared_ptr<View>& view, const KrGeCurve3d*& given) {
             // The same NURBS geometry as in the spline row, so the builder called, not the
             // geometry, decides which curve class results.
             auto curve = quadraticNurbs();
             given = curve.get();
             return View::makeConicCurve(view, std::move(curve), 11);
         }},
    };
}

TEST(SketchView, CurveBuildersOwnTheGeometryAndAppendToEdges)
{
    for (const auto& c : curveBuilderCases()) {
        SCOPED_TRACE(c.name);
        // A new view for each row; with a shared one the edge count would grow and the check for
        // exactly one edge would fail from the second row on.
        auto view = std::make_shared<View>();
        const KrGeCurve3d* given = nullptr;
        const auto curve = c.build(view, given);

        // Fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(view->edges().size(), 1u);
        EXPECT_EQ(view->edges().front(), curve);
        EXPECT_TRUE(view->points().empty());
        // Equal addresses show that the builder keeps the object handed in and does not clone it.
        EXPECT_EQ(curve->curve(), given);
        EXPECT_EQ(curve->id(), 11u);
        EXPECT_EQ(curve->view(), view);
        // The geometry has ends of its own, but a builder makes no points from them. End points
        // are links to ViewPoint objects and stay null until they are set.
        EXPECT_EQ(curve->startPoint(), nullptr);
        EXPECT_EQ(curve->endPoint(), nullptr);
        EXPECT_FALSE(curve->isConstruction());
        EXPECT_FALSE(curve->isCenterLine());
        EXPECT_FALSE(curve->hostFlag());
        EXPECT_FALSE(curve->isExempt());
        EXPECT_EQ(curve->feature(), nullptr);
        EXPECT_EQ(curve->sourceGeometry(), nullptr);
    }
}

TEST(SketchView, BuildersWithoutAViewMakeUnattachedObjects)
{
    // A null view is a valid argument: the object is still made and keeps its id, but no view
    // lists it, so the returned pointer is what keeps it alive.
    auto point = View::makePoint(nullptr, KrGePoint3d(1, 1, 0), 3);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->view(), nullptr);
    EXPECT_EQ(point->id(), 3u);
    for (const auto& c : curveBuilderCases()) {
        SCOPED_TRACE(c.name);
        const KrGeCurve3d* given = nullptr;
        // The nullptr converts to an empty shared_ptr, which the lambda passes on to its builder
        // unchanged.
        const auto curve = c.build(nullptr, given);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->view(), nullptr);
        EXPECT_EQ(curve->curve(), given);
    }
}

TEST(SketchView, CurveWithoutGeometryAnswersNull)
{
    auto view = std::make_shared<View>();
    // Null geometry is accepted too, so code that calls curve() has to be ready for a null answer.
    auto line = View::makeLine(view, nullptr, 0);
    EXPECT_EQ(line->curve(), nullptr);
}

TEST(SketchView, GeometryOutlivingItsViewReportsNoView)
{
    // Declared outside the inner block so that both outlive the view, whose last strong reference
    // goes at the closing brace.
    std::shared_ptr<ViewPoint> point;
    std::shared_ptr<ViewLine> line;
    {
        auto view = SketchFixtures::makeView();
        point = SketchFixtures::addPoint(view, 0, 0);
        line = SketchFixtures::addLine(view, point, SketchFixtures::addPoint(view, 1, 0));
        EXPECT_EQ(point->view(), view);
    }
    // The link back to the view must be weak. A strong one would form a cycle with the view's own
    // lists, the view would never be destroyed, and this check would see it still alive.
    EXPECT_EQ(point->view(), nullptr);
    EXPECT_EQ(line->view(), nullptr);
    // The curve keeps its points alive; the point's link to the curve still answers.
    ASSERT_EQ(point->curves().size(), 1u);
    EXPECT_EQ(point->curves().front(), line);
}

TEST(SketchView, FlagsAreAnsweredFromTheFields)
{
    auto view = SketchFixtures::makeView();
    auto point = SketchFixtures::addPoint(view, 0, 0);
    auto line = SketchFixtures::addLine(view, point, SketchFixtures::addPoint(view, 1, 0));

    // The third value is the fixed flag: it is the sole false here and the sole true for the line
    // below, so mixing it up with a neighbour would fail one of the two.
    SketchFixtures::setFlags(*point, {true, true, false, true, true});
    EXPECT_TRUE(point->isLinked());
    EXPECT_TRUE(SketchFixtures::isReference(*point));
    EXPECT_FALSE(point->isFixed());
    EXPECT_TRUE(point->isFullyConstrained());
    EXPECT_TRUE(point->isVisible());

    SketchFixtures::setFlags(*line, {false, false, true, false, false});
    // Both curve flags are set, while the host flag is not among them and has to stay false.
    SketchFixtures::setCurveFlags(*line, true, true);
    EXPECT_FALSE(line->isLinked());
    EXPECT_TRUE(line->isFixed());
    EXPECT_TRUE(line->isConstruction());
    EXPECT_TRUE(line->isCenterLine());
    EXPECT_FALSE(line->hostFlag());
}

// ---------------------------------------------------------------------------------------------
// Links between points and curves

TEST(SketchView, CircleHasACentreButNoEndPoints)
{
    auto view = SketchFixtures::makeView();
    auto centre = SketchFixtures::addPoint(view, 1, 2);
    // The link to the centre works from both sides: the circle answers its centre, and the centre
    // lists the circle among its curves although it is no end point.
    auto circle = SketchFixtures::addCircle(view, centre, 3);
    EXPECT_EQ(circle->centerPoint(), centre);
    EXPECT_EQ(circle->startPoint(), nullptr);
    EXPECT_EQ(circle->endPoint(), nullptr);
    ASSERT_EQ(centre->curves().size(), 1u);
    EXPECT_EQ(centre->curves().front(), circle);
}

TEST(SketchView, PointCurvesListsOneEntryPerLinkInOrder)
{
    auto view = SketchFixtures::makeView();
    // With ids counted from 0, the points take 0, 1 and 2, which leaves 3 and 4 for the two lines.
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 1, 0);
    auto c = SketchFixtures::addPoint(view, 1, 1);
    auto ab = SketchFixtures::addLine(view, a, b);
    auto bc = SketchFixtures::addLine(view, b, c);

    // Holds interface pointers because curves() returns those; comparing the whole vector checks
    // the count and the order at once. Point b ends the first line and starts the second, so it
    // has one link for each.
    const std::vector<std::shared_ptr<IViewCurve>> expected{ab, bc};
    EXPECT_EQ(b->curves(), expected);
    // Ids come from one counter over points and curves.
    EXPECT_EQ(ab->id(), 3u);
    EXPECT_EQ(bc->id(), 4u);
}

TEST(SketchView, PointCurvesHoldsAnEmptyEntryForADestroyedCurve)
{
    auto view = SketchFixtures::makeView();
    auto point = SketchFixtures::addPoint(view, 0, 0);
    auto kept = SketchFixtures::addLine(view, point, SketchFixtures::addPoint(view, 1, 0));
    // Built without a view, so no edge list holds it and this local is its sole owner. In a view's
    // list it would survive the reset below.
    auto dropped = View::makeLine(nullptr, std::make_unique<KrGeLineSeg3d>(KrGePoint3d(), KrGePoint3d(0, 1, 0)), 9);
    SketchFixtures::linkCurve(point, dropped);
    // Destroys the curve, since the point's link does not keep it alive.
    dropped.reset();

    // An expired link is answered as null in its place and not skipped, so the result keeps one
    // entry per link and callers must test each entry before using it.
    const auto curves = point->curves();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0], kept);
    EXPECT_EQ(curves[1], nullptr);
}

TEST(SketchView, UnlinkCurveRemovesTheLastLinkToThatCurveOnly)
{
    auto view = SketchFixtures::makeView();
    auto point = SketchFixtures::addPoint(view, 0, 0);
    auto first = SketchFixtures::addLine(view, point, SketchFixtures::addPoint(view, 1, 0));
    auto second = SketchFixtures::addLine(view, point, SketchFixtures::addPoint(view, 0, 1));
    // In the view's edges but never linked to the point, which makes it the input for the step
    // that should change nothing.
    auto unlinked = View::makeLine(view, std::make_unique<KrGeLineSeg3d>(KrGePoint3d(), KrGePoint3d(1, 1, 0)), 9);
    // Linking the same curve twice is allowed and adds a second entry; the links are not a set.
    point->linkCurve(first);
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    ASSERT_EQ(point->curves(), (Curves{first, second, first}));

    struct Step {
        std::shared_ptr<IViewCurve> curve;
        Curves expected;
    };
    // The steps run on one point, so each starts from the result before it and their order
    // matters. The first tells the removal rule: from {first, second, first}, dropping the last
    // match leaves {first, second}, while dropping the earliest would leave {second, first}.
    // Unlinking first again once it is gone leaves {second} as it was.
    const Step steps[] = {
        {first, {first, second}},
        // A curve the point has no link to changes nothing.
        {unlinked, {first, second}},
        {first, {second}},
        {first, {second}},
        {second, {}},
    };
    for (const Step& step : steps) {
        point->unlinkCurve(step.curve);
        EXPECT_EQ(point->curves(), step.expected);
    }
}

TEST(SketchView, SettersAreAnsweredThroughTheInterfaces)
{
    auto view = SketchFixtures::makeView();
    auto centre = SketchFixtures::addPoint(view, 0, 0);
    auto ellipse = SketchFixtures::addEllipse(view, centre, 4, 2);
    auto major =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, -4, 0), SketchFixtures::addPoint(view, 4, 0));
    // Either axis line may be null, and the two are stored independently.
    ellipse->setAxisLines(major, nullptr);
    EXPECT_EQ(ellipse->majorAxisLine(), major);
    EXPECT_EQ(ellipse->minorAxisLine(), nullptr);

    auto p0 = SketchFixtures::addPoint(view, 0, 0);
    auto p1 = SketchFixtures::addPoint(view, 1, 1);
    auto spline = SketchFixtures::addSpline(view, {p0, p1});
    auto handle = SketchFixtures::addLine(view, p1, SketchFixtures::addPoint(view, 2, 2));
    spline->setTangentHandle(1, handle);
    // A second call for the same index replaces the handle; it neither adds another nor keeps the
    // earlier one.
    spline->setTangentHandle(1, major);
    EXPECT_EQ(spline->tangentHandle(1), major);
    spline->setControlEdges({handle});
    EXPECT_EQ(spline->controlEdges(), std::vector<std::shared_ptr<IViewLine>>{handle});
    spline->setDefinedByControlPoints(true);
    EXPECT_TRUE(spline->isDefinedByControlPoints());
    handle->setAssociatedGeometry(spline);
    EXPECT_EQ(handle->associatedGeometry(), spline);

    auto conic = SketchFixtures::addConic(view, p0, p1, SketchFixtures::addPoint(view, 2, 0));
    // The parameter is made in the view's own table and then passed with the number. The conic
    // answers the two separately, and 0.5 differs from the default of 0.75, so a setter that did
    // nothing would show.
    auto rho = Parameter::make(view->parameterTable());
    conic->setRho(0.5, rho);
    EXPECT_DOUBLE_EQ(conic->rho(), 0.5);
    EXPECT_EQ(conic->rhoParameter(), rho);
}

TEST(SketchView, ChildViewsAreLinkedBothWays)
{
    auto parent = SketchFixtures::makeView();
    auto child = SketchFixtures::makeView();
    // One call sets both directions: the child enters the parent's list and the child learns its
    // parent.
    View::addChildView(parent, child);
    EXPECT_EQ(parent->childViews(), std::vector<std::shared_ptr<IView>>{child});
    EXPECT_EQ(child->parentView(), parent);
    // Clears just the parent's list. The child's link upwards stays, so a non-null parentView()
    // does not prove that the parent still lists the child.
    parent->clearChildViews();
    EXPECT_TRUE(parent->childViews().empty());
    EXPECT_EQ(child->parentView(), parent);
}

TEST(SketchView, LineAnswersItsEndPointsAndHandleData)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 3, 4);
    auto line = SketchFixtures::addLine(view, a, b);
    EXPECT_EQ(line->startPoint(), a);
    EXPECT_EQ(line->endPoint(), b);
    // A plain line has no handle role and no associated geometry; both come from separate setters.
    EXPECT_FALSE(line->isTangentHandle());
    EXPECT_EQ(line->associatedGeometry(), nullptr);
}

TEST(SketchView, EllipseHasACentreAndNoAxisLinesUntilSet)
{
    auto view = SketchFixtures::makeView();
    auto centre = SketchFixtures::addPoint(view, 0, 0);
    auto ellipse = SketchFixtures::addEllipse(view, centre, 4, 2);
    EXPECT_EQ(ellipse->centerPoint(), centre);
    // The radii 4 and 2 define the axes geometrically, but the axis lines are links to sketch
    // lines and none has been made.
    EXPECT_EQ(ellipse->majorAxisLine(), nullptr);
    EXPECT_EQ(ellipse->minorAxisLine(), nullptr);
    EXPECT_EQ(ellipse->startPoint(), nullptr);
}

TEST(SketchView, SplineAnswersFitPointsAndHandlesByIndex)
{
    auto view = SketchFixtures::makeView();
    auto p0 = SketchFixtures::addPoint(view, 0, 0);
    auto p1 = SketchFixtures::addPoint(view, 1, 1);
    auto p2 = SketchFixtures::addPoint(view, 2, 0);
    auto spline = SketchFixtures::addSpline(view, {p0, p1, p2});
    auto handleEnd = SketchFixtures::addPoint(view, 1, 2);
    auto handle = SketchFixtures::addLine(view, p1, handleEnd);
    // Only the middle fit point gets a handle, so the neighbouring indices can show that the
    // lookup goes by index.
    SketchFixtures::setTangentHandle(spline, 1, handle);

    EXPECT_FALSE(spline->isDefinedByControlPoints());
    const std::vector<std::shared_ptr<IViewPoint>> expectedFitPoints{p0, p1, p2};
    EXPECT_EQ(spline->fitPoints(), expectedFitPoints);
    EXPECT_TRUE(spline->controlEdges().empty());
    EXPECT_EQ(spline->tangentHandle(1), handle);
    EXPECT_TRUE(handle->isTangentHandle());
    // With three fit points the valid indices are 0 to 2. Index 3 lies one past the end and is
    // still answered with null, like a fit point that has no handle.
    for (uint64_t index : {0u, 2u, 3u}) {
        EXPECT_EQ(spline->tangentHandle(index), nullptr) << index;
    }
    for (uint64_t index : {0u, 1u, 2u}) {
        EXPECT_EQ(spline->fitPointLink(index), nullptr) << index;
    }
    // The ends are the very point objects given first and last as fit points, not new points at
    // the same places.
    EXPECT_EQ(spline->startPoint(), p0);
    EXPECT_EQ(spline->endPoint(), p2);
}

TEST(SketchView, ConicWithoutRhoAnswersTheDefault)
{
    auto view = SketchFixtures::makeView();
    auto start = SketchFixtures::addPoint(view, 0, 0);
    auto apex = SketchFixtures::addPoint(view, 1, 1);
    auto end = SketchFixtures::addPoint(view, 2, 0);
    auto conic = SketchFixtures::addConic(view, start, apex, end);
    // The default is a plain number with no parameter behind it, so the rho parameter has to be
    // tested for null separately.
    EXPECT_DOUBLE_EQ(conic->rho(), 0.75);
    EXPECT_EQ(conic->rhoParameter(), nullptr);
    EXPECT_EQ(conic->apexPoint(), apex);
    EXPECT_EQ(conic->startPoint(), start);
    EXPECT_EQ(conic->endPoint(), end);

    // The NURBS has a middle control point at (1,1,0), yet the apex stays null: it is a link to a
    // point and is not derived from the geometry.
    auto built = View::makeConicCurve(view, quadraticNurbs(), 99);
    EXPECT_DOUBLE_EQ(built->rho(), 0.75);
    EXPECT_EQ(built->apexPoint(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Camera

TEST(SketchCamera, DefaultLooksDownTheZAxis)
{
    const Camera camera;
    expectPoint(camera.position, 0, 0, 10, kTol);
    expectPoint(camera.target, 0, 0, 0, kTol);
    expectVector(camera.up, 0, 1, 0, kTol);
    // Target minus position is (0,0,-10), which is scaled to unit length.
    expectVector(camera.getViewDirection(), 0, 0, -1, kTol);
    // The frame has its origin at the target and its z axis pointing back to the camera, here
    // (0,0,1). With up as y, the x axis is (0,1,0) x (0,0,1) = (1,0,0), which gives the identity.
    EXPECT_TRUE(isIdentity(camera.getCoordinateSystem()));
}

TEST(SketchCamera, ExplicitValuesAreStoredUnchanged)
{
    const Camera camera(KrGePoint3d(1, 2, 3), KrGePoint3d(4, 5, 6), KrGeVector3d(0, 2, 0));
    expectPoint(camera.position, 1, 2, 3, kTol);
    expectPoint(camera.target, 4, 5, 6, kTol);
    expectVector(camera.up, 0, 2, 0, kTol);  // not normalised
    // The view direction is (4,5,6) - (1,2,3) = (3,3,3), with length 3 * sqrt(3), so each
    // component becomes 1 / sqrt(3). The direction is normalised when asked for, even though the
    // stored up vector is not.
    const double third = 1.0 / std::sqrt(3.0);
    expectVector(camera.getViewDirection(), third, third, third, kTol);
}

struct PlaneCameraCase {
    std::string name;
    KrGePoint3d point;
    KrGeVector3d xDirection;
    KrGeVector3d yDirection;
    // The point moved by 10 along the unit normal, which is the cross product of the x and y
    // directions.
    KrGePoint3d expectedPosition;
    // The y direction at unit length.
    KrGeVector3d expectedUp;
};

TEST(SketchCamera, FromAPointAndTwoDirections)
{
    // The second row has the cross product (3,0,0) x (0,5,0) = (0,0,15); without normalisation the
    // camera would sit at 150 and not at 10. The third gives (0,1,0) x (0,0,2) = (2,0,0), hence
    // the position (10,0,0) and a view along -x.
    const std::vector<PlaneCameraCase> cases{
        {"x and y axes", {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {1, 2, 13}, {0, 1, 0}},
        {"scaled axes are normalised", {0, 0, 0}, {3, 0, 0}, {0, 5, 0}, {0, 0, 10}, {0, 1, 0}},
        {"y and z axes look along -x", {0, 0, 0}, {0, 1, 0}, {0, 0, 2}, {10, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Camera camera(c.point, c.xDirection, c.yDirection);
        expectPoint(camera.target, c.point.x, c.point.y, c.point.z, kTol);
        expectPoint(camera.position, c.expectedPosition.x, c.expectedPosition.y, c.expectedPosition.z, kTol);
        expectVector(camera.up, c.expectedUp.x, c.expectedUp.y, c.expectedUp.z, kTol);
    }
}

TEST(SketchCamera, FromAMatrixReadsItsCoordinateSystem)
{
    KrGeMatrix3d matrix;
    // The y and z axes have lengths 3 and 2 on purpose. The camera stands 10 units along the unit
    // z axis from the origin (1,1,1), at (11,1,1); with the raw axis it would stand at (21,1,1).
    matrix.setCoordSystem(KrGePoint3d(1, 1, 1), KrGeVector3d(0, 1, 0), KrGeVector3d(0, 0, 3), KrGeVector3d(2, 0, 0));
    const Camera camera(matrix);
    expectPoint(camera.target, 1, 1, 1, kTol);
    expectPoint(camera.position, 11, 1, 1, kTol);
    expectVector(camera.up, 0, 0, 1, kTol);
}

TEST(SketchCamera, CoordinateSystemOfAMatrixCameraIsThatMatrix)
{
    // An orthonormal right-handed frame: rotated 30 degrees about Z and moved.
    KrGeMatrix3d frame;
    frame.setToRotation(kPi / 6.0, KrGeVector3d::kZAxis);
    KrGeMatrix3d moved;
    moved.setToTranslation(KrGeVector3d(5, -2, 1));
    // The right-hand factor acts first, so the frame is rotated and then moved, and its origin
    // lands at (5,-2,1). In the other order the offset would be rotated too, to about (5.33, 0.77,
    // 1).
    const KrGeMatrix3d matrix = moved * frame;

    const KrGeMatrix3d result = Camera(matrix).getCoordinateSystem();
    EXPECT_TRUE(result.isEqualTo(matrix, KrGeTol(1e-12, 1e-12)));
    // The frame's axes, computed independently.
    const double c = std::cos(kPi / 6.0);
    // The cosine is about 0.866 and the sine 0.5, so the expected x axis is (0.866, 0.5, 0) and
    // the y axis (-0.5, 0.866, 0). This also checks the direction of the rotation, which comparing
    // the two matrices alone would not.
    const double s = std::sin(kPi / 6.0);
    KrGePoint3d origin;
    KrGeVector3d x;
    KrGeVector3d y;
    KrGeVector3d z;
    result.getCoordSystem(origin, x, y, z);
    expectPoint(origin, 5, -2, 1, kTol);
    expectVector(x, c, s, 0, kTol);
    expectVector(y, -s, c, 0, kTol);
    expectVector(z, 0, 0, 1, kTol);
}

TEST(SketchCamera, AssignmentCopiesEveryMember)
{
    // Position, target and up all differ from the defaults, so a member left out of the assignment
    // would keep its default and fail.
    const Camera source(KrGePoint3d(1, 2, 3), KrGePoint3d(4, 5, 6), KrGeVector3d(0, 0, 1));
    Camera copied;
    // A separate statement, because writing it as an initialiser would call the copy constructor
    // and not the assignment operator.
    copied = source;
    expectPoint(copied.position, 1, 2, 3, kTol);
    expectPoint(copied.target, 4, 5, 6, kTol);
    expectVector(copied.up, 0, 0, 1, kTol);
    Camera moved;
    // The temporary makes the right-hand side an rvalue, so a move assignment is used if the class
    // has one.
    moved = Camera(source);
    expectPoint(moved.position, 1, 2, 3, kTol);
    expectPoint(moved.target, 4, 5, 6, kTol);
    expectVector(moved.up, 0, 0, 1, kTol);
}

}  // namespace
}  // namespace Vemo
