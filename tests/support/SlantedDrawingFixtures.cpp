// The drawings of the slanted-edge and chamfer generator tests.
#include "support/SlantedDrawingFixtures.h"

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"

#include "support/HostViewStubs.h"

namespace Vemo {

namespace {

// Writes a sketch document item by item: points, lines, arcs about a centre (counter-clockwise from start
// to end) and straight control point splines.
class SketchText {
public:
    // Names are written between quotes without escaping, so they must not contain quotes or
    // backslashes.
    void point(const std::string& name, double x, double y)
    {
        mPoints.push_back("\"" + name + "\": {\"x\": " + number(x) + ", \"y\": " + number(y) + "}");
    }
    // Curves refer to points by name only. Points and curves are collected in separate lists, so a
    // curve may be added before its points.
    void line(const std::string& name, const std::string& start, const std::string& end)
    {
        mCurves.push_back("\"" + name + "\": {\"type\": \"SketchLine\", \"start_point\": \"" + start +
                          "\", \"end_point\": \"" + end + "\"}");
    }
    void arc(const std::string& name, const std::string& start, const std::string& end, const std::string& centre,
             double radius)
    {
        // The angles are written as 0 for every arc; its extent is carried by the start, end and
        // centre points. The radius is not checked against them, so the caller has to pass the
        // distance from the centre to both ends.
        mCurves.push_back("\"" + name + "\": {\"type\": \"SketchArc\", \"start_point\": \"" + start +
                          "\", \"end_point\": \"" + end + "\", \"center_point\": \"" + centre +
                          "\", \"radius\": " + number(radius) +
                          ", \"reference_vector\": {\"x\": 1, \"y\": 0, \"z\": 0}, \"start_angle\": 0, "
                          "\"end_angle\": 0}");
    }
    // A degree-1 spline from start to end: straight, but not a line.
    void straightSpline(const std::string& name, const std::string& start, const std::string& end,
                        const KrGePoint3d& from, const KrGePoint3d& to)
    {
        // Control points are written as coordinates, not names, so from and to must repeat the
        // positions of the points start and end. Two control points of degree 1 need the four
        // knots 0, 0, 1, 1.
        mCurves.push_back("\"" + name + "\": {\"type\": \"SketchControlPointSpline\", \"start_point\": \"" + start +
                          "\", \"end_point\": \"" + end +
                          "\", \"degree\": 1, \"periodic\": false, \"rational\": false, \"knots\": [0, 0, 1, 1], "
                          "\"control_points\": [{\"x\": " +
                          number(from.x) + ", \"y\": " + number(from.y) + "}, {\"x\": " + number(to.x) +
                          ", \"y\": " + number(to.y) + "}]}");
    }

    // Points come before curves whatever the order of the calls. The lists are not cleared, so the
    // text can be asked for again after more items are added.
    std::string json() const { return "{\"points\": {" + join(mPoints) + "}, \"curves\": {" + join(mCurves) + "}}"; }

private:
    static std::string number(double value)
    {
        std::ostringstream text;
        // With 17 significant digits a double survives the trip through text unchanged, whereas
        // the stream's default of six would shift the tilted corners slightly and spoil exact
        // lengths and right angles.
        text << std::setprecision(17) << value;
        return text.str();
    }
    static std::string join(const std::vector<std::string>& items)
    {
        std::string joined;
        for (const auto& item : items) {
            // The separator goes in front of every item but the first, since JSON allows no
            // trailing comma.
            joined += (joined.empty() ? "" : ", ") + item;
        }
        return joined;
    }

    std::vector<std::string> mPoints;
    std::vector<std::string> mCurves;
};

// The turn of the tilted shapes: by the angle whose cosine is 0.8 and sine 0.6.
void tiltedPoint(SketchText& text, const std::string& name, double u, double v)
{
    // A counter-clockwise turn about the origin, with u and v the coordinates along the shape's
    // own axes. Because 0.8 * 0.8 + 0.6 * 0.6 = 1, lengths, radii and right angles are kept: (50,
    // 0) goes to (40, 30) and (0, 25) to (-15, 20).
    text.point(name, 0.8 * u - 0.6 * v, 0.6 * u + 0.8 * v);
}

}  // namespace

// A symmetric trapezoid: the base is 60 long, the top 30 and the height 30. Each leg moves 15
// sideways over that height, so L2 and L4 are equally long, about 33.54, but not parallel.
const std::string& SlantedDrawingFixtures::trapezoidJson()
{
    // The text is built on the first call and lives until the program ends, so the returned
    // reference stays valid for callers that keep it.
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 45, "y": 30},
                 "P4": {"x": 15, "y": 30}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument SlantedDrawingFixtures::trapezoid()
{
    return SketchJsonFixtures::read(trapezoidJson());
}

// The right angle sits at P1 between legs of 30 and 40, which makes L2, the only slanted side,
// exactly 50 long.
SketchDocument SlantedDrawingFixtures::rightTriangle()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 30, "y": 0}, "P3": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P1"}}
    })");
}

SketchDocument SlantedDrawingFixtures::rhombus()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 1.6, "y": 1.2}, "P3": {"x": 0, "y": 2.4},
                 "P4": {"x": -1.6, "y": 1.2}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
    })");
}

// A rectangle of 50 by 25 with the turn of tiltedPoint already worked out: the corner (50, 25)
// becomes (40 - 15, 30 + 20) = (25, 50). No side is parallel to an axis, yet neighbouring sides
// are perpendicular.
const std::string& SlantedDrawingFixtures::tiltedRectangleJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 30}, "P3": {"x": 25, "y": 50},
                 "P4": {"x": -15, "y": 20}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument SlantedDrawingFixtures::tiltedRectangle()
{
    return SketchJsonFixtures::read(tiltedRectangleJson());
}

SketchDocument SlantedDrawingFixtures::tiltedRoundedRectangle()
{
    SketchText text;
    // A rectangle of 50 by 25 before the turn, each corner replaced by the two points where its
    // rounding of radius 5 begins and ends. The order is counter-clockwise, and points 2i + 1 and
    // 2i + 2 bound straight side i + 1.
    const double corners[8][2] = {{5, 0}, {45, 0}, {50, 5}, {50, 20}, {45, 25}, {5, 25}, {0, 20}, {0, 5}};
    for (int i = 0; i < 8; ++i) {
        tiltedPoint(text, "P" + std::to_string(i + 1), corners[i][0], corners[i][1]);
    }
    // Centre i + 1 belongs to the rounding that follows side i + 1 and lies 5 inside both
    // neighbouring sides: (45, 5) is 5 away from (45, 0) and from (50, 5).
    const double centres[4][2] = {{45, 5}, {45, 20}, {5, 20}, {5, 5}};
    for (int i = 0; i < 4; ++i) {
        tiltedPoint(text, "C" + std::to_string(i + 1), centres[i][0], centres[i][1]);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string side = std::to_string(i + 1);
        text.line("L" + side, "P" + std::to_string(2 * i + 1), "P" + std::to_string(2 * i + 2));
        // The arc joins the end of this side to the start of the next. For i = 0 it runs from P2
        // to P3; for i = 3 the remainder turns 8 into 0, so A4 runs from P8 back to P1 and closes
        // the outline.
        text.arc("A" + side, "P" + std::to_string(2 * i + 2), "P" + std::to_string((2 * i + 2) % 8 + 1), "C" + side, 5);
    }
    return SketchJsonFixtures::read(text.json());
}

// The same 50 by 25 rectangle with only the corner at (50, 0) rounded, by radius 5. This shortens
// L1 to 45 and L2 to 20, while L3 and L4 keep the full 50 and 25.
SketchDocument SlantedDrawingFixtures::tiltedRectangleWithOneRoundedCorner()
{
    SketchText text;
    tiltedPoint(text, "P1", 0, 0);
    tiltedPoint(text, "P2", 45, 0);
    tiltedPoint(text, "P3", 50, 5);
    tiltedPoint(text, "P4", 50, 25);
    tiltedPoint(text, "P5", 0, 25);
    tiltedPoint(text, "C1", 45, 5);
    text.line("L1", "P1", "P2");
    text.arc("A1", "P2", "P3", "C1", 5);
    text.line("L2", "P3", "P4");
    text.line("L3", "P4", "P5");
    text.line("L4", "P5", "P1");
    return SketchJsonFixtures::read(text.json());
}

// Two parallel lines of 40 joined by two half circles of radius 10, so before the turn the slot is
// 60 long and 20 wide.
SketchDocument SlantedDrawingFixtures::tiltedSlot()
{
    SketchText text;
    tiltedPoint(text, "P1", 20, 10);
    tiltedPoint(text, "P2", 60, 10);
    tiltedPoint(text, "P3", 60, 30);
    tiltedPoint(text, "P4", 20, 30);
    tiltedPoint(text, "C1", 20, 20);
    tiltedPoint(text, "C2", 60, 20);
    text.line("L1", "P1", "P2");
    // The ends of a half circle lie opposite each other, so only the direction tells which half is
    // meant. Counter-clockwise from (60, 10) to (60, 30) passes (70, 20), outside the lines;
    // swapping the ends would bend the arc inwards. A2 does the same through (10, 20).
    text.arc("A1", "P2", "P3", "C2", 10);
    text.line("L2", "P3", "P4");
    text.arc("A2", "P4", "P1", "C1", 10);
    return SketchJsonFixtures::read(text.json());
}

// A rectangle of 60 by 40 with 10 cut off both sides at every corner. The chamfers C1 to C4 are 10
// * sqrt(2), about 14.14, long and alternate with the remaining sides of 40 and 20.
const std::string& SlantedDrawingFixtures::fourChamfersJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 10, "y": 0}, "P2": {"x": 50, "y": 0}, "P3": {"x": 60, "y": 10},
                 "P4": {"x": 60, "y": 30}, "P5": {"x": 50, "y": 40}, "P6": {"x": 10, "y": 40},
                 "P7": {"x": 0, "y": 30}, "P8": {"x": 0, "y": 10}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "C1": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "C2": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L3": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "C3": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
                 "L4": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
                 "C4": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument SlantedDrawingFixtures::fourChamfers()
{
    return SketchJsonFixtures::read(fourChamfersJson());
}

// Only the two right-hand corners are cut: the lower by 5 along each side, the upper by 10. C1 is
// therefore about 7.07 long and C2 about 14.14, while the left corners stay sharp.
SketchDocument SlantedDrawingFixtures::unequalChamfers()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 55, "y": 0}, "P3": {"x": 60, "y": 5},
                 "P4": {"x": 60, "y": 30}, "P5": {"x": 50, "y": 40}, "P6": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "C1": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "C2": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L3": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "L4": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"}}
    })");
}

// L3 cuts the corner at (60, 40). Its end P3 is shared by three curves, because X1 leaves the
// closed outline there and runs outwards to (80, 30); the other end, P4, joins just two.
SketchDocument SlantedDrawingFixtures::chamferWithThirdCurve()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 50, "y": 40}, "P5": {"x": 0, "y": 40}, "P6": {"x": 80, "y": 30}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"},
                 "X1": {"type": "SketchLine", "start_point": "P3", "end_point": "P6"}}
    })");
}

// The rectangle of tiltedRectangleJson with its corner (40, 30) cut by 5 along each side: (36, 27)
// is 4 and 3 away from it, (37, 34) is 3 and 4 away. C1 is about 7.07 long and lies at 45 degrees
// to both neighbours, though none of the three is parallel to an axis.
SketchDocument SlantedDrawingFixtures::chamferBetweenInclinedLines()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 36, "y": 27}, "P3": {"x": 37, "y": 34},
                 "P4": {"x": 25, "y": 50}, "P5": {"x": -15, "y": 20}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "C1": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })");
}

// L3 cuts the corner at (60, 40) between a line and a spline. The top edge is as straight as a
// line would be, so only the kind of curve sets this outline apart from a plain chamfered
// rectangle.
SketchDocument SlantedDrawingFixtures::chamferBesideSpline()
{
    SketchText text;
    text.point("P1", 0, 0);
    text.point("P2", 60, 0);
    text.point("P3", 60, 30);
    text.point("P4", 50, 40);
    text.point("P5", 0, 40);
    text.line("L1", "P1", "P2");
    text.line("L2", "P2", "P3");
    text.line("L3", "P3", "P4");
    // The coordinates repeat P4 and P5; when either point is moved, they have to change with it.
    text.straightSpline("S1", "P4", "P5", KrGePoint3d(50, 40, 0), KrGePoint3d(0, 40, 0));
    text.line("L5", "P5", "P1");
    return SketchJsonFixtures::read(text.json());
}

// The foot of the L is 60 long and 20 high, the upright 20 wide and 50 high. The chamfer takes 5
// off each side of the outer corner at (60, 20), while P5 at (20, 20) is the inward corner and
// stays sharp.
SketchDocument SlantedDrawingFixtures::lShapeWithChamfer()
{
    return SketchJsonFixtures::read(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 15},
                 "P4": {"x": 55, "y": 20}, "P5": {"x": 20, "y": 20}, "P6": {"x": 20, "y": 50},
                 "P7": {"x": 0, "y": 50}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "C1": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "L5": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
                 "L6": {"type": "SketchLine", "start_point": "P7", "end_point": "P1"}}
    })");
}

// The arguments are the lengths of the chamfer edges themselves, not what they take off the sides.
// The first cuts the lower right corner of a 60 by 40 rectangle, the second the upper right one.
SketchDocument SlantedDrawingFixtures::rectangleWithTwoChamfers(double firstLength, double secondLength)
{
    // At 45 degrees the edge is the diagonal of a square, so the cut along each side is the length
    // divided by sqrt(2): about 14.14 gives 10, which puts P2 at (50, 0) and P3 at (60, 10). Both
    // lengths must be positive and the two cuts together less than 40, or L2 vanishes or turns
    // round; this is not checked.
    const double first = firstLength / std::sqrt(2.0);
    const double second = secondLength / std::sqrt(2.0);
    SketchText text;
    text.point("P1", 0, 0);
    text.point("P2", 60 - first, 0);
    text.point("P3", 60, first);
    text.point("P4", 60, 40 - second);
    text.point("P5", 60 - second, 40);
    text.point("P6", 0, 40);
    text.line("L1", "P1", "P2");
    text.line("C1", "P2", "P3");
    text.line("L2", "P3", "P4");
    text.line("C2", "P4", "P5");
    text.line("L3", "P5", "P6");
    text.line("L4", "P6", "P1");
    return SketchJsonFixtures::read(text.json());
}

SketchDocument SlantedDrawingFixtures::tiltedRectangleWithTwoChamfers()
{
    SketchText text;
    // A rectangle of 50 by 25 before the turn, with the corners at (50, 0) and (0, 0) cut by 5.
    // Both chamfers meet L1, which keeps a length of 40.
    const double corners[6][2] = {{5, 0}, {45, 0}, {50, 5}, {50, 25}, {0, 25}, {0, 5}};
    for (int i = 0; i < 6; ++i) {
        tiltedPoint(text, "P" + std::to_string(i + 1), corners[i][0], corners[i][1]);
    }
    text.line("L1", "P1", "P2");
    text.line("C1", "P2", "P3");
    text.line("L2", "P3", "P4");
    text.line("L3", "P4", "P5");
    text.line("L4", "P5", "P6");
    // The second chamfer also closes the outline, from (0, 5) back to (5, 0) before the turn.
    text.line("C2", "P6", "P1");
    return SketchJsonFixtures::read(text.json());
}

// Builds one view showing a four-sided face, in which every drawn line is derived from a model
// edge. The two arrays are matched by index: corner i of the view depicts corner i of the model,
// so both must go round the face in the same order.
HostDrawing SlantedDrawingFixtures::faceWithModelEdges(const std::array<KrGePoint3d, 4>& viewCorners,
                                                       const std::array<KrGePoint3d, 4>& modelCorners)
{
    using HostStubs::CurveParts;
    using HostStubs::OwnedStub;
    using HostStubs::StubDerivedLine;
    using HostStubs::StubLine;
    using HostStubs::StubPoint;
    using HostStubs::StubView;

    HostDrawing drawing;
    auto view = std::make_shared<StubView>();
    view->viewId = 1;
    view->position = KrGePoint3d(0, 0, 100);
    view->up = KrGeVector3d::kYAxis;
    drawing.views.push_back(view);

    // One counter serves points and edges of both kinds. The view's points get 0, 2, 4, 6 and the
    // model's 1, 3, 5, 7; after that model edges and drawn lines alternate from 8 to 15.
    std::uint64_t nextId = 0;
    std::array<std::shared_ptr<StubPoint>, 4> points;
    std::array<std::shared_ptr<StubPoint>, 4> modelPoints;
    for (std::size_t i = 0; i < 4; ++i) {
        points[i] = std::make_shared<StubPoint>(view, viewCorners[i], nextId++);
        view->pointList.push_back(points[i]);
        drawing.points["F" + std::to_string(i + 1)] = points[i];
        // Model points belong to no view, hence the null owner, and they are not listed in the
        // drawing; only the model edges that use them keep them.
        modelPoints[i] = std::make_shared<StubPoint>(nullptr, modelCorners[i], nextId++);
    }
    // A second loop is needed because each edge also uses the following corner, so all the points
    // have to exist first.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        CurveParts modelParts;
        modelParts.curve = std::make_unique<KrGeLineSeg3d>(modelCorners[i], modelCorners[next]);
        modelParts.start = modelPoints[i];
        modelParts.end = modelPoints[next];
        modelParts.id = nextId++;
        // The model edge is made before the drawn line, which takes it as its source. It is listed
        // in the drawing as ML1 to ML4 but not in the view's edge list, which holds drawn lines
        // only.
        auto modelEdge = std::make_shared<StubLine>(std::move(modelParts));
        drawing.curves["ML" + std::to_string(i + 1)] = modelEdge;

        CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(viewCorners[i], viewCorners[next]);
        parts.start = points[i];
        parts.end = points[next];
        parts.id = nextId++;
        auto line = std::make_shared<OwnedStub<StubDerivedLine>>(view, std::move(parts), modelEdge);
        // Only the view's points are linked to a curve, and only to the drawn line. After the loop
        // each of them has two links, one from each line that meets there.
        points[i]->linkCurve(line);
        points[next]->linkCurve(line);
        view->edgeList.push_back(line);
        drawing.curves["FL" + std::to_string(i + 1)] = line;
    }
    return drawing;
}

HostDrawing SlantedDrawingFixtures::blockTopViewSeenAtAnAngle()
{
    // The top face of the block (y = 40), its depth of 30 along z foreshortened by cos 45 degrees.
    const double drawnDepth = 30 * std::cos(std::atan(1.0));
    // The drawn y grows as the model's z falls: (0, 0) depicts (0, 40, 30), and the upper drawn
    // edge is the one at z = 0. FL1 and ML1 are both 60 long, whereas FL2 measures about 21.21
    // against 30 for ML2, so drawn and true length differ only along the depth.
    return faceWithModelEdges(
        {KrGePoint3d(0, 0, 0), KrGePoint3d(60, 0, 0), KrGePoint3d(60, drawnDepth, 0), KrGePoint3d(0, drawnDepth, 0)},
        {KrGePoint3d(0, 40, 30), KrGePoint3d(60, 40, 30), KrGePoint3d(60, 40, 0), KrGePoint3d(0, 40, 0)});
}

}  // namespace Vemo
