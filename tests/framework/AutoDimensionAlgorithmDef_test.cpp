// Tests of definitions (constants, footprints, settings they make and
// convert, the algorithm and context createAlgorithm builds) and of the
// algorithm families (contexts, copies, moves, temp_canExecute).
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/HostViewStubs.h"

namespace Vemo {
namespace {

// A drawing chain without geometry: a root view (id 0) with `children` child views (ids 1 to children).
std::shared_ptr<HostStubs::StubView> makeChain(int children)
{
    auto root = std::make_shared<HostStubs::StubView>();
    for (int i = 1; i <= children; ++i) {
        auto child = std::make_shared<HostStubs::StubView>();
        child->viewId = static_cast<std::uint64_t>(i);
        // Parent and child are linked both ways. The order of `children` decides the order of the
        // view data, so ids count up along the chain; with `children` 0 the root stands alone.
        child->parent = root;
        root->children.push_back(child);
    }
    return root;
}

// A generator that counts the canExecute questions; the answer is configurable.
class TestGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit TestGenerator(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}
    bool execute() override { return true; }
    // Opens the family's context to the tests, which check what createAlgorithm() put into it.
    const Context& context() const { return mContext; }
    int canExecuteCalls() const { return mCalls; }
    void answer(bool canRun) { mAnswer = canRun; }

protected:
    // The question is const, hence the mutable counter. Tests reach it through temp_canExecute(),
    // and the counter tells a refusal by this method from one made without asking it.
    bool canExecute() const override
    {
        ++mCalls;
        return mAnswer;
    }

private:
    mutable int mCalls = 0;
    bool mAnswer = true;
};

// A family whose element has no recipe field.
class TestPointGenerator : public IDimensionPointGeneratorAlgorithm {
public:
    explicit TestPointGenerator(Context context) : IDimensionPointGeneratorAlgorithm(std::move(context)) {}
    bool execute() override { return true; }
    const Context& context() const { return mContext; }
};

// The one source of the name: the settings report this text and the definition built on them
// returns it from name().
struct TestGeneratorName {
    static std::string description() { return "TestGenerator"; }
};

struct TestGeneratorSettings : AlgoSettings<TestGeneratorName> {
    using AlgoSettings::AlgoSettings;
    // A member the base settings do not have. It shows whether cloneSettings() made a full copy,
    // which keeps a changed value, or a conversion, which starts again at 42.
    std::int64_t extra = 42;
};

struct TestPointGeneratorName {
    static std::string description() { return "TestPointGenerator"; }
};

using TestGeneratorDef = HostAlgorithmDef<TestGenerator, TestGeneratorSettings, 100>;
using TestPointGeneratorDef = HostAlgorithmDef<TestPointGenerator, AlgoSettings<TestPointGeneratorName>, 130>;

TEST(DefinitionFootprintTest, BuiltInStaticsHoldTheBitOfTheirNumber)
{
    // 2 is bit 1 of the first word, for number 1. Numbers from 64 on go to the second word: bit 52
    // there, tested below, stands for 64 + 52 = 116.
    EXPECT_EQ(HorizontalChainDimGenAlgorithmDef::footPrint().word(0), 2U);
    EXPECT_EQ(HorizontalChainDimGenAlgorithmDef::footPrint().word(1), 0U);
    EXPECT_EQ(MoveChamferDimsToYellowZoneAlgoDef::footPrint().word(0), 0U);
    EXPECT_EQ(MoveChamferDimsToYellowZoneAlgoDef::footPrint().word(1), std::uint64_t{1} << 52);
    EXPECT_EQ(RelativelySmallDimWithDifferentXorYAlgoDef::footPrint().word(0), std::uint64_t{1} << 31);
    EXPECT_EQ(RelativelySmallDimWithDifferentXorYAlgoDef::footPrint().word(1), 0U);
    // Built once: every call returns the same object.
    EXPECT_EQ(&EdgeDimGenAlgoDef::footPrint(), &EdgeDimGenAlgoDef::footPrint());
    // Each definition class has a static of its own, so two classes never share a footprint
    // object.
    EXPECT_NE(&EdgeDimGenAlgoDef::footPrint(), &ChamferDimGenAlgoDef::footPrint());
}

// A row shaped like the catalogue's, whose algorithm is not built.
class UnbuiltProbeDef
    : public BuiltInAlgorithmDef<UnbuiltProbeDef, NotBuiltYet, 120, AlgorithmType::DimensionGenerator> {
public:
    // Enough for the statics and for settings named after this row, even though no object of the
    // class can be made.
    static std::string description() { return "UnbuiltProbe"; }
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

// A catalogue row whose algorithm is not built is an abstract definition: its
// statics serve, but nothing can make or register an object of it.
TEST(BuiltInDefinitionTest, OnlyRowsWithTheirAlgorithmMakeDefinitions)
{
    // Checked by the compiler: if the probe stopped being abstract, or one of the two built rows
    // became so, this test would no longer compile.
    static_assert(std::is_abstract<UnbuiltProbeDef>::value, "a row without its algorithm");
    static_assert(!std::is_abstract<DimensionPointGeneratorAlgorithmDef>::value, "built");
    static_assert(!std::is_abstract<SymmetricRecipeSettingAlgoDef>::value, "built");
    // Read from the class alone, without an object, so it works whether or not a row can be
    // instantiated.
    EXPECT_EQ(HorizontalChainDimGenAlgorithmDef::kAlgorithmType, AlgorithmType::DimensionGenerator);
    EXPECT_EQ(MoveChamferDimsToYellowZoneAlgoDef::kAlgorithmType, AlgorithmType::PriorityModifier);

    // A built row is made with the stage of its entry unless given another.
    const DimensionPointGeneratorAlgorithmDef byDefault;
    EXPECT_EQ(byDefault.type(), AlgorithmType::DimensionPointGenerator);
    // The constructor argument overrides the stage of the entry for this object only;
    // kAlgorithmType stays as it is.
    const SymmetricRecipeSettingAlgoDef restaged(static_cast<AlgorithmType>(11));
    EXPECT_EQ(static_cast<std::int32_t>(restaged.type()), 11);
}

TEST(DefinitionFootprintTest, NumbersAboveTheFootprintGiveNoBit)
{
    // 128 is the first number without a bit. It must not wrap round to bit 0, which would make it
    // look like number 0.
    EXPECT_TRUE(footPrintOfAlgoNum(128).none());
    EXPECT_TRUE(footPrintOfAlgoNum(0xFFFFFFFFU).none());
    EXPECT_TRUE(TestPointGeneratorDef::footPrint().none());
    // The four edges of the two 64-bit words: 0 and 63 are the first and last bit of the first
    // word, 64 and 127 those of the second, as 127 - 64 = 63.
    EXPECT_EQ(footPrintOfAlgoNum(0).word(0), 1U);
    EXPECT_EQ(footPrintOfAlgoNum(63).word(0), std::uint64_t{1} << 63);
    EXPECT_EQ(footPrintOfAlgoNum(64).word(1), 1U);
    EXPECT_EQ(footPrintOfAlgoNum(127).word(1), std::uint64_t{1} << 63);
}

TEST(DefinitionTest, ConstantOperationsComeFromTheStatics)
{
    TestGeneratorDef def(AlgorithmType::DimensionGenerator);
    EXPECT_EQ(def.type(), AlgorithmType::DimensionGenerator);
    EXPECT_EQ(def.name(), "TestGenerator");
    EXPECT_EQ(def.getAlgoNum(), 100U);
    // Compares addresses: the virtual call returns the class's static footprint and makes no copy.
    EXPECT_EQ(&def.getFootPrint(), &TestGeneratorDef::footPrint());
    EXPECT_EQ(def.getFootPrint().word(0), 0U);
    // Number 100 lies in the second word, at bit 100 - 64 = 36.
    EXPECT_EQ(def.getFootPrint().word(1), std::uint64_t{1} << 36);

    TestGeneratorDef copy(def);
    EXPECT_EQ(copy.type(), AlgorithmType::DimensionGenerator);
    // Name, number and footprint belong to the class, but the type is held by each object, so
    // copying and assigning must carry it over. The assignment below turns -3 into the generator
    // type.
    TestGeneratorDef other(static_cast<AlgorithmType>(-3));
    EXPECT_EQ(static_cast<std::int32_t>(other.type()), -3);
    other = def;
    EXPECT_EQ(other.type(), AlgorithmType::DimensionGenerator);
}

TEST(DefinitionTest, CreatesSettingsOfItsOwnType)
{
    TestGeneratorDef def(AlgorithmType::DimensionGenerator);
    const auto on = def.createAlgorithmSettings(TurnOn{});
    const auto off = def.createAlgorithmSettings(TurnOff{});
    // typeid of the dereferenced pointer gives the type of the object itself, so settings of a
    // base class would fail here. ASSERT stops the test before the values are compared.
    ASSERT_EQ(typeid(*on), typeid(TestGeneratorSettings));
    ASSERT_EQ(typeid(*off), typeid(TestGeneratorSettings));
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
    // The two differ in the enabled flag alone; priority and tolerances start out the same.
    for (const auto& settings : {on, off}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->algoDefDescription(), def.name());
    }
    // `on` is still alive, so a new object cannot have its address by chance: each call makes
    // settings of its own.
    EXPECT_NE(def.createAlgorithmSettings(TurnOn{}), on);
}

TEST(DefinitionTest, CloneSettingsConvertsToItsOwnType)
{
    TestGeneratorDef def(AlgorithmType::DimensionGenerator);
    // Null is passed through and not replaced by default settings.
    EXPECT_EQ(def.cloneSettings(nullptr), nullptr);

    auto own = std::make_shared<TestGeneratorSettings>(7, 0.5, 0.25);
    // Set to something other than the initial 42, so that a conversion copying the base values
    // alone would be noticed.
    own->extra = -3;
    const auto copy = def.cloneSettings(own);
    ASSERT_NE(copy, own);
    ASSERT_EQ(typeid(*copy), typeid(TestGeneratorSettings));
    EXPECT_EQ(copy->priorityValue(), 7);
    // The static_cast relies on the typeid check above, which ends the test if the object has
    // another type.
    EXPECT_EQ(static_cast<const TestGeneratorSettings&>(*copy).extra, -3);

    // Settings of another definition: they share the base values with TestGeneratorSettings but
    // have no `extra`.
    auto foreign = std::make_shared<AlgoSettings<TestPointGeneratorDef>>(-9, 0.5, 0.25);
    foreign->disable();
    const auto converted = def.cloneSettings(foreign);
    ASSERT_EQ(typeid(*converted), typeid(TestGeneratorSettings));
    // What every settings object has is carried over: the disabled state, the priority -9 and both
    // tolerances. What only the target type has keeps its initial value, 42, and the name becomes
    // that of the converting definition, so the result no longer passes for the foreign one.
    EXPECT_FALSE(converted->isEnabled());
    EXPECT_EQ(converted->priorityValue(), -9);
    EXPECT_EQ(converted->linearTolerance(), 0.5);
    EXPECT_EQ(converted->angularTolerance(), 0.25);
    EXPECT_EQ(static_cast<const TestGeneratorSettings&>(*converted).extra, 42);
    EXPECT_EQ(converted->algoDefDescription(), "TestGenerator");
}

TEST(DefinitionTest, NameEqualsTheDescriptionOfItsSettings)
{
    EXPECT_EQ(TangencyPointDimGenAlgoDef::description(), "TangencyPointDimGenAlgorithm");
    EXPECT_EQ(AlgoSettings<TangencyPointDimGenAlgoDef>().algoDefDescription(), "TangencyPointDimGenAlgorithm");
    // The description is a string of its own and need not follow the class name letter for letter;
    // look-up by name needs the string.
    EXPECT_EQ(AlgoSettings<SymmericWithOrdinateDimGenAlgorithmDef>().algoDefDescription(),
              "SymmetricWithOrdinateDimGenAlgorithm");
}

TEST(DefinitionTest, DescriptionOnlyDefinitionsNameTheirSettings)
{
    // Each pair holds the actual and the expected name. AlgoSettings needs nothing but
    // description() from its argument, so no definition object is made. In this table each string
    // is the class name without its final Def.
    const std::pair<std::string, std::string> cases[] = {
        {AlgoSettings<CVSplineDimGenAlgoDef>().algoDefDescription(), "CVSplineDimGenAlgo"},
        {AlgoSettings<ChamferDimGenSketchAlgoDef>().algoDefDescription(), "ChamferDimGenSketchAlgo"},
        {AlgoSettings<ConcentricCirclesDimensionGeneratorAlgoDef>().algoDefDescription(),
         "ConcentricCirclesDimensionGeneratorAlgo"},
        {AlgoSettings<DatumToFixedPointDimGenAlgoDef>().algoDefDescription(), "DatumToFixedPointDimGenAlgo"},
        {AlgoSettings<EqualConstraintGeneratorAlgoDef>().algoDefDescription(), "EqualConstraintGeneratorAlgo"},
        {AlgoSettings<FitPointSplineDimGenAlgoDef>().algoDefDescription(), "FitPointSplineDimGenAlgo"},
        {AlgoSettings<HighPriorityAngularDimIdentifierAlgoDef>().algoDefDescription(),
         "HighPriorityAngularDimIdentifierAlgo"},
        {AlgoSettings<InterLoopAxialPointConstraintGeneratorAlgoDef>().algoDefDescription(),
         "InterLoopAxialPointConstraintGeneratorAlgo"},
        {AlgoSettings<OverallDimsGeneratorPerLoopAlgoDef>().algoDefDescription(), "OverallDimsGeneratorPerLoopAlgo"},
        {AlgoSettings<PerpendicularConstraintGeneratorAlgoDef>().algoDefDescription(),
         "PerpendicularConstraintGeneratorAlgo"},
        {AlgoSettings<RectangularLoopConstraintPriorityIncreasingAlgoDef>().algoDefDescription(),
         "RectangularLoopConstraintPriorityIncreasingAlgo"},
        {AlgoSettings<ViewDatumToLoopDatumDimGenAlgoDef>().algoDefDescription(), "ViewDatumToLoopDatumDimGenAlgo"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(CreateAlgorithmTest, BuildsOneElementPerViewInChainOrder)
{
    const auto root = makeChain(2);
    AutoDimensionViewChainInfo chainInfo(root);
    // Root and two children make three entries. ASSERT, because the loop below indexes them.
    ASSERT_EQ(chainInfo.viewData.size(), 3U);
    DimensionRecipe recipe("recipe", false, false, false);
    auto settings = std::make_shared<TestGeneratorSettings>(TurnOn{});

    TestGeneratorDef def(AlgorithmType::DimensionGenerator);
    const auto algorithm = def.createAlgorithm(chainInfo, recipe, settings);
    ASSERT_NE(algorithm, nullptr);
    // The very object that was passed in, not a clone: a later change to `settings` is seen by the
    // algorithm.
    EXPECT_EQ(algorithm->algoSettings(), settings);
    EXPECT_EQ(algorithm->version(), 1U);

    // A cast to a reference throws std::bad_cast when the type is wrong, so no null check is
    // needed.
    const auto& generator = dynamic_cast<const TestGenerator&>(*algorithm);
    const auto& context = generator.context();
    // The context keeps addresses, not copies. The chain and the recipe must therefore outlive the
    // algorithm.
    EXPECT_EQ(context.chainInfo, &chainInfo);
    EXPECT_EQ(context.recipe, &recipe);
    ASSERT_EQ(context.viewContexts.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each element points at the entry inside chainInfo.viewData, so that container must not
        // be changed while the algorithm is in use. For this chain the ids are 0, 1 and 2, the
        // root first.
        EXPECT_EQ(context.viewContexts[i].viewData, &chainInfo.viewData[i]);
        EXPECT_EQ(context.viewContexts[i].recipe, &recipe);
        EXPECT_EQ(context.viewContexts[i].viewData->view()->id(), i);
    }
}

TEST(CreateAlgorithmTest, ElementsWithoutRecipeAndEmptyChains)
{
    AutoDimensionViewChainInfo chainInfo(makeChain(1));
    DimensionRecipe recipe("recipe", false, false, false);
    TestPointGeneratorDef def(AlgorithmType::DimensionPointGenerator);
    const auto algorithm = def.createAlgorithm(chainInfo, recipe, nullptr);
    const auto& context = dynamic_cast<const TestPointGenerator&>(*algorithm).context();
    ASSERT_EQ(context.viewContexts.size(), 2U);
    EXPECT_EQ(context.viewContexts[1].viewData, &chainInfo.viewData[1]);
    // Missing settings are accepted when the algorithm is built and stay null.
    EXPECT_EQ(algorithm->algoSettings(), nullptr);

    // Clearing destroys the entries the first algorithm points to, so its context is not used from
    // here on. The second algorithm is made from the emptied chain and simply gets no elements.
    chainInfo.viewData.clear();
    TestGeneratorDef generatorDef(AlgorithmType::DimensionGenerator);
    const auto empty = generatorDef.createAlgorithm(chainInfo, recipe, nullptr);
    EXPECT_TRUE(dynamic_cast<const TestGenerator&>(*empty).context().viewContexts.empty());
}

TEST(AlgorithmFamilyTest, CopiesShareTheSettingsAndMovesTakeTheElements)
{
    AutoDimensionViewChainInfo chainInfo(makeChain(1));
    DimensionRecipe recipe("recipe", false, false, false);
    TestGeneratorDef def(AlgorithmType::DimensionGenerator);
    auto settings = std::make_shared<TestGeneratorSettings>(TurnOn{});
    auto algorithm = def.createAlgorithm(chainInfo, recipe, settings);
    auto& source = dynamic_cast<TestGenerator&>(*algorithm);

    // The list of elements is duplicated and the source keeps its own, but the settings pointer
    // leads both to one object: disabling them through the copy would disable the source too.
    TestGenerator copy(source);
    EXPECT_EQ(copy.algoSettings(), settings);
    EXPECT_EQ(copy.context().viewContexts.size(), 2U);
    EXPECT_EQ(source.context().viewContexts.size(), 2U);

    TestGenerator moved(std::move(source));
    EXPECT_EQ(moved.algoSettings(), settings);
    // The source is read after the move on purpose. Its settings and its two pointers are copied
    // rather than taken, and only the list of elements is left empty.
    EXPECT_EQ(source.algoSettings(), settings);
    EXPECT_EQ(moved.context().viewContexts.size(), 2U);
    EXPECT_TRUE(source.context().viewContexts.empty());
    EXPECT_EQ(source.context().chainInfo, &chainInfo);
    EXPECT_EQ(source.context().recipe, &recipe);
    // The qualified call asks the base class directly, without virtual dispatch; the next line
    // goes the ordinary way.
    EXPECT_EQ(moved.IAutoDimensionAlgorithm::version(), 1U);
    EXPECT_EQ(moved.version(), copy.version());
}

TEST(AlgorithmFamilyTest, FreshAlgorithmHasVersionOneAndNoSettings)
{
    // Braces are needed: with round brackets the line would declare a function instead of an
    // object.
    TestGenerator algorithm{TestGenerator::Context()};
    EXPECT_EQ(algorithm.IAutoDimensionAlgorithm::version(), 1U);
    EXPECT_EQ(algorithm.algoSettings(), nullptr);
    EXPECT_TRUE(algorithm.context().viewContexts.empty());
    EXPECT_EQ(algorithm.context().chainInfo, nullptr);
    EXPECT_EQ(algorithm.context().recipe, nullptr);
}

TEST(AlgorithmFamilyTest, TempCanExecuteAsksCanExecuteOnlyWhenEnabled)
{
    struct Case {
        const char* name;
        bool hasSettings;
        bool enabled;
        bool canExecute;
        bool expected;
        int calls;
    };
    // In the first two rows canExecute() would say yes, so the refusal must come from the
    // settings, and 0 calls confirm that it was never asked. Once enabled, it is asked exactly
    // once and its answer is the result. Without settings the `enabled` column has no effect.
    const Case cases[] = {
        {"no settings", false, false, true, false, 0},
        {"disabled", true, false, true, false, 0},
        {"enabled, can execute", true, true, true, true, 1},
        {"enabled, cannot execute", true, true, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGenerator algorithm{TestGenerator::Context()};
        algorithm.answer(c.canExecute);
        if (c.hasSettings) {
            auto settings = std::make_shared<TestGeneratorSettings>(TurnOn{});
            if (!c.enabled)
                settings->disable();
            algorithm.algoSettings(settings);
        }
        // Must come before the count is read, as this call does the counting.
        EXPECT_EQ(algorithm.temp_canExecute(), c.expected);
        EXPECT_EQ(algorithm.canExecuteCalls(), c.calls);
    }
}

TEST(AlgorithmFamilyTest, ReplacingTheSettingsReleasesTheOldObject)
{
    TestGenerator algorithm{TestGenerator::Context()};
    auto first = std::make_shared<TestGeneratorSettings>(TurnOn{});
    algorithm.algoSettings(first);
    // One owner is the local pointer, the other the algorithm.
    EXPECT_EQ(first.use_count(), 2);
    algorithm.algoSettings(std::make_shared<TestGeneratorSettings>(TurnOff{}));
    // Back to the local pointer alone, so the algorithm keeps nothing of the settings it had
    // before.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_FALSE(algorithm.algoSettings()->isEnabled());
}

TEST(ViewChainContextTest, MovingTakesTheElementsAndCopiesThePointers)
{
    AutoDimensionViewChainInfo chainInfo(makeChain(2));
    DimensionRecipe recipe("recipe", false, false, false);
    // Default-made elements will do: only their number is checked, and it need not match the
    // chain.
    std::vector<AutoDimensionViewDataDimGeneratorContext> elements(3);
    AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimGeneratorContext> context(std::move(elements), &chainInfo,
                                                                                        &recipe);
    // Made before the move, while the context still holds its three elements.
    auto copy = context;
    EXPECT_EQ(copy.viewContexts.size(), 3U);
    auto moved = std::move(context);
    EXPECT_EQ(moved.viewContexts.size(), 3U);
    // Moving empties the list but leaves both pointers in the source, so a null pointer cannot
    // serve as the sign of a moved-from context.
    EXPECT_TRUE(context.viewContexts.empty());
    EXPECT_EQ(context.chainInfo, &chainInfo);
    // Move assignment this time, into an object that already has three elements; the line above
    // used the move constructor.
    copy = std::move(moved);
    EXPECT_TRUE(moved.viewContexts.empty());
    EXPECT_EQ(copy.recipe, &recipe);
}

}  // namespace
}  // namespace Vemo
