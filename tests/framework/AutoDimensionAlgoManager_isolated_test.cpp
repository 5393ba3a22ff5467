// Tests of the algorithm registry in a process of their own (the registry
// cannot be reset): pipeline order, repeated numbers, the generators'
// footprint, default settings and look-up by name.
#include "vemo/framework/AutoDimensionAlgoManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {
namespace {

// A definition whose name, number and destruction the test chooses.
class TestDef : public IAutoDimensionAlgorithmDef {
public:
    // The footprint is worked out once from the number and kept as a member, because
    // getFootPrint() hands out a reference that must stay valid as long as the definition. It is
    // filled for every type, also for those that are no generators. `destroyed` is borrowed and
    // must outlive the definition.
    TestDef(std::string defName, std::uint32_t number, AlgorithmType algorithmType, bool* destroyed = nullptr)
        : IAutoDimensionAlgorithmDef(algorithmType),
          mName(std::move(defName)),
          mNumber(number),
          mFootPrint(footPrintOfAlgoNum(number)),
          mDestroyed(destroyed)
    {}
    ~TestDef() override
    {
        // A definition that the registry keeps outlives the test body, so only a definition
        // expected to be refused is given a pointer to a local flag.
        if (mDestroyed != nullptr)
            *mDestroyed = true;
    }

    std::string name() override { return mName; }
    const BitSet<2>& getFootPrint() override { return mFootPrint; }
    std::uint32_t getAlgoNum() override { return mNumber; }
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOn on) override
    {
        return std::make_shared<NamedSettings>(mName, on);
    }
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOff off) override
    {
        return std::make_shared<NamedSettings>(mName, off);
    }
    std::shared_ptr<IAlgoSettings> cloneSettings(const std::shared_ptr<IAlgoSettings>& settings) override
    {
        // Hands back the object it was given, so the result shares its state with the argument.
        return settings;
    }
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo&, DimensionRecipe&,
                                                             std::shared_ptr<IAlgoSettings>) override
    {
        // No algorithm is built here: these tests use the registry and the settings, and never run
        // a pipeline.
        return nullptr;
    }

    // Settings that carry the definition's name.
    struct NamedSettings : IAlgoSettings {
        NamedSettings(std::string defName, TurnOn on) : IAlgoSettings(on), settingsName(std::move(defName)) {}
        NamedSettings(std::string defName, TurnOff off) : IAlgoSettings(off), settingsName(std::move(defName)) {}
        // Takes a priority of its own, with fixed tolerances. Callers write std::int64_t{77}
        // rather than a plain 77, so that the argument already has the parameter's type when
        // std::make_shared forwards it.
        NamedSettings(std::string defName, std::int64_t priority)
            : IAlgoSettings(priority, 1e-6, 1e-4),
              settingsName(std::move(defName))
        {}
        // This name is the link between settings and definition: a default registered with the
        // registry is found for the definition whose name() is the same text.
        std::string algoDefDescription() const override { return settingsName; }
        std::string settingsName;
    };

private:
    std::string mName;
    std::uint32_t mNumber;
    BitSet<2> mFootPrint;
    bool* mDestroyed;
};

// All tests of the program share this registry, and what one registers stays for the next. A new
// test therefore needs names and numbers no other test uses; a number already taken makes
// registerAlgoDef throw.
AutoDimensionAlgoManager& manager()
{
    return AutoDimensionAlgoManager::getManager();
}

void registerDef(const std::string& name, std::uint32_t number, AlgorithmType type)
{
    manager().registerAlgoDef(std::make_unique<TestDef>(name, number, type));
}

// The names of the registered definitions, in pipeline order.
std::vector<std::string> registeredNames()
{
    std::vector<std::string> names;
    for (const auto& def : manager().getAlgoDefs())
        names.push_back(def->name());
    return names;
}

// The position of a registered definition in the pipeline.
std::ptrdiff_t positionOf(const std::string& name)
{
    const auto names = registeredNames();
    // A name that is not registered gives the number of definitions, one past the last position; a
    // name registered twice gives the position of the first.
    return std::find(names.begin(), names.end(), name) - names.begin();
}

// getDefaultSettings() wants the registry's own unique_ptr, while getAlgoDef() returns a plain
// pointer, so this finds the owner of that pointer. Comparing pointers instead of names makes a
// repeated name resolve just as getAlgoDef() does. No caller keeps the reference across a further
// registerAlgoDef().
const std::unique_ptr<IAutoDimensionAlgorithmDef>& registered(const std::string& name)
{
    for (const auto& def : manager().getAlgoDefs()) {
        if (def.get() == manager().getAlgoDef(name))
            return def;
    }
    // Reached for an unknown name too: getAlgoDef() then returns null, which equals no entry,
    // since the registry refuses null definitions.
    throw std::logic_error("not registered: " + name);
}

TEST(AlgoManagerTest, TheManagerIsASingleInstance)
{
    EXPECT_EQ(&AutoDimensionAlgoManager::getManager(), &AutoDimensionAlgoManager::getManager());
}

TEST(AlgoManagerTest, OrdersByTypeThenRegistration)
{
    // The order of registration differs on purpose from the pipeline order expected below:
    // OrderNegativeType, OrderPointGenerator, OrderGenerator, OrderFirstModifier,
    // OrderSecondModifier. The numbers rise with registration and play no part in the order.
    registerDef("OrderFirstModifier", 200, AlgorithmType::PriorityModifier);
    registerDef("OrderGenerator", 201, AlgorithmType::DimensionGenerator);
    registerDef("OrderSecondModifier", 202, AlgorithmType::PriorityModifier);
    // Taken as an unsigned 32-bit number, -1 would be 4294967295 and put this definition last
    // instead of first.
    registerDef("OrderNegativeType", 203, static_cast<AlgorithmType>(-1));
    registerDef("OrderPointGenerator", 204, AlgorithmType::DimensionPointGenerator);

    const auto generator = positionOf("OrderGenerator");
    const auto first = positionOf("OrderFirstModifier");
    const auto second = positionOf("OrderSecondModifier");
    EXPECT_LT(generator, first);
    EXPECT_LT(first, second);
    // Types compare as signed numbers.
    EXPECT_LT(positionOf("OrderNegativeType"), positionOf("OrderPointGenerator"));
    EXPECT_LT(positionOf("OrderPointGenerator"), generator);

    const auto& defs = manager().getAlgoDefs();
    // Checks the whole registry, with whatever other tests have added. Two entries of equal type
    // count as sorted either way round, so the order within a type is covered by the comparison of
    // `first` and `second` above.
    EXPECT_TRUE(std::is_sorted(defs.begin(), defs.end(), [](const auto& a, const auto& b) {
        return static_cast<std::int32_t>(a->type()) < static_cast<std::int32_t>(b->type());
    }));
}

TEST(AlgoManagerTest, RepeatedNumberThrowsAndChangesNothing)
{
    registerDef("ClashRegistered", 210, AlgorithmType::DimensionGenerator);
    // Both snapshots are taken after ClashRegistered went in, so a difference later on can come
    // only from the refused call.
    const auto namesBefore = registeredNames();
    const auto footprintBefore = manager().getDimGeneratorFootprint();

    bool destroyed = false;
    try {
        manager().registerAlgoDef(
            std::make_unique<TestDef>("ClashNew", 210, AlgorithmType::DimensionGenerator, &destroyed));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // The refused definition is named first, the holder of the number second.
        EXPECT_STREQ(e.what(), "Algo Number is repeated for ClashNew and ClashRegistered");
    }
    // Ownership was moved into the call, so after the throw nobody holds the definition and its
    // destructor must have run.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(registeredNames(), namesBefore);
    EXPECT_EQ(manager().getAlgoDef("ClashNew"), nullptr);
    EXPECT_EQ(manager().getAlgoDef("ClashRegistered")->getAlgoNum(), 210U);
    EXPECT_EQ(manager().getDimGeneratorFootprint(), footprintBefore);
}

TEST(AlgoManagerTest, GeneratorsSetTheBitOfTheirNumber)
{
    struct Case {
        const char* name;
        std::uint32_t number;
        AlgorithmType type;
        bool bitSet;
    };
    // The footprint has 128 bits, for the numbers 0 to 127, so 127 takes the last one and 130 gets
    // none. 0x80000005 is -2147483643 when read as signed, and gets none either. The modifier and
    // the filter have numbers in range, which shows that the type decides as well.
    const Case cases[] = {
        {"FootprintGenerator5", 5, AlgorithmType::DimensionGenerator, true},
        {"FootprintGenerator100", 100, AlgorithmType::DimensionGenerator, true},
        {"FootprintGenerator0", 0, AlgorithmType::DimensionGenerator, true},
        {"FootprintGenerator127", 127, AlgorithmType::DimensionGenerator, true},
        {"FootprintGenerator130", 130, AlgorithmType::DimensionGenerator, false},
        {"FootprintGeneratorNegative", 0x80000005U, AlgorithmType::DimensionGenerator, false},
        {"FootprintModifier6", 6, AlgorithmType::PriorityModifier, false},
        {"FootprintFilter7", 7, AlgorithmType::DimensionFilter, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that registering cannot change it. Comparing with the state just before, plus
        // at most one bit, keeps each case independent of generators registered earlier.
        const BitSet<2> before = manager().getDimGeneratorFootprint();
        registerDef(c.name, c.number, c.type);
        BitSet<2> expected = before;
        if (c.bitSet)
            expected.set(c.number);
        EXPECT_EQ(manager().getDimGeneratorFootprint(), expected);
    }
    EXPECT_TRUE(manager().getDimGeneratorFootprint().test(5));
    // Number 100 is bit 100 - 64 = 36 of the second word.
    EXPECT_NE(manager().getDimGeneratorFootprint().word(1) & (std::uint64_t{1} << 36), 0U);
    EXPECT_FALSE(manager().getDimGeneratorFootprint().test(6));
}

TEST(AlgoManagerTest, MissingDefaultBecomesTheDisabledSettings)
{
    registerDef("DefaultMissing", 220, AlgorithmType::PriorityModifier);
    const auto& def = registered("DefaultMissing");

    const auto first = manager().getDefaultSettings(def);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isEnabled());
    // Priority and tolerances of the disabled settings are the ordinary defaults; being disabled
    // is what keeps the algorithm from running.
    EXPECT_EQ(first->priorityValue(), 1);
    EXPECT_EQ(first->linearTolerance(), 1e-6);
    EXPECT_EQ(first->angularTolerance(), 1e-4);
    // The same object comes back on every call, not an equal one made anew.
    EXPECT_EQ(manager().getDefaultSettings(def), first);

    auto replacement = std::make_shared<TestDef::NamedSettings>("DefaultMissing", std::int64_t{77});
    // Filed under the name the settings report, so it takes the place of the disabled default.
    manager().registerDefaultSetting(replacement);
    EXPECT_EQ(manager().getDefaultSettings(def), replacement);
    // Only the local pointer is left: the registry has let go of the settings it replaced.
    EXPECT_EQ(first.use_count(), 1);
}

// Counts the disabled settings it makes; they carry the name `disabledName`.
class CountingDef : public TestDef {
public:
    // `disabledName` may differ from `defName`, which lets a test build a definition whose
    // disabled settings claim to belong to another one.
    CountingDef(const std::string& defName, std::uint32_t number, std::string disabledName)
        : TestDef(defName, number, AlgorithmType::PriorityModifier),
          mDisabledName(std::move(disabledName))
    {}
    using TestDef::createAlgorithmSettings;
    // Overriding this overload alone would hide the one for TurnOn; the using declaration above
    // keeps it visible.
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOff off) override
    {
        ++disabledMade;
        return std::make_shared<NamedSettings>(mDisabledName, off);
    }
    int disabledMade = 0;

private:
    std::string mDisabledName;
};

// Two engines may run at once only if their runs never write to the registry.
TEST(AlgoManagerTest, RegisteringMakesTheMissingDefaultSoRunsOnlyRead)
{
    auto owned = std::make_unique<CountingDef>("DefaultAtRegistration", 250, "DefaultAtRegistration");
    // Taken before the pointer is moved away. The object itself stays where it is and the registry
    // keeps it alive, so the counter can still be read afterwards.
    CountingDef& def = *owned;
    manager().registerAlgoDef(std::move(owned));
    // Already 1 before any default has been asked for, so the registration itself made the
    // settings.
    EXPECT_EQ(def.disabledMade, 1);

    const auto settings = manager().getDefaultSettings(registered("DefaultAtRegistration"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_EQ(manager().getDefaultSettings(registered("DefaultAtRegistration")), settings);
    // Two look-ups later the count is unchanged: they only read.
    EXPECT_EQ(def.disabledMade, 1);

    // A default registered before the definition is kept, and none is made.
    auto early = std::make_shared<TestDef::NamedSettings>("DefaultBeforeCounting", std::int64_t{4});
    manager().registerDefaultSetting(early);
    auto ownedEarly = std::make_unique<CountingDef>("DefaultBeforeCounting", 251, "DefaultBeforeCounting");
    CountingDef& earlyDef = *ownedEarly;
    manager().registerAlgoDef(std::move(ownedEarly));
    EXPECT_EQ(earlyDef.disabledMade, 0);
    EXPECT_EQ(manager().getDefaultSettings(registered("DefaultBeforeCounting")), early);
}

TEST(AlgoManagerTest, ARefusedDefinitionLeavesNoDefault)
{
    registerDef("NumberOwner", 252, AlgorithmType::PriorityModifier);
    // The name is new and only the number 252 is taken, so the refusal is due to the number.
    EXPECT_THROW(manager().registerAlgoDef(std::make_unique<CountingDef>("RefusedDefault", 252, "RefusedDefault")),
                 std::runtime_error);
    // Nothing is filed under the refused name: a definition of that name is asked for disabled settings.
    auto probe = std::make_unique<CountingDef>("RefusedDefault", 253, "RefusedDefault");
    CountingDef& probeDef = *probe;
    // Never registered, only asked about. The count of 1 below means its settings were made by
    // this request; a default left behind by the refused registration would have been found
    // instead and kept the count at 0.
    const std::unique_ptr<IAutoDimensionAlgorithmDef> asked = std::move(probe);
    EXPECT_FALSE(manager().getDefaultSettings(asked)->isEnabled());
    EXPECT_EQ(probeDef.disabledMade, 1);
}

// Disabled settings named after another definition never replace that definition's default, neither when
// the definition is registered nor when a run asks for its default.
TEST(AlgoManagerTest, DisabledSettingsOfAnotherNameLeaveThatDefaultAlone)
{
    auto other = std::make_shared<TestDef::NamedSettings>("OtherDefault", std::int64_t{9});
    manager().registerDefaultSetting(other);
    registerDef("OtherDefault", 254, AlgorithmType::PriorityModifier);
    // The disabled settings this definition makes report the name OtherDefault. Filed under that
    // name, they would displace `other`.
    manager().registerAlgoDef(std::make_unique<CountingDef>("Misnamed", 255, "OtherDefault"));

    const auto settings = manager().getDefaultSettings(registered("Misnamed"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_EQ(manager().getDefaultSettings(registered("OtherDefault")), other);
}

TEST(AlgoManagerTest, DefaultRegisteredBeforeItsDefinitionIsFound)
{
    auto settings = std::make_shared<TestDef::NamedSettings>("DefaultFirst", std::int64_t{5});
    manager().registerDefaultSetting(settings);
    // A default whose definition never arrives is accepted as well.
    manager().registerDefaultSetting(
        std::make_shared<TestDef::NamedSettings>("DefaultWithoutDefinition", std::int64_t{6}));
    registerDef("DefaultFirst", 221, AlgorithmType::PriorityModifier);
    EXPECT_EQ(manager().getDefaultSettings(registered("DefaultFirst")), settings);
}

TEST(AlgoManagerTest, LooksUpByExactName)
{
    registerDef("LookupName", 230, AlgorithmType::PriorityModifier);
    EXPECT_NE(manager().getAlgoDef("LookupName"), nullptr);
    EXPECT_EQ(manager().getAlgoDef("lookupname"), nullptr);
    EXPECT_EQ(manager().getAlgoDef("LookupName "), nullptr);
    EXPECT_EQ(manager().getAlgoDef("NeverRegistered"), nullptr);
}

TEST(AlgoManagerTest, RepeatedNameResolvesToTheLaterDefinition)
{
    registerDef("SharedName", 240, AlgorithmType::DimensionGenerator);
    registerDef("SharedName", 241, AlgorithmType::PriorityModifier);
    // The numbers differ, so both registrations succeed; a repeated name is no error. Look-up by
    // name reaches the one numbered 241, while both stay in the pipeline.
    ASSERT_NE(manager().getAlgoDef("SharedName"), nullptr);
    EXPECT_EQ(manager().getAlgoDef("SharedName")->getAlgoNum(), 241U);
    const auto names = registeredNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SharedName"), 2);
}

TEST(AlgoManagerTest, RefusesEmptyPointers)
{
    const auto countBefore = manager().getAlgoDefs().size();
    EXPECT_THROW(manager().registerAlgoDef(nullptr), std::invalid_argument);
    EXPECT_THROW(manager().registerDefaultSetting(nullptr), std::invalid_argument);
    // nullptr becomes an empty temporary unique_ptr here, so the check concerns what the pointer
    // holds.
    EXPECT_THROW(manager().getDefaultSettings(nullptr), std::invalid_argument);
    EXPECT_EQ(manager().getAlgoDefs().size(), countBefore);
}

}  // namespace
}  // namespace Vemo
