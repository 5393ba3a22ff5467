// Tests of the chamfer dimension mover: whatever carries the chamfer generator's bit goes to the yellow
// zone, whatever its type and zone.
#include "vemo/modifiers/MoveChamferDimsToYellowZoneAlgo.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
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

// Seeds five proposals that differ in type, zone and footprint, runs the registered definition
// once over all of them, then compares their printed form. A second part drives the algorithm
// class directly, without the definition. The footprint bit decides who moves, so P3-P4 is reused
// for three directions and only the zones vary.
TEST(MoveChamferDimsToYellowZoneAlgoTest, EveryProposalOfTheChamferGeneratorGoesYellow)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    const SketchDocument& doc = harness.document();
    // This footprint holds bit 27, which is why 27 appears in every expected line below except the
    // last.
    const BitSet<2>& chamfer = ChamferDimGenAlgoDef::footPrint();
    const auto green = linear(doc, "P3", "P4", D::Horizontal);
    harness.seed(green, chamfer, 1100);
    const auto red = linear(doc, "P3", "P4", D::Vertical);
    red->setZone(DimensionZone::Red);
    harness.seed(red, chamfer, 1100);
    const auto dominant = linear(doc, "P3", "P4", D::Aligned);
    dominant->setZone(DimensionZone::Dominant);
    // The extra bit 3 shows that a proposal shared with another generator still counts as a
    // chamfer proposal.
    harness.seed(dominant, chamfer | bits({3}), 1100);
    const auto offset =
        std::make_shared<OffsetDimension>(doc.curveAs<IViewLine>("L2"), std::shared_ptr<IViewPoint>(doc.point("P4")));
    harness.seed(offset, chamfer, 1100);
    const auto other = linear(doc, "P1", "P2", D::Horizontal);
    // Bit 28 sits right beside bit 27, so this proposal would move if the mover tested the wrong
    // bit.
    harness.seed(other, bits({1, 28}), 100);

    MoveChamferDimsToYellowZoneAlgoDef modifier;
    const auto result =
        harness.run(modifier, GeneratorTestSupport::registeredDefault("MoveChamferDimsToYellowZoneAlgo"));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(harness.describe(green), "LinearDimension [P3 P4] p1100 Green|Yellow fp{27,116}");
    // Yellow is added to the zones already held, so Red survives next to it.
    EXPECT_EQ(harness.describe(red), "LinearDimension [P3 P4] p1100 Green|Yellow|Red fp{27,116}");
    // A Dominant proposal gains footprint bit 116 but not the Yellow zone.
    EXPECT_EQ(harness.describe(dominant), "LinearDimension [P3 P4] p1100 Dominant fp{3,27,116}");
    EXPECT_EQ(harness.describe(offset), "OffsetDimension [L2 P4] p1100 Green|Yellow fp{27,116}");
    EXPECT_EQ(harness.describe(other), "LinearDimension [P1 P2] p100 Green fp{1,28}");

    // Built from its public constructor; a context without a recipe does nothing.
    const auto later = linear(doc, "P2", "P3", D::Vertical);
    // Seeded after the first run, so only the directly built algorithm can have moved it.
    harness.seed(later, chamfer, 1100);
    // The context takes pointers into the harness, so the harness has to outlive the algorithm.
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    MoveChamferDimsToYellowZoneAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(later), "LinearDimension [P2 P3] p1100 Green|Yellow fp{27,116}");
    MoveChamferDimsToYellowZoneAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
