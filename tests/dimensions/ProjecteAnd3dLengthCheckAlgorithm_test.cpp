// Tests of the projected-versus-model length check: on views whose lines carry the model edges they were
// drawn from, which horizontal and vertical dimensions go to the red zone with the check's footprint and
// which stay as they were; run alone and through the engine with the built-in table.
#include "vemo/dimensions/ProjecteAnd3dLengthCheckAlgorithm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SlantedDrawingFixtures.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirements;

constexpr std::int64_t kSeedPriority = 100;

struct Seed {
    const char* from;
    const char* to;
    LinearDimension::Direction direction;
};

// Seeds one dimension per entry (each a requirement of its own), runs the check and reads the recipe back.
Requirements checked(const HostDrawing& drawing, const std::vector<Seed>& seeds, bool dominant = false)
{
    RecipeHarness harness(drawing.view());
    for (const auto& seed : seeds) {
        auto dimension =
            std::make_shared<LinearDimension>(drawing.point(seed.from), drawing.point(seed.to), seed.direction);
        if (dominant) {
            dimension->setZone(DimensionZone::Dominant);
        }
        harness.seed(dimension, BitSet<2>(), kSeedPriority);
    }
    ProjecteAnd3dLengthCheckAlgorithmDef def;
    const auto result = harness.run(def);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return SlantedTest::requirementsOf(harness, [&drawing](const std::string& text) { return drawing.named(text); });
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, ForeshortenedEdgesOfATiltedTopViewGoRed)
{
    // The depth edges FL2 and FL4 are drawn 21.21 long for 30 in the model; FL1 and FL3 keep their 60.
    const HostDrawing view = SlantedDrawingFixtures::blockTopViewSeenAtAnAngle();
    const Requirements expected = {
        {"LinearDimension(H) [F1 F2] p100 Green fp{}"},
        {"LinearDimension(V) [F2 F3] p100 Green|Red fp{7}"},
        {"LinearDimension(H) [F3 F4] p100 Green fp{}"},
        {"LinearDimension(V) [F1 F4] p100 Green|Red fp{7}"},
        // Two corners no line joins.
        {"LinearDimension(V) [F1 F3] p100 Green fp{}"},
        // A horizontal dimension along a vertical edge: the test does not apply.
        {"LinearDimension(H) [F2 F3] p100 Green fp{}"},
    };
    EXPECT_EQ(checked(view, {{"F1", "F2", LinearDimension::Horizontal},
                             {"F2", "F3", LinearDimension::Vertical},
                             {"F3", "F4", LinearDimension::Horizontal},
                             {"F1", "F4", LinearDimension::Vertical},
                             {"F1", "F3", LinearDimension::Vertical},
                             {"F2", "F3", LinearDimension::Horizontal}}),
              expected);
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, AnAlignedDimensionAlongADrawnDepthEdgeMeasuresAlongYAndGoesRed)
{
    const HostDrawing view = SlantedDrawingFixtures::blockTopViewSeenAtAnAngle();
    EXPECT_EQ(checked(view, {{"F3", "F2", LinearDimension::Aligned}}),
              (Requirements{{"LinearDimension(A) [F3 F2] p100 Green|Red fp{7}"}}));
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, LengthsAgreeWithinTheTolerance)
{
    struct Case {
        const char* name;
        double modelLength;
        bool demoted;
    };
    const Case cases[] = {
        {"drawn 30 for 42.43", 30 * std::sqrt(2.0), true},
        {"drawn 30 for 30.0000005", 30.0000005, false},
        {"drawn 30 for 30.000002", 30.000002, true},
        {"drawn 30 for 30.0000015", 30.0000015, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bottom edge FL1 runs back in depth: its model edge is c.modelLength long.
        const double depth = std::sqrt(std::max(0.0, c.modelLength * c.modelLength - 900.0));
        const HostDrawing face = SlantedDrawingFixtures::faceWithModelEdges(
            {KrGePoint3d(0, 0, 0), KrGePoint3d(30, 0, 0), KrGePoint3d(30, 20, 0), KrGePoint3d(0, 20, 0)},
            {KrGePoint3d(0, 0, 0), KrGePoint3d(30, 0, depth), KrGePoint3d(30, 20, depth), KrGePoint3d(0, 20, 0)});
        ASSERT_NEAR(static_cast<const KrGeLineSeg3d*>(face.curve("ML1")->curve())->length(), c.modelLength, 1e-9);
        const Requirements expected = {{c.demoted ? "LinearDimension(H) [F1 F2] p100 Green|Red fp{7}"
                                                  : "LinearDimension(H) [F1 F2] p100 Green fp{}"},
                                       {"LinearDimension(V) [F2 F3] p100 Green fp{}"}};
        EXPECT_EQ(checked(face, {{"F1", "F2", LinearDimension::Horizontal}, {"F2", "F3", LinearDimension::Vertical}}),
                  expected);
    }
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, ADominantDimensionStaysDominantButCarriesTheFootprint)
{
    const HostDrawing view = SlantedDrawingFixtures::blockTopViewSeenAtAnAngle();
    EXPECT_EQ(checked(view, {{"F2", "F3", LinearDimension::Vertical}}, true),
              (Requirements{{"LinearDimension(V) [F2 F3] p100 Dominant fp{7}"}}));
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, InclinedEdgesAndViewsWithoutModelEdgesAreLeftAlone)
{
    // An inclined drawn edge FL2 whose model edge is longer: an aligned dimension along it is not checked.
    const HostDrawing slanted = SlantedDrawingFixtures::faceWithModelEdges(
        {KrGePoint3d(0, 0, 0), KrGePoint3d(30, 0, 0), KrGePoint3d(40, 20, 0), KrGePoint3d(0, 20, 0)},
        {KrGePoint3d(0, 0, 0), KrGePoint3d(30, 0, 0), KrGePoint3d(40, 20, 50), KrGePoint3d(0, 20, 0)});
    EXPECT_EQ(checked(slanted, {{"F2", "F3", LinearDimension::Aligned}}),
              (Requirements{{"LinearDimension(A) [F2 F3] p100 Green fp{}"}}));

    // A sketch has no model edges.
    RecipeHarness harness(DrawingFixtures::rectangle());
    const auto& document = harness.document();
    harness.seed(
        std::make_shared<LinearDimension>(document.point("P1"), document.point("P2"), LinearDimension::Horizontal),
        BitSet<2>(), kSeedPriority);
    ProjecteAnd3dLengthCheckAlgorithmDef def;
    EXPECT_TRUE(harness.run(def).executed);
    EXPECT_EQ(SlantedTest::requirementsOf(harness), (Requirements{{"LinearDimension(H) [P1 P2] p100 Green fp{}"}}));
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, ARecipeWithoutProposalsIsNoTrouble)
{
    RecipeHarness harness(SlantedDrawingFixtures::blockTopViewSeenAtAnAngle().view());
    ProjecteAnd3dLengthCheckAlgorithmDef def;
    const auto result = harness.run(def);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_TRUE(harness.requirements().empty());
}

TEST(ProjecteAnd3dLengthCheckAlgorithmTest, TheBuiltInTableRunsTheCheckAfterTheGenerators)
{
    const HostDrawing view = SlantedDrawingFixtures::blockTopViewSeenAtAnAngle();
    RecipeHarness harness(view.view());
    SlantedTest::runOnly(harness, {ProjecteAnd3dLengthCheckAlgorithmDef::kAlgoNum});
    harness.seed(std::make_shared<LinearDimension>(view.point("F2"), view.point("F3"), LinearDimension::Vertical),
                 BitSet<2>(), kSeedPriority);
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(SlantedTest::requirementsOf(harness, [&view](const std::string& text) { return view.named(text); }),
              (Requirements{{"LinearDimension(V) [F2 F3] p100 Green|Red fp{7}"}}));
}

}  // namespace
}  // namespace Vemo
