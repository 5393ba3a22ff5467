// Tests of the built-in algorithm table in a process of its own: the
// constants of every built-in definition class, and the rows the table
// registers (their order, numbers, types and default settings). The expected
// table lists all 43 rows, and the registry holds exactly those, in the
// pipeline order the table gives.
#include "vemo/framework/AlgorithmsInitializer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/AlignedDimGenAlgo.h"
#include "vemo/dimensions/CircularDimGenAlgorithm.h"
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

namespace Vemo {
namespace {

struct ExpectedRow {
    int position;
    std::string name;
    std::uint32_t number;
    AlgorithmType type;
    std::int64_t priority;
    std::string linearTolerance;
    std::string angularTolerance;
    std::string extraKey;  // empty: settings without keys of their own
    std::string extraValue;

    // What the definition class says of itself.
    std::string (*description)();
    std::uint32_t classNumber;
    AlgorithmType classType;
    const BitSet<2>& (*footPrint)();
    const std::type_info* classSettingsType;
    const std::type_info* expectedSettingsType;
    std::shared_ptr<IAlgoSettings> (*makeEnabledSettings)();
};

template <class Def, class ExpectedSettings = AlgoSettings<Def>>
ExpectedRow row(int position, const char* name, std::uint32_t number, AlgorithmType type, std::int64_t priority,
                const char* linear, const char* angular, const char* extraKey, const char* extraValue)
{
    return ExpectedRow{
        position,
        name,
        number,
        type,
        priority,
        linear,
        angular,
        extraKey,
        extraValue,
        &Def::description,
        Def::kAlgoNum,
        Def::kAlgorithmType,
        &Def::footPrint,
        &typeid(typename Def::SettingsType),
        &typeid(ExpectedSettings),
        [] { return std::shared_ptr<IAlgoSettings>(std::make_shared<typename Def::SettingsType>(TurnOn{})); }};
}

const std::vector<ExpectedRow>& expectedTable()
{
    static const std::vector<ExpectedRow> table = {
        row<DimensionPointGeneratorAlgorithmDef>(1, "DimensionPointGeneratorAlgorithm", 12,
                                                 AlgorithmType::DimensionPointGenerator, 1, "0.000001", "0.000100", "",
                                                 ""),
        row<HorizontalChainDimGenAlgorithmDef>(2, "HorizontalChainDimGenAlgorithm", 1,
                                               AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100", "", ""),
        row<HorizontalBaseLineDimGenAlgorithmDef>(3, "HorizontalBaseLineDimGenAlgorithm", 2,
                                                  AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100", "",
                                                  ""),
        row<VerticalChainDimGenAlgorithmDef>(4, "VerticalChainDimGenAlgorithm", 3, AlgorithmType::DimensionGenerator,
                                             100, "0.000001", "0.000100", "", ""),
        row<VerticalBaseLineDimGenAlgorithmDef>(5, "VerticalBaseLineDimGenAlgorithm", 4,
                                                AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100", "", ""),
        row<CircularDimGenAlgorithmDef, CircularDimAlgoSettings>(6, "CircularDimGenAlgorithm", 5,
                                                                 AlgorithmType::DimensionGenerator, 2000, "0.000001",
                                                                 "0.000100", "PriorityValueForDiametricDim", "3000"),
        row<TangencyPointDimGenAlgoDef>(7, "TangencyPointDimGenAlgorithm", 6, AlgorithmType::DimensionGenerator, 1100,
                                        "0.000001", "0.000100", "", ""),
        row<ProjecteAnd3dLengthCheckAlgorithmDef>(8, "ProjecteAnd3dLengthCheckAlgorithm", 7,
                                                  AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "", ""),
        row<TangencyPointPriorityAlgoDef, TangencyPointPriorityAlgoSettings>(
            9, "TangencyPointPriorityAlgo", 8, AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100",
            "MoveToYelloZone", "0"),
        row<SameCircularDimFungibilityAlgoDef>(10, "SameCircularDimFungibilityAlgo", 9, AlgorithmType::PriorityModifier,
                                               1, "0.000001", "0.000100", "", ""),
        row<DimensionPriorityModifierByStrategyAlgoDef>(11, "DimensionPriorityModifierByStrategyAlgo", 10,
                                                        AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "",
                                                        ""),
        row<SmallDimPriorityModifierAlgoDef>(12, "SmallDimPriorityModifierAlgo", 13, AlgorithmType::PriorityModifier, 1,
                                             "0.000001", "0.000100", "", ""),
        row<EdgeDimGenAlgoDef>(13, "EdgeDimGenAlgo", 15, AlgorithmType::DimensionGenerator, 1200, "0.000001",
                               "0.000100", "", ""),
        row<SymmetryDimFungibilityAlgoDef>(14, "SymmetryDimFungibilityAlgo", 16, AlgorithmType::PriorityModifier, 1,
                                           "0.000001", "0.000100", "", ""),
        row<CellMapBasedLoopGeneratorAlgorithmDef>(15, "CellMapBasedLoopGeneratorAlgorithm", 18,
                                                   AlgorithmType::DimensionLoopGenerator, 1, "0.000001", "0.000100", "",
                                                   ""),
        row<InterLoopDimGeneratorDef>(16, "InterLoopDimGenerator", 17, AlgorithmType::DimensionGenerator, 1500,
                                      "0.000001", "0.000100", "", ""),
        row<SymmetricDimsGeneratorDef, SymmetricDimsGeneratorAlgoSetting>(17, "SymmetricDimsGenerator", 19,
                                                                          AlgorithmType::DimensionGenerator, 100,
                                                                          "0.000001", "0.000100", "Strategy", "0"),
        row<DiffenentXYPriorityReducingAlgoDef>(18, "DiffenentXYPriorityReducingAlgo", 21,
                                                AlgorithmType::PriorityModifier, 80, "0.000001", "0.000100", "", ""),
        row<OverallDimsGeneratorAlgoDef, OverallDimsGeneratorAlgoSettings>(
            19, "OverallDimsGeneratorAlgo", 20, AlgorithmType::DimensionGenerator, 4000, "0.000001", "0.000100",
            "PriorityValueForActualOverallPriority", "1"),
        row<RedundantDimensionRemovalAlgorithmDef>(20, "RedundantDimensionRemovalAlgorithm", 23,
                                                   AlgorithmType::RedundantDimensionRemoval, 50, "0.000001", "0.000100",
                                                   "", ""),
        row<UniqueSectionGeneratorAlgorithmDef>(21, "UniqueSectionGeneratorAlgorithm", 25,
                                                AlgorithmType::UniqueSectionGenerator, 1, "0.000001", "0.000100", "",
                                                ""),
        row<UniqueSectionPriorityReducingAlgoDef>(22, "UniqueSectionPriorityReducingAlgo", 26,
                                                  AlgorithmType::PriorityModifier, 50, "0.000001", "0.000100", "", ""),
        row<ChamferDimGenAlgoDef>(23, "ChamferDimGenAlgo", 27, AlgorithmType::DimensionGenerator, 1100, "5475.000000",
                                  "0.000000", "", ""),
        row<ChamferDimPriorityAlgoDef>(24, "ChamferDimPriorityAlgo", 28, AlgorithmType::PriorityModifier, 80,
                                       "0.000001", "0.000100", "", ""),
        row<MoveChamferDimsToYellowZoneAlgoDef>(25, "MoveChamferDimsToYellowZoneAlgo", 116,
                                                AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "", ""),
        row<HoleAndThreadNoteGeneratorAlgoDef>(26, "HoleAndThreadNoteGeneratorAlgo", 29,
                                               AlgorithmType::DimensionGenerator, 3500, "0.000001", "0.000100", "", ""),
        row<SimilarHoleIdentifierAlgoDef>(27, "SimilarHoleIdentifierAlgo", 30, AlgorithmType::PriorityModifier, 1,
                                          "0.000001", "0.000100", "", ""),
        row<RelativelySmallDimWithDifferentXorYAlgoDef>(28, "RelativelySmallDimWithDifferentXorYAlgo", 31,
                                                        AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "",
                                                        ""),
        row<SymmetricWithBaselineDimsGeneratorDef>(29, "SymmetricWithBaselineDimsGenerator", 32,
                                                   AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100", "",
                                                   ""),
        row<InterViewDimensionFungibleAlgorithmDef>(30, "InterViewDimensionFungibleAlgorithm", 33,
                                                    AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "", ""),
        row<AngularDimGenAlgoDef>(31, "AngularDimGenAlgo", 38, AlgorithmType::DimensionGenerator, 100, "0.000001",
                                  "0.000100", "", ""),
        row<AlignedDimGenAlgoDef, AlignedDimGenAlgoDefSettings>(
            32, "AlignedDimGenAlgo", 39, AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100",
            "PriorityChangeFactorForOffsetDimOverLinearDim", "100"),
        row<AlignedDimDirAndLengthSamePriorityAlgoDef>(33, "AlignedDimDirAndLengthSamePriorityAlgo", 40,
                                                       AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "",
                                                       ""),
        row<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef>(
            34, "AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo", 41, AlgorithmType::PriorityModifier, 1,
            "0.000001", "0.000100", "", ""),
        row<ThreeEdgesIntersectionDimPriorityAlgoDef>(35, "ThreeEdgesIntersectionDimPriorityAlgo", 34,
                                                      AlgorithmType::PriorityModifier, 40, "0.000001", "0.000100", "",
                                                      ""),
        row<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef>(
            36, "MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone", 42, AlgorithmType::PriorityModifier, 1, "0.000001",
            "0.000100", "", ""),
        row<DimensionRegionBasedFilterAlgorithmDef>(37, "DimensionRegionBasedFilterAlgorithm", 43,
                                                    AlgorithmType::DimensionFilter, 1, "0.000001", "0.000100", "", ""),
        row<SymmetricRecipeSettingAlgoDef>(38, "SymmetricRecipeSettingAlgo", 44, AlgorithmType::RecipeSetting, 1,
                                           "0.000001", "0.000100", "", ""),
        row<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef>(
            39, "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo", 46, AlgorithmType::PriorityModifier, 1,
            "0.000001", "0.000100", "", ""),
        row<OrdinateDimGenAlgorithmDef>(40, "OrdinateDimGenAlgorithm", 45, AlgorithmType::DimensionGenerator, 2500,
                                        "0.000001", "0.000100", "", ""),
        row<SymmericWithOrdinateDimGenAlgorithmDef>(41, "SymmetricWithOrdinateDimGenAlgorithm", 47,
                                                    AlgorithmType::DimensionGenerator, 100, "0.000001", "0.000100", "",
                                                    ""),
        row<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef>(
            42, "AngularDimensionsWithSameMeasuringAngleMergingAlgo", 96, AlgorithmType::PriorityModifier, 1,
            "0.000001", "0.000100", "", ""),
        row<MoveUserDeletedConstraintsToRedZoneAlgoDef>(43, "MoveUserDeletedConstraintsToRedZoneAlgo", 97,
                                                        AlgorithmType::PriorityModifier, 1, "0.000001", "0.000100", "",
                                                        ""),
    };
    return table;
}

std::string keyLine(const std::string& key, const std::string& value)
{
    return "\t\t\t\t\t\t\"" + key + "\": \"" + value + "\",\n";
}

// The text of a row's registered default, written out line by line.
std::string expectedDefaultText(const ExpectedRow& row)
{
    std::string text = "{\n" + keyLine("Enabled", "1") + keyLine("PriorityValue", std::to_string(row.priority)) +
                       keyLine("LinearTolerance", row.linearTolerance) +
                       keyLine("AngularTolerance", row.angularTolerance);
    if (!row.extraKey.empty())
        text += keyLine(row.extraKey, row.extraValue);
    text.erase(text.size() - 2, 1);  // the last comma
    return text + "\t\t\t\t\t}\n";
}

const ExpectedRow* findRow(const std::string& name)
{
    for (const auto& expected : expectedTable()) {
        if (expected.name == name)
            return &expected;
    }
    return nullptr;
}

// A definition that is never registered, to ask the registry for the
// default filed under a name.
class ProbeDef : public AutoDimensionAlgorithmDefBase<ProbeDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 1000;
    static std::string description() { return "Probe"; }
    explicit ProbeDef(std::string probedName)
        : AutoDimensionAlgorithmDefBase(AlgorithmType::PriorityModifier),
          mName(std::move(probedName))
    {}
    std::string name() override { return mName; }
    using AutoDimensionAlgorithmDefBase::createAlgorithmSettings;
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOff) override { return std::make_shared<Named>(mName); }
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo&, DimensionRecipe&,
                                                             std::shared_ptr<IAlgoSettings>) override
    {
        return nullptr;
    }

private:
    struct Named : IAlgoSettings {
        explicit Named(std::string n) : IAlgoSettings(TurnOff{}), settingsName(std::move(n)) {}
        std::string algoDefDescription() const override { return settingsName; }
        std::string settingsName;
    };
    std::string mName;
};

TEST(BuiltInDefinitionsTest, EveryClassCarriesTheConstantsOfItsRow)
{
    ASSERT_EQ(expectedTable().size(), 43U);
    for (const auto& expected : expectedTable()) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.description(), expected.name);
        EXPECT_EQ(expected.classNumber, expected.number);
        EXPECT_EQ(static_cast<std::int32_t>(expected.classType), static_cast<std::int32_t>(expected.type));
        const BitSet<2>& footPrint = expected.footPrint();
        EXPECT_EQ(&footPrint, &expected.footPrint());
        EXPECT_EQ(footPrint.word(expected.number / 64), std::uint64_t{1} << (expected.number % 64));
        EXPECT_EQ(footPrint.word(1 - expected.number / 64), 0U);
        EXPECT_EQ(*expected.classSettingsType, *expected.expectedSettingsType);
        const auto settings = expected.makeEnabledSettings();
        EXPECT_EQ(settings->algoDefDescription(), expected.name);
        EXPECT_EQ(typeid(*settings), *expected.expectedSettingsType);
    }
}

TEST(BuiltInDefinitionsTest, NumbersAreUniqueAndPositionsFollowTheTable)
{
    std::map<std::uint32_t, int> numbers;
    for (std::size_t i = 0; i < expectedTable().size(); ++i) {
        EXPECT_EQ(expectedTable()[i].position, static_cast<int>(i) + 1);
        EXPECT_TRUE(numbers.emplace(expectedTable()[i].number, expectedTable()[i].position).second)
            << expectedTable()[i].name;
    }
}

TEST(AlgorithmsInitializerTest, RegistersTheBuiltRowsAsTheTableSays)
{
    AlgorithmsInitializer::init();
    auto& manager = AutoDimensionAlgoManager::getManager();
    const auto& defs = manager.getAlgoDefs();
    RecordProperty("RegisteredRows", static_cast<int>(defs.size()));
    // Every row of the table is registered, once.
    ASSERT_EQ(defs.size(), expectedTable().size());
    for (const auto& expected : expectedTable()) {
        EXPECT_NE(manager.getAlgoDef(expected.name), nullptr) << expected.name;
    }

    // Every registered definition is a row of the table, with its number,
    // type, footprint and enabled default of the row's settings type and values.
    std::vector<const ExpectedRow*> registeredRows;
    BitSet<2> generatorBits;
    for (const auto& def : defs) {
        const ExpectedRow* expected = findRow(def->name());
        ASSERT_NE(expected, nullptr) << def->name();
        SCOPED_TRACE(expected->name);
        registeredRows.push_back(expected);
        EXPECT_EQ(def->getAlgoNum(), expected->number);
        EXPECT_EQ(static_cast<std::int32_t>(def->type()), static_cast<std::int32_t>(expected->type));
        EXPECT_EQ(&def->getFootPrint(), &expected->footPrint());
        EXPECT_EQ(manager.getAlgoDef(expected->name), def.get());
        const auto settings = manager.getDefaultSettings(def);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->isEnabled());
        EXPECT_EQ(typeid(*settings), *expected->expectedSettingsType);
        EXPECT_EQ(settings->serialize(), expectedDefaultText(*expected));
        if (expected->type == AlgorithmType::DimensionGenerator)
            generatorBits.set(expected->number);
    }
    EXPECT_EQ(manager.getDimGeneratorFootprint().word(0), generatorBits.word(0));
    EXPECT_EQ(manager.getDimGeneratorFootprint().word(1), generatorBits.word(1));

    // The pipeline order: all 43 rows by type, then by table position.
    std::vector<const ExpectedRow*> expectedOrder;
    for (const auto& expected : expectedTable())
        expectedOrder.push_back(&expected);
    std::sort(expectedOrder.begin(), expectedOrder.end(), [](const ExpectedRow* a, const ExpectedRow* b) {
        const auto typeA = static_cast<std::int32_t>(a->type);
        const auto typeB = static_cast<std::int32_t>(b->type);
        return typeA != typeB ? typeA < typeB : a->position < b->position;
    });
    std::vector<std::string> registeredNames;
    std::vector<std::string> expectedNames;
    for (const ExpectedRow* expected : registeredRows)
        registeredNames.push_back(expected->name);
    for (const ExpectedRow* expected : expectedOrder)
        expectedNames.push_back(expected->name);
    EXPECT_EQ(registeredNames, expectedNames);

    // A second call registers nothing.
    std::vector<IAutoDimensionAlgorithmDef*> before;
    for (const auto& def : defs)
        before.push_back(def.get());
    AlgorithmsInitializer::init();
    std::vector<IAutoDimensionAlgorithmDef*> after;
    for (const auto& def : defs)
        after.push_back(def.get());
    EXPECT_EQ(after, before);
}

// The rows of the chain, baseline, tangency, inter-loop and note generators and of the strategy and
// similar-hole modifiers are built and registered (the test above checks each against its table row).
TEST(AlgorithmsInitializerTest, RegistersTheAxisGeneratorAndNoteRows)
{
    AlgorithmsInitializer::init();
    auto& manager = AutoDimensionAlgoManager::getManager();
    const std::vector<std::string> rows = {
        "HorizontalChainDimGenAlgorithm", "HorizontalBaseLineDimGenAlgorithm",
        "VerticalChainDimGenAlgorithm",   "VerticalBaseLineDimGenAlgorithm",
        "TangencyPointDimGenAlgorithm",   "DimensionPriorityModifierByStrategyAlgo",
        "InterLoopDimGenerator",          "HoleAndThreadNoteGeneratorAlgo",
        "SimilarHoleIdentifierAlgo",
    };
    for (const auto& name : rows) {
        EXPECT_NE(manager.getAlgoDef(name), nullptr) << name;
    }
}

TEST(AlgorithmsInitializerTest, RowsNotRegisteredHaveNoDefault)
{
    AlgorithmsInitializer::init();
    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto& expected : expectedTable()) {
        if (manager.getAlgoDef(expected.name) != nullptr)
            continue;
        SCOPED_TRACE(expected.name);
        // Without a registered default the registry makes the disabled settings.
        const std::unique_ptr<IAutoDimensionAlgorithmDef> probe = std::make_unique<ProbeDef>(expected.name);
        const auto settings = manager.getDefaultSettings(probe);
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->isEnabled());
        EXPECT_EQ(manager.getDefaultSettings(probe), settings);
    }
}

}  // namespace
}  // namespace Vemo
