// Tests of the definition template a host registers its algorithms with: the number (the algorithm's own
// or the host's), the name taken from the settings, the settings it makes and the stage by family.
// Building the algorithm through it is tested with the other definitions (AutoDimensionAlgorithmDef_test).
#include "vemo/framework/HostAlgorithmDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {
namespace {

// An algorithm of the family F that does nothing.
template <class Family>
class Idle : public Family {
public:
    explicit Idle(typename Family::Context context) : Family(std::move(context)) {}
    bool execute() override { return true; }
};

// A generator with a number of its own, as most host-registered algorithms have.
class OwnNumberGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 108;
    explicit OwnNumberGenerator(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}
    bool execute() override { return true; }
};

struct HostName {
    static std::string description() { return "HostTestAlgo"; }
};

// Settings with a field of their own, filed under the name of the definition they derive from.
struct HostSettings : AlgoSettings<HostName> {
    explicit HostSettings(TurnOn on) : AlgoSettings(on) {}
    explicit HostSettings(TurnOff off) : AlgoSettings(off) {}
    std::int64_t own = 5;
};

TEST(HostAlgorithmDefTest, TakesTheAlgorithmsOwnNumberUnlessTheHostGivesOne)
{
    using OwnNumberDef = HostAlgorithmDef<OwnNumberGenerator, AlgoSettings<HostName>>;
    OwnNumberDef own;
    EXPECT_EQ(own.getAlgoNum(), 108U);
    EXPECT_EQ(OwnNumberDef::kAlgoNum, 108U);
    EXPECT_EQ(&own.getFootPrint(), &OwnNumberDef::footPrint());
    EXPECT_EQ(own.getFootPrint().word(0), 0U);
    EXPECT_EQ(own.getFootPrint().word(1), std::uint64_t{1} << 44);

    HostAlgorithmDef<OwnNumberGenerator, AlgoSettings<HostName>, 61> chosen;
    EXPECT_EQ(chosen.getAlgoNum(), 61U);
    EXPECT_EQ(chosen.getFootPrint().word(0), std::uint64_t{1} << 61);
    EXPECT_EQ(chosen.getFootPrint().word(1), 0U);

    HostAlgorithmDef<Idle<IAutoDimensionGeneratorAlgorithm>, AlgoSettings<HostName>, 900> beyondTheFootprint;
    EXPECT_EQ(beyondTheFootprint.getAlgoNum(), 900U);
    EXPECT_TRUE(beyondTheFootprint.getFootPrint().none());
}

// The definition's name is the one its settings are filed under, for plain settings of a name-only
// definition of the catalogue as for settings classes with keys of their own.
TEST(HostAlgorithmDefTest, IsNamedAfterItsSettings)
{
    using EqualDef = HostAlgorithmDef<OwnNumberGenerator, AlgoSettings<EqualConstraintGeneratorAlgoDef>>;
    EqualDef equal;
    EXPECT_EQ(EqualDef::description(), "EqualConstraintGeneratorAlgo");
    EXPECT_EQ(equal.name(), "EqualConstraintGeneratorAlgo");
    EXPECT_EQ(equal.createAlgorithmSettings(TurnOn{})->algoDefDescription(), equal.name());

    using PerLoopDef = HostAlgorithmDef<OwnNumberGenerator, OverallDimsGeneratorPerLoopAlgoSettings, 52>;
    PerLoopDef perLoop;
    EXPECT_EQ(perLoop.name(), "OverallDimsGeneratorPerLoopAlgo");
    const auto perLoopSettings = perLoop.createAlgorithmSettings(TurnOff{});
    EXPECT_EQ(typeid(*perLoopSettings), typeid(OverallDimsGeneratorPerLoopAlgoSettings));
    EXPECT_FALSE(perLoopSettings->isEnabled());

    HostAlgorithmDef<OwnNumberGenerator, HostSettings> own;
    EXPECT_EQ(own.name(), "HostTestAlgo");
    const auto ownSettings = own.createAlgorithmSettings(TurnOn{});
    ASSERT_EQ(typeid(*ownSettings), typeid(HostSettings));
    EXPECT_TRUE(ownSettings->isEnabled());
    EXPECT_EQ(static_cast<const HostSettings&>(*ownSettings).own, 5);
    // Settings of another type keep their base values and get the own field's defaults.
    const auto converted = own.cloneSettings(std::make_shared<AlgoSettings<HostName>>(7, 0.5, 0.25));
    ASSERT_EQ(typeid(*converted), typeid(HostSettings));
    EXPECT_EQ(converted->priorityValue(), 7);
}

template <class Algorithm>
std::int32_t defaultStage()
{
    return static_cast<std::int32_t>(HostAlgorithmDef<Algorithm, AlgoSettings<HostName>, 900>().type());
}

TEST(HostAlgorithmDefTest, RunsAtTheStageOfItsFamilyUnlessTheHostGivesOne)
{
    EXPECT_EQ(defaultStage<Idle<IDimensionPointGeneratorAlgorithm>>(), 2);
    EXPECT_EQ(defaultStage<Idle<IDimensionLoopGeneratorAlgorithm>>(), 5);
    EXPECT_EQ(defaultStage<Idle<IUniqueSectionGeneratorAlgorithm>>(), 7);
    EXPECT_EQ(defaultStage<Idle<ISettingsAlgorithm>>(), 9);
    EXPECT_EQ(defaultStage<Idle<IAutoDimensionGeneratorAlgorithm>>(), 15);
    EXPECT_EQ(defaultStage<OwnNumberGenerator>(), 15);
    EXPECT_EQ(defaultStage<Idle<IAutoDimensionPriorityModifierAlgorithm>>(), 16);
    EXPECT_EQ(defaultStage<Idle<IDimensionFilterAlgorithm>>(), 17);
    EXPECT_EQ(defaultStage<Idle<IRedundantDimensionRemovalAlgorithm>>(), 18);

    // A family without a stage of its own takes the host's; any family may be given another.
    HostAlgorithmDef<Idle<IConstraintGeneratorAlgorithm>, AlgoSettings<HostName>, 900> constraints(
        AlgorithmType::DimensionGenerator);
    EXPECT_EQ(constraints.type(), AlgorithmType::DimensionGenerator);
    HostAlgorithmDef<Idle<IDatumAlgorithm>, AlgoSettings<HostName>, 900> datums(static_cast<AlgorithmType>(10));
    EXPECT_EQ(static_cast<std::int32_t>(datums.type()), 10);
    HostAlgorithmDef<OwnNumberGenerator, AlgoSettings<HostName>> late(AlgorithmType::PriorityModifier);
    EXPECT_EQ(late.type(), AlgorithmType::PriorityModifier);
}

}  // namespace
}  // namespace Vemo
