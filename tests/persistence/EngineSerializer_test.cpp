// Tests of saving and restoring a whole engine: round trips in the three forms, the header each form
// carries, the formats outside the three, the check after loading and what it resets.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/persistence/StdOptionalInternal.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr const char* kInvalidData = "Invalid data found after deserializing";

// The deserializer keeps a reference to the data: building it on a temporary string does not compile.
static_assert(!std::is_constructible_v<EngineDeserializer, DimensionEngine&, std::string&&, SerializeFormat>);
static_assert(!std::is_constructible_v<EngineDeserializer, DimensionEngine&, std::string, SerializeFormat>);
static_assert(std::is_constructible_v<EngineDeserializer, DimensionEngine&, const std::string&, SerializeFormat>);
static_assert(!std::is_copy_constructible_v<EngineDeserializer>);

// Optional values (the text positions of dimensions) carry the class version of the serialization
// library's optional values.
static_assert(boost::serialization::version<std::optional<KrGePoint3d>>::value == 1);

class EngineRoundTrip : public ::testing::TestWithParam<SerializeFormat> {};

// The view data comes back field by field, pointing at the host's own view objects, and saving the
// restored engine gives the same bytes again.
TEST_P(EngineRoundTrip, InitialisedEnginesComeBackAndSaveToTheSameBytes)
{
    const std::vector<std::function<EngineOnView()>> fixtures = {initialisedRectangleWithHole,
                                                                 [] { return initialisedPlate(9); }, initialisedComb};
    for (const auto& makeFixture : fixtures) {
        const auto fixture = makeFixture();
        const std::string data = save(*fixture.engine, GetParam());
        auto restored = engineOn(fixture.view);
        load(*restored, data, GetParam());
        expectSameChain(*fixture.engine, *restored);
        EXPECT_TRUE(restored->recipes().empty());
        EXPECT_TRUE(restored->existingDimensions().empty());
        EXPECT_EQ(save(*restored, GetParam()), data);
    }
}

// The comb's loop has a unique section: it comes back holding the restored points.
TEST_P(EngineRoundTrip, UniqueSectionsComeBack)
{
    const auto fixture = initialisedComb();
    const auto& sections = fixture.engine->viewChainInfo().viewData.front().uniqueSectionInLoops();
    ASSERT_FALSE(sections.empty());
    ASSERT_FALSE(sections.front().uniqueSections.empty());

    auto restored = engineOn(fixture.view);
    load(*restored, save(*fixture.engine, GetParam()), GetParam());
    const auto& viewData = restored->viewChainInfo().viewData.front();
    const auto& section = viewData.uniqueSectionInLoops().front().uniqueSections.begin()->second;
    ASSERT_NE(section, nullptr);
    ASSERT_FALSE(section->dimPoints.empty());
    for (const auto& point : section->dimPoints) {
        EXPECT_NE(std::find(viewData.getPoints().begin(), viewData.getPoints().end(), point),
                  viewData.getPoints().end());
    }
}

// Loading replaces what the engine held: its recipes go, its chain is the stored one, and the next recipe
// id is the stored one.
TEST_P(EngineRoundTrip, LoadingReplacesTheRecipesAndTheChain)
{
    const auto fixture = initialisedRectangleWithHole();
    const std::string data = save(*fixture.engine, GetParam());

    auto other = initialisedRectangleWithHole();
    other.engine->createRecipe("first", false, false);
    other.engine->createRecipe("second", true, false);
    const AutoDimensionViewChainInfo* before = &other.engine->viewChainInfo();
    // The other engine's view has the same identifiers, so the state resolves against its objects.
    load(*other.engine, data, GetParam());
    EXPECT_TRUE(other.engine->recipes().empty());
    EXPECT_NE(&other.engine->viewChainInfo(), before);
    EXPECT_EQ(other.engine->viewChainInfo().viewData.front().view(), other.view);
    EXPECT_EQ(other.engine->createRecipe("next", false, false), 0u);
}

// A recipe without requirements keeps its name, flags, settings and parameters; the fields the record does
// not hold come back at their defaults.
TEST_P(EngineRoundTrip, RecipesComeBackWithTheirSettingsAndParameters)
{
    auto fixture = initialisedRectangleWithHole();
    DimensionEngine& engine = *fixture.engine;
    engine.createRecipe("unused", false, false);
    engine.removeRecipeById(0);
    const std::uint64_t id = engine.createRecipe("Baseline \xC3\xA4", true, true);
    DimensionRecipe& recipe = engine.recipe(id);
    recipe.setConstraintGen(true);
    recipe.settings().maxNoOfDims = 7;
    recipe.settings().datum = kDatumMaxXMaxY;
    recipe.settings().strategy = 5;
    recipe.settings().distanceThreshold = 0.125;
    recipe.settings().removeDisassociated = false;
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 12;
    recipe.settings().smallArcLength = 2.0;
    recipe.settings().useActualOverall = true;
    const auto length = Parameter::make(recipe.parameterTable());
    length->setName(L"L\u00e4nge \u2192 \U0001F600");
    length->setSystemName(L"d1");
    length->setExpression(L"2 * width");
    length->setValue(12.5);
    const auto width = Parameter::make(recipe.parameterTable());
    width->setName(L"width");
    width->addDependentParameter(length);
    length->markAsUserParameter();

    const std::string data = save(engine, GetParam());
    auto restored = engineOn(fixture.view);
    load(*restored, data, GetParam());
    ASSERT_EQ(restored->recipes().size(), 1u);
    const DimensionRecipe& loaded = restored->recipe(id);
    EXPECT_EQ(loaded.name(), "Baseline \xC3\xA4");
    EXPECT_TRUE(loaded.isBaseline());
    EXPECT_TRUE(loaded.isOrdinate());
    EXPECT_TRUE(loaded.isConstraintGen());
    EXPECT_EQ(loaded.settings().maxNoOfDims, 7u);
    EXPECT_EQ(loaded.settings().datum, kDatumMaxXMaxY);
    EXPECT_EQ(loaded.settings().strategy, 5);
    EXPECT_EQ(loaded.settings().distanceThreshold, 0.125);
    EXPECT_FALSE(loaded.settings().removeDisassociated);
    EXPECT_EQ(loaded.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated, 12u);
    EXPECT_EQ(loaded.settings().smallArcLength, 5.0);
    EXPECT_FALSE(loaded.settings().useActualOverall);
    EXPECT_TRUE(loaded.getDimensions().empty());

    const auto& parameters = loaded.parameterTable()->parameters();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0]->name(), L"L\u00e4nge \u2192 \U0001F600");
    EXPECT_EQ(parameters[0]->systemName(), L"d1");
    EXPECT_EQ(parameters[0]->expression(), L"2 * width");
    EXPECT_EQ(parameters[0]->value(), 12.5);
    // Flags and table links are not saved.
    EXPECT_TRUE(parameters[0]->isModelParameter());
    EXPECT_EQ(parameters[0]->parameterTable(), nullptr);
    ASSERT_EQ(parameters[1]->dependentParameters().size(), 1u);
    EXPECT_EQ(parameters[1]->dependentParameters().front(), parameters[0]);

    EXPECT_EQ(save(*restored, GetParam()), data);
    EXPECT_EQ(restored->createRecipe("next", false, false), id + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, EngineRoundTrip, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatName(info.param); });

// Every form carries the library version 20 in its header.
TEST(EngineSerializer, HeadersCarryLibraryVersion20)
{
    const auto fixture = initialisedRectangleWithHole();
    EXPECT_EQ(save(*fixture.engine, SerializeFormat::Text).rfind("22 serialization::archive 20 ", 0), 0u);
    EXPECT_NE(save(*fixture.engine, SerializeFormat::Xml)
                  .find("<boost_serialization signature=\"serialization::archive\" version=\"20\">"),
              std::string::npos);
    const std::string binary = save(*fixture.engine, SerializeFormat::Binary);
    ASSERT_GT(binary.size(), 32u);
    EXPECT_EQ(binary.compare(8, 22, "serialization::archive"), 0);
    EXPECT_EQ(binary[30], 20);
    EXPECT_EQ(binary[31], 0);
}

// A format value outside the three: saving gives an empty string; loading loads nothing and still checks
// the engine as it stands.
TEST(EngineSerializer, FormatsOutsideTheThreeDoNoArchiveWork)
{
    const auto format = static_cast<SerializeFormat>(3);
    auto fixture = initialisedRectangleWithHole();
    EXPECT_EQ(save(*fixture.engine, format), "");

    const std::string anything = "not an archive";
    const AutoDimensionViewChainInfo* chain = &fixture.engine->viewChainInfo();
    EngineDeserializer(*fixture.engine, anything, format).deserialize();
    EXPECT_EQ(&fixture.engine->viewChainInfo(), chain);

    auto never = engineOn(fixture.view);
    never->createRecipe("lost", false, false);
    const Thrown thrown = thrownBy([&] { EngineDeserializer(*never, anything, format).deserialize(); });
    EXPECT_EQ(thrown.type, "std::runtime_error");
    EXPECT_EQ(thrown.what, kInvalidData);
    EXPECT_TRUE(never->recipes().empty());
}

// An engine that was never initialised saves empty pointers for its chain and its engine-level recipe;
// loading that fails the check.
TEST(EngineSerializer, StateOfAnEngineNeverInitialisedFailsTheCheck)
{
    const auto fixture = initialisedRectangleWithHole();
    const auto never = engineOn(fixture.view);
    for (SerializeFormat format : allFormats()) {
        const std::string data = save(*never, format);
        auto target = initialisedRectangleWithHole();
        target.engine->createRecipe("lost", false, false);
        const Thrown thrown = thrownBy([&] { load(*target.engine, data, format); });
        EXPECT_EQ(thrown.what, kInvalidData) << formatName(format);
        EXPECT_THROW(target.engine->viewChainInfo(), std::logic_error);
        EXPECT_TRUE(target.engine->recipes().empty());
    }
}

// A state saved in one form does not load in another: the header check fails before the engine is
// touched.
TEST(EngineSerializer, AnotherFormFailsAtTheHeaderAndLeavesTheEngine)
{
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->createRecipe("kept", false, false);
    const AutoDimensionViewChainInfo* chain = &fixture.engine->viewChainInfo();
    for (SerializeFormat saved : allFormats()) {
        const std::string data = save(*fixture.engine, saved);
        for (SerializeFormat loaded : allFormats()) {
            if (loaded == saved) {
                continue;
            }
            const Thrown thrown = thrownBy([&] { load(*fixture.engine, data, loaded); });
            EXPECT_FALSE(thrown.type.empty()) << formatName(saved) << " as " << formatName(loaded);
            EXPECT_NE(thrown.what, kInvalidData);
            EXPECT_EQ(&fixture.engine->viewChainInfo(), chain);
            EXPECT_EQ(fixture.engine->recipes().size(), 1u);
        }
    }
}

// A state loaded into an engine whose view lacks the saved geometry: every view point reference loads
// empty, the check fails and the engine is left without chain and recipes.
TEST(EngineSerializer, ViewsWithOtherIdentifiersFailTheCheck)
{
    const auto fixture = initialisedRectangleWithHole();
    auto emptyView = SketchFixtures::makeView();
    for (SerializeFormat format : allFormats()) {
        auto target = engineOn(emptyView);
        target->initialize();
        target->createRecipe("lost", false, false);
        const Thrown thrown = thrownBy([&] { load(*target, save(*fixture.engine, format), format); });
        EXPECT_EQ(thrown.what, kInvalidData) << formatName(format);
        EXPECT_THROW(target->viewChainInfo(), std::logic_error);
        EXPECT_TRUE(target->recipes().empty());
    }
}

// The check rejects a requirement without proposals.
TEST(EngineSerializer, EmptyRequirementFailsTheCheck)
{
    auto fixture = initialisedRectangleWithHole();
    const std::uint64_t id = fixture.engine->createRecipe("recipe", false, false);
    fixture.engine->recipe(id).addDimension(std::make_shared<NonFungibleConstraint>());
    for (SerializeFormat format : allFormats()) {
        const std::string data = save(*fixture.engine, format);
        auto target = engineOn(fixture.view);
        const Thrown thrown = thrownBy([&] { load(*target, data, format); });
        EXPECT_EQ(thrown.what, kInvalidData) << formatName(format);
        EXPECT_TRUE(target->recipes().empty());
    }
}

// The deserializer is used again and again; each call reads the data afresh.
TEST(EngineSerializer, DeserializerLoadsAgainAndAgain)
{
    const auto fixture = initialisedRectangleWithHole();
    for (SerializeFormat format : allFormats()) {
        const std::string data = save(*fixture.engine, format);
        auto target = engineOn(fixture.view);
        const EngineDeserializer deserializer(*target, data, format);
        EXPECT_EQ(&deserializer.engine(), target.get());
        EXPECT_EQ(&deserializer.data(), &data);
        deserializer.deserialize();
        deserializer.deserialize();
        expectSameChain(*fixture.engine, *target);
    }
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
