// A host registers removers of both families as it registers any algorithm of its own: each runs at the
// stage its definition names, the priority-modifier family with the modifiers and the removal family after
// the built-in redundant dimension removal, on the recipe the built-in table made.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmsInitializer.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

// Stamps every proposal of the recipe once per view.
class StampingRemover : public IAutoDimensionPriorityModifierAlgorithm, public RemoverFootPrint<StampingRemover, 74> {
public:
    explicit StampingRemover(Context context) : IAutoDimensionPriorityModifierAlgorithm(std::move(context)) {}
    bool execute() override
    {
        return runPassPerView(mContext, [this](auto&) {
            forEachAlternative(*mContext.recipe,
                               [](const auto& proposal, const auto&) { stampFootPrint(*proposal, footPrint()); });
        });
    }
};

// Sends to the red zone what the built-in removal demoted.
class RedAfterRemovalRemover : public IRedundantDimensionRemovalAlgorithm,
                               public RemoverFootPrint<RedAfterRemovalRemover, 126> {
public:
    explicit RedAfterRemovalRemover(Context context) : IRedundantDimensionRemovalAlgorithm(std::move(context)) {}
    bool execute() override
    {
        return runPassPerView(mContext, [this](auto&) {
            forEachAlternative(*mContext.recipe, [](const auto& proposal, const auto&) {
                if (proposal->hasFootPrintOf(RedundantDimensionRemovalAlgorithmDef::footPrint())) {
                    moveToRedZone(*proposal, footPrint());
                }
            });
        });
    }
};

struct StampingRemoverDef {
    static std::string description() { return "StampingRemover"; }
};
struct RedAfterRemovalRemoverDef {
    static std::string description() { return "RedAfterRemovalRemover"; }
};

TEST(HostRegisteredRemovers, RunAtTheStagesOfTheirDefinitions)
{
    AlgorithmsInitializer::init();
    auto& manager = AutoDimensionAlgoManager::getManager();
    using StampingDef = HostAlgorithmDef<StampingRemover, AlgoSettings<StampingRemoverDef>>;
    using RedDef = HostAlgorithmDef<RedAfterRemovalRemover, AlgoSettings<RedAfterRemovalRemoverDef>>;
    manager.registerAlgoDef(std::make_unique<StampingDef>(AlgorithmType::PriorityModifier));
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<StampingRemoverDef>>(TurnOn{}));
    manager.registerAlgoDef(std::make_unique<RedDef>(AlgorithmType::RedundantDimensionRemoval));
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<RedAfterRemovalRemoverDef>>(TurnOn{}));

    RecipeHarness harness(DrawingFixtures::lShape());
    ASSERT_TRUE(harness.runPipeline());
    std::size_t red = 0;
    std::size_t demoted = 0;
    for (const auto& proposal : harness.proposals()) {
        EXPECT_TRUE(proposal->hasFootPrintOf(StampingRemover::footPrint()));
        const bool byRemoval = proposal->hasFootPrintOf(RedundantDimensionRemovalAlgorithmDef::footPrint());
        demoted += byRemoval ? 1 : 0;
        red += proposal->isInZone(DimensionZone::Red) ? 1 : 0;
        EXPECT_EQ(proposal->hasFootPrintOf(RedAfterRemovalRemover::footPrint()), byRemoval);
    }
    // The L-shape's six chain links are demoted by the built-in removal, and only they go red.
    EXPECT_EQ(demoted, 6U);
    EXPECT_EQ(red, 6U);
}

}  // namespace
}  // namespace Vemo
