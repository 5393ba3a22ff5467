// Tests of DimensionEngine::interrupt called from a second thread while a run goes on, in a process of
// their own: an algorithm registered here holds the run until the other thread has interrupted, and the
// run then stops at its next interrupt point. Meant to run under ThreadSanitizer as well.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// Where a blocking algorithm waits: it announces its arrival and waits until released. The test's
// second thread waits for the arrival (or for the run to end without one), interrupts, then releases.
class Gate {
public:
    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mArrived = true;
        mChanged.notify_all();
        mChanged.wait(lock, [this] { return mReleased; });
    }

    // True when an algorithm arrived, false when the run ended without one.
    bool waitForArrival()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mArrived || mClosed; });
        return mArrived;
    }

    void release()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReleased = true;
        mChanged.notify_all();
    }

    // The run is over; an interrupter still waiting gives up.
    void close()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosed = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mArrived = false;
    bool mReleased = false;
    bool mClosed = false;
};

// Touched only on the thread that runs the engine.
struct RunRecord {
    std::map<std::uint32_t, int> executed;
    Gate* gate = nullptr;
    // Dimensions a blocking algorithm adds to its recipe before it waits.
    std::vector<std::shared_ptr<LinearDimension>> toAdd;
};

RunRecord& record()
{
    static RunRecord run;
    return run;
}

// An algorithm that blocks on the armed gate when Blocking is set, and records its execution.
template <std::uint32_t Number, bool Blocking>
class GateAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit GateAlgorithm(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

    bool execute() override
    {
        ++record().executed[Number];
        if (Blocking && record().gate != nullptr) {
            for (const auto& dimension : record().toAdd) {
                mContext.recipe->addDimension(dimension, nullptr);
            }
            record().gate->arriveAndWait();
        }
        return true;
    }
};

template <std::uint32_t Number>
struct GateName {
    static std::string description() { return "InterruptTestAlgorithm" + std::to_string(Number); }
};

template <std::uint32_t Number, bool Blocking>
using GateDef = HostAlgorithmDef<GateAlgorithm<Number, Blocking>, AlgoSettings<GateName<Number>>, Number>;

constexpr std::uint32_t kBlockingInit = 931;
constexpr std::uint32_t kAfterInit = 932;
constexpr std::uint32_t kBlockingGenerator = 933;
constexpr std::uint32_t kAfterGenerator = 934;

template <class Def>
void registerEnabled(AlgorithmType type)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(type));
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<Def>>(TurnOn{}));
}

// Switches off, for the engine, every per-recipe algorithm this program did not register, so that what
// the recipes hold comes from the test's own algorithms whatever the built-in table registers.
void onlyTestAlgorithmsPerRecipe(DimensionEngine& engine)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (static_cast<std::int32_t>(def->type()) >= 13 && def->name().rfind("InterruptTest", 0) != 0) {
            engine.settings().algoSettings.setAlgoSetting(def->createAlgorithmSettings(TurnOff{}));
        }
    }
}

class EngineInterruptTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestHost::globalInterface();
        static const bool registered = [] {
            registerEnabled<GateDef<kBlockingInit, true>>(static_cast<AlgorithmType>(3));
            registerEnabled<GateDef<kAfterInit, false>>(static_cast<AlgorithmType>(4));
            registerEnabled<GateDef<kBlockingGenerator, true>>(AlgorithmType::DimensionGenerator);
            registerEnabled<GateDef<kAfterGenerator, false>>(AlgorithmType::PriorityModifier);
            return true;
        }();
        (void)registered;
        record() = RunRecord();
        view = SketchFixtures::makeView();
        rectangle = SketchFixtures::addRectangle(view, 0.0, 0.0, 40.0, 20.0);
    }
    void TearDown() override { record() = RunRecord(); }

    // Runs the call on this thread with the gate armed while a second thread interrupts the engine as
    // soon as the blocking algorithm has arrived. Returns whether the interrupt was delivered.
    template <class Run>
    bool runWhileInterrupting(DimensionEngine& engine, Run run)
    {
        Gate gate;
        bool delivered = false;
        std::thread interrupter([&gate, &engine, &delivered] {
            if (gate.waitForArrival()) {
                engine.interrupt();
                delivered = true;
            }
            gate.release();
        });
        record().gate = &gate;
        run();
        record().gate = nullptr;
        gate.close();
        interrupter.join();
        return delivered;
    }

    std::shared_ptr<LinearDimension> dimension(int from, int to, std::int64_t priority) const
    {
        auto made = std::make_shared<LinearDimension>(rectangle.corners[from], rectangle.corners[to],
                                                      LinearDimension::Horizontal);
        made->setPriority(priority);
        return made;
    }

    std::shared_ptr<View> view;
    SketchFixtures::Rectangle rectangle;
};

TEST_F(EngineInterruptTest, ExecuteStopsAtTheNextAlgorithmAndSkipsTheRemainingRecipes)
{
    DimensionEngine engine(view);
    onlyTestAlgorithmsPerRecipe(engine);
    engine.initialize();
    const std::uint64_t first = engine.createRecipe("first", false, false);
    const std::uint64_t second = engine.createRecipe("second", false, false);
    record().executed.clear();
    record().toAdd = {dimension(0, 1, 5), dimension(1, 2, 50)};

    bool result = true;
    EXPECT_TRUE(runWhileInterrupting(engine, [&] { result = engine.execute(); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(record().executed[kBlockingGenerator], 1);
    EXPECT_EQ(record().executed[kAfterGenerator], 0);
    // The interrupted recipe keeps what was added, unsorted; the other one never ran.
    const auto& added = engine.recipe(first).getDimensions();
    ASSERT_EQ(added.size(), 2U);
    EXPECT_EQ(added[0]->getHighPriorityDim()->priority(), 5);
    EXPECT_TRUE(engine.recipe(second).getDimensions().empty());
}

TEST_F(EngineInterruptTest, ExecuteForOneRecipeReturnsFalseWithoutSorting)
{
    DimensionEngine engine(view);
    onlyTestAlgorithmsPerRecipe(engine);
    engine.initialize();
    DimensionRecipe& recipe = engine.recipe(engine.createRecipe("recipe", false, false));
    record().executed.clear();
    record().toAdd = {dimension(0, 1, 5), dimension(1, 2, 50), dimension(2, 3, 20)};

    bool result = true;
    EXPECT_TRUE(runWhileInterrupting(engine, [&] { result = engine.executeForOneRecipe(recipe); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(record().executed[kAfterGenerator], 0);
    std::vector<std::int64_t> priorities;
    for (const auto& requirement : recipe.getDimensions()) {
        priorities.push_back(requirement->getHighPriorityDim()->priority());
    }
    EXPECT_EQ(priorities, (std::vector<std::int64_t>{5, 50, 20}));
}

TEST_F(EngineInterruptTest, InitializeStopsAfterTheAlgorithmThatWasRunning)
{
    DimensionEngine engine(view);
    onlyTestAlgorithmsPerRecipe(engine);
    EXPECT_TRUE(runWhileInterrupting(engine, [&] { engine.initialize(); }));
    EXPECT_EQ(record().executed[kBlockingInit], 1);
    EXPECT_EQ(record().executed[kAfterInit], 0);
    // The dimension points came before the interrupted algorithm and stay.
    EXPECT_EQ(engine.viewChainInfo().viewData.front().getDimensionPoints().size(), 4U);
}

}  // namespace
}  // namespace Vemo
