// Tests of the engine facade: recipe ids, the two runs over the registered pipeline with settings
// resolution and the interrupt flag, the datum data of recipes, the copy of the existing dimensions and
// what the engine refuses before initialize. Probe definitions registered by the tests watch the runs.
#include "vemo/engine/DimensionEngine.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// ---------------------------------------------------------------------------------------------
// Probe algorithms: every creation, execution and destruction is counted per algorithm number, and a
// test may give a number an action that runs inside execute.

struct ProbeRun {
    // References only, so a ProbeRun is good only while execute is on the stack. An action may
    // change the recipe or the chain info through it, but must not keep it.
    DimensionRecipe& recipe;
    AutoDimensionViewChainInfo& chainInfo;
    const std::shared_ptr<IAlgoSettings>& settings;
};

// One log is shared by every probe of the process. The maps are read with operator[], so a number
// that was not seen yet reads as 0, false or null, and the read itself adds the entry.
struct ProbeLog {
    std::map<std::uint32_t, int> created;
    std::map<std::uint32_t, int> executed;
    std::map<std::uint32_t, int> destroyed;
    // Number and recipe name of every execution, in order.
    std::vector<std::pair<std::uint32_t, std::string>> executions;
    // An action usually captures the fixture or locals of a test body by reference, so it must be
    // dropped or replaced before those go out of scope and the number runs again.
    std::map<std::uint32_t, std::function<void(ProbeRun&)>> actions;
    std::map<std::uint32_t, bool> refuseToExecute;
    std::map<std::uint32_t, std::shared_ptr<IAlgoSettings>> lastSettings;
};

ProbeLog& probeLog()
{
    // Built on first use, so the log exists whichever test or probe asks for it first.
    static ProbeLog log;
    return log;
}

// The number is a template parameter, so each probe is a type of its own and can count in its
// constructor and destructor without looking anything up in the context.
template <std::uint32_t Number>
class ProbeAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit ProbeAlgorithm(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context))
    {
        ++probeLog().created[Number];
    }
    // Counting in the destructor shows that the engine released the algorithm, also when it was
    // never executed or when an exception unwound the run.
    ~ProbeAlgorithm() override { ++probeLog().destroyed[Number]; }

    // The run is entered in the log before the action is called. An action that throws or
    // interrupts therefore still counts as executed, and its settings stay readable in
    // lastSettings.
    bool execute() override
    {
        ProbeLog& log = probeLog();
        ++log.executed[Number];
        log.executions.emplace_back(Number, mContext.recipe->name());
        log.lastSettings[Number] = algoSettings();
        const auto action = log.actions.find(Number);
        // The action is looked up with find, so running a probe without one adds no entry. The
        // second test skips an entry that holds an empty function, which would throw
        // std::bad_function_call when called.
        if (action != log.actions.end() && action->second) {
            ProbeRun run{*mContext.recipe, *mContext.chainInfo, algoSettings()};
            action->second(run);
        }
        return true;
    }

protected:
    // Refusal is decided by the log at the time of the call, so a test can set it after the
    // definitions were registered. A number without an entry gets one holding false and may
    // execute.
    bool canExecute() const override { return !probeLog().refuseToExecute[Number]; }
};

template <std::uint32_t Number>
struct ProbeName {
    // Number 913 gives "EngineTestProbe913". The prefix "EngineTest" matters: onlyProbesPerRecipe
    // spares the definitions whose name starts with it, so a probe named otherwise would be
    // switched off.
    static std::string description() { return "EngineTestProbe" + std::to_string(Number); }
};

// One number ties the parts together: ProbeDef<913> makes ProbeAlgorithm<913>, and its settings
// carry the name that ProbeName<913> builds.
template <std::uint32_t Number>
using ProbeDef = HostAlgorithmDef<ProbeAlgorithm<Number>, AlgoSettings<ProbeName<Number>>, Number>;

// A definition whose factory makes nothing.
class EmptyFactoryDef : public AutoDimensionAlgorithmDefBase<EmptyFactoryDef> {
public:
    // Must differ from the probe numbers 911 to 914 and 916. The name below keeps the "EngineTest"
    // prefix for the same reason as the probes.
    static constexpr std::uint32_t kAlgoNum = 915;
    static std::string description() { return "EngineTestEmptyFactory"; }
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo&, DimensionRecipe&,
                                                             std::shared_ptr<IAlgoSettings>) override
    {
        return nullptr;
    }
};

// Two stages of initialize, one generator and one modifier stage per recipe.
constexpr std::uint32_t kInitProbe = 911;
constexpr std::uint32_t kLateInitProbe = 912;
constexpr std::uint32_t kGeneratorProbe = 913;
constexpr std::uint32_t kModifierProbe = 914;
// Registered without a default.
constexpr std::uint32_t kNoDefaultProbe = 916;

using InitProbeDef = ProbeDef<kInitProbe>;
using LateInitProbeDef = ProbeDef<kLateInitProbe>;
using GeneratorProbeDef = ProbeDef<kGeneratorProbe>;
using ModifierProbeDef = ProbeDef<kModifierProbe>;
using NoDefaultProbeDef = ProbeDef<kNoDefaultProbe>;

// Registers the definition and, next to it, enabled settings that serve when neither the recipe
// nor the engine overrides them. The manager is shared by the whole process, so what is registered
// here is seen by each later engine.
template <class Def>
void registerWithDefault(AlgorithmType type, std::int64_t priority)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(type));
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<Def>>(priority, 1e-6, 1e-4));
}

// The program's global interface and the probes, once per process.
void setUpProcess()
{
    // Set up ahead of the registrations below. It stands outside the once-only block and is asked
    // for again before each test.
    TestHost::globalInterface();
    // The lambda runs only when the static is first initialized. SetUp calls this function before
    // every test, and without the guard each test would register the same definitions again.
    static const bool registered = [] {
        // The types 3 and 4 belong to the stages that initialize runs on the engine-level recipe.
        // They lie below the 13 from which onlyProbesPerRecipe counts an algorithm as per-recipe.
        registerWithDefault<InitProbeDef>(static_cast<AlgorithmType>(3), 1);
        registerWithDefault<LateInitProbeDef>(static_cast<AlgorithmType>(4), 1);
        registerWithDefault<GeneratorProbeDef>(AlgorithmType::DimensionGenerator, 1);
        registerWithDefault<ModifierProbeDef>(AlgorithmType::PriorityModifier, 1);
        auto& manager = AutoDimensionAlgoManager::getManager();
        manager.registerAlgoDef(std::make_unique<EmptyFactoryDef>(AlgorithmType::PriorityModifier));
        // Turned on, so that when this definition yields nothing the reason is the null from its
        // factory and not disabled settings.
        manager.registerDefaultSetting(std::make_shared<AlgoSettings<EmptyFactoryDef>>(TurnOn{}));
        // Left without a default on purpose: the first run that meets this definition has to find
        // settings for it on its own.
        manager.registerAlgoDef(std::make_unique<NoDefaultProbeDef>(AlgorithmType::PriorityModifier));
        return true;
    }();
    (void)registered;
}

// Switches off, for the engine, every per-recipe algorithm the tests did not register, so that what the
// recipes hold comes from the probes alone whatever the built-in table registers.
void onlyProbesPerRecipe(DimensionEngine& engine)
{
    // The switch-off is an override in this engine's settings. The defaults in the manager stay as
    // they are, so each test has to call this for its own engine, and an override in a recipe
    // would still win over it.
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        // rfind with position 0 can match only at the start of the name, so it is a prefix test.
        // Types below 13 are left alone because initialize needs them, for instance to build the
        // dimension points.
        if (static_cast<std::int32_t>(def->type()) >= 13 && def->name().rfind("EngineTest", 0) != 0) {
            engine.settings().algoSettings.setAlgoSetting(def->createAlgorithmSettings(TurnOff{}));
        }
    }
}

// Hands back the manager's own unique_ptr by reference, the form getDefaultSettings is called with
// here. The caller must not keep it beyond a change of the manager's list.
const std::unique_ptr<IAutoDimensionAlgorithmDef>& registeredDef(const std::string& name)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (def->name() == name) {
            return def;
        }
    }
    // A reference has no empty value to return, so a missing name throws. The test then fails with
    // the name in the message.
    throw std::logic_error("not registered: " + name);
}

class DimensionEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        setUpProcess();
        // The probes outlive the single test, so counts and actions of the test before have to be
        // wiped here.
        probeLog() = ProbeLog();
        view = SketchFixtures::makeView();
        rectangle = SketchFixtures::addRectangle(view, 0.0, 0.0, 40.0, 20.0);
    }
    // Drops the actions while the fixture still exists. Their captures of test locals already
    // dangle at this point, which does no harm because they are destroyed without being called.
    void TearDown() override { probeLog() = ProbeLog(); }

    static int created(std::uint32_t number) { return probeLog().created[number]; }
    static int executed(std::uint32_t number) { return probeLog().executed[number]; }
    static int destroyed(std::uint32_t number) { return probeLog().destroyed[number]; }
    static void onExecute(std::uint32_t number, std::function<void(ProbeRun&)> action)
    {
        probeLog().actions[number] = std::move(action);
    }

    // A horizontal dimension between two rectangle corners, with a priority.
    std::shared_ptr<LinearDimension> dimension(int from, int to, std::int64_t priority = 1) const
    {
        // Each call makes a new object. An action that calls this once per recipe therefore never
        // puts the same dimension into two recipes.
        auto made = std::make_shared<LinearDimension>(rectangle.corners[from], rectangle.corners[to],
                                                      LinearDimension::Horizontal);
        made->setPriority(priority);
        return made;
    }

    std::shared_ptr<View> view;
    SketchFixtures::Rectangle rectangle;
};

std::vector<std::int64_t> preferredPriorities(const DimensionRecipe& recipe)
{
    // Reads the priority of each requirement's preferred alternative in the order the recipe holds
    // them, so the result shows whether the recipe was sorted.
    std::vector<std::int64_t> priorities;
    for (const auto& requirement : recipe.getDimensions()) {
        priorities.push_back(requirement->getHighPriorityDim()->priority());
    }
    return priorities;
}

// ---------------------------------------------------------------------------------------------
// Recipes

TEST_F(DimensionEngineTest, RecipeIdsRunInCreationOrderAndAreNeverReused)
{
    // There is no initialize in this test: creating, finding and removing recipes works without
    // it.
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    EXPECT_EQ(engine.createRecipe("first", true, false), 0U);
    EXPECT_EQ(engine.createRecipe("second", false, true), 1U);
    EXPECT_EQ(engine.createRecipe("third", false, false), 2U);

    engine.removeRecipeById(1);
    engine.removeRecipeById(42);  // not present: nothing
    // Two recipes are left at this point, so an id taken from their number would be 2, which
    // "third" still holds. The counter goes on from the highest id given and yields 3.
    EXPECT_EQ(engine.createRecipe("fourth", false, false), 3U);

    std::vector<std::uint64_t> ids;
    for (const auto& entry : engine.recipes()) {
        ids.push_back(entry.first);
    }
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 2, 3}));

    // Written out as try and catch because the text is compared as well, which EXPECT_THROW does
    // not offer.
    try {
        engine.recipe(1);
        FAIL() << "a removed id was found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Recipe ID not found");
    }
    // 4 is the id the next recipe would get. Looking it up must fail and must not create a recipe.
    EXPECT_THROW(engine.recipe(4), std::out_of_range);

    const DimensionRecipe& first = engine.recipe(0);
    EXPECT_EQ(first.name(), "first");
    // Fixes the order of createRecipe's flags: the second argument is the baseline flag and the
    // third the ordinate flag. "first" was made with true and false.
    EXPECT_TRUE(first.isBaseline());
    EXPECT_FALSE(first.isOrdinate());
    EXPECT_FALSE(first.isConstraintGen());
    EXPECT_TRUE(engine.recipe(2).getDimensions().empty());
    EXPECT_FALSE(engine.recipe(2).userDatum().has_value());
}

TEST_F(DimensionEngineTest, OperationsThatNeedInitializeRefuseBeforeIt)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    const std::uint64_t id = engine.createRecipe("recipe", false, false);

    EXPECT_THROW(engine.defaultRecipe(), std::logic_error);
    EXPECT_THROW(engine.setDefaultRecipe(VemoRecipes::Symmetric), std::logic_error);
    EXPECT_THROW(engine.existingDimensions(), std::logic_error);
    EXPECT_THROW(engine.viewChainInfo(), std::logic_error);
    // The id belongs to an existing recipe. std::out_of_range derives from std::logic_error, so an
    // unknown id could satisfy this check without initialize being the reason.
    EXPECT_THROW(engine.calculatePartComplexityMeasurement(id), std::logic_error);

    // The runs and setDatumData do nothing: no algorithm is even created.
    engine.recipe(id).settings().datum = kDatumMaxXMaxY;
    engine.setDatumData(engine.recipe(id));
    EXPECT_EQ(engine.recipe(id).settings().datum, kDatumMaxXMaxY);
    // The two runs answer differently before initialize: the run of a single recipe reports false,
    // while execute reports true although a recipe exists. A caller cannot tell from execute alone
    // that nothing was done.
    EXPECT_FALSE(engine.executeForOneRecipe(engine.recipe(id)));
    EXPECT_TRUE(engine.execute());
    EXPECT_EQ(created(kGeneratorProbe), 0);
    EXPECT_TRUE(engine.recipe(id).getDimensions().empty());
}

TEST_F(DimensionEngineTest, DefaultRecipeIsReadAndWrittenOnTheChainInfo)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    // Compares the two ways of reading and names no value, so the test holds whatever default the
    // chain info starts with.
    EXPECT_EQ(engine.defaultRecipe(), engine.viewChainInfo().defaultRecipe);
    engine.setDefaultRecipe(VemoRecipes::Symmetric);
    EXPECT_EQ(engine.defaultRecipe(), VemoRecipes::Symmetric);
    EXPECT_EQ(engine.viewChainInfo().defaultRecipe, VemoRecipes::Symmetric);
}

TEST_F(DimensionEngineTest, EngineSettingsTextIsAlwaysEmpty)
{
    DimensionEngine engine(view);
    // The only override in this test. onlyProbesPerRecipe is left out because its overrides would
    // go into the same map and spoil the count of 1 below.
    engine.settings().algoSettings.setAlgoSetting(std::make_shared<AlgoSettings<GeneratorProbeDef>>(7, 1e-6, 1e-4));
    EXPECT_EQ(engine.serializeSettings(), "");
    // The text is ignored: the override set above is still the single entry afterwards.
    engine.deserializeSettings("{\n\"Enabled\": \"0\"\n}\n");
    EXPECT_EQ(engine.settings().algoSettings.algoSettingsMap().size(), 1U);
    EXPECT_EQ(engine.serializeSettings(), "");
}

// ---------------------------------------------------------------------------------------------
// initialize

TEST_F(DimensionEngineTest, InitializeBuildsTheChainFromTheRootAndTheEngineLevelRecipe)
{
    auto child = SketchFixtures::makeView();
    auto grandChild = SketchFixtures::makeView();
    SketchFixtures::addChildView(view, child);
    SketchFixtures::addChildView(child, grandChild);

    // The engine is given the innermost view. It has to climb to the root by itself, and viewData
    // then runs from the root down to this view: view, child, grandChild.
    DimensionEngine engine(grandChild);
    const KrGePoint3d datum(3.0, 4.0, 0.0);
    // Set before initialize, because the engine-level recipe takes over the datum when it is built
    // there.
    engine.userDatum(datum);
    EXPECT_EQ(engine.userDatum(), std::optional<KrGePoint3d>(datum));

    const DimensionRecipe* engineLevel = nullptr;
    // The checks sit inside the action, since they have to see the recipe as the first initialize
    // probe finds it. They would pass silently if the probe did not run, which is why its count
    // and engineLevel are checked after initialize.
    onExecute(kInitProbe, [&engineLevel, &datum](ProbeRun& run) {
        engineLevel = &run.recipe;
        EXPECT_EQ(run.recipe.name(), "EngineLevelRecipe");
        EXPECT_FALSE(run.recipe.isBaseline());
        EXPECT_FALSE(run.recipe.isOrdinate());
        EXPECT_FALSE(run.recipe.isConstraintGen());
        EXPECT_EQ(run.recipe.userDatum(), std::optional<KrGePoint3d>(datum));
    });
    engine.initialize();

    ASSERT_EQ(engine.viewChainInfo().viewData.size(), 3U);
    EXPECT_EQ(engine.viewChainInfo().viewData[0].view(), view);
    EXPECT_EQ(engine.viewChainInfo().viewData[1].view(), child);
    EXPECT_EQ(engine.viewChainInfo().viewData[2].view(), grandChild);
    EXPECT_EQ(engine.view(), grandChild);
    EXPECT_EQ(executed(kInitProbe), 1);
    EXPECT_EQ(executed(kLateInitProbe), 1);
    EXPECT_EQ(created(kGeneratorProbe), 0);  // per-recipe stages do not run in initialize
    EXPECT_NE(engineLevel, nullptr);
    EXPECT_TRUE(engine.existingDimensions().empty());

    // Recipes get no user datum.
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    // The datum given to the engine reaches the engine-level recipe only. A recipe made afterwards
    // starts without one even though the engine still holds it.
    EXPECT_FALSE(engine.recipe(id).userDatum().has_value());
    SketchFixtures::clearChildViews(child);
    SketchFixtures::clearChildViews(view);
}

TEST_F(DimensionEngineTest, SecondInitializeRebuildsTheViewDataAndTheEngineLevelRecipe)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    // Runs again in the second initialize and adds one new dimension each time. If the
    // engine-level recipe were kept instead of rebuilt, it would hold 2 dimensions after the
    // second call.
    onExecute(kInitProbe, [this](ProbeRun& run) { run.recipe.addDimension(dimension(0, 1), nullptr); });
    engine.initialize();
    // Taken before the second initialize for comparison. View data that was added to instead of
    // rebuilt would show twice this number.
    const std::size_t points = engine.viewChainInfo().viewData[0].getDimensionPoints().size();
    ASSERT_EQ(engine.existingDimensions().size(), 1U);

    engine.initialize();
    EXPECT_EQ(engine.viewChainInfo().viewData[0].getDimensionPoints().size(), points);
    EXPECT_EQ(engine.existingDimensions().size(), 1U);
}

TEST_F(DimensionEngineTest, InterruptDuringInitializeStopsAfterTheAlgorithmThatRan)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    // The interrupt comes from inside a running algorithm. That algorithm finishes and is
    // destroyed; the flag takes effect before the next one is created.
    onExecute(kInitProbe, [&engine](ProbeRun&) { engine.interrupt(); });
    engine.initialize();
    EXPECT_EQ(executed(kInitProbe), 1);
    EXPECT_EQ(destroyed(kInitProbe), 1);
    EXPECT_EQ(created(kLateInitProbe), 0);
}

TEST_F(DimensionEngineTest, InterruptBeforeInitializeStopsAfterTheFirstAlgorithmThatExecutes)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    // The flag is not cleared by initialize. It is looked at after an algorithm has executed, so
    // the first one still does its work in full: the rectangle gives 4 dimension points, one per
    // corner.
    engine.interrupt();
    engine.initialize();
    // The dimension points come first in the pipeline; nothing after them runs.
    EXPECT_EQ(engine.viewChainInfo().viewData[0].getDimensionPoints().size(), 4U);
    EXPECT_EQ(created(kInitProbe), 0);
}

// ---------------------------------------------------------------------------------------------
// execute and executeForOneRecipe

TEST_F(DimensionEngineTest, ExecuteWithoutRecipesIsTrueEvenWhenInterrupted)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    EXPECT_TRUE(engine.execute());
    engine.interrupt();
    // The flag is consulted per recipe. With no recipe to hold back, it has no say in the answer.
    EXPECT_TRUE(engine.execute());
}

TEST_F(DimensionEngineTest, ExecuteRunsEveryRecipeByAscendingIdThroughThePipeline)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    engine.createRecipe("zero", false, false);
    engine.createRecipe("one", false, false);
    engine.createRecipe("two", false, false);
    // Leaves a gap in the ids, so the run has to go from 0 to 2 without stumbling over the missing
    // 1.
    engine.removeRecipeById(1);

    // initialize has already logged its two probes under "EngineLevelRecipe". They are cleared so
    // that the expected list holds the recipe runs alone.
    probeLog().executions.clear();
    EXPECT_TRUE(engine.execute());
    // The order is recipe by recipe, not stage by stage: "zero" passes generator and modifier
    // before "two" begins.
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {
        {kGeneratorProbe, "zero"}, {kModifierProbe, "zero"}, {kGeneratorProbe, "two"}, {kModifierProbe, "two"}};
    EXPECT_EQ(probeLog().executions, expected);
    EXPECT_EQ(created(kGeneratorProbe), destroyed(kGeneratorProbe));
}

TEST_F(DimensionEngineTest, InterruptBeforeExecuteLeavesEveryRecipeUntouched)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    // Gives the engine an existing dimension. Without it the recipes would be empty in any case,
    // and the checks below could not tell a skipped run from one that had nothing to copy.
    onExecute(kInitProbe, [this](ProbeRun& run) { run.recipe.addDimension(dimension(0, 1), nullptr); });
    engine.initialize();
    engine.createRecipe("zero", false, false);
    engine.createRecipe("one", false, false);

    engine.interrupt();
    EXPECT_FALSE(engine.execute());
    EXPECT_TRUE(engine.recipe(0).getDimensions().empty());
    EXPECT_TRUE(engine.recipe(1).getDimensions().empty());
    // execute looks at the flag before it starts a recipe, so not even an algorithm is made. A
    // direct executeForOneRecipe with the flag set gets further and creates them.
    EXPECT_EQ(created(kGeneratorProbe), 0);
}

TEST_F(DimensionEngineTest, InterruptInsideTheLastRecipeStopsItUnsortedYetExecuteIsTrue)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    engine.createRecipe("zero", false, false);
    engine.createRecipe("one", false, false);

    onExecute(kGeneratorProbe, [this, &engine](ProbeRun& run) {
        // Added as 5, 50, 20, which is neither ascending nor descending. An unsorted recipe and
        // one sorted the wrong way both differ from the expected 50, 20, 5.
        run.recipe.addDimension(dimension(0, 1, 5), nullptr);
        run.recipe.addDimension(dimension(1, 2, 50), nullptr);
        run.recipe.addDimension(dimension(2, 3, 20), nullptr);
        if (run.recipe.name() == "one") {
            engine.interrupt();
        }
    });
    // False from execute means that a recipe was held back before it started. An interrupt within
    // the last recipe holds no other back, so the answer is true although that recipe is
    // unfinished. Callers who need to know must ask more than this result.
    EXPECT_TRUE(engine.execute());

    // The first recipe ran to its end and is sorted; the last stopped before the modifier, unsorted.
    EXPECT_EQ(preferredPriorities(engine.recipe(0)), (std::vector<std::int64_t>{50, 20, 5}));
    EXPECT_EQ(preferredPriorities(engine.recipe(1)), (std::vector<std::int64_t>{5, 50, 20}));
    EXPECT_EQ(executed(kModifierProbe), 1);
    // One for each recipe. In the second the modifier is still created, but the flag keeps it from
    // executing, hence 2 created against 1 executed.
    EXPECT_EQ(created(kModifierProbe), 2);
    EXPECT_EQ(destroyed(kModifierProbe), 2);

    // Once set, the flag stays: a further run stops before its first algorithm.
    EXPECT_FALSE(engine.executeForOneRecipe(engine.recipe(0)));
}

TEST_F(DimensionEngineTest, InterruptInsideTheFirstRecipeSkipsTheOthers)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    engine.createRecipe("zero", false, false);
    engine.createRecipe("one", false, false);
    // Both recipes would trigger this action. The count of 1 below shows that "one" was not
    // started.
    onExecute(kGeneratorProbe, [&engine](ProbeRun&) { engine.interrupt(); });
    EXPECT_FALSE(engine.execute());
    EXPECT_EQ(executed(kGeneratorProbe), 1);
    EXPECT_EQ(created(kModifierProbe), 1);  // created and destroyed, never executed
    EXPECT_EQ(executed(kModifierProbe), 0);
}

TEST_F(DimensionEngineTest, RunSortsTheRecipesDimensionsBestFirst)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    // The modifier probe has no action here, so the order checked at the end comes from the run
    // itself.
    onExecute(kGeneratorProbe, [this](ProbeRun& run) {
        run.recipe.addDimension(dimension(0, 1, 5), nullptr);
        run.recipe.addDimension(dimension(1, 2, 50), nullptr);
        run.recipe.addDimension(dimension(2, 3, 20), nullptr);
    });
    EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
    EXPECT_EQ(preferredPriorities(engine.recipe(id)), (std::vector<std::int64_t>{50, 20, 5}));
}

TEST_F(DimensionEngineTest, AnAlgorithmThatCannotExecuteIsCreatedAndDestroyedOnly)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    // Set after initialize and before the run; the probe reads it when the engine asks whether it
    // may execute.
    probeLog().refuseToExecute[kGeneratorProbe] = true;
    // A refusal is not a failure: the run reports true and goes on to the modifier.
    EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
    EXPECT_EQ(created(kGeneratorProbe), 1);
    EXPECT_EQ(executed(kGeneratorProbe), 0);
    EXPECT_EQ(destroyed(kGeneratorProbe), 1);
    EXPECT_EQ(executed(kModifierProbe), 1);
}

TEST_F(DimensionEngineTest, AnExceptionOfAnAlgorithmPassesThroughAndKeepsWhatWasAdded)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    onExecute(kGeneratorProbe, [this](ProbeRun& run) {
        // Added before the throw, so the test can see that nothing is rolled back. After a failed
        // run a recipe may hold a part of the result.
        run.recipe.addDimension(dimension(0, 1), nullptr);
        throw std::runtime_error("generator failed");
    });
    EXPECT_THROW(engine.executeForOneRecipe(engine.recipe(id)), std::runtime_error);
    // Unwinding released the algorithm. The modifier count of 0 below shows that algorithms are
    // made one at a time when their turn comes, not all at the start of the run.
    EXPECT_EQ(destroyed(kGeneratorProbe), 1);
    EXPECT_EQ(engine.recipe(id).getDimensions().size(), 1U);
    EXPECT_EQ(created(kModifierProbe), 0);
}

TEST_F(DimensionEngineTest, AGeneratorAddsUntilTheRecipeIsPastItsLimit)
{
    // Enough distinct dimensions for every limit of the table.
    std::vector<std::shared_ptr<ViewPoint>> points;
    // 12 points in a row give 11 neighbouring pairs. The largest limit of 4 needs 5 dimensions, so
    // the loop in the action ends by the limit and not for lack of points.
    for (int i = 0; i < 12; ++i) {
        points.push_back(SketchFixtures::addPoint(view, 100.0 + i, 0.0));
    }
    for (const std::uint64_t limit : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4}}) {
        SCOPED_TRACE(limit);
        DimensionEngine engine(view);
        onlyProbesPerRecipe(engine);
        onlyProbesPerRecipe(engine);
        engine.initialize();
        DimensionRecipe& recipe = engine.recipe(engine.createRecipe("recipe", false, false));
        recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = limit;
        std::vector<bool> answers;
        // Captures the locals of this pass by reference. The next pass replaces the action before
        // another run, and TearDown drops the last one.
        onExecute(kGeneratorProbe, [&](ProbeRun& run) {
            AutoDimensionViewDataDimGeneratorContext element{&run.chainInfo.viewData.front(), &run.recipe};
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                // Asked before each addition, because the recipe itself does not refuse. With
                // limit 0 the answers are false at size 0 and true at size 1. With limit 4 they
                // are false for the sizes 0 to 4 and true at 5.
                answers.push_back(isDimensionLimitreached(element));
                if (answers.back()) {
                    break;
                }
                run.recipe.addDimension(
                    std::make_shared<LinearDimension>(points[i], points[i + 1], LinearDimension::Horizontal), nullptr);
            }
        });
        engine.executeForOneRecipe(recipe);
        // A recipe holding exactly the limit may still grow; one more is past it.
        EXPECT_EQ(recipe.getDimensions().size(), limit + 1);
        // One answer for each of the limit + 1 dimensions added and the final true that ends the
        // loop: 6 answers for limit 4.
        EXPECT_EQ(answers.size(), limit + 2);
        EXPECT_TRUE(answers.back());
    }
    AutoDimensionViewDataDimGeneratorContext withoutRecipe;
    // Without a recipe the limit counts as reached, so a generator that asks first adds nothing
    // and does not have to test for null itself.
    EXPECT_TRUE(isDimensionLimitreached(withoutRecipe));
}

// ---------------------------------------------------------------------------------------------
// Settings resolution

TEST_F(DimensionEngineTest, SettingsResolveFromTheRecipeThenTheEngineThenTheDefault)
{
    struct Case {
        const char* name;
        std::int64_t enginePriority;  // 0: no engine override
        std::int64_t recipePriority;  // 0: no recipe override
        std::int64_t expectedPriority;
    };
    // Each source has a priority of its own, 1 for the default, 2 for the engine and 3 for the
    // recipe, so the number read back names the source that won.
    const Case cases[] = {
        {"registered default", 0, 0, 1},
        {"engine override", 2, 0, 2},
        {"recipe override over engine", 2, 3, 3},
        {"recipe override alone", 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run within one test, so SetUp does not wipe the log between them and each case
        // does it itself.
        probeLog() = ProbeLog();
        DimensionEngine engine(view);
        onlyProbesPerRecipe(engine);
        onlyProbesPerRecipe(engine);
        // Starts as the manager's default and is replaced by each override in rising precedence,
        // so at the end it is the object that should have been used.
        std::shared_ptr<IAlgoSettings> expectedObject =
            AutoDimensionAlgoManager::getManager().getDefaultSettings(registeredDef(GeneratorProbeDef::description()));
        if (c.enginePriority != 0) {
            expectedObject = std::make_shared<AlgoSettings<GeneratorProbeDef>>(c.enginePriority, 1e-6, 1e-4);
            engine.settings().algoSettings.setAlgoSetting(expectedObject);
        }
        engine.initialize();
        const std::uint64_t id = engine.createRecipe("recipe", false, false);
        if (c.recipePriority != 0) {
            expectedObject = std::make_shared<AlgoSettings<GeneratorProbeDef>>(c.recipePriority, 1e-6, 1e-4);
            engine.recipe(id).settings().algoSettings.setAlgoSetting(expectedObject);
        }
        engine.executeForOneRecipe(engine.recipe(id));
        const auto& used = probeLog().lastSettings[kGeneratorProbe];
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used->priorityValue(), c.expectedPriority);
        // The comparison is of pointers. A copy would have the same priority and pass the check
        // above, but changes made later to the override would not reach it.
        EXPECT_EQ(used, expectedObject);  // shared, not copied
    }
}

TEST_F(DimensionEngineTest, DisabledOverridesKeepTheAlgorithmFromExecuting)
{
    const struct {
        const char* name;
        bool inRecipe;
    } cases[] = {{"engine override", false}, {"recipe override", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probeLog() = ProbeLog();
        DimensionEngine engine(view);
        onlyProbesPerRecipe(engine);
        onlyProbesPerRecipe(engine);
        engine.initialize();
        const std::uint64_t id = engine.createRecipe("recipe", false, false);
        // Disabled settings count as an override like others: they win over the enabled default
        // instead of being skipped in the search for usable ones.
        auto disabled = std::make_shared<AlgoSettings<GeneratorProbeDef>>(TurnOff{});
        if (c.inRecipe) {
            engine.recipe(id).settings().algoSettings.setAlgoSetting(disabled);
        } else {
            // Set after initialize and still effective, so the engine's settings are read when a
            // recipe is run and not fixed by initialize.
            engine.settings().algoSettings.setAlgoSetting(disabled);
        }
        EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
        // The settings are looked at only once the algorithm exists. Switching it off saves the
        // execution but not the creation.
        EXPECT_EQ(created(kGeneratorProbe), 1);
        EXPECT_EQ(executed(kGeneratorProbe), 0);
    }
}

TEST_F(DimensionEngineTest, DefinitionWithoutDefaultRunsWithItsDisabledSettingsWhichBecomeTheDefault)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
    EXPECT_EQ(created(kNoDefaultProbe), 1);
    EXPECT_EQ(executed(kNoDefaultProbe), 0);
    EXPECT_EQ(destroyed(kNoDefaultProbe), 1);

    auto& manager = AutoDimensionAlgoManager::getManager();
    const auto& def = registeredDef(NoDefaultProbeDef::description());
    // The manager lives as long as the process, so a run in an earlier test may already have
    // stored this default. For that reason the test does not claim that none existed before its
    // own run.
    const auto settings = manager.getDefaultSettings(def);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_EQ(settings->algoDefDescription(), NoDefaultProbeDef::description());
    // The same object serves every later run.
    EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
    // Same pointer as before, so the second run did not replace the stored settings with new ones.
    EXPECT_EQ(manager.getDefaultSettings(def), settings);
}

TEST_F(DimensionEngineTest, DefinitionThatMakesNoAlgorithmIsPassedOver)
{
    DimensionEngine engine(view);
    onlyProbesPerRecipe(engine);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("recipe", false, false);
    // Guards the point of the test: if the definition were not registered, the run would succeed
    // without meeting a null algorithm.
    ASSERT_NE(AutoDimensionAlgoManager::getManager().getAlgoDef(EmptyFactoryDef::description()), nullptr);
    EXPECT_TRUE(engine.executeForOneRecipe(engine.recipe(id)));
    EXPECT_EQ(executed(kModifierProbe), 1);
}

// ---------------------------------------------------------------------------------------------
// setDatumData

TEST_F(DimensionEngineTest, SetDatumDataCopiesWhatTheEngineLevelRecipeHoldsForTheView)
{
    // Four separate objects, one per corner. The checks below compare pointers, so each result can
    // be traced to the one object it came from.
    auto engineDatum = std::make_shared<NonFungibleDimensionPoint>(rectangle.corners[2]);
    auto fixedPoint = std::make_shared<NonFungibleDimensionPoint>(rectangle.corners[3]);
    auto earlierInitial = std::make_shared<NonFungibleDimensionPoint>(rectangle.corners[0]);
    auto earlierDatum = std::make_shared<NonFungibleDimensionPoint>(rectangle.corners[1]);

    struct Case {
        const char* name;
        bool engineHasDatum;
        bool recipeHasInitial;
        // Expected afterwards.
        std::shared_ptr<NonFungibleDimensionPoint> datum;
        std::shared_ptr<NonFungibleDimensionPoint> initial;
    };
    // The datum is taken from the engine-level recipe even when it has none, so in the third row
    // earlierDatum is replaced by null. The initial datum is filled in only where it is missing:
    // the first row takes engineDatum, the second keeps earlierInitial.
    const Case cases[] = {
        {"datum, recipe without initial datum", true, false, engineDatum, engineDatum},
        {"datum, recipe with initial datum", true, true, engineDatum, earlierInitial},
        {"no datum, recipe with initial datum", false, true, nullptr, earlierInitial},
        {"no datum, recipe without initial datum", false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionEngine engine(view);
        onlyProbesPerRecipe(engine);
        onlyProbesPerRecipe(engine);
        // Present so that the last check means something: the engine-level recipe has this user
        // datum, yet it is not among the data that setDatumData copies.
        engine.userDatum(KrGePoint3d(1.0, 1.0, 0.0));
        onExecute(kInitProbe, [&](ProbeRun& run) {
            if (c.engineHasDatum) {
                run.recipe.setDatum(view, engineDatum);
            }
            // The fixed point and the two settings are the same in all rows, since they are copied
            // with or without a datum.
            run.recipe.fixedPoint(fixedPoint);
            run.recipe.settings().datum = kDatumMaxXMaxY;
            run.recipe.settings().sketchDatumIdentified = true;
        });
        engine.initialize();

        DimensionRecipe& recipe = engine.recipe(engine.createRecipe("recipe", false, false));
        if (c.recipeHasInitial) {
            recipe.setInitialDatumUsedToGenerateRecipe(view, earlierInitial);
            // An older datum is put in as well, so that a copy which leaves an existing datum
            // alone would show up as earlierDatum.
            recipe.setDatum(view, earlierDatum);
        }
        engine.setDatumData(recipe);

        // Both start as null, so a getter that finds nothing and leaves its argument untouched
        // gives the null the table expects.
        std::shared_ptr<NonFungibleDimensionPoint> datum;
        std::shared_ptr<NonFungibleDimensionPoint> initial;
        recipe.datum(view, datum);
        recipe.initialDatumUsedToGenerateRecipe(view, initial);
        EXPECT_EQ(datum, c.datum);
        EXPECT_EQ(initial, c.initial);
        EXPECT_EQ(recipe.fixedPoint(), fixedPoint);
        EXPECT_EQ(recipe.settings().datum, kDatumMaxXMaxY);
        EXPECT_TRUE(recipe.settings().sketchDatumIdentified);
        EXPECT_FALSE(recipe.userDatum().has_value());
    }
}

// ---------------------------------------------------------------------------------------------
// The existing dimensions

class ExistingDimensionsTest : public DimensionEngineTest {
protected:
    void SetUp() override
    {
        // Has to come first: it wipes the log, which would remove the action set below, and it
        // makes the view and the rectangle that the action uses.
        DimensionEngineTest::SetUp();
        // The engine-level recipe gets a dimension bound to a parameter and a requirement of two
        // alternatives.
        onExecute(kInitProbe, [this](ProbeRun& run) {
            auto width = dimension(0, 1);
            // Made in the table of the engine-level recipe, the one that will own the dimension. A
            // run has to give each copy a parameter in its own table instead of pointing back
            // here.
            parameter = Parameter::make(run.recipe.parameterTable());
            parameter->setName(L"width");
            parameter->setValue(40.0);
            width->setParameter(parameter);
            run.recipe.addDimension(width, nullptr);
            // With nullptr addDimension opens a new requirement and returns it. Handing that
            // requirement to the next call adds the dimension as a further alternative, so the
            // recipe ends with two requirements, of one and of two alternatives.
            auto pair = run.recipe.addDimension(dimension(1, 2), nullptr);
            run.recipe.addDimension(dimension(2, 3), pair);
        });
        engine = std::make_unique<DimensionEngine>(view);
        onlyProbesPerRecipe(*engine);
        engine->initialize();
        // From here on no probe adds anything. Whatever a recipe holds after a run was copied from
        // the existing dimensions.
        probeLog().actions.clear();
        id = engine->createRecipe("recipe", false, false);
    }

    // Held by pointer so that a test can destroy the engine while it still holds requirements from
    // it.
    std::unique_ptr<DimensionEngine> engine;
    std::shared_ptr<Parameter> parameter;
    std::uint64_t id = 0;
};

TEST_F(ExistingDimensionsTest, ARunCopiesTheRequirementsAndPointsClonesAtCopiedParameters)
{
    ASSERT_EQ(engine->existingDimensions().size(), 2U);
    DimensionRecipe& recipe = engine->recipe(id);
    EXPECT_TRUE(engine->executeForOneRecipe(recipe));

    const auto& copies = recipe.getDimensions();
    ASSERT_EQ(copies.size(), 2U);
    // Only the parameter that a dimension uses is expected here. The copy has the name and value
    // of the source but is an object of its own, so changing one leaves the other as it is.
    ASSERT_EQ(recipe.parameterTable()->parameters().size(), 1U);
    const auto copiedParameter = recipe.parameterTable()->parameters().front();
    EXPECT_NE(copiedParameter, parameter);
    EXPECT_EQ(copiedParameter->name(), L"width");
    EXPECT_DOUBLE_EQ(copiedParameter->value(), 40.0);

    std::size_t withParameter = 0;
    // Pairing by index relies on the order of the sources surviving the sort at the end of the
    // run. The fixture gives all its dimensions the same priority, 1.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto& source = engine->existingDimensions()[i];
        const auto& copy = copies[i];
        EXPECT_NE(copy, source);
        EXPECT_EQ(copy->recipe(), &recipe);
        ASSERT_EQ(copy->fungibleConstraints().size(), source->fungibleConstraints().size());
        for (std::size_t j = 0; j < copy->fungibleConstraints().size(); ++j) {
            const auto& clone = copy->fungibleConstraints()[j];
            EXPECT_NE(clone, source->fungibleConstraints()[j]);
            EXPECT_TRUE(clone->isEqual(*source->fungibleConstraints()[j]));
            // The clone must point at the copied requirement. A link left on the source would lead
            // from this recipe into the engine-level one.
            EXPECT_EQ(clone->nonFungibleConstraint(), copy);
            const auto dimensionClone = std::dynamic_pointer_cast<FungibleDimension>(clone);
            ASSERT_NE(dimensionClone, nullptr);
            if (dimensionClone->parameter()) {
                EXPECT_EQ(dimensionClone->parameter(), copiedParameter);
                ++withParameter;
            }
        }
    }
    // The source has three dimensions and one of them has a parameter. A count of 0 would mean
    // that the binding was lost, and more than 1 that it spread to other clones.
    EXPECT_EQ(withParameter, 1U);
    // The copies are in the recipe's geometry index.
    const auto corner = std::static_pointer_cast<IViewGeometry>(rectangle.corners[2]);
    // Corner 2 is an end of the dimensions 1 to 2 and 2 to 3, while 0 to 1 does not touch it. The
    // two are alternatives of one requirement, and the index still lists both.
    EXPECT_EQ(recipe.geomToConstraintsMap().getConstraints(corner).size(), 2U);
    // The engine-level recipe keeps its own.
    EXPECT_EQ(std::dynamic_pointer_cast<FungibleDimension>(engine->existingDimensions()[0]->fungibleConstraints()[0])
                  ->parameter(),
              parameter);
}

TEST_F(ExistingDimensionsTest, ASecondRunCopiesTheExistingDimensionsAgain)
{
    DimensionRecipe& recipe = engine->recipe(id);
    EXPECT_TRUE(engine->executeForOneRecipe(recipe));
    EXPECT_TRUE(engine->executeForOneRecipe(recipe));
    // A run neither empties the recipe nor recognizes its earlier copies: 2 requirements and 1
    // parameter become 4 and 2. Running a recipe twice therefore doubles what it took over.
    EXPECT_EQ(recipe.getDimensions().size(), 4U);
    EXPECT_EQ(recipe.parameterTable()->parameters().size(), 2U);
}

TEST_F(ExistingDimensionsTest, TheRecipesLimitDoesNotHoldBackTheCopies)
{
    // The limit bounds what the generators add; every existing dimension is copied whatever it says.
    DimensionRecipe& recipe = engine->recipe(id);
    // With 0 a generator could add just one requirement before the limit holds. Both existing ones
    // arrive all the same, the second with its two alternatives.
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_TRUE(engine->executeForOneRecipe(recipe));
    ASSERT_EQ(recipe.getDimensions().size(), 2U);
    EXPECT_EQ(recipe.getDimensions()[1]->fungibleConstraints().size(), 2U);
}

// The two proposals of 40 along x among the requirements: the width and its opposite side, equally near
// the view's edges, so that ordering them asks their recipe for its datum.
std::vector<LinearDimension*> equallyNearWidths(const DimensionEngine::RequirementList& requirements)
{
    // Plain pointers without ownership: they are good only as long as the list of requirements
    // given in is kept alive.
    std::vector<LinearDimension*> widths;
    for (const auto& requirement : requirements) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            auto* linear = dynamic_cast<LinearDimension*>(proposal.get());
            // The rectangle is 40 wide and 20 high, so of the three dimensions only 0 to 1 and 2
            // to 3 measure 40 along x. The comparison allows for rounding.
            if (linear != nullptr && std::fabs(linear->measuringDistance() - 40.0) < 1e-9) {
                widths.push_back(linear);
            }
        }
    }
    return widths;
}

TEST_F(ExistingDimensionsTest, RequirementsAHostKeepsAnswerNoRecipeOnceTheirsIsGone)
{
    const std::uint64_t otherId = engine->createRecipe("other", false, false);
    ASSERT_TRUE(engine->executeForOneRecipe(engine->recipe(id)));
    ASSERT_TRUE(engine->executeForOneRecipe(engine->recipe(otherId)));
    // These are copies of the lists, not references into the recipes. Their shared pointers keep
    // the requirements alive after the recipe or the engine is gone.
    const DimensionEngine::RequirementList removedWithTheirRecipe = engine->recipe(id).getDimensions();
    const DimensionEngine::RequirementList goneWithTheEngine = engine->recipe(otherId).getDimensions();
    const DimensionEngine::RequirementList existing = engine->existingDimensions();
    ASSERT_EQ(removedWithTheirRecipe.size(), 2U);
    ASSERT_EQ(goneWithTheEngine.size(), 2U);
    ASSERT_EQ(existing.size(), 2U);
    // Serves as a value to compare with while the recipe exists. After removeRecipeById it points
    // to a destroyed object and must not be followed.
    const DimensionRecipe* removed = &engine->recipe(id);
    for (const auto& requirement : removedWithTheirRecipe) {
        EXPECT_EQ(requirement->recipe(), removed);
    }

    engine->removeRecipeById(id);
    for (const auto& requirement : removedWithTheirRecipe) {
        EXPECT_EQ(requirement->recipe(), nullptr);
    }
    // What reads the back-link finds no recipe instead of the freed one: without a datum setting the
    // equally near widths are not ordered.
    const auto widths = equallyNearWidths(removedWithTheirRecipe);
    ASSERT_EQ(widths.size(), 2U);
    // 0 means that neither of the two is closer. The call has to ask the requirement for its
    // recipe, so it would read freed memory if the link had not been cleared.
    EXPECT_EQ(findLinearDimensionCloserToDatum(widths[0], widths[1]), 0);
    const DimensionRecipe* other = &engine->recipe(otherId);
    // Removing one recipe must clear the links of its own requirements only. Those of the other
    // recipe still lead to it.
    for (const auto& requirement : goneWithTheEngine) {
        EXPECT_EQ(requirement->recipe(), other);
    }

    // Destroys the remaining recipe and the engine-level one together, so the links of both kept
    // lists have to be cleared.
    engine.reset();
    for (const auto& kept : {goneWithTheEngine, existing}) {
        for (const auto& requirement : kept) {
            EXPECT_EQ(requirement->recipe(), nullptr);
        }
    }
    const auto otherWidths = equallyNearWidths(goneWithTheEngine);
    ASSERT_EQ(otherWidths.size(), 2U);
    EXPECT_EQ(findLinearDimensionCloserToDatum(otherWidths[0], otherWidths[1]), 0);
}

TEST_F(ExistingDimensionsTest, InterruptStopsTheCopyBeforeTheFirstRequirementWithAProposal)
{
    DimensionRecipe& recipe = engine->recipe(id);
    // Set after initialize, so the engine-level recipe is complete and there are two requirements
    // that could have been copied.
    engine->interrupt();
    EXPECT_FALSE(engine->executeForOneRecipe(recipe));
    EXPECT_TRUE(recipe.getDimensions().empty());
    // The flag does not end the run before the stages are reached: the generator is still created
    // and then not executed.
    EXPECT_EQ(created(kGeneratorProbe), 1);
    EXPECT_EQ(executed(kGeneratorProbe), 0);
}

}  // namespace
}  // namespace Vemo
