// Tests of the centre-line helpers (middle lines of point groups, centre construction lines, views worth
// symmetry constraints), the start and end tests, and the questions about proposals' geometry.
#include "vemo/engine/utils/CenterLineUtils.h"

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeNurbCurve3d.h"

#include "support/AnalysisFixtures.h"
#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Curves = std::vector<std::shared_ptr<IViewCurve>>;

// Index handed to sortDimensionPoints: 0 groups points by x, 1 by y. The corners of a 10 by 4
// rectangle give the keys 0 and 4 on kAxisY.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// A sketch with its view data; dimension points are made once every point is in place.
struct Sketch {
    // Must stay declared before data: members are initialised in order of declaration, and data
    // takes this view in its initialiser.
    std::shared_ptr<View> view = SketchFixtures::makeView();
    AutoDimensionViewData data{view};

    // Call once the last point of the sketch is added and before dimensionPointOf. Points at the
    // same place get one dimension point between them, which the twin points of later tests rely
    // on.
    void makeDimensionPoints() { AnalysisFixtures::addDimensionPoints(data); }

    std::shared_ptr<ViewPoint> point(double x, double y) { return SketchFixtures::addPoint(view, x, y); }

    // Makes two new view points per call, so two lines meeting at a corner share no view point
    // there, though they do share a dimension point. The last flag set here, false, is the one
    // findCenterLines looks for; construction is a separate flag.
    std::shared_ptr<ViewLine> line(double x0, double y0, double x1, double y1, bool construction = false)
    {
        auto result = SketchFixtures::addLine(view, point(x0, y0), point(x1, y1));
        SketchFixtures::setCurveFlags(*result, construction, false);
        return result;
    }

    // Host curves outside the view's lists; points link to curves weakly, so the sketch keeps them alive.
    std::vector<std::shared_ptr<IViewCurve>> hostCurves;
};

// Goes from a view point to the dimension point that stands for its position; a point made outside
// the sketch belongs to none.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const std::shared_ptr<IViewPoint>& point)
{
    return NonFungibleDimensionPoint::get(point);
}

// ---------------------------------------------------------------------------------------------
// Centre lines.

TEST(CenterLineUtilsTest, FindCenterLinesKeepsFlaggedLinesOnly)
{
    Sketch sketch;
    auto flagged = sketch.line(0, 0, 10, 0);
    SketchFixtures::setCurveFlags(*flagged, false, true);
    auto plain = sketch.line(0, 1, 10, 1);
    // The arc carries the same flag as the two lines that are kept, so its absence from the result
    // shows that the curve kind is checked as well as the flag.
    auto flaggedArc = SketchFixtures::addArc(sketch.view, sketch.point(0, 0), sketch.point(1, 0), sketch.point(0, 1));
    SketchFixtures::setCurveFlags(*flaggedArc, false, true);
    auto second = sketch.line(0, 2, 10, 2);
    SketchFixtures::setCurveFlags(*second, false, true);

    // The null entry sits between usable curves: it has to be passed over without ending the
    // search, and the lines found keep the order of the input.
    const auto lines = findCenterLines({flagged, plain, flaggedArc, nullptr, second});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], flagged);
    EXPECT_EQ(lines[1], second);
}

// A rectangle from (0, 0) to (10, 4) and one further line; the corners grouped on y.
struct CentreLineCase {
    const char* name;
    // Ends of the further line, from (x0, y0) to (x1, y1).
    double x0, y0, x1, y1;
    bool expectFound;
};

TEST(CenterLineUtilsTest, CenterConstructionLineOfRectangleCorners)
{
    // The middle line is y = (0 + 4) / 2 = 2. The upright and the slanted line both pass through
    // the centre (5, 2) and are still refused, so direction counts as well as position; the short
    // line shows that the full width need not be spanned.
    const CentreLineCase cases[] = {
        {"on the middle line", 0, 2, 10, 2, true},
        {"short, on the middle line", 3, 2, 6, 2, true},
        {"a tenth off the middle line", 0, 2.1, 10, 2.1, false},
        {"crossing the middle line upright", 5, 0, 5, 4, false},
        {"crossing the middle line aslant", 0, 0, 10, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sketch per case, so that the candidate of one case is not among the edges
        // searched in the next.
        Sketch sketch;
        const auto rectangle = SketchFixtures::addRectangle(sketch.view, 0, 0, 10, 4);
        auto candidate = sketch.line(c.x0, c.y0, c.x1, c.y1, true);
        sketch.makeDimensionPoints();
        DimensionPoints corners;
        for (const auto& corner : rectangle.corners) {
            corners.push_back(dimensionPointOf(corner));
        }
        // Four corners fall into two groups of two, keyed 0 and 4. The candidate's own end points
        // are not passed in, otherwise a line at y = 2 would add a third group.
        const auto groups = sortDimensionPoints(kAxisY, corners);
        ASSERT_EQ(groups.size(), 2u);

        // The edges include the four sides too. The horizontal ones lie at y = 0 and y = 4, so a
        // null result also shows that no side is mistaken for the middle line. The last argument,
        // false, asks for a horizontal line.
        const auto found = getCenterConstructionLine(sketch.view->edges(), groups, false);
        EXPECT_EQ(found, c.expectFound ? std::shared_ptr<IViewCurve>(candidate) : nullptr);
    }
}

TEST(CenterLineUtilsTest, CenterConstructionLineSkipsMissingCurvesAndEmptyGroupings)
{
    Sketch sketch;
    auto low = sketch.point(0, 0);
    auto high = sketch.point(0, 4);
    auto middle = sketch.line(-1, 2, 1, 2, true);
    sketch.makeDimensionPoints();
    const auto groups = sortDimensionPoints(kAxisY, DimensionPoints{dimensionPointOf(low), dimensionPointOf(high)});

    // The null curve comes first, so the search has to go on past it to reach the line at y = 2,
    // halfway between 0 and 4.
    EXPECT_EQ(getCenterConstructionLine({nullptr, middle}, groups, false), middle);
    // Without groups there is no middle to compare with, so the answer is null even though a curve
    // or a point is on offer.
    EXPECT_EQ(getCenterConstructionLine({middle}, DimensionPointGrouping{}, false), nullptr);
    EXPECT_EQ(getCenterPoint({dimensionPointOf(low)}, DimensionPointGrouping{}, false), nullptr);
}

TEST(CenterLineUtilsTest, IsCenterConstructionLineComparesMirroredGroups)
{
    Sketch sketch;
    auto a = sketch.point(0, 0);
    auto b = sketch.point(3, 2);  // a middle group of an odd count is not examined
    auto c = sketch.point(0, 4);
    auto d = sketch.point(7, 7);
    sketch.makeDimensionPoints();
    // Keys 0, 2 and 4: the first group is compared with the last, and the middle one has no
    // partner.
    const auto three =
        sortDimensionPoints(kAxisY, DimensionPoints{dimensionPointOf(a), dimensionPointOf(b), dimensionPointOf(c)});
    // A single group, key 7, has no partner to be mirrored onto, so direction alone decides: the
    // horizontal line at y = 50 passes although it is far from the point.
    const auto one = sortDimensionPoints(kAxisY, DimensionPoints{dimensionPointOf(d)});

    struct Case {
        const char* name;
        KrGeLineSeg3d line;
        // Points to one of the two groupings above, which outlive the table.
        const DimensionPointGrouping* grouping;
        // True asks for an upright middle line, false for a horizontal one.
        bool vertical;
        bool expected;
    };
    // With outer keys 0 and 4, the line at y = 2 is 2 away from both and passes, while the line at
    // y = 1 is 1 and 3 away and fails.
    const Case cases[] = {
        {"halfway between the outer groups", KrGeLineSeg3d({0, 2, 0}, {10, 2, 0}), &three, false, true},
        {"nearer the lower group", KrGeLineSeg3d({0, 1, 0}, {10, 1, 0}), &three, false, false},
        {"upright when asked for horizontal", KrGeLineSeg3d({0, 0, 0}, {0, 4, 0}), &three, false, false},
        {"one group, horizontal", KrGeLineSeg3d({0, 50, 0}, {1, 50, 0}), &one, false, true},
        {"one group, upright asked for horizontal", KrGeLineSeg3d({0, 0, 0}, {0, 1, 0}), &one, false, false},
        {"one group, upright asked for vertical", KrGeLineSeg3d({0, 0, 0}, {0, 1, 0}), &one, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isCenterConstructionLine(c.line, *c.grouping, c.vertical), c.expected);
    }
}

TEST(CenterLineUtilsTest, IsCenterConstructionLineRefusesGroupsWithoutFirstPoint)
{
    Sketch sketch;
    auto a = sketch.point(0, 0);
    sketch.makeDimensionPoints();
    // Filled by hand, because this test needs groups holding a null or nothing at all. The
    // comparator treats keys within 1e-6 as one.
    DimensionPointGrouping groups{DoubleComparator(1e-6)};
    groups[0.0].push_back(dimensionPointOf(a));
    groups[4.0].push_back(nullptr);
    // The line lies at y = 2, exactly halfway between the keys 0 and 4, so its position cannot be
    // the reason for the refusal; the null first point is.
    EXPECT_FALSE(isCenterConstructionLine(KrGeLineSeg3d({0, 2, 0}, {1, 2, 0}), groups, false));
    // Now the key 4 remains but its vector is empty. Reading the first element of an empty vector
    // is undefined, so emptiness has to be tested before the point is.
    groups[4.0].clear();
    EXPECT_FALSE(isCenterConstructionLine(KrGeLineSeg3d({0, 2, 0}, {1, 2, 0}), groups, false));
}

TEST(CenterLineUtilsTest, CenterPointLiesOnTheMiddleLine)
{
    Sketch sketch;
    auto left = sketch.point(0, 3);
    auto middle = sketch.point(5, 8);
    auto right = sketch.point(10, 1);
    // Off the middle x = 5 by 2e-6, twice the grouping tolerance of 1e-6.
    auto nearMiddle = sketch.point(5.000002, 0);
    sketch.makeDimensionPoints();
    // The near miss stands before the exact point, so a looser comparison walking the list in
    // order would meet it first. The null entry has to be passed over.
    const DimensionPoints points{dimensionPointOf(left), nullptr, dimensionPointOf(nearMiddle),
                                 dimensionPointOf(middle), dimensionPointOf(right)};
    const auto groups = sortDimensionPoints(kAxisX, points);

    // The outer keys 0 and 10 put the upright middle line at x = 5; the y of the point found, 8,
    // plays no part.
    EXPECT_EQ(getCenterPoint(points, groups, true), dimensionPointOf(middle));
    // The point 2e-6 beside x = 5 forms a group of its own and is not taken. The same keys read as a
    // horizontal middle line give y = 5, where no point lies.
    EXPECT_EQ(getCenterPoint(points, groups, false), nullptr);
}

TEST(CenterLineUtilsTest, FindSymmetryLineNeedsTwoGroups)
{
    Sketch sketch;
    auto a = sketch.point(0, 0);
    auto b = sketch.point(10, 0);
    auto c = sketch.point(0, 6);
    auto axis = sketch.line(-2, 3, 12, 3, true);
    auto upright = sketch.line(5, -1, 5, 7, true);
    sketch.makeDimensionPoints();
    const Curves curves{axis, upright};

    // Both points have y = 0, which makes one group on y but two on x, 0 and 10.
    const DimensionPoints level{dimensionPointOf(a), dimensionPointOf(b)};
    // The axis is horizontal, and isCenterConstructionLine accepts any horizontal line for a
    // single group. The demand for two groups therefore has to be met here, or a row of points
    // would get a symmetry line that mirrors nothing.
    EXPECT_EQ(findSymmetryLine(false, level, curves), nullptr);
    // On x the keys 0 and 10 give the middle 5, where the upright line stands.
    EXPECT_EQ(findSymmetryLine(true, level, curves), upright);

    const DimensionPoints triangle{dimensionPointOf(a), dimensionPointOf(b), dimensionPointOf(c)};
    // The third point adds the key 6 on y, so the middle is (0 + 6) / 2 = 3, the height of the
    // axis. Two points in one group and one in the other are enough: the groups need not be equal
    // in size.
    EXPECT_EQ(findSymmetryLine(false, triangle, curves), axis);
}

TEST(CenterLineUtilsTest, ViewEligibleForSymmetryConstraints)
{
    struct Case {
        const char* name;
        bool centreLine;
        bool offCentreHole;
        bool expected;
    };
    const Case cases[] = {
        {"symmetric with a centre line", true, false, true},
        {"symmetric without a centre line", false, false, false},
        {"asymmetric with a centre line", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        SketchFixtures::addRectangle(sketch.view, 0, 0, 20, 8);
        if (c.centreLine) {
            // Drawn as a construction line at half the height of 8. Its own ends, (0, 4) and (20,
            // 4), mirror each other about x = 10, so they do not upset the symmetry.
            sketch.line(0, 4, 20, 4, true);
        }
        if (c.offCentreHole) {
            // The rectangle's centre is (10, 4), so a hole at (4, 2) has no partner across either
            // middle line.
            SketchFixtures::addCircle(sketch.view, sketch.point(4, 2), 1);
        }
        // Comes after the optional curves, so that their points get dimension points too.
        sketch.makeDimensionPoints();
        EXPECT_EQ(isViewEligibleForSymmetryConstraints(sketch.data), c.expected);
    }

    // View data built without a view is a valid input and gives a plain false.
    const AutoDimensionViewData noView(nullptr);
    EXPECT_FALSE(isViewEligibleForSymmetryConstraints(noView));
}

// ---------------------------------------------------------------------------------------------
// Start and end tests.

TEST(CenterLineUtilsTest, StartAndEndOfCurvesAndDimensions)
{
    Sketch sketch;
    auto p = sketch.point(0, 0);
    auto q = sketch.point(5, 0);
    auto centre = sketch.point(20, 0);
    auto line = SketchFixtures::addLine(sketch.view, p, q);
    auto circle = SketchFixtures::addCircle(sketch.view, centre, 2);
    sketch.makeDimensionPoints();
    const auto dp = dimensionPointOf(p);
    const auto dq = dimensionPointOf(q);
    const std::shared_ptr<NonFungibleDimensionPoint> none;
    const LinearDimension dimension(p, q, LinearDimension::Horizontal);
    const LinearDimension unlinked(std::make_shared<ViewPoint>(), q, LinearDimension::Horizontal);

    EXPECT_TRUE(isStartPoint(line, dp));
    EXPECT_FALSE(isStartPoint(line, dq));
    EXPECT_TRUE(isEndPoint(line, dq));
    EXPECT_FALSE(isEndPoint(line, dp));
    EXPECT_FALSE(isStartPoint(line, none));
    // A circle is linked to its centre, but the centre is not where the curve starts, so being a
    // point of the curve is not enough.
    EXPECT_FALSE(isStartPoint(std::shared_ptr<IViewCurve>(circle), dimensionPointOf(centre)));
    EXPECT_FALSE(isEndPoint(std::shared_ptr<IViewCurve>(), dq));

    EXPECT_TRUE(isStartPoint(&dimension, dp));
    EXPECT_TRUE(isEndPoint(&dimension, dq));
    EXPECT_FALSE(isEndPoint(&dimension, dp));
    // The cast selects the overload taking a dimension by raw pointer.
    EXPECT_FALSE(isStartPoint(static_cast<const LinearDimension*>(nullptr), dp));
    // A view point without a dimension point never matches, not even a missing one.
    EXPECT_FALSE(isStartPoint(&unlinked, none));

    // With a set, the test asks whether the dimension's own start or end is a member; further
    // members do no harm, and an empty set matches nothing.
    const std::set<std::shared_ptr<NonFungibleDimensionPoint>> both{dp, dq};
    const std::set<std::shared_ptr<NonFungibleDimensionPoint>> onlyQ{dq};
    const std::set<std::shared_ptr<NonFungibleDimensionPoint>> empty;
    EXPECT_TRUE(isStartPoint(&dimension, both));
    EXPECT_FALSE(isStartPoint(&dimension, onlyQ));
    EXPECT_TRUE(isEndPoint(&dimension, onlyQ));
    EXPECT_FALSE(isEndPoint(&dimension, empty));
}

TEST(CenterLineUtilsTest, StartOrEndPointThroughTheDimensionPoint)
{
    Sketch sketch;
    auto start = sketch.point(0, 0);
    auto end = sketch.point(4, 0);
    auto twin = sketch.point(0, 0);  // another view point at the start's place
    auto elsewhere = sketch.point(9, 9);
    auto line = SketchFixtures::addLine(sketch.view, start, end);
    sketch.makeDimensionPoints();
    // Guards the cases below: they tell the two ways of comparing apart only if the twin is a
    // different view point with the same dimension point.
    ASSERT_EQ(dimensionPointOf(twin), dimensionPointOf(start));

    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> point;
        // False compares the view points themselves, true compares the dimension points they
        // belong to, so that coincident points count as one.
        bool throughDimensionPoint;
        bool expected;
    };
    const Case cases[] = {
        {"the start point itself", start, false, true},
        {"the end point itself", end, false, true},
        {"a twin of the start, by object", twin, false, false},
        {"a twin of the start, by dimension point", twin, true, true},
        {"a point elsewhere", elsewhere, true, false},
        {"no point", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isStartOrEndPoint(line, c.point, c.throughDimensionPoint), c.expected);
    }
    EXPECT_FALSE(isStartOrEndPoint(nullptr, start, true));
}

TEST(CenterLineUtilsTest, IsMatchWithinTheTolerance)
{
    Sketch sketch;
    auto p = sketch.point(1, 1);
    sketch.makeDimensionPoints();
    // The null entry comes first, so the search must continue beyond it.
    const DimensionPoints points{nullptr, dimensionPointOf(p)};
    EXPECT_TRUE(isMatch(points, KrGePoint3d(1, 1, 0)));
    // Off by 9e-7, just inside a tolerance of 1e-6; the next check is off by 2e-6 and fails.
    EXPECT_TRUE(isMatch(points, KrGePoint3d(1.0000009, 1, 0)));
    EXPECT_FALSE(isMatch(points, KrGePoint3d(1.000002, 1, 0)));
    EXPECT_FALSE(isMatch({}, KrGePoint3d(1, 1, 0)));
}

// ---------------------------------------------------------------------------------------------
// Dimensions and constraints.

// A derived line from start to end, linked to both points and kept by the sketch.
std::shared_ptr<HostStubs::StubDerivedLine> derivedLine(Sketch& sketch, const std::shared_ptr<ViewPoint>& start,
                                                        const std::shared_ptr<ViewPoint>& end,
                                                        std::shared_ptr<IViewGeometry> source)
{
    HostStubs::CurveParts parts;
    // The segment is built from the positions of the two points, so the geometry and the end
    // points agree. Moving a point afterwards would not move the segment.
    parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
    parts.start = start;
    parts.end = end;
    auto line = std::make_shared<HostStubs::StubDerivedLine>(std::move(parts), std::move(source));
    // The line's start and end lead from curve to point; these links lead back, so that a search
    // beginning at a point can find the line and its source geometry.
    SketchFixtures::linkCurve(start, line);
    SketchFixtures::linkCurve(end, line);
    sketch.hostCurves.push_back(line);
    return line;
}

TEST(CenterLineUtilsTest, LinearDimensionMeasuringADiameterSeenEdgeOn)
{
    struct Case {
        const char* name;
        double length;
        bool sourceIsCircle;
        bool expected;
    };
    // The source circle has radius 10, so the length to match is 20. An excess of 5e-7 still
    // counts as equal, 0.01 does not.
    const Case cases[] = {
        {"the diameter within the tolerance", 20.0000005, true, true},
        {"a hundredth longer", 20.01, true, false},
        {"the diameter, derived from a line", 20.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        auto centre = sketch.point(0, 50);
        auto circle = HostStubs::featureCircle(centre, 10, nullptr);
        // As long as the diameter, 20, so in the last case the kind of source is what decides, not
        // the length.
        auto sourceLine = sketch.line(0, 60, 20, 60);
        auto start = sketch.point(0, 0);
        auto end = sketch.point(c.length, 0);
        // The cast gives both branches a common type, a pointer to the base geometry.
        derivedLine(sketch, start, end, c.sourceIsCircle ? std::shared_ptr<IViewGeometry>(circle) : sourceLine);
        sketch.makeDimensionPoints();

        const auto dimension = std::make_shared<LinearDimension>(start, end, LinearDimension::Horizontal);
        EXPECT_EQ(isLinearDimensionMeasuringDiameter(dimension), c.expected);
    }
    EXPECT_FALSE(isLinearDimensionMeasuringDiameter(nullptr));
}

TEST(CenterLineUtilsTest, LinearDimensionMeasuringDiameterThroughAnAlternative)
{
    Sketch sketch;
    auto circle = HostStubs::featureCircle(sketch.point(0, 50), 10, nullptr);
    auto start = sketch.point(0, 0);
    auto end = sketch.point(20, 0);
    auto upperStart = sketch.point(0, 5);
    auto upperEnd = sketch.point(20, 5);
    derivedLine(sketch, start, end, circle);
    // A plain line without source geometry along the upper dimension, so that the first answer is
    // false for want of a circle, not for want of a curve.
    sketch.line(0, 5, 20, 5);
    sketch.makeDimensionPoints();

    // The upper dimension runs along no diameter; its alternative over the same span does.
    auto upper = std::make_shared<LinearDimension>(upperStart, upperEnd, LinearDimension::Horizontal);
    auto lower = std::make_shared<LinearDimension>(start, end, LinearDimension::Horizontal);
    DimensionRecipe recipe("r", false, false, false);
    // Passing no requirement opens a new one, which is returned so that an alternative can be
    // added to it.
    const auto requirement = recipe.addDimension(upper, nullptr);
    ASSERT_NE(requirement, nullptr);
    EXPECT_FALSE(isLinearDimensionMeasuringDiameter(upper));
    // Adds the lower dimension to the same requirement. The next check asks about the same upper
    // dimension as before, yet its answer changes: it depends on the alternatives in the recipe,
    // so the order of these steps matters.
    recipe.addDimension(lower, requirement);
    EXPECT_TRUE(isLinearDimensionMeasuringDiameter(upper));
}

TEST(CenterLineUtilsTest, PointFromLineOrCircleSourceGeometry)
{
    Sketch sketch;
    // The sources lie at y = 50 and above, clear of the points under test, which stay at y = 40
    // and below; otherwise coincident points would share dimension points and mix up their curves.
    auto sourceCircle = HostStubs::featureCircle(sketch.point(0, 50), 10, nullptr);
    auto sourceLine = sketch.line(0, 60, 20, 60);
    auto fitA = sketch.point(0, 70);
    auto fitB = sketch.point(5, 72);
    auto sourceSpline = SketchFixtures::addSpline(sketch.view, {fitA, fitB});

    auto plainStart = sketch.point(0, 0);
    SketchFixtures::addLine(sketch.view, plainStart, sketch.point(1, 0));
    auto fromCircle = sketch.point(0, 10);
    derivedLine(sketch, fromCircle, sketch.point(1, 10), sourceCircle);
    auto fromLine = sketch.point(0, 20);
    derivedLine(sketch, fromLine, sketch.point(1, 20), sourceLine);
    auto fromSpline = sketch.point(0, 30);
    derivedLine(sketch, fromSpline, sketch.point(1, 30), sourceSpline);
    // A plain line added at the same point: a curve without source geometry does not turn the
    // answer from false into no answer.
    SketchFixtures::addLine(sketch.view, fromSpline, sketch.point(0, 31));
    auto mixed = sketch.point(0, 40);
    // The spline is linked before the line, so the first source found must not settle the answer;
    // one line or circle among the sources is enough.
    derivedLine(sketch, mixed, sketch.point(1, 40), sourceSpline);
    derivedLine(sketch, mixed, sketch.point(0, 41), sourceLine);
    auto alone = sketch.point(30, 30);
    sketch.makeDimensionPoints();

    struct Case {
        const char* name;
        std::shared_ptr<NonFungibleDimensionPoint> point;
        // Three answers: empty when no curve at the point has source geometry, true when at least
        // one source is a line or circle, false when there are sources but none of that kind.
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"curves without source geometry", dimensionPointOf(plainStart), std::nullopt},
        {"from a circle", dimensionPointOf(fromCircle), true},
        {"from a line", dimensionPointOf(fromLine), true},
        {"from a spline only", dimensionPointOf(fromSpline), false},
        {"from a spline and a line", dimensionPointOf(mixed), true},
        {"without curves", dimensionPointOf(alone), std::nullopt},
        {"no point", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPointFromLineOrCircleSourceGeometry(c.point), c.expected);
    }
}

TEST(CenterLineUtilsTest, ConstraintsBetweenSameGeometriesIsOneSided)
{
    Sketch sketch;
    auto p = sketch.point(0, 0);
    auto q = sketch.point(5, 0);
    auto r = sketch.point(10, 0);
    auto pTwin = sketch.point(0, 0);
    // Two view points that belong to no dimension point.
    auto loose = std::make_shared<ViewPoint>();
    auto otherLoose = std::make_shared<ViewPoint>();
    sketch.makeDimensionPoints();

    const std::shared_ptr<FungibleConstraint> onPQ = std::make_shared<HorizontalConstraint>(p, q);
    const std::shared_ptr<FungibleConstraint> onPQR = std::make_shared<CollinearConstraint>(p, q, r);
    const std::shared_ptr<FungibleConstraint> onTwinQ = std::make_shared<VerticalConstraint>(pTwin, q);
    const std::shared_ptr<FungibleConstraint> onLooseQ = std::make_shared<VerticalConstraint>(loose, q);
    const std::shared_ptr<FungibleConstraint> onOtherLooseQ = std::make_shared<VerticalConstraint>(otherLoose, q);
    const std::shared_ptr<FungibleConstraint> onNothing = std::make_shared<OffsetConstraint>(
        std::vector<std::shared_ptr<IViewCurve>>{}, std::vector<std::shared_ptr<IViewCurve>>{});

    // The points p and q are both among p, q and r, but r is missing the other way round. Swapping
    // the arguments can therefore change the answer.
    EXPECT_TRUE(areConstraintsBetweenSameGeometries(onPQ, onPQR));
    EXPECT_FALSE(areConstraintsBetweenSameGeometries(onPQR, onPQ));
    // The twin matches p through their common dimension point, and a vertical constraint matches a
    // horizontal one: the kind of constraint plays no part.
    EXPECT_TRUE(areConstraintsBetweenSameGeometries(onTwinQ, onPQ));
    // Points without a dimension point are compared as objects. Two different loose points must
    // not match merely because both lack one, which the next check covers.
    EXPECT_TRUE(areConstraintsBetweenSameGeometries(onLooseQ, onLooseQ));
    EXPECT_FALSE(areConstraintsBetweenSameGeometries(onLooseQ, onOtherLooseQ));
    // A constraint without any geometry would pass a bare "each of its points is found" test, so
    // it has to be refused on its own.
    EXPECT_FALSE(areConstraintsBetweenSameGeometries(onNothing, onPQ));
    EXPECT_FALSE(areConstraintsBetweenSameGeometries(nullptr, onPQ));
    EXPECT_FALSE(areConstraintsBetweenSameGeometries(onPQ, nullptr));
}

TEST(CenterLineUtilsTest, OffsetConstraintsAndTheirChildPoints)
{
    Sketch sketch;
    auto parent = sketch.line(0, 0, 10, 0);
    auto childA = sketch.line(0, 1, 10, 1);
    auto childB = sketch.line(10, 1, 10, 5);
    auto childCircle = SketchFixtures::addCircle(sketch.view, sketch.point(3, 3), 1);
    const std::vector<std::shared_ptr<IViewCurve>> parents{parent};
    // The circle has no start or end point and the last entry is null; neither adds to the child
    // points expected below.
    const std::vector<std::shared_ptr<IViewCurve>> children{childA, childB, childCircle, nullptr};

    auto valid = std::make_shared<OffsetConstraint>(parents, children);
    // Has a parent but no children, so it is left out of the extracted constraints.
    auto invalid = std::make_shared<OffsetConstraint>(parents, std::vector<std::shared_ptr<IViewCurve>>{});
    auto other = std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{childA},
                                                    std::vector<std::shared_ptr<IViewCurve>>{parent});
    // The stub reports the offset type without being an OffsetConstraint, so selecting by the
    // reported type alone would let it through. The two kept, valid and other, come out in input
    // order.
    const std::vector<std::shared_ptr<FungibleConstraint>> proposals{
        nullptr,
        std::make_shared<HorizontalConstraint>(parent),
        valid,
        invalid,
        std::make_shared<proposal_test::StubProposal>(ConstraintType::OffsetConstraint),
        other};

    const auto offsets = extractOffsetConstraints(proposals);
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(offsets[0], valid);
    EXPECT_EQ(offsets[1], other);

    const auto points = extractOffsetChildPoints({valid, nullptr});
    // Four points although two of them lie at (10, 1): the set holds pointers, so the end of
    // childA and the start of childB count separately.
    const std::unordered_set<std::shared_ptr<IViewPoint>> expected{childA->startPoint(), childA->endPoint(),
                                                                   childB->startPoint(), childB->endPoint()};
    EXPECT_EQ(points, expected);
}

TEST(CenterLineUtilsTest, LineBetweenDimensionPoints)
{
    Sketch sketch;
    const auto rectangle = SketchFixtures::addRectangle(sketch.view, 0, 0, 10, 4);
    const auto& c = rectangle.corners;
    sketch.makeDimensionPoints();

    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> start;
        std::shared_ptr<IViewPoint> end;
        std::shared_ptr<IViewLine> expected;
    };
    // The line is found by its two ends in either order. A diagonal joins two corners of the
    // rectangle but no single line runs between them, so it gives null.
    const Case cases[] = {
        {"along the first side", c[0], c[1], rectangle.sides[0]},
        {"along the first side, reversed", c[1], c[0], rectangle.sides[0]},
        {"along the last side", c[0], c[3], rectangle.sides[3]},
        {"across the diagonal", c[0], c[2], nullptr},
        {"from a missing point", nullptr, c[1], nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const LinearDimension dimension(k.start, k.end, LinearDimension::Aligned);
        EXPECT_EQ(getLineBetweenDimensionPoints(&dimension), k.expected);
    }
    EXPECT_EQ(getLineBetweenDimensionPoints(nullptr), nullptr);
}

TEST(CenterLineUtilsTest, LineHeldHorizontalOrVertical)
{
    enum class Hold { None, StartFixed, BothFixed, FixedAndLinked, LineHorizontal, PointsVertical, Parallel };
    struct Case {
        const char* name;
        Hold hold;
        bool expected;
    };
    const Case cases[] = {
        {"nothing holds it", Hold::None, false},
        {"only one end fixed", Hold::StartFixed, false},
        {"both ends fixed, no constraint", Hold::BothFixed, true},
        {"one end fixed, one linked", Hold::FixedAndLinked, true},
        {"a horizontal constraint on the line", Hold::LineHorizontal, true},
        {"a vertical constraint on both ends", Hold::PointsVertical, true},
        {"a parallel constraint only", Hold::Parallel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        auto start = sketch.point(0, 0);
        // The line rises 4 over 3, neither horizontal nor vertical, so the answers come from flags
        // and constraints and not from its present direction.
        auto end = sketch.point(3, 4);
        auto line = SketchFixtures::addLine(sketch.view, start, end);
        // Runs in the same direction, 4 up over 3 across, so the parallel constraint fits the
        // drawing.
        auto other = sketch.line(0, 1, 3, 5);
        // A new recipe per case, so that a constraint from one case does not hold the line in the
        // next.
        DimensionRecipe recipe("r", false, false, false);
        SketchFixtures::GeometryFlags fixed;
        fixed.isFixed = true;
        SketchFixtures::GeometryFlags linked;
        linked.isLinked = true;
        switch (c.hold) {
        case Hold::None:
            break;
        // A single fixed end still lets the line turn about it.
        case Hold::StartFixed:
            SketchFixtures::setFlags(*start, fixed);
            break;
        // With both ends in place the direction cannot change, so the line counts as held even
        // though the recipe is empty and the line is slanted.
        case Hold::BothFixed:
            SketchFixtures::setFlags(*start, fixed);
            SketchFixtures::setFlags(*end, fixed);
            break;
        // A linked point counts like a fixed one here, and the two may be mixed.
        case Hold::FixedAndLinked:
            SketchFixtures::setFlags(*start, fixed);
            SketchFixtures::setFlags(*end, linked);
            break;
        case Hold::LineHorizontal:
            recipe.addDimension(std::make_shared<HorizontalConstraint>(line), nullptr);
            break;
        // The constraint names the two end points and not the line, so a search for constraints on
        // the line alone would miss it.
        case Hold::PointsVertical:
            recipe.addDimension(std::make_shared<VerticalConstraint>(start, end), nullptr);
            break;
        // Ties the direction to another line that is itself free, so neither axis is imposed.
        case Hold::Parallel:
            recipe.addDimension(std::make_shared<ParallelConstraint>(line, other), nullptr);
            break;
        }
        EXPECT_EQ(isLineHeldHorizontalOrVertical(line, recipe), c.expected);
    }
    DimensionRecipe recipe("r", false, false, false);
    EXPECT_FALSE(isLineHeldHorizontalOrVertical(nullptr, recipe));
}

}  // namespace
}  // namespace Vemo
