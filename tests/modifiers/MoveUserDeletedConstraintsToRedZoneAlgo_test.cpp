// Tests of the user-deleted constraint mover: what the generators proposed again of what the user deleted
// goes to the red zone and loses the Dominant zone.
#include "vemo/modifiers/MoveUserDeletedConstraintsToRedZoneAlgo.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using D = LinearDimension::Direction;

// Builds a new definition for each call but works on the caller's harness, so zones and deletions
// persist between runs. The test below relies on this when it runs the modifier twice on one
// recipe.
RecipeHarness::RunResult runModifier(RecipeHarness& harness)
{
    MoveUserDeletedConstraintsToRedZoneAlgoDef modifier;
    return harness.run(modifier, GeneratorTestSupport::registeredDefault("MoveUserDeletedConstraintsToRedZoneAlgo"));
}

// Runs the modifier three times on one recipe: before any deletion is recorded, after four are
// recorded, and once more through the class itself. The four seeds start as Green, Dominant,
// Green|Yellow and a Green one that is never deleted.
TEST(MoveUserDeletedConstraintsToRedZoneAlgoTest, ReproposedDeletionsGoRed)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    const SketchDocument& doc = harness.document();
    const auto green = linear(doc, "P1", "P2", D::Horizontal);
    harness.seed(green, bits({1}), 100);
    const auto dominant = linear(doc, "P1", "P4", D::Vertical);
    dominant->setZone(DimensionZone::Dominant);
    harness.seed(dominant, bits({3}), 100);
    const auto yellow = linear(doc, "P4", "P3", D::Horizontal);
    yellow->setZone(DimensionZone::Yellow);
    harness.seed(yellow, bits({1}), 100);
    const auto kept = linear(doc, "P2", "P3", D::Vertical);
    harness.seed(kept, bits({3}), 100);

    // Nothing deleted: nothing changes.
    runModifier(harness);
    // This baseline matters because the later comparison uses the same four lines, so every
    // difference there comes from the recorded deletions.
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (RequirementLines{{"LinearDimension [P1 P2] p100 Green fp{1}"},
                                {"LinearDimension [P1 P4] p100 Dominant fp{3}"},
                                {"LinearDimension [P4 P3] p100 Green|Yellow fp{1}"},
                                {"LinearDimension [P2 P3] p100 Green fp{3}"}}));

    // The user deleted equivalents of three of them (drawn the other way round) and a dimension the recipe
    // does not hold.
    harness.recipe().recordUserDeletedConstraint(linear(doc, "P2", "P1", D::Horizontal));
    // A separate object with its ends swapped, so a match must rest on what the dimension measures
    // and not on the pointer or the point order.
    harness.recipe().recordUserDeletedConstraint(linear(doc, "P4", "P1", D::Vertical));
    harness.recipe().recordUserDeletedConstraint(linear(doc, "P3", "P4", D::Horizontal));
    // Matches no proposal, and the comparison below still lists four requirements, so a deletion
    // alone adds nothing to the recipe.
    harness.recipe().recordUserDeletedConstraint(linear(doc, "P1", "P3", D::Aligned));
    const auto result = runModifier(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    // Red joins Green and Yellow but replaces Dominant, and each match gains bit 97. Priorities
    // stay at 100.
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (RequirementLines{{"LinearDimension [P1 P2] p100 Green|Red fp{1,97}"},
                                {"LinearDimension [P1 P4] p100 Red fp{3,97}"},
                                {"LinearDimension [P4 P3] p100 Green|Yellow|Red fp{1,97}"},
                                {"LinearDimension [P2 P3] p100 Green fp{3}"}}));
    // With both Green and Red set, Red is the one that counts.
    EXPECT_EQ(green->mostSignificantZone(), DimensionZone::Red);

    // Built from its public constructor; a context without a recipe does nothing.
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    MoveUserDeletedConstraintsToRedZoneAlgo algorithm(std::move(context));
    // The deletions were already applied by the previous run, so this checks that a repeat leaves
    // the zone and footprint as they were.
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(dominant), "LinearDimension [P1 P4] p100 Red fp{3,97}");
    MoveUserDeletedConstraintsToRedZoneAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
