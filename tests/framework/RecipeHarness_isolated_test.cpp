// Tests of the per-recipe harness the generator, modifier and remover tests share: one definition run on
// the recipe with given or enabled settings, the recipe's name and flags and its settings reaching the algorithm,
// seeded proposals, a list run, the whole registered pipeline, sketches read from JSON and the accessors. A program of
// its own: the pipeline tests register test-only definitions, which stay registered for the rest of the process and
// would otherwise run in the pipelines of other tests.
#include "support/RecipeHarness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/GeneratorTestSupport.h"
#include "support/SketchFixtures.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace {

// ---------------------------------------------------------------------------------------------
// Test-only definitions, under numbers the built-in table does not use.

constexpr std::uint32_t kProbeGeneratorNum = 110;
constexpr std::uint32_t kProbeModifierNum = 111;

// What the probe generator was given in its last run.
struct ProbeSeen {
    int runs = 0;
    std::string recipeName;
    bool isBaseline = false;
    bool isOrdinate = false;
    std::uint16_t strategy = 0;
    const AutoDimensionViewChainInfo* chainInfo = nullptr;
    const IAlgoSettings* settings = nullptr;
};

ProbeSeen& probeSeen()
{
    static ProbeSeen seen;
    return seen;
}

// Proposes a vertical dimension between the first two dimension points of the base view (ascending
// position order), with its footprint and the priority of its settings. Stands for a generator that does
// not run in geometry correction mode.
class ProbeGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit ProbeGenerator(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

    bool execute() override;

protected:
    bool canExecute() const override { return !mContext.recipe->settings().geometryCorrectionMode; }
};

class ProbeGeneratorDef : public AutoDimensionAlgorithmDefBase<ProbeGeneratorDef> {
public:
    static constexpr std::uint32_t kAlgoNum = kProbeGeneratorNum;
    static std::string description() { return "RecipeHarnessProbeGenerator"; }
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<ProbeGenerator>(chainInfo, recipe, std::move(settings));
    }
};

bool ProbeGenerator::execute()
{
    ProbeSeen& seen = probeSeen();
    ++seen.runs;
    seen.recipeName = mContext.recipe->name();
    seen.isBaseline = mContext.recipe->isBaseline();
    seen.isOrdinate = mContext.recipe->isOrdinate();
    seen.strategy = mContext.recipe->settings().strategy;
    seen.chainInfo = mContext.chainInfo;
    seen.settings = algoSettings().get();

    const auto& points = mContext.viewContexts.front().viewData->getDimensionPoints();
    if (points.size() < 2) {
        return false;
    }
    auto proposal = std::make_shared<LinearDimension>(points[0], points[1], LinearDimension::Vertical);
    proposal->setFootPrint(ProbeGeneratorDef::footPrint());
    proposal->setPriority(algoSettings()->priorityValue());
    return mContext.recipe->addDimension(proposal, nullptr) != nullptr;
}

class ProbeModifierDef;

// Lowers every proposal of the probe generator by the priority of its settings, adds the yellow zone and
// its own footprint.
class ProbeModifier : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit ProbeModifier(Context context) : IAutoDimensionPriorityModifierAlgorithm(std::move(context)) {}

    bool execute() override;
};

class ProbeModifierDef : public AutoDimensionAlgorithmDefBase<ProbeModifierDef> {
public:
    static constexpr std::uint32_t kAlgoNum = kProbeModifierNum;
    static std::string description() { return "RecipeHarnessProbeModifier"; }
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<ProbeModifier>(chainInfo, recipe, std::move(settings));
    }
};

bool ProbeModifier::execute()
{
    for (const auto& requirement : mContext.recipe->getDimensions()) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal->hasFootPrintOf(ProbeGeneratorDef::footPrint())) {
                proposal->decreasePriority(algoSettings()->priorityValue());
                proposal->setZone(DimensionZone::Yellow);
                proposal->setFootPrint(ProbeModifierDef::footPrint());
            }
        }
    }
    return true;
}

template <class Def>
std::shared_ptr<IAlgoSettings> settingsWithPriority(std::int64_t priority)
{
    return std::make_shared<AlgoSettings<Def>>(priority, 1e-6, 1e-4);
}

// Registers both probes once, each with an enabled default of the given priority.
void registerProbes()
{
    static const bool registered = [] {
        auto& manager = AutoDimensionAlgoManager::getManager();
        manager.registerAlgoDef(std::make_unique<ProbeGeneratorDef>(AlgorithmType::DimensionGenerator));
        manager.registerDefaultSetting(settingsWithPriority<ProbeGeneratorDef>(300));
        manager.registerAlgoDef(std::make_unique<ProbeModifierDef>(AlgorithmType::PriorityModifier));
        manager.registerDefaultSetting(settingsWithPriority<ProbeModifierDef>(7));
        return true;
    }();
    (void)registered;
}

// A 40 x 20 rectangle: corners 0 (0, 0), 1 (40, 0), 2 (40, 20), 3 (0, 20) by id. In ascending position
// order the first two dimension points are corners 0 and 3, so the probe generator dimensions the left side.
std::shared_ptr<View> rectangle()
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0.0, 0.0, 40.0, 20.0);
    return view;
}

const char* const kRectangleJson = R"({
  "points": {
    "P1": {"x": 0, "y": 0},
    "P2": {"x": 40, "y": 0},
    "P3": {"x": 40, "y": 20},
    "P4": {"x": 0, "y": 20}
  },
  "curves": {
    "L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
    "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
    "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
    "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}
  }
})";

// Switches off, for the harness's recipe, every registered generator, modifier and remover but the probes,
// so that a pipeline run shows what the probes did and nothing the built-in table proposes.
void leaveOnlyTheProbesOn(RecipeHarness& harness)
{
    GeneratorTestSupport::leaveOnly(harness, {ProbeGeneratorDef::description(), ProbeModifierDef::description()});
}

class RecipeHarnessTest : public testing::Test {
protected:
    void SetUp() override { probeSeen() = ProbeSeen(); }

    ProbeGeneratorDef generator{AlgorithmType::DimensionGenerator};
    ProbeModifierDef modifier{AlgorithmType::PriorityModifier};
};

// ---------------------------------------------------------------------------------------------
// One definition

TEST_F(RecipeHarnessTest, RunsOneDefinitionWithTheGivenOrTheEnabledSettings)
{
    struct Case {
        std::string name;
        std::shared_ptr<IAlgoSettings> settings;
        bool executed;
        std::vector<std::string> proposals;
    };
    auto disabled = std::make_shared<AlgoSettings<ProbeGeneratorDef>>(TurnOff{});
    const std::vector<Case> cases{
        {"no settings: the enabled ones, priority 1", nullptr, true, {"LinearDimension [0 3] p1 Green fp{110}"}},
        {"given settings",
         settingsWithPriority<ProbeGeneratorDef>(700),
         true,
         {"LinearDimension [0 3] p700 Green fp{110}"}},
        {"disabled settings: not executed", disabled, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probeSeen() = ProbeSeen();
        RecipeHarness harness(rectangle());
        const RecipeHarness::RunResult result = harness.run(generator, c.settings);
        EXPECT_EQ(result.executed, c.executed);
        EXPECT_EQ(result.returned, c.executed);
        EXPECT_EQ(harness.descriptions(), c.proposals);
        EXPECT_EQ(probeSeen().runs, c.executed ? 1 : 0);
        if (c.settings && c.executed) {
            EXPECT_EQ(probeSeen().settings, c.settings.get());  // the very object, not a copy
        }
    }
}

TEST_F(RecipeHarnessTest, TheAlgorithmWorksOnTheEnginesChainInfoAndTheHarnessRecipe)
{
    RecipeOptions options;
    options.name = "Baseline";
    options.isBaseline = true;
    options.isOrdinate = true;
    RecipeHarness harness(rectangle(), options);
    harness.settings().strategy = 1;

    // initialize ran the analysis: the chain info holds the rectangle's four dimension points.
    ASSERT_EQ(harness.chainInfo().viewData.size(), 1u);
    EXPECT_EQ(harness.chainInfo().viewData.front().getDimensionPoints().size(), 4u);
    EXPECT_EQ(&harness.chainInfo(), &harness.engine().viewChainInfo());

    EXPECT_TRUE(harness.run(generator).executed);
    const ProbeSeen& seen = probeSeen();
    EXPECT_EQ(seen.recipeName, "Baseline");
    EXPECT_TRUE(seen.isBaseline);
    EXPECT_TRUE(seen.isOrdinate);
    EXPECT_EQ(seen.strategy, 1);
    EXPECT_EQ(seen.chainInfo, &harness.engine().viewChainInfo());
    ASSERT_EQ(harness.engine().recipes().size(), 1u);
    EXPECT_EQ(harness.engine().recipes().begin()->second.get(), &harness.recipe());
}

TEST_F(RecipeHarnessTest, CanExecuteReadsTheRecipeSettings)
{
    RecipeHarness harness(rectangle());
    harness.settings().geometryCorrectionMode = true;
    const RecipeHarness::RunResult result = harness.run(generator);
    EXPECT_FALSE(result.executed);
    EXPECT_FALSE(result.returned);
    EXPECT_EQ(probeSeen().runs, 0);
    EXPECT_TRUE(harness.proposals().empty());
}

TEST_F(RecipeHarnessTest, ExecuteResultIsReported)
{
    // A single point gives one dimension point: the probe finds nothing to dimension and returns false.
    auto view = SketchFixtures::makeView();
    SketchFixtures::addPoint(view, 1.0, 1.0);
    RecipeHarness harness(view);
    const RecipeHarness::RunResult result = harness.run(generator);
    EXPECT_TRUE(result.executed);
    EXPECT_FALSE(result.returned);
}

// ---------------------------------------------------------------------------------------------
// Seeded proposals and lists of definitions

TEST_F(RecipeHarnessTest, SeededProposalsAreWhereTheRunStarts)
{
    RecipeHarness harness(rectangle());
    const auto& corners = harness.view()->points();
    auto top = std::make_shared<LinearDimension>(corners[3], corners[2], LinearDimension::Horizontal);
    auto left = std::make_shared<LinearDimension>(corners[0], corners[3], LinearDimension::Vertical);
    const auto topRequirement = harness.seed(top, ProbeGeneratorDef::footPrint(), 50);
    const auto leftRequirement = harness.seed(left, BitSet<2>::single(3), 20);
    ASSERT_NE(topRequirement, nullptr);
    ASSERT_NE(leftRequirement, nullptr);
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{"LinearDimension [3 2] p50 Green fp{110}",
                                                                "LinearDimension [0 3] p20 Green fp{3}"}));

    // The modifier starts from the seeded proposals: only the one with the generator's footprint moves.
    EXPECT_TRUE(harness.run(modifier, settingsWithPriority<ProbeModifierDef>(5)).executed);
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{"LinearDimension [3 2] p45 Green|Yellow fp{110,111}",
                                                                "LinearDimension [0 3] p20 Green fp{3}"}));

    // The generator's proposal is equivalent to the seeded left side, which absorbs it: footprints ORed,
    // the higher priority kept, no new requirement.
    EXPECT_TRUE(harness.run(generator, settingsWithPriority<ProbeGeneratorDef>(10)).executed);
    EXPECT_EQ(harness.requirements().size(), 2u);
    EXPECT_EQ(harness.describe(left), "LinearDimension [0 3] p20 Green fp{3,110}");
    EXPECT_EQ(harness.requirementOf(left), leftRequirement);
}

TEST_F(RecipeHarnessTest, SeedAsAnAlternativeOfAnOwner)
{
    RecipeHarness harness(rectangle());
    const auto& corners = harness.view()->points();
    auto bottom = std::make_shared<LinearDimension>(corners[0], corners[1], LinearDimension::Horizontal);
    auto top = std::make_shared<LinearDimension>(corners[3], corners[2], LinearDimension::Horizontal);
    const auto requirement = harness.seed(bottom);
    EXPECT_EQ(harness.seed(top, requirement), requirement);
    ASSERT_EQ(harness.requirements().size(), 1u);
    EXPECT_EQ(harness.proposals(), (std::vector<std::shared_ptr<FungibleConstraint>>{bottom, top}));
    EXPECT_EQ(harness.requirementOf(top), requirement);
    EXPECT_EQ(harness.seed(nullptr, BitSet<2>::single(1), 5), nullptr);
}

TEST_F(RecipeHarnessTest, RunsAListOfDefinitionsInOrder)
{
    struct Case {
        std::string name;
        bool modifierFirst;
        std::string proposal;
    };
    const std::vector<Case> cases{
        {"generator, then modifier", false, "LinearDimension [0 3] p93 Green|Yellow fp{110,111}"},
        {"modifier first finds nothing to lower", true, "LinearDimension [0 3] p100 Green fp{110}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(rectangle());
        const RecipeHarness::Step generatorStep{generator, settingsWithPriority<ProbeGeneratorDef>(100)};
        const RecipeHarness::Step modifierStep{modifier, settingsWithPriority<ProbeModifierDef>(7)};
        const auto results = c.modifierFirst ? harness.runInOrder({modifierStep, generatorStep})
                                             : harness.runInOrder({generatorStep, modifierStep});
        ASSERT_EQ(results.size(), 2u);
        EXPECT_TRUE(results[0].executed && results[1].executed);
        EXPECT_EQ(harness.descriptions(), std::vector<std::string>{c.proposal});
    }

    // A step made from a definition alone takes the definition's enabled settings.
    RecipeHarness harness(rectangle());
    harness.runInOrder({generator, modifier});
    EXPECT_EQ(harness.descriptions(), std::vector<std::string>{"LinearDimension [0 3] p0 Green|Yellow fp{110,111}"});
}

// ---------------------------------------------------------------------------------------------
// The whole pipeline

TEST_F(RecipeHarnessTest, PipelineRunsTheRegisteredDefinitionsWithTheirResolvedSettings)
{
    registerProbes();
    RecipeHarness harness(rectangle());
    leaveOnlyTheProbesOn(harness);
    EXPECT_TRUE(harness.runPipeline());
    // The generator's default priority 300, then the modifier's 7.
    EXPECT_EQ(harness.descriptions(), std::vector<std::string>{"LinearDimension [0 3] p293 Green|Yellow fp{110,111}"});
    EXPECT_EQ(probeSeen().recipeName, "Recipe");

    // A recipe override switches the generator off for this recipe.
    RecipeHarness switchedOff(rectangle());
    leaveOnlyTheProbesOn(switchedOff);
    switchedOff.settings().algoSettings.setAlgoSetting(std::make_shared<AlgoSettings<ProbeGeneratorDef>>(TurnOff{}));
    EXPECT_TRUE(switchedOff.runPipeline());
    EXPECT_TRUE(switchedOff.proposals().empty());
}

TEST_F(RecipeHarnessTest, PipelineAddsToSeededProposalsAndSortsTheRequirements)
{
    registerProbes();
    RecipeHarness harness(rectangle());
    leaveOnlyTheProbesOn(harness);
    const auto& corners = harness.view()->points();
    auto bottom = std::make_shared<LinearDimension>(corners[0], corners[1], LinearDimension::Horizontal);
    bottom->setZone(DimensionZone::Red);
    harness.seed(bottom, BitSet<2>::single(1), 1000);
    EXPECT_TRUE(harness.runPipeline());
    // The seeded proposal stays; the generator's, in the yellow zone, ranks above it in the red zone, so the
    // sort puts the requirement added later first.
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{"LinearDimension [0 3] p293 Green|Yellow fp{110,111}",
                                                                "LinearDimension [0 1] p1000 Green|Red fp{1}"}));
}

// ---------------------------------------------------------------------------------------------
// Sketches read from JSON

TEST_F(RecipeHarnessTest, JsonSketchNamesTheGeometryByItemId)
{
    RecipeHarness harness = RecipeHarness::fromJson(kRectangleJson);
    EXPECT_EQ(harness.view(), harness.document().view);
    ASSERT_NE(harness.document().point("P4"), nullptr);
    EXPECT_TRUE(harness.run(generator, settingsWithPriority<ProbeGeneratorDef>(100)).executed);
    EXPECT_EQ(harness.descriptions(), std::vector<std::string>{"LinearDimension [P1 P4] p100 Green fp{110}"});

    const auto left = std::dynamic_pointer_cast<LinearDimension>(harness.proposals().front());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->endPoint(), harness.document().point("P4"));
}

TEST_F(RecipeHarnessTest, JsonFixtureFailsTheTestOnAParseErrorOrAnErrorRecord)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const SketchDocument document = SketchJsonFixtures::read(R"({"points": {)");
            EXPECT_NE(document.view, nullptr);
            EXPECT_TRUE(document.view->points().empty());
        },
        "does not parse");
    EXPECT_NONFATAL_FAILURE(
        {
            const SketchDocument document = SketchJsonFixtures::read(R"({
              "points": {"P1": {"x": 0, "y": 0}},
              "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P9"}}
            })");
            // What could be read is there.
            EXPECT_EQ(document.view->points().size(), 1u);
            EXPECT_TRUE(document.curves.empty());
        },
        "{SketchLine} {L1} {StartPoint/EndPoint missing}");
    EXPECT_NONFATAL_FAILURE(SketchJsonFixtures::read(kRectangleJson).point("P9"), "no point \"P9\"");
    EXPECT_NONFATAL_FAILURE(SketchJsonFixtures::read(kRectangleJson).curveAs<ViewCircArc>("L1"),
                            "not of the class asked for");
    // A harness on a text that does not parse runs on an empty sketch.
    EXPECT_NONFATAL_FAILURE(
        {
            RecipeHarness harness = RecipeHarness::fromJson("not JSON");
            EXPECT_TRUE(harness.view()->points().empty());
            EXPECT_FALSE(harness.run(generator).returned);
        },
        "does not parse");
}

TEST_F(RecipeHarnessTest, JsonFixtureAllowsWarningRecords)
{
    // A conic without rho reads with a warning and the default rho.
    const SketchDocument document = SketchJsonFixtures::read(R"({
      "points": {"A": {"x": 0, "y": 0}, "B": {"x": 5, "y": 5}, "C": {"x": 10, "y": 0}},
      "curves": {"K1": {"type": "SketchConicCurve", "start_point": "A", "apex_point": "B", "end_point": "C"}}
    })");
    EXPECT_NE(document.curveAs<ViewConicCurve>("K1"), nullptr);
    EXPECT_EQ(SketchJsonFixtures::readView(kRectangleJson)->edges().size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// Accessors

TEST_F(RecipeHarnessTest, AccessorsSelectByTypeAndDescribeEveryPart)
{
    auto view = SketchFixtures::makeView();
    const auto outline = SketchFixtures::addRectangleWithHole(view, 0.0, 0.0, 40.0, 20.0, 10.0, 10.0, 3.0);
    RecipeHarness harness(view);
    auto bottom = std::make_shared<LinearDimension>(outline.outline.corners[0], outline.outline.corners[1],
                                                    LinearDimension::Horizontal);
    auto radius = std::make_shared<CircularDimension>(outline.hole);
    radius->setZone(DimensionZone::Red);
    harness.seed(bottom, footPrintOfAlgoNum(0), -4);
    harness.seed(radius, footPrintOfAlgoNum(127), 2000);

    EXPECT_EQ(harness.proposals(ConstraintType::CircularDimension),
              std::vector<std::shared_ptr<FungibleConstraint>>{radius});
    EXPECT_EQ(harness.proposals(ConstraintType::LinearDimension),
              std::vector<std::shared_ptr<FungibleConstraint>>{bottom});
    EXPECT_TRUE(harness.proposals(ConstraintType::AngularDimension).empty());
    EXPECT_EQ(harness.describe(bottom), "LinearDimension [0 1] p-4 Green fp{0}");
    EXPECT_EQ(harness.describe(radius), "CircularDimension [9] p2000 Green|Red fp{127}");
    EXPECT_EQ(harness.describe(nullptr), "null");

    // A proposal the recipe does not hold has no requirement, and its description still reads.
    auto loose = std::make_shared<LinearDimension>(outline.outline.corners[1], outline.outline.corners[2],
                                                   LinearDimension::Vertical);
    loose->setZone(DimensionZone::Dominant);
    EXPECT_EQ(harness.requirementOf(loose), nullptr);
    EXPECT_EQ(harness.requirementOf(nullptr), nullptr);
    EXPECT_EQ(harness.describe(loose), "LinearDimension [1 2] p1 Dominant fp{}");
}

}  // namespace
}  // namespace Vemo
