// Tests of the inter-view cache over a front view and a right view with real transforms: the direction
// maps, carrying points between the views, the linear-dimension graph, the point look-ups, the matching
// of points across views along a world axis, and what uncached views give.
#include "vemo/analysis/InterViewInfo.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/LinearDimensionGraph.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeMatrix3d.h"

#include "support/GeometryExpectations.h"
#include "support/HostViewStubs.h"

namespace Vemo {
namespace {

using Direction2d = InterViewInfo::Direction2d;
using Direction3d = InterViewInfo::Direction3d;
using DimensionPointPtr = std::shared_ptr<NonFungibleDimensionPoint>;
using PointSet = InterViewInfo::PointSet;
// Host views with a camera and both transforms; only what the cache reads is filled.
using HostStubs::StubView;

// Tolerance for transformed positions, much tighter than the 1e-6 within which the cache merges
// coordinates, so it can tell which of two merged points was kept.
constexpr double kTol = 1e-9;

// A host view point; its source point stands for the geometry it was projected from.
class TestPoint : public IViewPoint {
public:
    // A null view is allowed: points standing for source geometry are made that way, and view()
    // then returns null.
    TestPoint(const std::shared_ptr<IView>& view, const KrGePoint3d& at) : mView(view), mPosition(at) {}

    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return false; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    // Every test point has the same id, so points can be told apart only by object or by position.
    uint64_t id() const override { return 0; }
    // Null until a test sets the source, and without a source the cache cannot carry the point
    // into another view.
    std::shared_ptr<IViewGeometry> sourceGeometry() const override { return source; }
    const KrGePoint3d& position() const override { return mPosition; }
    std::vector<std::shared_ptr<IViewCurve>> curves() const override { return {}; }

    std::shared_ptr<IViewGeometry> source;

private:
    // Weak, so a point does not keep its view alive; TwoViews holds the views for as long as its
    // points are used.
    std::weak_ptr<IView> mView;
    KrGePoint3d mPosition;
};

// The front view looks along -Z with +Y up; its view and model coordinates coincide.
std::shared_ptr<StubView> makeFrontView()
{
    // No parent is set, which is what makes this the base view that caching needs.
    auto view = std::make_shared<StubView>();
    view->position = KrGePoint3d(0, 0, 10);
    view->target = KrGePoint3d(0, 0, 0);
    view->up = KrGeVector3d(0, 1, 0);
    view->viewToModel.setToIdentity();
    view->modelToView.setToIdentity();
    return view;
}

// The right view looks along -X with +Y up. A view point (u, v, w) stands for the model point
// (w, v, 50 - u); so the model point (X, Y, Z) lies at (50 - Z, Y, X) in the view.
std::shared_ptr<StubView> makeRightView(const std::shared_ptr<IView>& parent)
{
    auto view = std::make_shared<StubView>();
    // Having a parent makes this view a projected one, not a base view.
    view->parent = parent;
    view->position = KrGePoint3d(10, 0, 0);
    view->target = KrGePoint3d(0, 0, 0);
    view->up = KrGeVector3d(0, 1, 0);
    // The arguments are the origin and the images of the view's three axes: (u, v, w) goes to (0,
    // 0, 50) + u(0, 0, -1) + v(0, 1, 0) + w(1, 0, 0). The view point (47, 4, 3), for example,
    // gives the model point (3, 4, 3).
    view->viewToModel.setCoordSystem(KrGePoint3d(0, 0, 50), KrGeVector3d(0, 0, -1), KrGeVector3d(0, 1, 0),
                                     KrGeVector3d(1, 0, 0));
    // The inverse, written out by hand: model X becomes the depth w, and Z runs backwards along u
    // from 50. It has to be changed together with viewToModel; a test checks that the two match.
    view->modelToView.setCoordSystem(KrGePoint3d(50, 0, 0), KrGeVector3d(0, 0, 1), KrGeVector3d(0, 1, 0),
                                     KrGeVector3d(-1, 0, 0));
    return view;
}

// Two chained views with dimension points:
//   front: a (3, 4), b (3, 9), c (7, 4); a's view point comes from the model point (3, 4, 3)
//   right: d (47, 4), e (20, 4), f (47, 9)
// so a lies where d lies along Y (both at y 4) and along Z (model z 3 is u 47 in the right view).
struct TwoViews {
    // Members are initialised in the order declared, and the order matters: right needs front as
    // its parent, the view data need the views, and the dimension points need both the view data
    // and their view points. The sequence a, b, c and d, e, f also fixes their indices 0, 1, 2 in
    // each view.
    std::shared_ptr<StubView> front = makeFrontView();
    std::shared_ptr<StubView> right = makeRightView(front);
    AutoDimensionViewData frontData{front};
    AutoDimensionViewData rightData{right};
    DimensionRecipe recipe{"Recipe", false, false, false};

    std::shared_ptr<TestPoint> aPoint = point(front, 3, 4);
    std::shared_ptr<TestPoint> bPoint = point(front, 3, 9);
    std::shared_ptr<TestPoint> cPoint = point(front, 7, 4);
    std::shared_ptr<TestPoint> dPoint = point(right, 47, 4);
    std::shared_ptr<TestPoint> ePoint = point(right, 20, 4);
    std::shared_ptr<TestPoint> fPoint = point(right, 47, 9);
    DimensionPointPtr a = dimensionPoint(frontData, aPoint);
    DimensionPointPtr b = dimensionPoint(frontData, bPoint);
    DimensionPointPtr c = dimensionPoint(frontData, cPoint);
    DimensionPointPtr d = dimensionPoint(rightData, dPoint);
    DimensionPointPtr e = dimensionPoint(rightData, ePoint);
    DimensionPointPtr f = dimensionPoint(rightData, fPoint);

    // Of the six points only a gets a source, so it alone can be found in the other view. The
    // source is a model-space point and has no view of its own.
    TwoViews() { aPoint->source = std::make_shared<TestPoint>(nullptr, KrGePoint3d(3, 4, 3)); }

    static std::shared_ptr<TestPoint> point(const std::shared_ptr<IView>& view, double x, double y)
    {
        // Points lie in the plane of their view, at depth 0.
        return std::make_shared<TestPoint>(view, KrGePoint3d(x, y, 0));
    }

    static DimensionPointPtr dimensionPoint(AutoDimensionViewData& data, const std::shared_ptr<TestPoint>& viewPoint)
    {
        auto point = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(viewPoint));
        // Adds the point to the view data at once, so the order of calls is the order of the
        // view's points and of the graph's nodes. Points added after caching stay unknown to the
        // cache until the next one.
        data.addDimensionPoint(point);
        return point;
    }

    std::shared_ptr<LinearDimension> linear(const std::shared_ptr<TestPoint>& from,
                                            const std::shared_ptr<TestPoint>& to, LinearDimension::Direction direction)
    {
        // The dimension goes into the one recipe both views share, so a graph has to pick out
        // those of its own view. The recipe holds it from then on, and a test may drop the
        // returned pointer.
        auto dimension = std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(from),
                                                           std::shared_ptr<IViewPoint>(to), direction);
        recipe.addDimension(dimension, nullptr);
        return dimension;
    }

    // Each view is paired with the shared recipe. Null entries are passed on as they are, so a
    // test can check how the cache deals with them.
    IRedundantDimensionRemovalAlgorithm::Context context(std::vector<AutoDimensionViewData*> views)
    {
        std::vector<RedundantDimensionRemovalContext> elements;
        for (AutoDimensionViewData* data : views) {
            elements.push_back({data, &recipe});
        }
        return IRedundantDimensionRemovalAlgorithm::Context(std::move(elements), nullptr, &recipe);
    }

    // Caches the base view together with the view projected from it. It may be called again after
    // adding points, which is how the recaching test uses it.
    void cache(InterViewInfo& info) { info.cacheViewData(context({&frontData, &rightData})); }
};

// A direction map gives the world axis along the view's X, then along its Y. The right view's u
// runs along -Z and is listed as Z: the sign is dropped.
TEST(InterViewInfoTest, FrontAndRightViewsShowTheBaseAxesTheyFace)
{
    TwoViews views;
    InterViewInfo info;
    views.cache(info);

    const auto& front = info.cachedViewData(views.front);
    const auto& right = info.cachedViewData(views.right);
    using Map = InterViewInfo::DirectionMap;
    EXPECT_EQ(std::get<InterViewInfo::kDirectionMap>(front), (Map{Direction3d::X, Direction3d::Y}));
    EXPECT_EQ(std::get<InterViewInfo::kDirectionMap>(right), (Map{Direction3d::Z, Direction3d::Y}));
    EXPECT_TRUE(std::get<InterViewInfo::kPsToVmsTransform>(right).isEqualTo(views.right->viewToModel));
    // The fixture's two transforms of the right view undo each other.
    EXPECT_TRUE(views.right->modelToView.isEqualTo(views.right->viewToModel.inverse()));

    struct Case {
        Direction3d d;
        Direction2d inFront;
        Direction2d inRight;
    };
    // A view has no 2D direction for the axis it looks along: X is missing in the right view and Z
    // in the front view.
    const Case cases[] = {
        {Direction3d::X, Direction2d::X, Direction2d::None},
        {Direction3d::Y, Direction2d::Y, Direction2d::Y},
        {Direction3d::Z, Direction2d::None, Direction2d::X},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        EXPECT_EQ(InterViewInfo::getDirection2d(front, c.d), c.inFront);
        EXPECT_EQ(InterViewInfo::getDirection2d(right, c.d), c.inRight);
    }
    // The reverse look-up takes the view's axis to the world axis, and None stays None.
    EXPECT_EQ(InterViewInfo::getDirection3d(right, Direction2d::X), Direction3d::Z);
    EXPECT_EQ(InterViewInfo::getDirection3d(right, Direction2d::Y), Direction3d::Y);
    EXPECT_EQ(InterViewInfo::getDirection3d(right, Direction2d::None), Direction3d::None);
}

// Only the axis a vector is parallel to counts, not its sign or length. Zero and slanted vectors
// have no direction, and Z has one in 3D but none in the plane of a view.
TEST(InterViewInfoTest, DirectionsOfVectors)
{
    struct Case {
        KrGeVector3d vector;
        Direction3d in3d;
        Direction2d in2d;
    };
    const Case cases[] = {
        {KrGeVector3d(0, 0, 0), Direction3d::None, Direction2d::None},
        {KrGeVector3d(-5, 0, 0), Direction3d::X, Direction2d::X},
        {KrGeVector3d(0, 2, 0), Direction3d::Y, Direction2d::Y},
        {KrGeVector3d(0, -3, 0), Direction3d::Y, Direction2d::Y},
        {KrGeVector3d(0, 0, -1), Direction3d::Z, Direction2d::None},
        {KrGeVector3d(1, 1, 0), Direction3d::None, Direction2d::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vector.x << ' ' << c.vector.y << ' ' << c.vector.z);
        EXPECT_EQ(InterViewInfo::getDirection3d(c.vector), c.in3d);
        EXPECT_EQ(InterViewInfo::getDirection2d(c.vector), c.in2d);
    }
    // Addresses are compared because the call returns a reference to the library's constants and
    // not to a temporary.
    EXPECT_EQ(&InterViewInfo::getVector(Direction2d::X), &KrGeVector3d::kXAxis);
    EXPECT_EQ(&InterViewInfo::getVector(Direction2d::Y), &KrGeVector3d::kYAxis);
    EXPECT_TRUE(InterViewInfo::getVector(Direction2d::None).isZeroLength());
}

// A position goes from the source view to model space and from there into the target view.
TEST(InterViewInfoTest, TransformPointToViewCarriesPositionsBetweenTheViews)
{
    TwoViews views;
    struct Case {
        const char* name;
        KrGePoint3d point;
        std::shared_ptr<IView> from;
        std::shared_ptr<IView> to;
        bool flatten;
        KrGePoint3d expected;
    };
    // In the first case the front view leaves (3, 4, 0) as the model point, and the right view
    // puts it at (50 - 0, 4, 3). Flattening clears the depth after the transforms, not before:
    // (47, 4, 2) in the right view is the model point (2, 4, 3), which becomes (2, 4, 0), so the
    // incoming depth 2 survives as x.
    const Case cases[] = {
        {"front to right", KrGePoint3d(3, 4, 0), views.front, views.right, false, KrGePoint3d(50, 4, 3)},
        {"front to right, flattened", KrGePoint3d(3, 4, 0), views.front, views.right, true, KrGePoint3d(50, 4, 0)},
        {"right to front", KrGePoint3d(47, 4, 0), views.right, views.front, false, KrGePoint3d(0, 4, 3)},
        {"right to front, flattened", KrGePoint3d(47, 4, 2), views.right, views.front, true, KrGePoint3d(2, 4, 0)},
        {"right to itself", KrGePoint3d(47, 4, 2), views.right, views.right, false, KrGePoint3d(47, 4, 2)},
        {"null views apply nothing", KrGePoint3d(1, 2, 3), nullptr, nullptr, false, KrGePoint3d(1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectPoint(InterViewInfo::transformPointToView(c.point, c.from, c.to, c.flatten), c.expected, kTol);
    }
}

// For a dimension point the positions come from the model points behind its view points, not from
// where those are drawn, and each distinct one is returned once.
TEST(InterViewInfoTest, TransformDimensionPointUsesTheSourcePointsOfItsViewPoints)
{
    TwoViews views;
    // a's view point comes from (3, 4, 3): in the right view (47, 4, 3).
    auto positions = InterViewInfo::transformPointToView(views.a, views.right, false);
    ASSERT_EQ(positions.size(), 1U);
    expectPoint(*positions.begin(), KrGePoint3d(47, 4, 3), kTol);

    // Two view points whose sources lie within 1e-6 give one position; one without a source gives none.
    auto near1 = TwoViews::point(views.front, 0, 0);
    // Both are drawn at (0, 0) in the front view, far from their sources near (1, 1, 1), so the
    // result shows which of the two was used.
    auto near2 = TwoViews::point(views.front, 0, 0);
    auto bare = TwoViews::point(views.front, 5, 5);
    near1->source = std::make_shared<TestPoint>(nullptr, KrGePoint3d(1, 1, 1));
    near2->source = std::make_shared<TestPoint>(nullptr, KrGePoint3d(1, 1, 1 + 5e-7));
    auto grouped =
        std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{near1, bare, near2});
    positions = InterViewInfo::transformPointToView(grouped, views.right, true);
    // The sources land at u 49 and 49 - 5e-7, close enough to count as one position. The check to
    // 1e-9 then requires the first one, 49, to be kept: an average or the second value would miss
    // it.
    ASSERT_EQ(positions.size(), 1U);
    expectPoint(*positions.begin(), KrGePoint3d(49, 1, 0), kTol);

    // No source, no dimension point and no target view each give an empty set, not an error.
    EXPECT_TRUE(InterViewInfo::transformPointToView(views.b, views.right, true).empty());
    EXPECT_TRUE(InterViewInfo::transformPointToView(DimensionPointPtr(), views.right, true).empty());
    EXPECT_TRUE(InterViewInfo::transformPointToView(views.a, nullptr, true).empty());
}

// For a point and a world axis, each view showing that axis gets an entry with its points at the
// same coordinate. In its own view the point is located by its position, in the other view by its
// source.
TEST(InterViewInfoTest, InterViewPointsAlongEachWorldAxis)
{
    TwoViews views;
    InterViewInfo info;
    views.cache(info);

    struct Case {
        const char* name;
        DimensionPointPtr point;
        Direction3d d;
        std::map<std::shared_ptr<IView>, PointSet> expected;
    };
    // Traced for a along Y: the front view has a and c at y 4, and the source (3, 4, 3) falls at
    // (47, 4) in the right view, where d and e have y 4. Along Z the right view is searched at u
    // 47, which gives d and f. For b along Y the set for the right view stays empty although f
    // also lies at y 9, because b has no source to carry over.
    const Case cases[] = {
        {"a along Y", views.a, Direction3d::Y, {{views.front, {views.a, views.c}}, {views.right, {views.d, views.e}}}},
        {"a along X: only the front view shows X", views.a, Direction3d::X, {{views.front, {views.a, views.b}}}},
        {"a along Z: only the right view shows Z", views.a, Direction3d::Z, {{views.right, {views.d, views.f}}}},
        // b has no source point: nothing in the other view, but the view still gets its entry.
        {"b along Y", views.b, Direction3d::Y, {{views.front, {views.b}}, {views.right, {}}}},
        {"d along Y, from the right view",
         views.d,
         Direction3d::Y,
         {{views.front, {}}, {views.right, {views.d, views.e}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterViewInfo::ViewPointsMap out;
        info.getInterViewPointsIncludingFungibleOnes(c.point, c.d, out);
        EXPECT_EQ(out, (InterViewInfo::ViewPointsMap(c.expected.begin(), c.expected.end())));
    }

    InterViewInfo::ViewPointsMap out;
    info.getInterViewPointsIncludingFungibleOnes(DimensionPointPtr(), Direction3d::Y, out);
    // A dimension point without view points belongs to no view, so there is nowhere to start from;
    // like the null point above, it adds no entry at all.
    auto viewless = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{});
    info.getInterViewPointsIncludingFungibleOnes(viewless, Direction3d::Y, out);
    EXPECT_TRUE(out.empty());
}

TEST(InterViewInfoTest, RemoveViewsThatDoNotShowTheAxis)
{
    TwoViews views;
    InterViewInfo info;
    views.cache(info);
    // The same camera and transforms as the front view, so only its absence from the cache tells
    // the two apart.
    auto uncached = makeFrontView();

    struct Case {
        Direction3d d;
        std::vector<std::shared_ptr<IView>> kept;
    };
    const Case cases[] = {
        // The uncached view has no axis at all, so it never passes for a view showing X.
        {Direction3d::X, {views.front}},
        {Direction3d::Y, {views.front, views.right}},
        {Direction3d::Z, {views.right}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        // Built anew for each case, because the call erases entries from the map it is given.
        InterViewInfo::ViewPointsMap points{{views.front, {views.a}}, {views.right, {views.d}}, {uncached, {}}};
        info.removeViewWhere3dDirectionIsNotVisible(points, c.d);
        std::vector<std::shared_ptr<IView>> kept;
        for (const auto& entry : points) {
            kept.push_back(entry.first);
        }
        auto expected = c.kept;
        // The map iterates in the order of its view pointers, and addresses differ from run to
        // run, so the expected views are sorted the same way before comparing.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
    }
}

// The graph has one node and one adjacency list for each point of the view, both addressed by the
// point's index, and a dimension appears in the lists of both its ends.
TEST(InterViewInfoTest, GraphListsTheLinearDimensionsOfItsViewAtBothEnds)
{
    TwoViews views;
    // A point that only the full point list holds, after the dimension points.
    auto extra =
        std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(TwoViews::point(views.front, 20, 20)));
    views.frontData.addPoint(extra);
    // All of these go into the shared recipe; the front graph must take up ac and ba, the right
    // graph only de.
    auto ac = views.linear(views.aPoint, views.cPoint, LinearDimension::Horizontal);
    auto ba = views.linear(views.bPoint, views.aPoint, LinearDimension::Vertical);
    auto de = views.linear(views.dPoint, views.ePoint, LinearDimension::Horizontal);
    // Not linear: absent from every graph.
    views.recipe.addDimension(std::make_shared<ThreePointAngularDimension>(std::shared_ptr<IViewPoint>(views.aPoint),
                                                                           std::shared_ptr<IViewPoint>(views.bPoint),
                                                                           std::shared_ptr<IViewPoint>(views.cPoint)),
                              nullptr);
    InterViewInfo info;
    views.cache(info);

    auto& frontGraph = InterViewInfo::getGraph2d(info.cachedViewData(views.front));
    // The graph points at the lists of the view data and the recipe instead of copying them, so
    // both have to outlive any use of these pointers.
    ASSERT_EQ(frontGraph.points, &views.frontData.getPoints());
    ASSERT_EQ(frontGraph.requirements, &views.recipe.getDimensions());
    const std::vector<DimensionPointPtr> order{views.a, views.b, views.c, extra};
    ASSERT_EQ(views.frontData.getPoints(), order);
    ASSERT_EQ(frontGraph.adjacency.size(), 4U);
    ASSERT_EQ(frontGraph.nodes.size(), 4U);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A point's index is its place in the full list, and so also its slot in nodes and
        // adjacency. Inserting a point in the middle would break that match.
        EXPECT_EQ(order[i]->index(), i);
        // Nodes start with nothing fixed in either direction and no dimension named as the cause.
        EXPECT_FALSE(frontGraph.nodes[i].isFixed);
        EXPECT_EQ(frontGraph.nodes[i].isFixedAlong, (std::array<bool, 2>{false, false}));
        EXPECT_EQ(frontGraph.nodes[i].fixingDimension, (std::array<FungibleConstraint*, 2>{nullptr, nullptr}));
    }
    using List = std::vector<FungibleConstraint*>;
    // Dimensions are listed in recipe order. Point a is an end of both, so its list holds ac and
    // then ba, although it is the first end of one and the second end of the other.
    EXPECT_EQ(frontGraph.adjacency[0], (List{ac.get(), ba.get()}));
    EXPECT_EQ(frontGraph.adjacency[1], (List{ba.get()}));
    EXPECT_EQ(frontGraph.adjacency[2], (List{ac.get()}));
    EXPECT_TRUE(frontGraph.adjacency[3].empty());
    // Returns the stored list itself and not a copy, so it is valid only as long as the graph.
    EXPECT_EQ(&frontGraph.dimensionsAt(views.b), &frontGraph.adjacency[1]);
    EXPECT_EQ(frontGraph.nodeOf(views.c), &frontGraph.nodes[2]);

    auto& rightGraph = InterViewInfo::getGraph2d(info.cachedViewData(views.right));
    EXPECT_EQ(rightGraph.dimensionsAt(views.d), (List{de.get()}));
    EXPECT_EQ(rightGraph.dimensionsAt(views.e), (List{de.get()}));
    // A point of the other view is none of this graph's points.
    EXPECT_TRUE(rightGraph.dimensionsAt(views.a).empty());
    // Both a and d have index 0, each in its own view. A look-up by index alone would return d's
    // node for a, so the graph also has to compare the point itself.
    EXPECT_EQ(rightGraph.nodeOf(views.a), nullptr);
}

TEST(InterViewInfoTest, GraphSkipsEndsWhoseDimensionPointItDoesNotHold)
{
    TwoViews views;
    // A view point whose dimension point is not in the view data; its index (0) is in range, yet the
    // dimension must not be listed at the graph's point 0.
    auto strayPoint = TwoViews::point(views.front, 30, 4);
    auto stray = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(strayPoint));
    // Records stray as the dimension point of the view point, so looking up the dimension's end
    // leads to it although the view data do not contain it.
    NonFungibleDimensionPoint::set(strayPoint, stray);
    // Index 0 is also a's index, which is what makes the case hard: trusting it would list the
    // dimension at a.
    ASSERT_EQ(stray->index(), 0U);
    auto cs = views.linear(views.cPoint, strayPoint, LinearDimension::Horizontal);
    InterViewInfo info;
    views.cache(info);

    const auto& graph = InterViewInfo::getGraph2d(info.cachedViewData(views.front));
    EXPECT_TRUE(graph.adjacency[0].empty());
    // The end at c is still listed; only the end the graph does not hold is left out.
    EXPECT_EQ(graph.adjacency[2], (std::vector<FungibleConstraint*>{cs.get()}));
}

// Adjacency lists hold plain pointers, so the graph needs ownership of its own for the dimensions
// behind them.
TEST(InterViewInfoTest, GraphKeepsItsListedDimensionsAliveWhenTheRecipeDropsThem)
{
    TwoViews views;
    // The returned pointer is dropped on purpose: were it kept here, the test itself would keep
    // the dimension alive and prove nothing.
    views.linear(views.aPoint, views.cPoint, LinearDimension::Horizontal);
    InterViewInfo info;
    views.cache(info);
    views.recipe.clearConstraints();

    const auto& graph = InterViewInfo::getGraph2d(info.cachedViewData(views.front));
    // The list still has its entry: clearing the recipe does not update a graph that is already
    // built, which needs a new caching to follow.
    ASSERT_EQ(graph.adjacency[0].size(), 1U);
    // Under the address sanitizer a dangling pointer would fail here.
    EXPECT_EQ(graph.adjacency[0][0]->type(), ConstraintType::LinearDimension);
}

// Three look-ups are covered: points by one coordinate, a point by its position and a point by its
// view point. Where several points compete for a position or a view point, the one listed first
// wins.
TEST(InterViewInfoTest, PointLookUps)
{
    TwoViews views;
    // Within 1e-6 of c along x: the same x group, keyed by c's x (c comes first in the list).
    auto nearC = TwoViews::dimensionPoint(views.frontData, TwoViews::point(views.front, 7 + 5e-7, 30));
    // At a's position: the position map keeps a.
    auto atA = TwoViews::dimensionPoint(views.frontData, TwoViews::point(views.front, 3, 4));
    // Shares b's view point: the view-point map keeps b.
    auto sharing = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(views.bPoint));
    views.frontData.addDimensionPoint(sharing);
    // Makes b the dimension point recorded for the view point, whatever adding the second one has
    // done to that record.
    NonFungibleDimensionPoint::set(views.bPoint, views.b);
    InterViewInfo info;
    views.cache(info);
    const auto& front = info.cachedViewData(views.front);

    // Index 0 holds the groups by x, index 1 those by y.
    const auto& byX = std::get<InterViewInfo::kCoordinateToPointsMap>(front)[0];
    ASSERT_EQ(byX.count(7.0), 1U);
    EXPECT_EQ(byX.find(7.0)->first, 7.0);
    EXPECT_EQ(byX.find(7.0)->second, (PointSet{views.c, nearC}));

    // The query is compared with the group's key and not with its members: 7 - 9e-7 is within 1e-6
    // of the key 7, so nearC is returned too, although it lies 1.4e-6 away from the query.
    EXPECT_EQ(info.getFungiblePoints(front, KrGePoint3d(7 - 9e-7, 0, 0), 0), (PointSet{views.c, nearC}));
    EXPECT_EQ(info.getFungiblePoints(front, views.a, 1), (PointSet{views.a, views.c, atA}));
    EXPECT_TRUE(info.getFungiblePoints(front, KrGePoint3d(7.1, 0, 0), 0).empty());
    // Only x and y are grouped in the cache, so coordinates 2 and -1 give an empty set and not an
    // access out of range.
    EXPECT_TRUE(info.getFungiblePoints(front, views.a, 2).empty());
    EXPECT_TRUE(info.getFungiblePoints(front, views.a, -1).empty());
    EXPECT_TRUE(info.getFungiblePoints(front, DimensionPointPtr(), 0).empty());

    // Both a and atA match this position to within 1e-7, and the earlier one, a, is returned.
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, KrGePoint3d(3, 4 + 1e-7, 0)), views.a);
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, KrGePoint3d(3, 5, 0)), nullptr);
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, std::shared_ptr<IViewPoint>(views.bPoint)), views.b);
    // The view point d is drawn from belongs to the right view, so the front view's entry does not
    // know it.
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, std::shared_ptr<IViewPoint>(views.dPoint)), nullptr);
}

// Works on the list it is given and needs nothing cached beforehand. Null points are skipped.
TEST(InterViewInfoTest, SortDimensionPointsGroupsByOneCoordinate)
{
    TwoViews views;
    InterViewInfo info;
    auto p1 = TwoViews::dimensionPoint(views.frontData, TwoViews::point(views.front, 1, 2));
    auto p2 = TwoViews::dimensionPoint(views.frontData, TwoViews::point(views.front, 1 + 1e-6, 8));
    auto p3 = TwoViews::dimensionPoint(views.frontData, TwoViews::point(views.front, 1 + 3e-6, 2));
    const std::vector<DimensionPointPtr> points{p1, nullptr, p2, p3};

    // The first point opens a group keyed by its own x, 1. The next lies 1e-6 away and joins it;
    // the last is 3e-6 from the key, beyond the tolerance, and opens a second group.
    auto byX = info.sortDimensionPoints(points, 0);
    ASSERT_EQ(byX.size(), 2U);
    EXPECT_EQ(byX.begin()->first, 1.0);
    EXPECT_EQ(byX.begin()->second, (PointSet{p1, p2}));
    EXPECT_EQ(std::next(byX.begin())->second, (PointSet{p3}));
    auto byY = info.sortDimensionPoints(points, 1);
    ASSERT_EQ(byY.size(), 2U);
    // The groups are ordered by coordinate, so y 2 with p1 and p3 comes before y 8 with p2.
    EXPECT_EQ(byY.begin()->second, (PointSet{p1, p3}));
    // Here z is a valid coordinate, unlike in getFungiblePoints; all three points have z 0 and
    // form one group. Coordinate 3 gives no groups.
    auto byZ = info.sortDimensionPoints(points, 2);
    ASSERT_EQ(byZ.size(), 1U);
    EXPECT_EQ(byZ.begin()->second.size(), 3U);
    EXPECT_TRUE(info.sortDimensionPoints(points, 3).empty());
}

// A look-up through a const object must not change the cache and returns one shared empty entry,
// while a look-up through a mutable one inserts an entry for the view. Neither shows an axis.
TEST(InterViewInfoTest, UncachedViewsGiveAnEmptyEntryWithoutAxes)
{
    TwoViews views;
    InterViewInfo info;
    // Needed to pick the const overload; calling through info itself would insert an entry.
    const InterViewInfo& constInfo = info;
    const InterViewInfo::DirectionMap none{Direction3d::None, Direction3d::None};

    const auto& shared = constInfo.cachedViewData(views.front);
    EXPECT_EQ(std::get<InterViewInfo::kDirectionMap>(shared), none);
    EXPECT_TRUE(InterViewInfo::getGraph2d(shared).adjacency.empty());
    EXPECT_EQ(InterViewInfo::getDirection2d(shared, Direction3d::X), Direction2d::None);
    EXPECT_TRUE(info.getFungiblePoints(shared, views.a, 0).empty());
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(shared, KrGePoint3d(3, 4, 0)), nullptr);
    // The const look-up inserted nothing.
    EXPECT_EQ(&constInfo.cachedViewData(views.right), &shared);

    // From here on the view has an entry of its own, which is why the checks on the shared one
    // come first.
    auto& inserted = info.cachedViewData(views.front);
    EXPECT_NE(&inserted, &shared);
    EXPECT_EQ(std::get<InterViewInfo::kDirectionMap>(inserted), none);
    ASSERT_NE(std::get<InterViewInfo::kGraph2dPtr>(inserted), nullptr);
    auto& graph = InterViewInfo::getGraph2d(inserted);
    // A graph without points has to answer look-ups too, with an empty list and a null node.
    EXPECT_TRUE(graph.dimensionsAt(views.a).empty());
    EXPECT_EQ(graph.nodeOf(views.a), nullptr);

    // An entry made by hand without a graph is given an empty one.
    InterViewInfo::ViewDataTuple bare;
    // The const look-up is made first, while the entry still has no graph. The mutable one after
    // it stores a graph in the entry, which the last check then finds.
    EXPECT_TRUE(InterViewInfo::getGraph2d(static_cast<const InterViewInfo::ViewDataTuple&>(bare)).nodes.empty());
    EXPECT_TRUE(InterViewInfo::getGraph2d(bare).nodes.empty());
    EXPECT_NE(std::get<InterViewInfo::kGraph2dPtr>(bare), nullptr);
}

TEST(InterViewInfoTest, ContextWithoutBaseViewCachesNothing)
{
    TwoViews views;
    InterViewInfo info;
    // The right view has a parent view, and a null element is passed over.
    info.cacheViewData(views.context({nullptr, &views.rightData}));
    const InterViewInfo& constInfo = info;
    // Both look-ups return the shared empty entry, so their equal addresses show that nothing was
    // stored for the right view; a null view is accepted and finds nothing either.
    EXPECT_EQ(&constInfo.cachedViewData(views.right), &constInfo.cachedViewData(nullptr));

    // A base view is one without a parent; a null view is not a base view.
    EXPECT_TRUE(InterViewInfo::isBaseView(views.front));
    EXPECT_FALSE(InterViewInfo::isBaseView(views.right));
    EXPECT_FALSE(InterViewInfo::isBaseView(nullptr));
}

// A second caching adds to the position and view-point maps without replacing what they hold, so a
// point found earlier stays the answer.
TEST(InterViewInfoTest, RecachingKeepsTheEarlierLookUpEntries)
{
    TwoViews views;
    InterViewInfo info;
    views.cache(info);
    // A later dimension point at a's position and sharing a's view point does not replace a.
    auto late = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(views.aPoint));
    views.frontData.addDimensionPoint(late);
    views.cache(info);

    const auto& front = info.cachedViewData(views.front);
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, std::shared_ptr<IViewPoint>(views.aPoint)), views.a);
    EXPECT_EQ(InterViewInfo::getNonFungiblePoint(front, KrGePoint3d(3, 4, 0)), views.a);
    // The coordinate maps are rebuilt.
    EXPECT_EQ(info.getFungiblePoints(front, views.a, 0), (PointSet{views.a, views.b, late}));
}

}  // namespace
}  // namespace Vemo
