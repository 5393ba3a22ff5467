// The shared drawings of the generator and modifier tests.
#include "support/DrawingFixtures.h"

#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeMatrix3d.h"

namespace Vemo {

namespace {

using HostStubs::CurveParts;
using HostStubs::OwnedStub;
using HostStubs::StubArc;
using HostStubs::StubLine;
using HostStubs::StubPoint;
using HostStubs::StubView;

// Supplies tests with two sorts of drawings: sketches read from JSON texts, and host drawings put
// together from stub views, points and curves. A host drawing is filled through a builder bound to
// it: first a view, then its points, then the curves, which look their points up by name. Each
// view, point and curve the builder adds goes into the drawing as well as into the links between
// the stubs, so tests can reach it by name or by walking the view. Points and curves draw their
// ids from one counter, and the translation of id lists back into names rests on that.
template <class Map>
typename Map::mapped_type findItem(const Map& items, const std::string& name, const char* kind)
{
    const auto found = items.find(name);
    if (found == items.end()) {
        // ADD_FAILURE records the failure without ending the test, so the caller goes on with the
        // null pointer returned next and must be ready for it.
        ADD_FAILURE() << "the drawing has no " << kind << " \"" << name << "\"";
        return nullptr;
    }
    return found->second;
}

// Builds the stub views of one drawing, numbering its points and curves in creation order.
class StubDrawingBuilder {
public:
    // Only a reference is kept, so the drawing must outlive the builder; the fixtures declare the
    // drawing first and return it after the builder's last call.
    explicit StubDrawingBuilder(HostDrawing& drawing) : mDrawing(drawing) {}

    // A view looking from the camera position at the origin; the first view made is the base view, every
    // further one a child view of it.
    std::shared_ptr<StubView> addView(std::uint64_t id, const KrGePoint3d& camera, const KrGeVector3d& up)
    {
        auto view = std::make_shared<StubView>();
        // View ids come from the caller and are independent of the counter for points and curves,
        // so a view and a point may carry the same number.
        view->viewId = id;
        view->position = camera;
        view->target = KrGePoint3d::kOrigin;
        view->up = up;
        // Tested before the new view is appended; afterwards the first view would find itself at
        // the front and become its own parent.
        if (!mDrawing.views.empty()) {
            // Taking the front view each time makes all later views siblings under the first, not
            // a chain. The reference into the vector ends with this block, before the push_back
            // below can reallocate the storage.
            const auto& base = mDrawing.views.front();
            view->parent = base;
            base->children.push_back(view);
        }
        mDrawing.views.push_back(view);
        return view;
    }

    // Names must be unique across the whole drawing, not just the view: a repeated name redirects
    // the map entry to the new point, while the earlier one stays in its view's list. That is why
    // the three-view block gives each view its own prefixes.
    std::shared_ptr<StubPoint> addPoint(const std::shared_ptr<StubView>& view, const std::string& name, double x,
                                        double y)
    {
        // The post-increment gives the first item id 0. Points lie in the view plane, z = 0; a
        // depth enters only through setSources.
        auto point = std::make_shared<StubPoint>(view, KrGePoint3d(x, y, 0), mNextId++);
        view->pointList.push_back(point);
        mDrawing.points[name] = point;
        return point;
    }

    // Both end points must have been added before, since at() throws std::out_of_range for an
    // unknown name.
    void addLine(const std::shared_ptr<StubView>& view, const std::string& name, const std::string& startName,
                 const std::string& endName)
    {
        // The static cast is valid because addPoint, which fills this map for the builder, stores
        // nothing but StubPoint objects.
        auto start = std::static_pointer_cast<StubPoint>(mDrawing.points.at(startName));
        auto end = std::static_pointer_cast<StubPoint>(mDrawing.points.at(endName));
        CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
        // The line shares the named point objects, so two sides meeting in a corner have the very
        // same point there and comparisons by pointer succeed.
        parts.start = start;
        parts.end = end;
        parts.id = mNextId++;
        auto line = std::make_shared<OwnedStub<StubLine>>(view, std::move(parts));
        // The links run both ways: the line knows its ends, and each end learns of the line. After
        // addRectangle every corner is therefore linked to two sides. This has to wait until the
        // line object exists.
        start->linkCurve(line);
        end->linkCurve(line);
        view->edgeList.push_back(line);
        mDrawing.curves[name] = line;
    }

    // The centre point must already be in the drawing. The feature may be empty, and one feature
    // object may be handed to several circles.
    void addCircle(const std::shared_ptr<StubView>& view, const std::string& name, const std::string& centreName,
                   double radius, std::shared_ptr<Feature> feature)
    {
        auto centre = std::static_pointer_cast<StubPoint>(mDrawing.points.at(centreName));
        CurveParts parts;
        // The z axis as normal puts the circle in the view plane, where its centre lies too.
        parts.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius);
        // The start and end of the parts are not set here, as a full circle has no end points; the
        // centre travels as a separate argument instead.
        parts.feature = std::move(feature);
        parts.id = mNextId++;
        auto circle = std::make_shared<OwnedStub<StubArc>>(view, std::move(parts), centre);
        centre->linkCurve(circle);
        view->edgeList.push_back(circle);
        mDrawing.curves[name] = circle;
    }

    // Four corners (prefix1 .. prefix4, counter-clockwise from (0, 0)) and four sides (linePrefix1 .. 4).
    void addRectangle(const std::shared_ptr<StubView>& view, const std::string& prefix, const std::string& linePrefix,
                      double width, double height)
    {
        // The order matters: side i + 1 starts at corner i and runs to the next one, so reordering
        // the corners would cross the outline or turn it round.
        const double corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
        // All corners come before the first side, because addLine needs both of its ends. This
        // also fixes the ids: a first rectangle gets 0 to 3 for its corners and 4 to 7 for its
        // sides.
        for (int i = 0; i < 4; ++i) {
            addPoint(view, prefix + std::to_string(i + 1), corners[i][0], corners[i][1]);
        }
        for (int i = 0; i < 4; ++i) {
            addLine(view, linePrefix + std::to_string(i + 1), prefix + std::to_string(i + 1),
                    prefix + std::to_string((i + 1) % 4 + 1));
        }
    }

    // Gives every point of the view a source point at its view position with the depth w.
    void setSources(const std::shared_ptr<StubView>& view, double depth)
    {
        // Covers the points in the list at this moment, so it has to follow the calls that add
        // them.
        for (const auto& viewPoint : view->pointList) {
            auto point = std::static_pointer_cast<StubPoint>(viewPoint);
            const KrGePoint3d& at = point->position();
            // The source point takes no number from the counter and is not entered in the drawing,
            // so nameOf answers "?" for it. Corner T2 (60, 0) of the block's top view, with depth
            // 40, gets a source at (60, 0, 40).
            point->source = std::make_shared<StubPoint>(nullptr, KrGePoint3d(at.x, at.y, depth));
        }
    }

private:
    HostDrawing& mDrawing;
    // Runs on across all views of the drawing; restarting it for each view would make ids
    // ambiguous in HostDrawing::named.
    std::uint64_t mNextId = 0;
};

}  // namespace

std::shared_ptr<IView> HostDrawing::view() const
{
    // A drawing without views gives a null pointer, since front() of an empty vector is undefined.
    return views.empty() ? nullptr : views.front();
}

std::shared_ptr<IViewPoint> HostDrawing::point(const std::string& name) const
{
    return findItem(points, name, "point");
}

std::shared_ptr<IViewCurve> HostDrawing::curve(const std::string& name) const
{
    return findItem(curves, name, "curve");
}

// Goes by object identity, not position: F1, T1 and R1 of the three-view block all lie at (0, 0)
// in their views and still get their own names.
std::string HostDrawing::nameOf(const std::shared_ptr<IViewGeometry>& geometry) const
{
    if (!geometry) {
        return "-";
    }
    for (const auto& [name, point] : points) {
        if (point.get() == geometry.get()) {
            return name;
        }
    }
    for (const auto& [name, curve] : curves) {
        if (curve.get() == geometry.get()) {
            return name;
        }
    }
    return "?";
}

std::string HostDrawing::named(const std::string& description) const
{
    const auto open = description.find('[');
    // Searching from the opening bracket on skips a "]" that stands before it. Without an opening
    // bracket the start is irrelevant, as the text is then returned unchanged.
    const auto close = description.find(']', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) {
        return description;
    }
    // Keyed by the id as text, because the ids are read as words below. Points and curves can
    // share this map since their ids never coincide: in the plate 0 to 3 are corners, 4 to 7
    // sides, 8 and 9 hole centres, 10 and 11 circles.
    std::map<std::string, std::string> byId;
    for (const auto& [name, point] : points) {
        byId[std::to_string(point->id())] = name;
    }
    for (const auto& [name, curve] : curves) {
        byId[std::to_string(curve->id())] = name;
    }
    // Takes just the text between the brackets: in "LinearDimension [0 1] p100" they stand at 16
    // and 20, so three characters from 17 on, "0 1", are read.
    std::istringstream ids(description.substr(open + 1, close - open - 1));
    std::string names;
    std::string id;
    while (ids >> id) {
        const auto found = byId.find(id);
        // A word that is no known id is kept as it is. Names are joined by single blanks, whatever
        // the spacing was before.
        names += (names.empty() ? "" : " ") + (found != byId.end() ? found->second : id);
    }
    // Both brackets come from the original text, the first with the head and the second with the
    // tail; any later brackets stay untouched.
    return description.substr(0, open + 1) + names + description.substr(close);
}

std::vector<std::string> HostDrawing::named(const std::vector<std::string>& descriptions) const
{
    std::vector<std::string> result;
    for (const auto& description : descriptions) {
        result.push_back(named(description));
    }
    return result;
}

const std::string& DrawingFixtures::rectangleJson()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other JSON texts are held the same way.
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 40},
                 "P4": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument DrawingFixtures::rectangle()
{
    return SketchJsonFixtures::read(rectangleJson());
}

const std::string& DrawingFixtures::chamferedRectangleJson()
{
    // The cut takes 10 from each side at (60, 40), leaving P3 and P4 in place of one corner. The
    // numbering after it shifts: the corner (0, 40) is P5 here but P4 in the plain rectangle.
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 50, "y": 40}, "P5": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument DrawingFixtures::chamferedRectangle()
{
    return SketchJsonFixtures::read(chamferedRectangleJson());
}

const std::string& DrawingFixtures::filletedRectangleJson()
{
    // The angles are radians from the x axis and must agree with the end points: about C1 (50, 30)
    // with radius 10, angle 0 gives P3 (60, 30) and a quarter turn gives P4 (50, 40). Lines and
    // arcs are numbered apart, so the top side is L3 here but L4 in the chamfered rectangle.
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 50, "y": 40}, "P5": {"x": 0, "y": 40}, "C1": {"x": 50, "y": 30}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "A1": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C1",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 1.5707963267948966},
                 "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument DrawingFixtures::filletedRectangle()
{
    return SketchJsonFixtures::read(filletedRectangleJson());
}

const std::string& DrawingFixtures::straightSlotJson()
{
    // A1 starts at three quarters of a turn and ends at one quarter, so counter-clockwise it
    // passes angle 0 at (70, 20) and bulges outwards; swapping the angles would give the inner
    // half. A2 likewise passes (10, 20), which makes the slot reach from x = 10 to x = 70.
    static const std::string json = R"({
      "points": {"P1": {"x": 20, "y": 10}, "P2": {"x": 60, "y": 10}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 20, "y": 30}, "C1": {"x": 20, "y": 20}, "C2": {"x": 60, "y": 20}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C2",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 4.71238898038469, "end_angle": 1.5707963267948966},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "A2": {"type": "SketchArc", "start_point": "P4", "end_point": "P1", "center_point": "C1",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 1.5707963267948966, "end_angle": 4.71238898038469}}
    })";
    return json;
}

SketchDocument DrawingFixtures::straightSlot()
{
    return SketchJsonFixtures::read(straightSlotJson());
}

const std::string& DrawingFixtures::circularSlotJson()
{
    // All arcs run counter-clockwise, so A3 goes from P1 to P4, against the direction in which A1
    // and A2 follow the outline. A4 ends at a full turn, not at 0, and so passes (50, -10) outside
    // the slot.
    static const std::string json = R"({
      "points": {"P1": {"x": 40, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 0, "y": 60},
                 "P4": {"x": 0, "y": 40}, "C1": {"x": 0, "y": 0}, "C2": {"x": 50, "y": 0},
                 "C3": {"x": 0, "y": 50}},
      "curves": {"A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C1",
                        "radius": 60, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 1.5707963267948966},
                 "A2": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C3",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 1.5707963267948966, "end_angle": 4.71238898038469},
                 "A3": {"type": "SketchArc", "start_point": "P1", "end_point": "P4", "center_point": "C1",
                        "radius": 40, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 1.5707963267948966},
                 "A4": {"type": "SketchArc", "start_point": "P1", "end_point": "P2", "center_point": "C2",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 3.141592653589793, "end_angle": 6.283185307179586}}
    })";
    return json;
}

SketchDocument DrawingFixtures::circularSlot()
{
    return SketchJsonFixtures::read(circularSlotJson());
}

const std::string& DrawingFixtures::lShapeJson()
{
    // P4 (20, 20) is the inward corner. The steps add up to the outer sides: 40 + 20 = 60 along x
    // and 20 + 30 = 50 along y.
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 20},
                 "P4": {"x": 20, "y": 20}, "P5": {"x": 20, "y": 50}, "P6": {"x": 0, "y": 50}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"}}
    })";
    return json;
}

SketchDocument DrawingFixtures::lShape()
{
    return SketchJsonFixtures::read(lShapeJson());
}

HostDrawing DrawingFixtures::plateWithTwoHoles()
{
    auto feature = std::make_shared<HoleFeature>();
    // Passing the same pointer twice makes both circles carry one object, which a test can tell
    // from two equal but separate features.
    return plateWithTwoHoles(feature, feature);
}

HostDrawing DrawingFixtures::plateWithTwoHoles(std::shared_ptr<Feature> first, std::shared_ptr<Feature> second)
{
    HostDrawing drawing;
    StubDrawingBuilder builder(drawing);
    const auto view = builder.addView(1, KrGePoint3d(0, 0, 100), KrGeVector3d::kYAxis);
    builder.addRectangle(view, "P", "L", 100, 60);
    // The centres precede the circles, which look them up by name. With radius 8 the holes span x
    // from 22 to 38 and from 62 to 78, clear of each other and of the plate's edges.
    builder.addPoint(view, "H1", 30, 30);
    builder.addPoint(view, "H2", 70, 30);
    builder.addCircle(view, "C1", "H1", 8, std::move(first));
    builder.addCircle(view, "C2", "H2", 8, std::move(second));
    return drawing;
}

HostDrawing DrawingFixtures::threeViewBlock()
{
    // Each view uses two of these sizes for its outline and the third as the depth of its face:
    // front 60 x 40 at 30, top 60 x 30 at 40, right 30 x 40 at 60.
    constexpr double kWidth = 60;   // along x
    constexpr double kHeight = 40;  // along y
    constexpr double kDepth = 30;   // along z

    HostDrawing drawing;
    StubDrawingBuilder builder(drawing);

    const auto front = builder.addView(1, KrGePoint3d(0, 0, 100), KrGeVector3d::kYAxis);
    builder.addRectangle(front, "F", "FL", kWidth, kHeight);
    builder.setSources(front, kDepth);

    // (u, v, w) -> (u, w, 30 - v), and back (x, y, z) -> (x, 30 - z, y).
    const auto top = builder.addView(2, KrGePoint3d(0, 100, 0), KrGeVector3d(0, 0, -1));
    // The arguments are the origin and the images of the three axes, so (u, v, w) becomes (0, 0,
    // 30) + u (1, 0, 0) + v (0, 0, -1) + w (0, 1, 0). The source of T2, (60, 0, 40), lands on (60,
    // 40, 30), the model corner that F3 shows.
    top->viewToModel.setCoordSystem(KrGePoint3d(0, 0, kDepth), KrGeVector3d(1, 0, 0), KrGeVector3d(0, 0, -1),
                                    KrGeVector3d(0, 1, 0));
    // Must stay the exact inverse of the transform above, so change both together: (60, 40, 30)
    // goes back to (60, 30 - 30, 40) = (60, 0, 40).
    top->modelToView.setCoordSystem(KrGePoint3d(0, kDepth, 0), KrGeVector3d(1, 0, 0), KrGeVector3d(0, 0, 1),
                                    KrGeVector3d(0, -1, 0));
    builder.addRectangle(top, "T", "TL", kWidth, kDepth);
    builder.setSources(top, kHeight);

    // (u, v, w) -> (w, v, 30 - u), and back (x, y, z) -> (30 - z, y, x).
    const auto right = builder.addView(3, KrGePoint3d(100, 0, 0), KrGeVector3d::kYAxis);
    // Here u runs against the model's z and the depth along x: the source of R4, (0, 40, 60), also
    // lands on (60, 40, 30), so F3, T2 and R4 show one corner.
    right->viewToModel.setCoordSystem(KrGePoint3d(0, 0, kDepth), KrGeVector3d(0, 0, -1), KrGeVector3d(0, 1, 0),
                                      KrGeVector3d(1, 0, 0));
    // The inverse again: (60, 40, 30) gives (30 - 30, 40, 60) = (0, 40, 60), the source of R4.
    right->modelToView.setCoordSystem(KrGePoint3d(kDepth, 0, 0), KrGeVector3d(0, 0, 1), KrGeVector3d(0, 1, 0),
                                      KrGeVector3d(-1, 0, 0));
    builder.addRectangle(right, "R", "RL", kDepth, kHeight);
    builder.setSources(right, kWidth);
    return drawing;
}

}  // namespace Vemo
