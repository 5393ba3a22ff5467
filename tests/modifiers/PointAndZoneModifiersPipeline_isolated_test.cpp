// The point-checking, small-dimension, offset-ends, three-edge, unique-section, yellow-zone and
// user-deletion modifiers run through the engine with the built-in table, after the axis generators and
// beside the strategy and similar-hole modifiers: in the table's order and with the settings the engine
// resolves. The definitions of other issues are switched off for the recipe, so that what these rows do
// shows alone. A program of its own, so that its registry holds the built-in table and nothing a test
// registers.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;
using ModifierTestSupport::linear;
using D = LinearDimension::Direction;

const std::vector<std::string>& theseModifiers()
{
    static const std::vector<std::string> rows = {
        "TangencyPointPriorityAlgo",
        "SmallDimPriorityModifierAlgo",
        "DiffenentXYPriorityReducingAlgo",
        "UniqueSectionPriorityReducingAlgo",
        "ChamferDimPriorityAlgo",
        "MoveChamferDimsToYellowZoneAlgo",
        "RelativelySmallDimWithDifferentXorYAlgo",
        "ThreeEdgesIntersectionDimPriorityAlgo",
        "MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone",
        "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo",
        "MoveUserDeletedConstraintsToRedZoneAlgo",
    };
    return rows;
}

// These modifiers and the axis, circle, edge, overall, symmetric, ordinate, inter-loop and note rows.
const std::set<std::string>& theseRows()
{
    static const std::set<std::string> rows = [] {
        std::set<std::string> names = {
            "HorizontalChainDimGenAlgorithm",
            "HorizontalBaseLineDimGenAlgorithm",
            "VerticalChainDimGenAlgorithm",
            "VerticalBaseLineDimGenAlgorithm",
            "CircularDimGenAlgorithm",
            "TangencyPointDimGenAlgorithm",
            "EdgeDimGenAlgo",
            "InterLoopDimGenerator",
            "SymmetricDimsGenerator",
            "OverallDimsGeneratorAlgo",
            "HoleAndThreadNoteGeneratorAlgo",
            "SymmetricWithBaselineDimsGenerator",
            "OrdinateDimGenAlgorithm",
            "SymmetricWithOrdinateDimGenAlgorithm",
            "DimensionPriorityModifierByStrategyAlgo",
            "SimilarHoleIdentifierAlgo",
        };
        names.insert(theseModifiers().begin(), theseModifiers().end());
        return names;
    }();
    return rows;
}

std::shared_ptr<FungibleConstraint> preferred(const RecipeHarness& harness, std::size_t requirement)
{
    return harness.requirements().at(requirement)->getHighPriorityDim();
}

TEST(PointAndZoneModifiersPipelineTest, TheRowsAreRegisteredAmongThePriorityModifiersInTableOrder)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    std::vector<std::string> registered;
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        const auto& names = theseModifiers();
        if (std::find(names.begin(), names.end(), def->name()) != names.end()) {
            EXPECT_EQ(def->type(), AlgorithmType::PriorityModifier) << def->name();
            registered.push_back(def->name());
        }
    }
    EXPECT_EQ(registered, theseModifiers());
}

// On the filleted rectangle the dimensions to the tangency points P3 (vertically) and P4 (horizontally) go
// red, so the preferred alternative of their requirements measures to the arc's centre instead.
TEST(PointAndZoneModifiersPipelineTest, TheFilletIsDimensionedToItsExtentsNotToItsTangencyPoints)
{
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(
        GeneratorTestSupport::requirementLines(harness),
        (Lines{
            {"LinearDimension [P1 P2] p4000 Green fp{2,10,15,20,32,45}",
             "LinearDimension [P5 P3] p3920 Green fp{2,10,15,20,21,32,45}"},
            {"LinearDimension [P1 P5] p4000 Green fp{4,10,15,20,32,45}",
             "LinearDimension [P2 P4] p3920 Green fp{4,10,15,20,21,32,45}"},
            {"LinearDimension [P1 C1] p2420 Green fp{1,2,10,21,32,45}",
             "LinearDimension [P5 P4] p2500 Green|Red fp{1,2,8,10,32,45}"},
            {"LinearDimension [P1 C1] p2420 Green fp{3,4,10,21,32,45}",
             "LinearDimension [P2 P3] p2500 Green|Red fp{3,4,8,10,32,45}"},
            {"CircularDimension [A1] p2000 Green fp{5}"},
            {"LinearDimension [C1 P3] p100 Green|Red fp{1,10}", "LinearDimension [P4 P3] p20 Green|Red fp{1,8,10,21}",
             "LinearDimension [C1 P2] p20 Green|Red fp{1,10,21}"},
            {"LinearDimension [C1 P4] p100 Green|Red fp{3,10}", "LinearDimension [P3 P4] p20 Green|Red fp{3,8,10,21}",
             "LinearDimension [C1 P5] p20 Green|Red fp{3,10,21}"},
        }));
    // No preferred linear dimension of a green requirement ends on a tangency point the wrong way.
    for (std::size_t i = 0; i < harness.requirements().size(); ++i) {
        const auto best = preferred(harness, i);
        if (best->mostSignificantZone() == DimensionZone::Green) {
            EXPECT_FALSE(best->hasFootPrintOf(TangencyPointPriorityAlgoDef::footPrint())) << harness.describe(best);
        }
    }

    // The recipe's own settings of the tangency modifier win over the registered default.
    RecipeHarness yellow(DrawingFixtures::filletedRectangle());
    GeneratorTestSupport::leaveOnly(yellow, theseRows());
    yellow.settings().algoSettings.setAlgoSetting(std::make_shared<TangencyPointPriorityAlgoSettings>(1, true));
    ASSERT_TRUE(yellow.runPipeline());
    EXPECT_EQ(yellow.describe(yellow.requirements().at(2)->fungibleConstraints().at(1)),
              "LinearDimension [P5 P4] p2500 Green|Yellow fp{1,2,8,10,32,45}");
}

// On the straight slot the ends of its straight sides are tangency points whose tangent runs along the
// horizontal dimension between them: the centre-to-centre alternative is preferred. A dimension the user
// deleted goes red when it is proposed again.
TEST(PointAndZoneModifiersPipelineTest, TheSlotIsDimensionedCentreToCentreAndDeletionsStayDeleted)
{
    RecipeHarness harness(DrawingFixtures::straightSlot());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    harness.recipe().recordUserDeletedConstraint(linear(harness.document(), "P2", "P3", D::Vertical));
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(
        GeneratorTestSupport::requirementLines(harness),
        (Lines{
            {"LinearDimension [P1 P2] p4000 Green|Red fp{1,2,8,10,15,19,20,32,45,47}",
             "LinearDimension [C1 C2] p4000 Green fp{1,2,10,15,19,20,32,45,47}",
             "LinearDimension [P4 P3] p4000 Green|Red fp{1,2,8,10,15,19,20,32,45,47}"},
            {"LinearDimension [P1 P4] p4000 Green fp{4,10,19,20,32,45,47}",
             "LinearDimension [P2 P3] p4000 Green|Red fp{4,10,19,20,32,45,47,97}"},
            {"LinearDimension [P1 C1] p2500 Green fp{3,4,10,45}", "LinearDimension [P2 C2] p2500 Green fp{3,4,10,45}"},
            {"CircularDimension [A1] p2000 Green fp{5}"},
            {"CircularDimension [A2] p2000 Green fp{5}"},
            {"LinearDimension [C1 P4] p100 Green|Red fp{3,10}", "LinearDimension [C2 P3] p100 Green|Red fp{3,10}"},
        }));
    EXPECT_EQ(harness.describe(preferred(harness, 0)),
              "LinearDimension [C1 C2] p4000 Green fp{1,2,10,15,19,20,32,45,47}");
}

// On the chamfered rectangle every dimension to a chamfer end on the wrong leg goes red.
TEST(PointAndZoneModifiersPipelineTest, TheChamferIsDimensionedToItsRightLegs)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (Lines{
                  {"LinearDimension [P1 P2] p4000 Green fp{2,10,15,20,32,45}",
                   "LinearDimension [P5 P3] p3920 Green fp{2,10,15,20,21,32,45}"},
                  {"LinearDimension [P1 P5] p4000 Green fp{4,10,15,20,32,45}",
                   "LinearDimension [P2 P4] p3920 Green fp{4,10,15,20,21,32,45}"},
                  {"LinearDimension [P1 P4] p2420 Green|Red fp{1,2,10,15,21,28,32,45}",
                   "LinearDimension [P5 P4] p2500 Green|Red fp{1,2,10,15,28,32,45}"},
                  {"LinearDimension [P1 P3] p2420 Green|Red fp{3,4,10,15,21,28,32,45}",
                   "LinearDimension [P2 P3] p2500 Green|Red fp{3,4,10,15,28,32,45}"},
                  {"LinearDimension [P3 P4] p20 Green|Red fp{3,10,21,28}",
                   "LinearDimension [P3 P5] p20 Green|Red fp{3,10,21,28}"},
                  {"LinearDimension [P4 P3] p20 Green|Red fp{1,10,21,28}",
                   "LinearDimension [P4 P2] p20 Green|Red fp{1,10,21,28}"},
              }));
}

// On a comb whose teeth repeat along X, the horizontal dimensions reaching a repeated tooth go yellow and
// lose 50; those of the first tooth stay green.
TEST(PointAndZoneModifiersPipelineTest, TheCombIsDimensionedOnItsFirstTooth)
{
    RecipeHarness harness = RecipeHarness::fromJson(ModifierTestSupport::polygonJson(
        {{"0", "0"},   {"50", "0"},  {"50", "10"}, {"45", "10"}, {"45", "15"}, {"40", "15"}, {"40", "10"}, {"35", "10"},
         {"35", "15"}, {"30", "15"}, {"30", "10"}, {"25", "10"}, {"25", "15"}, {"20", "15"}, {"20", "10"}, {"15", "10"},
         {"15", "15"}, {"10", "15"}, {"10", "10"}, {"5", "10"},  {"5", "15"},  {"0", "15"}}));
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    ASSERT_TRUE(harness.runPipeline());
    const Lines lines = GeneratorTestSupport::requirementLines(harness);
    const auto holds = [&lines](const std::vector<std::string>& requirement) {
        return std::find(lines.begin(), lines.end(), requirement) != lines.end();
    };
    EXPECT_TRUE(holds(
        {"LinearDimension [P20 P19] p1200 Green fp{1,10,15}", "LinearDimension [P21 P18] p1200 Green fp{1,10,15}"}));
    EXPECT_TRUE(holds({"LinearDimension [P1 P19] p2420 Green fp{2,10,21,32,45}",
                       "LinearDimension [P22 P18] p2500 Green fp{2,10,32,45}"}));
    EXPECT_TRUE(holds({"LinearDimension [P1 P4] p2370 Green|Yellow fp{2,10,21,26,32,45}",
                       "LinearDimension [P22 P5] p2450 Green|Yellow fp{2,10,26,32,45}"}));
    EXPECT_TRUE(holds({"LinearDimension [P19 P16] p1150 Green|Yellow fp{1,10,15,26}",
                       "LinearDimension [P18 P17] p1150 Green|Yellow fp{1,10,15,26}"}));
    // The yellow requirements sort after every green one.
    bool yellowSeen = false;
    for (std::size_t i = 0; i < harness.requirements().size(); ++i) {
        const bool yellow = preferred(harness, i)->mostSignificantZone() == DimensionZone::Yellow;
        EXPECT_FALSE(yellowSeen && !yellow) << i;
        yellowSeen = yellowSeen || yellow;
    }
    EXPECT_TRUE(yellowSeen);
}

}  // namespace
}  // namespace Vemo
