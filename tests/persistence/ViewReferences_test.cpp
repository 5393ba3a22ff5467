// Tests of the references to the host's views and geometry and of the views' bookkeeping records: the
// registry a load fills from the engine's view tree, references by identifier, and the check of the kind
// of every stored point and curve.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "persistence/PersistenceTestSupport.h"
#include "support/HostViewStubs.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

using HostStubs::CurveParts;
using HostStubs::StubArc;
using HostStubs::StubLine;
using HostStubs::StubView;

constexpr const char* kUnexpectedGeometryType = "Unexpected geometry type";

// A host point in any view, with any identifier.
class StubPoint : public IViewPoint {
public:
    StubPoint(std::weak_ptr<IView> view, std::uint64_t id, const KrGePoint3d& position)
        : mView(std::move(view)),
          mId(id),
          mPosition(position)
    {}

    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return false; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    std::uint64_t id() const override { return mId; }
    const KrGePoint3d& position() const override { return mPosition; }
    std::vector<std::shared_ptr<IViewCurve>> curves() const override { return {}; }

private:
    std::weak_ptr<IView> mView;
    std::uint64_t mId;
    KrGePoint3d mPosition;
};

// A host curve that answers the line's kind without being a line.
class FakeLine : public IViewCurve {
public:
    explicit FakeLine(std::weak_ptr<IView> view)
        : IViewCurve(std::make_unique<IViewCurveImpl>()),
          mView(std::move(view))
    {}

    GeometryType type() const override { return GeometryType::Line; }
    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return false; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    std::uint64_t id() const override { return 7; }
    const KrGeCurve3d* curve() const override { return nullptr; }
    bool isConstruction() const override { return false; }
    bool isCenterLine() const override { return false; }
    bool hostFlag() const override { return false; }
    const std::shared_ptr<IViewPoint>& startPoint() const override { return mNone; }
    const std::shared_ptr<IViewPoint>& endPoint() const override { return mNone; }
    bool isExempt() const override { return false; }
    std::shared_ptr<Feature> feature() const override { return nullptr; }

private:
    std::weak_ptr<IView> mView;
    std::shared_ptr<IViewPoint> mNone;
};

std::shared_ptr<StubView> stubView(std::uint64_t id)
{
    auto view = std::make_shared<StubView>();
    view->viewId = id;
    view->up = KrGeVector3d::kYAxis;
    view->target = KrGePoint3d(0, 0, -1);
    return view;
}

std::shared_ptr<StubPoint> addPoint(const std::shared_ptr<StubView>& view, std::uint64_t id, double x, double y)
{
    auto point = std::make_shared<StubPoint>(view, id, KrGePoint3d(x, y, 0));
    view->pointList.push_back(point);
    return point;
}

// A base view (id 1) holding two points, with a child view (id 2) holding two points.
struct ViewTree {
    std::shared_ptr<StubView> root = stubView(1);
    std::shared_ptr<StubView> child = stubView(2);

    ViewTree()
    {
        addPoint(root, 10, 0, 0);
        addPoint(root, 11, 5, 0);
        addPoint(child, 10, 0, 3);
        addPoint(child, 11, 4, 3);
        root->children.push_back(child);
        child->parent = root;
    }
    ~ViewTree() { root->children.clear(); }
};

std::unique_ptr<DimensionEngine> engineOnStub(const std::shared_ptr<IView>& view)
{
    TestHost::globalInterface();
    return std::make_unique<DimensionEngine>(view);
}

// A state restored into an engine on the same tree refers to the very host objects, view by view.
TEST(ViewReferences, ReferencesResolveToTheHostsObjects)
{
    ViewTree tree;
    auto engine = engineOnStub(tree.root);
    engine->initialize();
    ASSERT_EQ(engine->viewChainInfo().viewData.size(), 2u);
    for (SerializeFormat format : allFormats()) {
        auto restored = engineOnStub(tree.root);
        load(*restored, save(*engine, format), format);
        expectSameChain(*engine, *restored);
        EXPECT_EQ(restored->viewChainInfo().viewData[1].view(), tree.child);
    }
}

// The registry is filled from the engine's view downwards: a view reached only through its parent view is
// not registered, its view data loses its view and the check fails.
TEST(ViewReferences, ParentViewsAreNotRegistered)
{
    ViewTree tree;
    auto engine = engineOnStub(tree.root);
    engine->initialize();
    for (SerializeFormat format : allFormats()) {
        auto onChild = engineOnStub(tree.child);
        const Thrown thrown = thrownBy([&] { load(*onChild, save(*engine, format), format); });
        EXPECT_EQ(thrown.what, "Invalid data found after deserializing") << formatName(format);
    }
}

// The further list of geometry is registered last: an element of it replaces a point of the same
// identifier, and the state then refers to it.
TEST(ViewReferences, FurtherGeometryReplacesPointsOfTheSameIdentifier)
{
    auto view = stubView(1);
    addPoint(view, 10, 0, 0);
    addPoint(view, 11, 5, 0);
    auto engine = engineOnStub(view);
    engine->initialize();
    const std::string data = save(*engine, SerializeFormat::Xml);

    auto replacement = std::make_shared<StubPoint>(view, 11, KrGePoint3d(5, 0, 0));
    view->otherGeometryList.push_back(replacement);
    auto restored = engineOnStub(view);
    load(*restored, data, SerializeFormat::Xml);
    bool found = false;
    for (const auto& point : restored->viewChainInfo().viewData.front().getDimensionPoints()) {
        found = found || point->fungiblePoints().front() == replacement;
    }
    EXPECT_TRUE(found);
}

// Two views with the same identifier share one registry entry: the view registered last wins, and so do
// its points over the other view's points of the same identifiers.
TEST(ViewReferences, ViewsWithTheSameIdentifierShareAnEntry)
{
    ViewTree tree;
    tree.child->viewId = 1;
    auto engine = engineOnStub(tree.root);
    engine->initialize();
    auto restored = engineOnStub(tree.root);
    load(*restored, save(*engine, SerializeFormat::Text), SerializeFormat::Text);
    for (const auto& viewData : restored->viewChainInfo().viewData) {
        EXPECT_EQ(viewData.view(), tree.child);
        for (const auto& point : viewData.getDimensionPoints()) {
            EXPECT_EQ(point->fungiblePoints().front()->view(), tree.child);
        }
    }
}

// A geometry reference names the geometry's own view: a point that the root lists but that belongs to the
// child is looked up among the child's geometry.
TEST(ViewReferences, GeometryIsLookedUpInItsOwnView)
{
    ViewTree tree;
    auto stray = std::make_shared<StubPoint>(tree.child, 12, KrGePoint3d(9, 9, 0));
    tree.root->pointList.push_back(stray);
    auto engine = engineOnStub(tree.root);
    engine->initialize();
    const std::string data = save(*engine, SerializeFormat::Binary);

    // The child lists no point 12: the reference loads empty and the check fails.
    auto restored = engineOnStub(tree.root);
    EXPECT_EQ(thrownBy([&] { load(*restored, data, SerializeFormat::Binary); }).what,
              "Invalid data found after deserializing");

    // Once the child lists it, it resolves.
    tree.child->pointList.push_back(stray);
    auto resolved = engineOnStub(tree.root);
    load(*resolved, data, SerializeFormat::Binary);
    expectSameChain(*engine, *resolved);
}

// A curve that claims a kind it does not have cannot be saved.
TEST(ViewImplRecords, CurvesOfAnotherKindThanTheyClaimCannotBeSaved)
{
    auto view = stubView(1);
    view->edgeList.push_back(std::make_shared<FakeLine>(view));
    const auto engine = engineOnStub(view);
    for (SerializeFormat format : allFormats()) {
        const Thrown thrown = thrownBy([&] { save(*engine, format); });
        EXPECT_EQ(thrown.type, "std::runtime_error");
        EXPECT_EQ(thrown.what, kUnexpectedGeometryType);
    }
}

// A state that saved a line, loaded where the same identifiers name an arc, fails; where they name
// nothing, the record is skipped.
TEST(ViewImplRecords, StoredKindsAreChecked)
{
    auto lineView = stubView(1);
    const auto a = addPoint(lineView, 10, 0, 0);
    const auto b = addPoint(lineView, 11, 5, 0);
    CurveParts line;
    line.curve = std::make_unique<KrGeLineSeg3d>(a->position(), b->position());
    line.start = a;
    line.end = b;
    line.view = lineView;
    line.id = 20;
    lineView->edgeList.push_back(std::make_shared<StubLine>(std::move(line)));
    auto engine = engineOnStub(lineView);
    engine->initialize();

    auto arcView = stubView(1);
    addPoint(arcView, 10, 0, 0);
    const auto centre = addPoint(arcView, 11, 5, 0);
    CurveParts arc;
    arc.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, 1.0);
    arc.view = arcView;
    arc.id = 20;
    arcView->edgeList.push_back(std::make_shared<StubArc>(std::move(arc), centre));

    auto pointsOnly = stubView(1);
    addPoint(pointsOnly, 10, 0, 0);
    addPoint(pointsOnly, 11, 5, 0);

    for (SerializeFormat format : allFormats()) {
        const std::string data = save(*engine, format);
        auto onArc = engineOnStub(arcView);
        const Thrown thrown = thrownBy([&] { load(*onArc, data, format); });
        EXPECT_EQ(thrown.what, kUnexpectedGeometryType) << formatName(format);

        auto onPoints = engineOnStub(pointsOnly);
        load(*onPoints, data, format);
        EXPECT_EQ(onPoints->viewChainInfo().viewData.front().view(), pointsOnly);
    }
    // Host curves hold their views: the lists are cleared to let both go.
    lineView->edgeList.clear();
    arcView->edgeList.clear();
}

// A view without points and curves writes two empty lists and an empty bookkeeping record; special edges
// and further geometry have no record.
TEST(ViewImplRecords, OnlyPointsAndEdgesHaveRecords)
{
    auto view = stubView(1);
    view->specialEdgeList.push_back(std::make_shared<FakeLine>(view));
    view->otherGeometryList.push_back(std::make_shared<StubPoint>(view, 3, KrGePoint3d()));
    const auto engine = engineOnStub(view);
    const std::string xml = save(*engine, SerializeFormat::Xml);
    const auto [start, length] = elementAt(xml, "viewImpls");
    const std::string impls = xml.substr(start, length);
    EXPECT_NE(impls.find("<Impl class_id="), std::string::npos);
    EXPECT_NE(impls.find("></Impl>"), std::string::npos);
    EXPECT_NE(impls.find("<PointImpl class_id=\""), std::string::npos);
    EXPECT_NE(impls.find("<count>0</count>\n\t\t\t\t<item_version>1</item_version>\n\t\t\t</PointImpl>"),
              std::string::npos);
    EXPECT_NE(impls.find("<count>0</count>\n\t\t\t\t<item_version>1</item_version>\n\t\t\t</CurveImpl>"),
              std::string::npos);
    EXPECT_EQ(impls.find("<GeometryType>"), std::string::npos);
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
