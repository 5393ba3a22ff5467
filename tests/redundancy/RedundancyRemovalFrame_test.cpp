// Tests of what every remover shares: the footprint static of a remover a host registers (a bit of 64 or
// above lands in word 1), the actions on proposals (a Dominant proposal stays exactly Dominant and still
// gets the footprint; merges are refused as the recipe refuses them), and the shape of a run.
#include "vemo/redundancy/RedundancyRemovalFrame.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

// Removers of both families with numbers of their own, as a host-registered remover is written.
template <std::uint32_t Number>
class ModifierFamilyRemover : public IAutoDimensionPriorityModifierAlgorithm,
                              public RemoverFootPrint<ModifierFamilyRemover<Number>, Number> {
public:
    // The context is taken by value and moved on to the family's base class, where execute() reads
    // it back as mContext. The views it holds therefore decide what execute() returns.
    explicit ModifierFamilyRemover(Context context) : IAutoDimensionPriorityModifierAlgorithm(std::move(context)) {}
    bool execute() override
    {
        // The pass itself does nothing, so the result tells only whether the context had a view to
        // walk, not whether a proposal changed.
        return runPassPerView(mContext, [](auto&) {});
    }
};

// Has the same body as ModifierFamilyRemover and differs only in its family base class. Comparing
// the two shows which results follow from the family (the stage) and which from Number (the
// footprint bit).
template <std::uint32_t Number>
class RemovalFamilyRemover : public IRedundantDimensionRemovalAlgorithm,
                             public RemoverFootPrint<RemovalFamilyRemover<Number>, Number> {
public:
    explicit RemovalFamilyRemover(Context context) : IRedundantDimensionRemovalAlgorithm(std::move(context)) {}
    bool execute() override
    {
        return runPassPerView(mContext, [](auto&) {});
    }
};

// The settings are instantiated on this small type and not on a remover, so one settings type
// serves the removers of both families.
struct RemoverName {
    static std::string description() { return "TestRemover"; }
};

// The numbers sit on both sides of the word boundary. 63 is the last bit of word 0, while higher
// numbers land in word 1 at Number - 64: 74 gives bit 10 (0x400), 76 gives bit 12 (0x1000) and 126
// gives bit 62. Both words are compared, so a stray bit in the other word fails too.
TEST(RedundancyRemovalFrame, AFootprintHoldsTheSingleBitOfTheRemoversNumber)
{
    struct Case {
        // A reference is enough here because footPrint() hands out a static that outlives the
        // table.
        const BitSet<2>& footPrint;
        std::uint32_t number;
        std::uint64_t word0;
        std::uint64_t word1;
    };
    const Case cases[] = {
        {ModifierFamilyRemover<63>::footPrint(), ModifierFamilyRemover<63>::kAlgoNum, std::uint64_t{1} << 63, 0},
        {ModifierFamilyRemover<74>::footPrint(), ModifierFamilyRemover<74>::kAlgoNum, 0, 0x400},
        {RemovalFamilyRemover<76>::footPrint(), RemovalFamilyRemover<76>::kAlgoNum, 0, 0x1000},
        {RemovalFamilyRemover<126>::footPrint(), RemovalFamilyRemover<126>::kAlgoNum, 0, std::uint64_t{1} << 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(c.footPrint.word(0), c.word0);
        EXPECT_EQ(c.footPrint.word(1), c.word1);
    }
    // One static per class, made once.
    EXPECT_EQ(&ModifierFamilyRemover<74>::footPrint(), &ModifierFamilyRemover<74>::footPrint());
    // Two classes that share number 76 have separate statics with equal values. A footprint
    // therefore identifies a number and not a class, and removers that must be told apart on a
    // proposal need different numbers.
    EXPECT_NE(&ModifierFamilyRemover<76>::footPrint(), &RemovalFamilyRemover<76>::footPrint());
    EXPECT_EQ(ModifierFamilyRemover<76>::footPrint(), RemovalFamilyRemover<76>::footPrint());
}

TEST(RedundancyRemovalFrame, AHostDefinitionTakesTheRemoversNumberAndItsFamilysStage)
{
    // No stage is passed to either definition here, so type() has to follow from the family the
    // remover derives from.
    HostAlgorithmDef<ModifierFamilyRemover<74>, AlgoSettings<RemoverName>> modifierFamily;
    EXPECT_EQ(modifierFamily.getAlgoNum(), 74U);
    EXPECT_EQ(modifierFamily.getFootPrint(), ModifierFamilyRemover<74>::footPrint());
    EXPECT_EQ(modifierFamily.type(), AlgorithmType::PriorityModifier);
    HostAlgorithmDef<RemovalFamilyRemover<126>, AlgoSettings<RemoverName>> removalFamily;
    EXPECT_EQ(removalFamily.getAlgoNum(), 126U);
    EXPECT_EQ(removalFamily.type(), AlgorithmType::RedundantDimensionRemoval);
}

// Each action runs once on a Green proposal and once on a Dominant one, both starting at priority
// 100. The zone change depends on the starting zone; the priority change and the footprint do not.
TEST(RedundancyRemovalFrame, ActionsChangeWhatTheySayAndStampTheFootprint)
{
    const BitSet<2>& footPrint = RemovalFamilyRemover<126>::footPrint();
    struct Case {
        const char* name;
        // A plain function pointer lets the zone moves and the stamp be listed directly. Lowering
        // and raising take an extra amount, so captureless lambdas bind it and convert to the same
        // pointer type.
        void (*act)(FungibleConstraint&, const BitSet<2>&);
        // The zone is a bit mask: 1 Dominant, 2 Green, 4 Yellow, 8 Red. A move adds its bit and
        // keeps Green, so a Green proposal sent to red reads 2 | 8 = 10.
        std::uint8_t fromGreen;
        std::int64_t priority;
    };
    const Case cases[] = {
        {"red", &moveToRedZone, 2 | 8, 100},
        {"yellow", &moveToYellowZone, 2 | 4, 100},
        {"lower by 30", [](FungibleConstraint& p, const BitSet<2>& f) { lowerPriority(p, 30, f); }, 2, 70},
        {"raise by 300", [](FungibleConstraint& p, const BitSet<2>& f) { raisePriority(p, 300, f); }, 2, 400},
        {"stamp", &stampFootPrint, 2, 100},
    };
    const SketchDocument rectangle = DrawingFixtures::rectangle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dominant : {false, true}) {
            // A new proposal for each pass, so no zone, priority or footprint carries over from
            // the previous action.
            LinearDimension proposal(rectangle.point("P1"), rectangle.point("P2"), LinearDimension::Horizontal);
            proposal.setPriority(100);
            if (dominant) {
                proposal.setZone(DimensionZone::Dominant);
            }
            c.act(proposal, footPrint);
            // A Dominant proposal stays exactly Dominant.
            EXPECT_EQ(proposal.zone(), dominant ? 1 : c.fromGreen);
            // The expected priority is the same for Dominant proposals: lowering by 30 still takes
            // 100 to 70, although the zone is protected.
            EXPECT_EQ(proposal.priority(), c.priority);
            EXPECT_EQ(proposal.footPrintValue().word(0), 0U);
            // Bit 62 of word 1 is number 126, and word 0 has to stay empty.
            EXPECT_EQ(proposal.footPrintValue().word(1), std::uint64_t{1} << 62);
        }
    }
    // Lowering stops at the smallest value. Starting 5 above the minimum, a plain subtraction of
    // 50 would overflow a signed integer, which is undefined behaviour.
    LinearDimension low(rectangle.point("P1"), rectangle.point("P2"), LinearDimension::Horizontal);
    low.setPriority(std::numeric_limits<std::int64_t>::min() + 5);
    lowerPriority(low, 50, footPrint);
    EXPECT_EQ(low.priority(), std::numeric_limits<std::int64_t>::min());
}

TEST(RedundancyRemovalFrame, MergeJoinsTheRequirementsOrChangesNothing)
{
    const BitSet<2>& footPrint = ModifierFamilyRemover<99>::footPrint();
    // Seeding without naming a requirement gives the dimension one of its own, so two calls leave
    // two requirements that can be merged.
    const auto make = [](RecipeHarness& harness, const char* from, const char* to) {
        auto dimension = std::make_shared<LinearDimension>(harness.document().point(from), harness.document().point(to),
                                                           LinearDimension::Horizontal);
        harness.seed(dimension);
        return dimension;
    };
    {
        RecipeHarness harness(DrawingFixtures::rectangle());
        const auto kept = make(harness, "P1", "P2");
        const auto merged = make(harness, "P4", "P3");
        const auto keptRequirement = harness.requirementOf(kept);
        // The order of the arguments matters: the requirement of the first proposal survives and
        // the second proposal moves into it. Both proposals get the footprint.
        EXPECT_TRUE(mergeRequirementsOf(harness.recipe(), *kept, *merged, footPrint));
        ASSERT_EQ(harness.requirements().size(), 1U);
        EXPECT_EQ(harness.requirementOf(merged), keptRequirement);
        EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{"LinearDimension [P1 P2] p1 Green fp{99}",
                                                                    "LinearDimension [P4 P3] p1 Green fp{99}"}));
        // Now both are of one requirement: refused.
        EXPECT_FALSE(mergeRequirementsOf(harness.recipe(), *kept, *merged, ModifierFamilyRemover<98>::footPrint()));
        EXPECT_FALSE(kept->hasFootPrintOf(ModifierFamilyRemover<98>::footPrint()));
    }
    {
        RecipeHarness harness(DrawingFixtures::rectangle());
        const auto kept = make(harness, "P1", "P2");
        const auto merged = make(harness, "P4", "P3");
        kept->setZone(DimensionZone::Dominant);
        merged->setZone(DimensionZone::Dominant);
        // Two Dominant proposals may not end up in one requirement. The refusal has to come before
        // any stamping, so neither proposal carries the bit afterwards.
        EXPECT_FALSE(mergeRequirementsOf(harness.recipe(), *kept, *merged, footPrint));
        EXPECT_EQ(harness.requirements().size(), 2U);
        EXPECT_FALSE(kept->hasFootPrintOf(footPrint));
        EXPECT_FALSE(merged->hasFootPrintOf(footPrint));
        // A proposal of no requirement.
        LinearDimension loose(harness.document().point("P1"), harness.document().point("P4"),
                              LinearDimension::Vertical);
        // The loose dimension was never seeded. It is tried in both positions because either
        // argument may lack a requirement.
        EXPECT_FALSE(mergeRequirementsOf(harness.recipe(), *kept, loose, footPrint));
        EXPECT_FALSE(mergeRequirementsOf(harness.recipe(), loose, *kept, footPrint));
        EXPECT_EQ(harness.requirements().size(), 2U);
    }
}

TEST(RedundancyRemovalFrame, ARunPassesOverEveryViewAndEveryAlternativeInOrder)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    std::vector<AutoDimensionViewDataDimPriorityModifierContext> elements;
    for (auto& data : harness.chainInfo().viewData) {
        elements.push_back({&data, &harness.recipe()});
    }
    // The elements are moved into the context, so the vector must not be used after this point.
    IAutoDimensionPriorityModifierAlgorithm::Context context(std::move(elements), &harness.chainInfo(),
                                                             &harness.recipe());
    std::vector<std::uint64_t> visited;
    EXPECT_TRUE(runPassPerView(context, [&](auto& element) { visited.push_back(element.viewData->view()->id()); }));
    EXPECT_EQ(visited, (std::vector<std::uint64_t>{1, 2, 3}));

    // With no elements the pass is never called and the run returns false, which is how a remover
    // reports that it had no view to work on.
    IAutoDimensionPriorityModifierAlgorithm::Context empty({}, &harness.chainInfo(), &harness.recipe());
    bool called = false;
    EXPECT_FALSE(runPassPerView(empty, [&](auto&) { called = true; }));
    EXPECT_FALSE(called);

    // Alternatives in recipe order; merging while walking is safe.
    const auto first =
        std::make_shared<LinearDimension>(block.point("F1"), block.point("F2"), LinearDimension::Horizontal);
    const auto second =
        std::make_shared<LinearDimension>(block.point("F4"), block.point("F3"), LinearDimension::Horizontal);
    const auto third =
        std::make_shared<LinearDimension>(block.point("F1"), block.point("F4"), LinearDimension::Vertical);
    harness.seed(first);
    harness.seed(second);
    // Seeds third into the requirement of first, so the recipe starts as {first, third} and
    // {second}. Recipe order goes by requirement, which puts third ahead of second although it was
    // seeded later.
    harness.seed(third, harness.requirementOf(first));
    std::vector<const FungibleConstraint*> order;
    forEachAlternative(harness.recipe(), [&](const std::shared_ptr<FungibleConstraint>& proposal,
                                             const std::shared_ptr<NonFungibleConstraint>&) {
        order.push_back(proposal.get());
        // The merge happens during the visit to first, when second is still ahead in the walk.
        // Moving it into the requirement being walked must neither skip it nor visit it twice,
        // hence first, third, second.
        if (proposal == first) {
            mergeRequirementsOf(harness.recipe(), *first, *second, ModifierFamilyRemover<99>::footPrint());
        }
    });
    EXPECT_EQ(order, (std::vector<const FungibleConstraint*>{first.get(), third.get(), second.get()}));
    EXPECT_EQ(harness.requirements().size(), 1U);
}

TEST(RedundancyRemovalFrame, ARemoverLowersByItsSettingsPriorityValue)
{
    ModifierFamilyRemover<74> remover{IAutoDimensionPriorityModifierAlgorithm::Context()};
    // Without settings the value is 0, so a remover that was never configured would lower
    // priorities by nothing.
    EXPECT_EQ(removerPriorityValue(remover), 0);
    remover.algoSettings(std::make_shared<AlgoSettings<RemoverName>>(80, 1e-6, 1e-4));
    EXPECT_EQ(removerPriorityValue(remover), 80);
    // Settings do not change the outcome of a run: the default context has no views, so execute()
    // still returns false.
    EXPECT_FALSE(remover.execute());
}

}  // namespace
}  // namespace Vemo
