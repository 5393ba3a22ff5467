// Tests of the global interface in a process of its own, where no instance exists until a test makes
// one: engines need it, at most one is recorded at a time, copies are never recorded, and the built-in
// table registers once per process. Every test destroys the instances it makes.
#include "vemo/engine/GlobalInterface.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// FAIL() returns from this helper alone, so a caller goes on to its next check after a failure
// here. An exception of another type is not caught and fails the test that called.
void expectEngineRefused(const std::shared_ptr<IView>& view)
{
    try {
        DimensionEngine engine(view);
        FAIL() << "an engine was built without a global interface";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Global interface not implemented");
    }
}

// Raw pointers serve as identities: comparing two of these lists shows a definition added, dropped
// or reordered between the calls. The manager's smart pointers keep ownership.
std::vector<IAutoDimensionAlgorithmDef*> registeredDefs()
{
    std::vector<IAutoDimensionAlgorithmDef*> defs;
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        defs.push_back(def.get());
    }
    return defs;
}

TEST(GlobalInterfaceTest, AnEngineNeedsALiveGlobalInterface)
{
    const auto view = SketchFixtures::makeView();
    // The refusal below means something only while no instance is alive, so the test stops here if
    // one is.
    ASSERT_EQ(GlobalInterface::get(), nullptr);
    expectEngineRefused(view);
    {
        TestGlobalInterface host;
        EXPECT_EQ(GlobalInterface::get(), &host);
        // The engine lives inside the macro's statement and is gone before the host's scope
        // closes.
        EXPECT_NO_THROW(DimensionEngine engine(view));
    }
    EXPECT_EQ(GlobalInterface::get(), nullptr);
    expectEngineRefused(view);
}

TEST(GlobalInterfaceTest, ASecondInstanceIsRefusedAndTheFirstStaysRecorded)
{
    TestGlobalInterface first;
    try {
        // When this constructor throws, the destructor of second never runs; the check after the
        // try block shows that the failed attempt left the record on first.
        TestGlobalInterface second;
        FAIL() << "a second global interface was created";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Multiple GlobalInterface being created");
    }
    EXPECT_EQ(GlobalInterface::get(), &first);
}

TEST(GlobalInterfaceTest, CopiesAreNeverRecordedAndTheirDestructionKeepsTheInstance)
{
    // Held by pointer so that reset() can end the original after the copy is gone, while the test
    // goes on.
    auto first = std::make_unique<TestGlobalInterface>();
    const std::vector<IAutoDimensionAlgorithmDef*> before = registeredDefs();
    {
        TestGlobalInterface copy(*first);
        EXPECT_EQ(GlobalInterface::get(), first.get());
        // Assignment is checked apart from copy construction, since each could change the record
        // by its own path.
        copy = *first;
        EXPECT_EQ(GlobalInterface::get(), first.get());
    }
    EXPECT_EQ(GlobalInterface::get(), first.get());
    EXPECT_EQ(registeredDefs(), before);

    first.reset();
    EXPECT_EQ(GlobalInterface::get(), nullptr);
}

TEST(GlobalInterfaceTest, TheBuiltInTableRegistersOncePerProcess)
{
    std::vector<IAutoDimensionAlgorithmDef*> afterFirst;
    {
        TestGlobalInterface host;
        afterFirst = registeredDefs();
        // Two empty lists would compare equal at the end and prove nothing.
        ASSERT_FALSE(afterFirst.empty());
        EXPECT_NE(AutoDimensionAlgoManager::getManager().getAlgoDef("DimensionPointGeneratorAlgorithm"), nullptr);
    }
    TestGlobalInterface again;
    EXPECT_EQ(GlobalInterface::get(), &again);
    EXPECT_EQ(registeredDefs(), afterFirst);
}

}  // namespace
}  // namespace Vemo
