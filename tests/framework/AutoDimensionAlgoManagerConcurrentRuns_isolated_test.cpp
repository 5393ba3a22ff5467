// Two engines that run at once on two threads, each on a view of its own, read the process-wide registry
// only, also for host definitions registered without a default: the disabled default is made when the
// definition is registered, never by a run. A program of its own, released by a start barrier, meant to
// run under ThreadSanitizer as well.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// Lets the waiting threads go once all of them have arrived.
class StartBarrier {
public:
    explicit StartBarrier(int count) : mWaiting(count) {}

    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        if (--mWaiting == 0) {
            mChanged.notify_all();
            return;
        }
        mChanged.wait(lock, [this] { return mWaiting == 0; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mWaiting;
};

// The settings every algorithm object of the definitions was handed, gathered from both threads.
class SettingsSeen {
public:
    void add(const std::shared_ptr<IAlgoSettings>& settings)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mSeen.push_back(settings);
    }

    std::vector<std::shared_ptr<IAlgoSettings>> all()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mSeen;
    }

private:
    std::mutex mMutex;
    std::vector<std::shared_ptr<IAlgoSettings>> mSeen;
};

SettingsSeen& settingsSeen()
{
    static SettingsSeen seen;
    return seen;
}

// An algorithm that keeps nothing and tells which settings it was handed.
template <class Family>
class Recording : public Family {
public:
    explicit Recording(typename Family::Context context) : Family(std::move(context)) {}
    ~Recording() override { settingsSeen().add(this->algoSettings()); }
    bool execute() override { return true; }
};

struct InitNoDefaultName {
    static std::string description() { return "ConcurrentRunsInitNoDefault"; }
};
struct RecipeNoDefaultName {
    static std::string description() { return "ConcurrentRunsRecipeNoDefault"; }
};

// One runs first in DimensionEngine::initialize, the other with the modifiers of every recipe.
using InitNoDefaultDef = HostAlgorithmDef<Recording<IDatumAlgorithm>, AlgoSettings<InitNoDefaultName>, 941>;
using RecipeNoDefaultDef =
    HostAlgorithmDef<Recording<IAutoDimensionPriorityModifierAlgorithm>, AlgoSettings<RecipeNoDefaultName>, 942>;

const std::unique_ptr<IAutoDimensionAlgorithmDef>& registeredDef(const std::string& name)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (def->name() == name) {
            return def;
        }
    }
    static const std::unique_ptr<IAutoDimensionAlgorithmDef> none;
    return none;
}

// What one thread's engine did.
struct RunResult {
    std::size_t dimensionPoints = 0;
    bool completed = false;
};

TEST(AlgoManagerConcurrentRunsTest, TwoEnginesOnTwoThreadsOnlyReadTheRegistry)
{
    TestHost::globalInterface();
    auto& manager = AutoDimensionAlgoManager::getManager();
    // Registered as a host does, without registering default settings.
    manager.registerAlgoDef(std::make_unique<InitNoDefaultDef>(static_cast<AlgorithmType>(0)));
    manager.registerAlgoDef(std::make_unique<RecipeNoDefaultDef>());

    const std::vector<std::shared_ptr<View>> views = {SketchFixtures::makeView(), SketchFixtures::makeView()};
    SketchFixtures::addRectangle(views[0], 0.0, 0.0, 40.0, 20.0);
    SketchFixtures::addRectangleWithHole(views[1], 0.0, 0.0, 40.0, 20.0, 12.0, 9.0, 4.0);

    StartBarrier start(static_cast<int>(views.size()));
    std::vector<RunResult> results(views.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < views.size(); ++i) {
        threads.emplace_back([&, i] {
            DimensionEngine engine(views[i]);
            start.arriveAndWait();
            engine.initialize();
            DimensionRecipe& recipe = engine.recipe(engine.createRecipe("recipe", false, false));
            results[i].completed = engine.executeForOneRecipe(recipe);
            results[i].dimensionPoints = engine.viewChainInfo().viewData.front().getDimensionPoints().size();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    EXPECT_TRUE(results[0].completed);
    EXPECT_TRUE(results[1].completed);
    EXPECT_EQ(results[0].dimensionPoints, 4U);
    EXPECT_EQ(results[1].dimensionPoints, 5U);

    // Each run handed its algorithms the one disabled default registered with the definition.
    const auto initDefault = manager.getDefaultSettings(registeredDef(InitNoDefaultName::description()));
    const auto recipeDefault = manager.getDefaultSettings(registeredDef(RecipeNoDefaultName::description()));
    ASSERT_NE(initDefault, nullptr);
    ASSERT_NE(recipeDefault, nullptr);
    EXPECT_FALSE(initDefault->isEnabled());
    EXPECT_FALSE(recipeDefault->isEnabled());
    int initRuns = 0;
    int recipeRuns = 0;
    for (const auto& settings : settingsSeen().all()) {
        ASSERT_TRUE(settings == initDefault || settings == recipeDefault);
        (settings == initDefault ? initRuns : recipeRuns) += 1;
    }
    EXPECT_EQ(initRuns, 2);
    EXPECT_EQ(recipeRuns, 2);
}

}  // namespace
}  // namespace Vemo
