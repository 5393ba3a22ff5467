// Tests of the strategy modifier: which linear dimensions go to the red zone under each strategy, told by
// the generator bits of their footprints alone, and what it stamps and leaves alone.
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace {

BitSet<2> bits(const std::vector<std::size_t>& numbers)
{
    BitSet<2> footPrint;
    for (const auto n : numbers) {
        footPrint.set(n);
    }
    return footPrint;
}

// One seeded dimension: its ends on the L-shape, its footprint, and whether each strategy sends it to the
// red zone.
struct Seed {
    const char* start;
    const char* end;
    LinearDimension::Direction direction;
    std::vector<std::size_t> footPrint;
    bool redUnder0;  // also 3 and every other value
    bool redUnder1;
    bool redUnder2;
};

const std::vector<Seed>& seeds()
{
    using D = LinearDimension::Direction;
    static const std::vector<Seed> all = {
        // Chain-made: one chain generator, the tangency point generator, or one with the tangency generator.
        {"P1", "P2", D::Horizontal, {1}, true, false, true},
        {"P1", "P4", D::Vertical, {3}, true, false, true},
        {"P1", "P3", D::Horizontal, {6}, true, false, true},
        {"P1", "P4", D::Horizontal, {1, 6}, true, false, true},
        {"P1", "P5", D::Vertical, {3, 6}, true, false, true},
        // Baseline-made: one baseline generator alone.
        {"P1", "P5", D::Horizontal, {2}, true, true, false},
        {"P1", "P6", D::Vertical, {4}, true, true, false},
        // Neither: a baseline generator with the tangency generator, a chain and a baseline generator, the
        // two chain generators, no generator.
        {"P6", "P2", D::Horizontal, {2, 6}, false, false, false},
        {"P6", "P3", D::Horizontal, {1, 2}, false, false, false},
        {"P6", "P4", D::Horizontal, {1, 3}, false, false, false},
        {"P6", "P5", D::Horizontal, {}, false, false, false},
        // Bits of modifiers, and of numbers no generator is registered under, take no part.
        {"P4", "P2", D::Horizontal, {1, 10}, true, false, true},
        {"P4", "P3", D::Horizontal, {4, 8, 110}, true, true, false},
    };
    return all;
}

std::string bitsText(const std::vector<std::size_t>& numbers, bool stamped)
{
    std::vector<std::size_t> all = numbers;
    if (stamped) {
        all.push_back(10);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::string text = "fp{";
    for (std::size_t i = 0; i < all.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(all[i]);
    }
    return text + "}";
}

class StrategyModifierTest : public testing::Test {
protected:
    RecipeHarness harness{DrawingFixtures::lShape()};
    DimensionPriorityModifierByStrategyAlgoDef modifier;

    void seedAll()
    {
        harness.recipe().clearConstraints();
        for (const auto& seed : seeds()) {
            auto dimension = std::make_shared<LinearDimension>(
                std::shared_ptr<IViewPoint>(harness.document().point(seed.start)),
                std::shared_ptr<IViewPoint>(harness.document().point(seed.end)), seed.direction);
            ASSERT_NE(harness.seed(dimension, bits(seed.footPrint), 100), nullptr);
        }
    }
};

TEST_F(StrategyModifierTest, SendsTheDimensionsOfTheKindTheStrategyDropsToTheRedZone)
{
    for (const std::uint16_t strategy : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(strategy);
        seedAll();
        harness.settings().strategy = strategy;
        const auto result = harness.run(modifier);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);

        std::vector<std::string> expected;
        for (const auto& seed : seeds()) {
            const bool red = strategy == 1 ? seed.redUnder1 : strategy == 2 ? seed.redUnder2 : seed.redUnder0;
            expected.push_back(std::string("LinearDimension [") + seed.start + " " + seed.end + "] p100 " +
                               (red ? "Green|Red " : "Green ") + bitsText(seed.footPrint, true));
        }
        EXPECT_EQ(harness.descriptions(), expected);
    }
}

TEST_F(StrategyModifierTest, TheDefaultStrategyKeepsTheBaselineDimensions)
{
    EXPECT_EQ(harness.settings().strategy, 2);
    seedAll();
    harness.run(modifier);
    EXPECT_EQ(harness.describe(harness.proposals()[0]), "LinearDimension [P1 P2] p100 Green|Red fp{1,10}");
    EXPECT_EQ(harness.describe(harness.proposals()[5]), "LinearDimension [P1 P5] p100 Green fp{2,10}");
}

TEST_F(StrategyModifierTest, DominantStaysDominantAndOtherKindsAreNotTouched)
{
    harness.recipe().clearConstraints();
    auto dominant = std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(harness.document().point("P1")),
                                                      std::shared_ptr<IViewPoint>(harness.document().point("P2")),
                                                      LinearDimension::Horizontal);
    dominant->setZone(DimensionZone::Dominant);
    harness.seed(dominant, bits({1}), 100);
    // A circular dimension carrying a chain generator's bit.
    const SketchDocument slot = DrawingFixtures::straightSlot();
    auto circular = std::make_shared<CircularDimension>(slot.curveAs<ViewCircArc>("A1"));
    harness.seed(circular, bits({1}), 100);
    // A linear dimension of another view: the view is not looked at.
    auto elsewhere =
        std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(slot.point("P1")),
                                          std::shared_ptr<IViewPoint>(slot.point("P2")), LinearDimension::Horizontal);
    harness.seed(elsewhere, bits({3}), 100);

    harness.run(modifier);
    EXPECT_EQ(harness.describe(dominant), "LinearDimension [P1 P2] p100 Dominant fp{1,10}");
    EXPECT_EQ(circular->zone(), zoneBits(DimensionZone::Green));
    EXPECT_EQ(circular->footPrintValue(), bits({1}));
    EXPECT_EQ(elsewhere->zone(), zoneBits(DimensionZone::Green) | zoneBits(DimensionZone::Red));
    EXPECT_EQ(elsewhere->footPrintValue(), bits({3, 10}));
    // Priorities stay, nothing is removed.
    EXPECT_EQ(harness.proposals().size(), 3U);
    EXPECT_EQ(elsewhere->priority(), 100);
}

TEST_F(StrategyModifierTest, BuiltFromItsPublicConstructor)
{
    seedAll();
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    DimensionPriorityModifierByStrategyAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(harness.proposals()[0]), "LinearDimension [P1 P2] p100 Green|Red fp{1,10}");
    // A context without a recipe does nothing.
    DimensionPriorityModifierByStrategyAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
