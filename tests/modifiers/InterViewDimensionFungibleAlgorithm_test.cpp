// Tests of the merger of dimensions across views: on the three-view block, the linear dimensions of two
// views that join the same two points of the part along one world axis end in one requirement; on a block
// with a hole, the hole's circular dimension in the top view joins the linear dimension across the hole's
// outline in the front view; nothing is stamped and nothing else changes.
#include "vemo/modifiers/InterViewDimensionFungibleAlgorithm.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeMatrix3d.h"

#include "support/DrawingFixtures.h"
#include "support/HostViewStubs.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::printed;
using D = LinearDimension::Direction;

struct Seed {
    const char* start;
    const char* end;
    LinearDimension::Direction direction;
    std::size_t generator;
};

class InterViewOnTheBlockTest : public testing::Test {
protected:
    HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness{block.view()};
    InterViewDimensionFungibleAlgorithmDef merger;

    std::shared_ptr<LinearDimension> dimension(const Seed& seed) const
    {
        return std::make_shared<LinearDimension>(block.point(seed.start), block.point(seed.end), seed.direction);
    }

    void seedAll(const std::vector<Seed>& seeds)
    {
        for (const auto& seed : seeds) {
            ASSERT_NE(harness.seed(dimension(seed), bits({seed.generator}), 100), nullptr);
        }
    }

    RequirementLines lines() const
    {
        return GeneratorTestSupport::requirementLines(harness,
                                                      [this](const std::string& line) { return block.named(line); });
    }
};

std::string line(const char* start, const char* end, const char* bitsText)
{
    return std::string("LinearDimension [") + start + " " + end + "] p100 Green fp{" + bitsText + "}";
}

TEST_F(InterViewOnTheBlockTest, DimensionsOfOneDistanceInTwoViewsBecomeOneRequirement)
{
    ASSERT_EQ(harness.chainInfo().viewData.size(), 3U);
    // The width (world x) in the front and the top view, the height (world y) in the front and the right
    // view, and the depth (world z) along the top view's y and along the right view's x.
    seedAll({
        {"F1", "F2", D::Horizontal, 1},
        {"F2", "F3", D::Vertical, 3},
        {"T1", "T2", D::Horizontal, 1},
        {"T2", "T3", D::Vertical, 3},
        {"R1", "R2", D::Horizontal, 1},
        {"R2", "R3", D::Vertical, 3},
    });
    const auto result = harness.run(merger);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    // Each pair is found from both of its views; the pair found last (from the later view) leads its group,
    // so the later view's requirement absorbs the earlier one's.
    EXPECT_EQ(lines(), (RequirementLines{{line("T1", "T2", "1"), line("F1", "F2", "1")},
                                         {line("R1", "R2", "1"), line("T2", "T3", "3")},
                                         {line("R2", "R3", "3"), line("F2", "F3", "3")}}))
        << printed(lines());
}

TEST_F(InterViewOnTheBlockTest, EveryAlternativeOfEitherViewJoinsAndTheFirstInTheRecipeIsMatched)
{
    // The front's width twice (bottom and top edge, two requirements) and the top's width as two
    // alternatives of one requirement: all end in one requirement.
    seedAll({{"F1", "F2", D::Horizontal, 1}, {"F4", "F3", D::Horizontal, 1}});
    const auto top = harness.seed(dimension({"T1", "T2", D::Horizontal, 1}), bits({1}), 100);
    harness.seed(dimension({"T4", "T3", D::Horizontal, 1}), bits({1}), 100, top);
    harness.run(merger);
    EXPECT_EQ(lines(), (RequirementLines{{line("T1", "T2", "1"), line("T4", "T3", "1"), line("F1", "F2", "1"),
                                          line("F4", "F3", "1")}}))
        << printed(lines());
}

TEST_F(InterViewOnTheBlockTest, ViewsThatDoNotShowTheAxisStayApart)
{
    // The front's height against the top's depth: the top view does not show world y. The front's width
    // against the right view's depth: the right view does not show world x.
    seedAll({
        {"F2", "F3", D::Vertical, 3},
        {"T2", "T3", D::Vertical, 3},
        {"F1", "F2", D::Horizontal, 1},
        {"R2", "R3", D::Vertical, 3},
    });
    harness.run(merger);
    // Only the heights of the front and the right view pair.
    EXPECT_EQ(lines(),
              (RequirementLines{
                  {line("T2", "T3", "3")}, {line("F1", "F2", "1")}, {line("R2", "R3", "3"), line("F2", "F3", "3")}}))
        << printed(lines());
}

TEST_F(InterViewOnTheBlockTest, AnyDimensionOfTheOtherViewBetweenTheTwoPointSetsThatDoesNotCrossTheAxisIsAMatch)
{
    // The top view's diagonal joins a point at x = 0 with one at x = 60 and does not run across x: it is
    // taken as the front's width in the top view, as is any dimension between those points that is not
    // perpendicular to the axis. A vertical dimension of the top view between those points is not.
    seedAll({{"F1", "F2", D::Horizontal, 1}, {"T4", "T1", D::Vertical, 3}});
    harness.seed(dimension({"T1", "T3", D::Aligned, 39}), bits({39}), 100);
    harness.run(merger);
    EXPECT_EQ(lines(), (RequirementLines{{line("F1", "F2", "1"), line("T1", "T3", "39")}, {line("T4", "T1", "3")}}))
        << printed(lines());
}

TEST_F(InterViewOnTheBlockTest, DominantPairsStayApart)
{
    auto front = dimension({"F1", "F2", D::Horizontal, 1});
    auto top = dimension({"T1", "T2", D::Horizontal, 1});
    front->setZone(DimensionZone::Dominant);
    top->setZone(DimensionZone::Dominant);
    harness.seed(front, bits({1}), 100);
    harness.seed(top, bits({1}), 100);
    // The top's other width is grouped with both; its requirement, which leads the group, takes the
    // front's and the recipe refuses the top's Dominant one.
    harness.seed(dimension({"T4", "T3", D::Horizontal, 1}), bits({1}), 100);
    harness.run(merger);
    EXPECT_EQ(lines(), (RequirementLines{{"LinearDimension [T1 T2] p100 Dominant fp{1}"},
                                         {line("T4", "T3", "1"), "LinearDimension [F1 F2] p100 Dominant fp{1}"}}))
        << printed(lines());
}

TEST(InterViewDimensionFungibleAlgorithmTest, AChainOfOneViewIsLeftAlone)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    RecipeHarness harness(plate.view());
    harness.seed(std::make_shared<LinearDimension>(plate.point("P1"), plate.point("P2"), D::Horizontal), bits({1}),
                 100);
    harness.seed(std::make_shared<LinearDimension>(plate.point("P4"), plate.point("P3"), D::Horizontal), bits({1}),
                 100);
    harness.seed(std::make_shared<CircularDimension>(std::dynamic_pointer_cast<IViewCircArc>(plate.curve("C1"))),
                 bits({5}), 2000);
    const RequirementLines before = GeneratorTestSupport::requirementLines(harness);
    EXPECT_TRUE(merger_test::runConstructed<InterViewDimensionFungibleAlgorithm>(harness, nullptr));
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness), before);
    // A context without views or recipe does nothing.
    InterViewDimensionFungibleAlgorithm empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

// A host circle whose source geometry is a curve of the model.
class SourcedCircle : public HostStubs::OwnedStub<HostStubs::StubArc> {
public:
    SourcedCircle(const std::shared_ptr<IView>& view, HostStubs::CurveParts parts, std::shared_ptr<IViewPoint> centre,
                  std::shared_ptr<IViewGeometry> source)
        : OwnedStub(view, std::move(parts), std::move(centre)),
          mSource(std::move(source))
    {}

    std::shared_ptr<IViewGeometry> sourceGeometry() const override { return mSource; }

private:
    std::shared_ptr<IViewGeometry> mSource;
};

// A block 60 (x) by 40 (y) by 30 (z) with a hole of radius 5 along world y at x = 30, z = 15, in a front
// view (base, identity transforms: S1 (25, 0) to S2 (25, 40) and S3 (35, 0) to S4 (35, 40) are the hole's
// outline) and a top view (the view point (u, v, w) is the model point (u, w, 30 - v)) that shows the hole
// as the circle C about O (30, 15).
struct HoleBlock {
    std::vector<std::shared_ptr<HostStubs::StubView>> views;
    std::map<std::string, std::shared_ptr<IViewPoint>> points;
    std::map<std::string, std::shared_ptr<IViewCurve>> curves;
};

HoleBlock holeBlock(bool withSource)
{
    using HostStubs::CurveParts;
    using HostStubs::OwnedStub;
    using HostStubs::StubLine;
    using HostStubs::StubPoint;
    using HostStubs::StubView;
    HoleBlock block;
    std::uint64_t nextId = 0;
    const auto addPoint = [&](const std::shared_ptr<StubView>& view, const std::string& name, double x, double y) {
        auto point = std::make_shared<StubPoint>(view, KrGePoint3d(x, y, 0), nextId++);
        view->pointList.push_back(point);
        block.points[name] = point;
    };
    const auto addLine = [&](const std::shared_ptr<StubView>& view, const std::string& name, const std::string& from,
                             const std::string& to) {
        auto start = std::static_pointer_cast<StubPoint>(block.points.at(from));
        auto end = std::static_pointer_cast<StubPoint>(block.points.at(to));
        CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
        parts.start = start;
        parts.end = end;
        parts.id = nextId++;
        auto line = std::make_shared<OwnedStub<StubLine>>(view, std::move(parts));
        start->linkCurve(line);
        end->linkCurve(line);
        view->edgeList.push_back(line);
        block.curves[name] = line;
    };

    auto front = std::make_shared<StubView>();
    front->viewId = 1;
    front->position = KrGePoint3d(0, 0, 100);
    front->up = KrGeVector3d::kYAxis;
    auto top = std::make_shared<StubView>();
    top->viewId = 2;
    top->position = KrGePoint3d(0, 100, 0);
    top->up = KrGeVector3d(0, 0, -1);
    top->viewToModel.setCoordSystem(KrGePoint3d(0, 0, 30), KrGeVector3d(1, 0, 0), KrGeVector3d(0, 0, -1),
                                    KrGeVector3d(0, 1, 0));
    top->modelToView.setCoordSystem(KrGePoint3d(0, 30, 0), KrGeVector3d(1, 0, 0), KrGeVector3d(0, 0, 1),
                                    KrGeVector3d(0, -1, 0));
    top->parent = front;
    front->children.push_back(top);
    block.views = {front, top};

    addPoint(front, "F1", 0, 0);
    addPoint(front, "F2", 60, 0);
    addPoint(front, "F3", 60, 40);
    addPoint(front, "F4", 0, 40);
    addLine(front, "FL1", "F1", "F2");
    addLine(front, "FL2", "F2", "F3");
    addLine(front, "FL3", "F3", "F4");
    addLine(front, "FL4", "F4", "F1");
    addPoint(front, "S1", 25, 0);
    addPoint(front, "S2", 25, 40);
    addPoint(front, "S3", 35, 0);
    addPoint(front, "S4", 35, 40);
    addLine(front, "SL1", "S1", "S2");
    addLine(front, "SL2", "S3", "S4");

    addPoint(top, "T1", 0, 0);
    addPoint(top, "T2", 60, 0);
    addPoint(top, "T3", 60, 30);
    addPoint(top, "T4", 0, 30);
    addLine(top, "TL1", "T1", "T2");
    addLine(top, "TL2", "T2", "T3");
    addLine(top, "TL3", "T3", "T4");
    addLine(top, "TL4", "T4", "T1");
    addPoint(top, "O", 30, 15);
    auto centre = std::static_pointer_cast<StubPoint>(block.points.at("O"));
    // The model circle at the top face, in the top view's coordinates with its depth (w = y = 40).
    std::shared_ptr<IViewGeometry> source;
    if (withSource) {
        CurveParts sourceParts;
        sourceParts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(30, 15, 40), KrGeVector3d::kZAxis, 5.0);
        source = std::make_shared<HostStubs::StubArc>(std::move(sourceParts), nullptr);
    }
    CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, 5.0);
    parts.id = nextId++;
    auto circle = std::make_shared<SourcedCircle>(top, std::move(parts), centre, source);
    centre->linkCurve(circle);
    top->edgeList.push_back(circle);
    block.curves["C"] = circle;
    return block;
}

TEST(InterViewDimensionFungibleAlgorithmTest, AHolesDiameterJoinsTheLinearDimensionAcrossItsOutline)
{
    for (const bool withSource : {true, false}) {
        SCOPED_TRACE(withSource ? "with a source circle" : "without a source geometry");
        const HoleBlock block = holeBlock(withSource);
        RecipeHarness harness(block.views.front());
        ASSERT_EQ(harness.chainInfo().viewData.size(), 2U);
        harness.seed(std::make_shared<CircularDimension>(std::dynamic_pointer_cast<IViewCircArc>(block.curves.at("C"))),
                     bits({5}), 3000);
        // The hole's width in the front view, and the block's width there.
        harness.seed(std::make_shared<LinearDimension>(block.points.at("S1"), block.points.at("S3"), D::Horizontal),
                     bits({1}), 100);
        harness.seed(std::make_shared<LinearDimension>(block.points.at("F1"), block.points.at("F2"), D::Horizontal),
                     bits({1}), 100);
        InterViewDimensionFungibleAlgorithmDef merger;
        harness.run(merger);
        if (withSource) {
            ASSERT_EQ(harness.requirements().size(), 2U);
            const auto& merged = harness.requirements().front()->fungibleConstraints();
            ASSERT_EQ(merged.size(), 2U);
            EXPECT_EQ(merged[0]->type(), ConstraintType::CircularDimension);
            const auto across = std::dynamic_pointer_cast<LinearDimension>(merged[1]);
            ASSERT_NE(across, nullptr);
            EXPECT_EQ(across->startPoint(), block.points.at("S1"));
            EXPECT_EQ(across->endPoint(), block.points.at("S3"));
            // Nothing is stamped.
            EXPECT_EQ(merged[0]->footPrintValue(), bits({5}));
            EXPECT_EQ(merged[1]->footPrintValue(), bits({1}));
        } else {
            EXPECT_EQ(harness.requirements().size(), 3U);
        }
    }
}

}  // namespace
}  // namespace Vemo
