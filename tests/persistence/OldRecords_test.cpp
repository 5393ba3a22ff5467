// Tests of saved states whose records are of older versions, written by hand from the record tables and
// kept in tests/persistence/data/old: each loads into an engine on the proposal view with the values its
// version holds and the defaults of what it lacks, and saves again in the current versions.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/persistence/Migrators.h"

#include "persistence/ProposalTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr const char* kInvalidData = "Invalid data found after deserializing";

std::string oldState(const std::string& name)
{
    return readFile(dataFilePath("old/" + name));
}

struct Loaded {
    ProposalView v;
    std::unique_ptr<DimensionEngine> engine;
};

Loaded loadOld(const std::string& name)
{
    ProposalNote::registerType();
    Loaded loaded{makeProposalView(), nullptr};
    loaded.engine = engineOn(loaded.v.view);
    load(*loaded.engine, oldState(name), SerializeFormat::Xml);
    return loaded;
}

// The first proposal of each requirement of the recipe, described.
std::vector<std::string> firstProposals(const DimensionRecipe::RequirementList& requirements)
{
    std::vector<std::string> result;
    for (const auto& requirement : requirements) {
        result.push_back(describe(requirement->fungibleConstraints().front()));
    }
    return result;
}

// Every proposal points back at its requirement, every requirement at the recipe, and the geometry index
// lists the proposals.
void expectLinked(const DimensionRecipe& recipe)
{
    for (const auto& requirement : recipe.getDimensions()) {
        EXPECT_EQ(requirement->recipe(), &recipe);
        for (const auto& proposal : requirement->fungibleConstraints()) {
            EXPECT_EQ(proposal->nonFungibleConstraint(), requirement);
            for (const auto& geometry : proposal->getGeometries()) {
                const auto& listed = recipe.geomToConstraintsMap().getConstraints(geometry);
                EXPECT_NE(std::find(listed.begin(), listed.end(), proposal), listed.end()) << describe(proposal);
            }
        }
    }
}

const DimensionRecipe& engineLevelRecipe(const DimensionEngine& engine)
{
    const DimensionRecipe* recipe =
        engine.existingDimensions().empty() ? nullptr : engine.existingDimensions().front()->recipe();
    if (recipe == nullptr) {
        throw std::logic_error("the engine-level recipe holds no requirement");
    }
    return *recipe;
}

struct OldRecord {
    const char* file;
    std::function<void(const Loaded&)> check;
};

// ---------------------------------------------------------------------------------------------
// Engine, view chain and recipe records

void engineV1(const Loaded& l)
{
    DimensionEngine& engine = *l.engine;
    ASSERT_EQ(engine.recipes().size(), 2u);
    EXPECT_EQ(engine.recipe(0).name(), "first");
    EXPECT_EQ(firstProposals(engine.recipe(0).getDimensions()), (std::vector<std::string>{"6 p11 z2 fp0/0 [4]"}));
    EXPECT_EQ(engine.recipe(1).name(), "second");
    EXPECT_TRUE(engine.recipe(1).getDimensions().empty());
    // The engine-level recipe is made anew and takes the stored requirements, in order.
    ASSERT_EQ(engine.existingDimensions().size(), 2u);
    const DimensionRecipe& level = engineLevelRecipe(engine);
    EXPECT_EQ(level.name(), "EngineLevelRecipe");
    EXPECT_FALSE(level.isBaseline() || level.isOrdinate() || level.isConstraintGen());
    ASSERT_NE(level.parameterTable(), nullptr);
    EXPECT_TRUE(level.parameterTable()->parameters().empty());
    EXPECT_EQ(describeRequirements(level),
              (std::vector<std::vector<std::string>>{{"7 p21 z2 fp0/0 [0 3]"},
                                                     {"6 p22 z2 fp0/0 [6]", "6 p23 z2 fp0/0 [4]"}}));
    expectLinked(level);
    // The settings were a word of disabled algorithms, read and dropped.
    EXPECT_TRUE(engine.settings().algoSettings.algoSettingsMap().empty());
    EXPECT_EQ(engine.createRecipe("next", false, false), 2u);
}

void engineV2(const Loaded& l)
{
    DimensionEngine& engine = *l.engine;
    ASSERT_EQ(engine.recipes().size(), 1u);
    EXPECT_EQ(engine.recipe(0).name(), "by value");
    EXPECT_TRUE(engine.recipe(0).isBaseline());
    expectLinked(engine.recipe(0));
    EXPECT_EQ(engineLevelRecipe(engine).name(), "stored level");
    EXPECT_EQ(firstProposals(engine.existingDimensions()), (std::vector<std::string>{"6 p31 z2 fp0/0 [4]"}));
    EXPECT_EQ(engine.createRecipe("next", false, false), 1u);
}

void engineV4(const Loaded& l)
{
    const DimensionRecipe& recipe = l.engine->recipe(0);
    EXPECT_EQ(recipe.name(), "four");
    // A single start and end point: a plain dimension, nothing widened.
    EXPECT_EQ(firstProposals(recipe.getDimensions()),
              (std::vector<std::string>{"0 p14 z2 fp0/0 param none driven 0 0-1 dir 0"}));
    expectLinked(recipe);
}

void engineV5(const Loaded& l)
{
    // No conversion context from version 5 on: the old dimension gets its first points only.
    EXPECT_EQ(firstProposals(l.engine->recipe(0).getDimensions()),
              (std::vector<std::string>{"0 p15 z2 fp0/0 param none driven 0 0-1 dir 0"}));
}

void viewChainV1(const Loaded& l)
{
    EXPECT_EQ(l.engine->defaultRecipe(), VemoRecipes::Default);
    EXPECT_TRUE(l.engine->viewChainInfo().viewData.empty());
}

// Recipes of version 1 to 7: the elements the version holds as stored (all set), the others at their
// defaults.
void recipeOfVersion(const Loaded& l, unsigned int version)
{
    const DimensionRecipe& recipe = l.engine->recipe(0);
    EXPECT_EQ(recipe.name(), "recipe v" + std::to_string(version));
    EXPECT_EQ(firstProposals(recipe.getDimensions()),
              (std::vector<std::string>{"6 p" + std::to_string(40 + version) + " z2 fp0/0 [4]"}));
    expectLinked(recipe);
    EXPECT_EQ(recipe.isBaseline(), version >= 2);
    EXPECT_EQ(recipe.isOrdinate(), version >= 3);
    const auto origin = recipe.ordinateOrigin(l.v.view);
    EXPECT_EQ(origin != nullptr, version >= 4);
    if (origin) {
        EXPECT_EQ(origin->fungiblePoints(), std::vector<std::shared_ptr<IViewPoint>>{l.v.rectangle.corners[2]});
    }
    EXPECT_EQ(std::dynamic_pointer_cast<ProposalNote>(recipe.appData()) != nullptr, version >= 5);
    EXPECT_EQ(recipe.isConstraintGen(), version >= 6);
    const auto deleted = recipe.userDeletedConstraintsNotPresentInCurrentRecipe();
    if (version >= 7) {
        ASSERT_EQ(deleted.size(), 1u);
        EXPECT_EQ(describe(deleted.front()), "7 p77 z2 fp0/0 [1 2]");
    } else {
        EXPECT_TRUE(deleted.empty());
    }
    ASSERT_NE(recipe.parameterTable(), nullptr);
    EXPECT_TRUE(recipe.parameterTable()->parameters().empty());
}

// ---------------------------------------------------------------------------------------------
// View data records

std::vector<std::shared_ptr<IViewPoint>>
viewPointsOf(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    std::vector<std::shared_ptr<IViewPoint>> result;
    for (const auto& point : points) {
        EXPECT_EQ(point->fungiblePoints().size(), 1u);
        result.push_back(point->fungiblePoints().empty() ? nullptr : point->fungiblePoints().front());
    }
    return result;
}

// Versions 1 to 4: the loop of the rectangle's corners (built from its points below version 4, with its
// shape computed), the point list taken from the dimension points, and loop symmetry from version 2 on.
void viewDataOfVersion(const Loaded& l, unsigned int version)
{
    const auto& viewData = l.engine->viewChainInfo().viewData.at(0);
    EXPECT_EQ(viewData.view(), l.v.view);
    const std::vector<std::shared_ptr<IViewPoint>> corners(l.v.rectangle.corners.begin(), l.v.rectangle.corners.end());
    EXPECT_EQ(viewPointsOf(viewData.getDimensionPoints()), corners);
    EXPECT_EQ(viewData.getPoints(), viewData.getDimensionPoints());
    ASSERT_EQ(viewData.loops().size(), 1u);
    const Loop& loop = *viewData.loops().front();
    EXPECT_EQ(loop.points(), viewData.getDimensionPoints());
    std::vector<std::shared_ptr<IViewCurve>> curves = loop.curves();
    std::sort(curves.begin(), curves.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    EXPECT_EQ(idsOf(curves), "[4 5 6 7]");
    EXPECT_EQ(loop.getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
    EXPECT_TRUE(loop.contours().empty());
    EXPECT_EQ(loop.datum(), nullptr);
    EXPECT_EQ(viewData.getUniqueLoops(), std::vector<std::vector<std::uint32_t>>{{0}});
    EXPECT_EQ(viewData.getLoopSymmetryInfo(),
              version >= 2 ? std::vector<unsigned char>{3} : std::vector<unsigned char>{});
}

void dimensionPointV1(const Loaded& l)
{
    const auto& viewData = l.engine->viewChainInfo().viewData.at(0);
    EXPECT_EQ(
        viewPointsOf(viewData.getDimensionPoints()),
        (std::vector<std::shared_ptr<IViewPoint>>{l.v.rectangle.corners[0], l.v.rectangle.corners[1], l.v.holeCentre}));
    for (const auto& point : viewData.getDimensionPoints()) {
        EXPECT_EQ(NonFungibleDimensionPoint::get(point->fungiblePoints().front()), point);
    }
}

// ---------------------------------------------------------------------------------------------
// Settings and host data

void recipeSettingsOfVersion(const Loaded& l, unsigned int version)
{
    const RecipeSettings& s = l.engine->recipe(0).settings();
    EXPECT_EQ(s.maxNoOfDims, 7u);
    EXPECT_EQ(s.defaultSliderValue, 3u);
    EXPECT_EQ(s.datum, static_cast<Datum>(2));
    EXPECT_EQ(s.strategy, 5);
    EXPECT_EQ(s.interLoopStrategy, 0);
    EXPECT_TRUE(s.preferSymmetricDims);
    EXPECT_EQ(s.distanceThreshold, 0.125);
    EXPECT_EQ(s.angularDimEdgeLengthThreshold, 2.5);
    EXPECT_FALSE(s.preferHoleAndThreadNoteOverDimension);
    EXPECT_FALSE(s.removeDisassociated);
    EXPECT_EQ(s.maxNumberOfConstraintsAndDimensionsToBeGenerated, version >= 3 ? 12u : 1000u);
    // The disabled algorithms of old versions leave no trace.
    EXPECT_TRUE(s.algoSettings.algoSettingsMap().empty());
}

// ---------------------------------------------------------------------------------------------
// Proposal records

void firstProposalIs(const Loaded& l, const std::string& expected)
{
    EXPECT_EQ(firstProposals(l.engine->recipe(0).getDimensions()), std::vector<std::string>{expected});
    expectLinked(l.engine->recipe(0));
}

void fungibleConstraintV1(const Loaded& l)
{
    // The footprint was one word: algorithms 0 and 2 from the stored 5, none from 64 on.
    firstProposalIs(l, "6 p-3 z4 fp5/0 [4]");
    const auto proposal = l.engine->recipe(0).getDimensions().front()->fungibleConstraints().front();
    EXPECT_TRUE(proposal->hasFootPrintOf(BitSet<2>::single(0)));
    EXPECT_TRUE(proposal->hasFootPrintOf(BitSet<2>::single(2)));
}

void fungibleDimensionV2(const Loaded& l)
{
    firstProposalIs(l, "0 p5 z2 fp0/0 param width=40(40,d0) driven 0 0-1 dir 0");
    const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(
        l.engine->recipe(0).getDimensions().front()->fungibleConstraints().front());
    EXPECT_EQ(dimension->parameter(), l.engine->recipe(0).parameterTable()->parameters().front());
}

void parameterV1(const Loaded& l)
{
    const auto& table = l.engine->recipe(0).parameterTable()->parameters();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(describe(table[0]), "width=40(40,)");
    EXPECT_EQ(describe(table[1]), "height=20(20,)");
    EXPECT_EQ(describe(table[2]), "total=60(width + height,)");
    EXPECT_EQ(table[0]->dependentParameters(), std::vector<std::shared_ptr<Parameter>>{table[2]});
    const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(
        l.engine->recipe(0).getDimensions().front()->fungibleConstraints().front());
    EXPECT_EQ(dimension->parameter(), table[0]);
}

void patternV2(const Loaded& l)
{
    firstProposalIs(l, "18 p24 z2 fp0/0 [9][16] u(0,1)- v(-1,0)7 2x1 12.5/0.25 010 suppressed 1 params "
                       "count=2(,n),none,width=40(40,d0),count=2(,n)");
    const auto pattern = std::dynamic_pointer_cast<RectangularPatternConstraint>(
        l.engine->recipe(0).getDimensions().front()->fungibleConstraints().front());
    const auto& table = l.engine->recipe(0).parameterTable()->parameters();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(pattern->uCountParameter(), table[0]);
    EXPECT_EQ(pattern->vDistanceParameter(), table[0]);
    EXPECT_EQ(pattern->uDistanceParameter(), table[1]);
}

const std::vector<OldRecord>& oldRecords()
{
    static const std::vector<OldRecord> records = {
        {"engine_v1.xml", engineV1},
        {"engine_v2.xml", engineV2},
        {"engine_v4.xml", engineV4},
        {"engine_v5.xml", engineV5},
        {"view_chain_v1.xml", viewChainV1},
        {"view_data_v1.xml", [](const Loaded& l) { viewDataOfVersion(l, 1); }},
        {"view_data_v2.xml", [](const Loaded& l) { viewDataOfVersion(l, 2); }},
        {"view_data_v3.xml", [](const Loaded& l) { viewDataOfVersion(l, 3); }},
        {"view_data_v4.xml", [](const Loaded& l) { viewDataOfVersion(l, 4); }},
        {"dimension_point_v1.xml", dimensionPointV1},
        {"recipe_v1.xml", [](const Loaded& l) { recipeOfVersion(l, 1); }},
        {"recipe_v2.xml", [](const Loaded& l) { recipeOfVersion(l, 2); }},
        {"recipe_v3.xml", [](const Loaded& l) { recipeOfVersion(l, 3); }},
        {"recipe_v4.xml", [](const Loaded& l) { recipeOfVersion(l, 4); }},
        {"recipe_v5.xml", [](const Loaded& l) { recipeOfVersion(l, 5); }},
        {"recipe_v6.xml", [](const Loaded& l) { recipeOfVersion(l, 6); }},
        {"recipe_v7.xml", [](const Loaded& l) { recipeOfVersion(l, 7); }},
        {"recipe_settings_v1.xml", [](const Loaded& l) { recipeSettingsOfVersion(l, 1); }},
        {"recipe_settings_v2.xml", [](const Loaded& l) { recipeSettingsOfVersion(l, 2); }},
        {"recipe_settings_v3.xml", [](const Loaded& l) { recipeSettingsOfVersion(l, 3); }},
        {"engine_settings_v1.xml",
         [](const Loaded& l) { EXPECT_TRUE(l.engine->settings().algoSettings.algoSettingsMap().empty()); }},
        {"engine_settings_v2.xml",
         [](const Loaded& l) { EXPECT_TRUE(l.engine->settings().algoSettings.algoSettingsMap().empty()); }},
        {"object_v1.xml", [](const Loaded& l) { EXPECT_EQ(l.engine->recipe(0).appData(), nullptr); }},
        {"fungible_constraint_v1.xml", fungibleConstraintV1},
        {"fungible_dimension_v1.xml",
         [](const Loaded& l) { firstProposalIs(l, "0 p5 z2 fp0/0 param none driven 0 0-1 dir 0"); }},
        {"fungible_dimension_v2.xml", fungibleDimensionV2},
        {"requirement_v1.xml",
         [](const Loaded& l) {
             EXPECT_EQ(describeRequirements(l.engine->recipe(0)),
                       (std::vector<std::vector<std::string>>{{"6 p8 z2 fp0/0 [4]", "6 p9 z2 fp0/0 [6]"}}));
         }},
        {"parameter_v1.xml", parameterV1},
        {"linear_dimension_v1.xml",
         [](const Loaded& l) { firstProposalIs(l, "0 p17 z2 fp9/0 param none driven 0 0-2 dir 2"); }},
        {"linear_dimension_v2.xml",
         [](const Loaded& l) { firstProposalIs(l, "0 p18 z2 fp0/0 param none driven 0 1-0 dir 0"); }},
        {"angular_dimension_v1.xml",
         [](const Loaded& l) { firstProposalIs(l, "3 p19 z2 fp0/0 param none driven 0 4,5"); }},
        {"angular_dimension_v2.xml",
         [](const Loaded& l) { firstProposalIs(l, "3 p19 z2 fp0/0 param none driven 0 4,5"); }},
        // Without a stored flag the full circle is diametral and the arc radial.
        {"circular_dimension_v1.xml",
         [](const Loaded& l) {
             EXPECT_EQ(firstProposals(l.engine->recipe(0).getDimensions()),
                       (std::vector<std::string>{"1 p20 z2 fp0/0 param none driven 0 9 radial 0",
                                                 "1 p21 z2 fp0/0 param none driven 0 13 radial 1"}));
         }},
        {"circular_dimension_v2.xml",
         [](const Loaded& l) {
             EXPECT_EQ(firstProposals(l.engine->recipe(0).getDimensions()),
                       (std::vector<std::string>{"1 p20 z2 fp0/0 param none driven 0 9 radial 0",
                                                 "1 p21 z2 fp0/0 param none driven 0 13 radial 1"}));
         }},
        {"circular_dimension_v3.xml",
         [](const Loaded& l) {
             EXPECT_EQ(firstProposals(l.engine->recipe(0).getDimensions()),
                       (std::vector<std::string>{"1 p20 z2 fp0/0 param none driven 0 9 radial 0",
                                                 "1 p21 z2 fp0/0 param none driven 0 13 radial 1"}));
         }},
        // Of three old edges the one that no longer exists is left out.
        {"hole_and_thread_note_v1.xml",
         [](const Loaded& l) { firstProposalIs(l, "2 p22 z2 fp0/0 param none driven 0 [9 16]"); }},
        {"hole_and_thread_note_v2.xml",
         [](const Loaded& l) { firstProposalIs(l, "2 p22 z2 fp0/0 param none driven 0 [9 16]"); }},
        {"text_position_v0.xml",
         [](const Loaded& l) { firstProposalIs(l, "0 p1 z2 fp0/0 param none driven 0 text 3.5,-1.25 0-1 dir 0"); }},
        {"rectangular_pattern_v1.xml",
         [](const Loaded& l) {
             firstProposalIs(l, "18 p23 z2 fp0/0 [9][16] u(1,0)4 v(0,1)- 2x1 12.5/0.25 101 suppressed 1 params "
                                "none,none,none,none");
         }},
        {"rectangular_pattern_v2.xml", patternV2},
        {"circular_pattern_v1.xml",
         [](const Loaded& l) {
             firstProposalIs(l, "19 p25 z2 fp0/0 10[9][16] 2 3.25 1 suppressed 2 params none,none");
         }},
    };
    return records;
}

class OldRecords : public ::testing::TestWithParam<OldRecord> {};

// The state loads with the values of its version, and saves again in the current versions: a second
// load of that gives the same engine and the same bytes once more.
TEST_P(OldRecords, LoadWithTheirValuesAndSaveInTheCurrentVersions)
{
    const Loaded loaded = loadOld(GetParam().file);
    GetParam().check(loaded);

    const std::string current = save(*loaded.engine, SerializeFormat::Xml);
    auto again = engineOn(loaded.v.view);
    load(*again, current, SerializeFormat::Xml);
    EXPECT_EQ(save(*again, SerializeFormat::Xml), current);
    EXPECT_EQ(current.find("fungibleDimensions"), std::string::npos);
    EXPECT_EQ(current.find("startPts"), std::string::npos);
    EXPECT_EQ(current.find("dimEdge.viewEdgeData"), std::string::npos);
    EXPECT_NE(current.find("<dimension_engine class_id=\"0\" tracking_level=\"0\" version=\"6\">"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, OldRecords, ::testing::ValuesIn(oldRecords()), [](const auto& info) {
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
});

// ---------------------------------------------------------------------------------------------
// Cases that need more than one load

// Recipes stored as a list go under their positions: an engine that already holds recipes under further
// ids keeps them, and its next id is the number of recipes it then holds.
TEST(OldEngineRecords, ListedRecipesReplaceOnlyTheirPositions)
{
    const ProposalView v = makeProposalView();
    auto engine = engineOn(v.view);
    for (int i = 0; i < 5; ++i) {
        engine->createRecipe("held " + std::to_string(i), false, false);
    }
    engine->removeRecipeById(3);
    load(*engine, oldState("engine_v3.xml"), SerializeFormat::Xml);
    ASSERT_EQ(engine->recipes().size(), 4u);
    EXPECT_EQ(engine->recipe(0).name(), "zero");
    EXPECT_EQ(engine->recipe(1).name(), "one");
    EXPECT_TRUE(engine->recipe(1).isOrdinate());
    EXPECT_EQ(engine->recipe(2).name(), "held 2");
    EXPECT_EQ(engine->recipe(4).name(), "held 4");
    EXPECT_EQ(engine->createRecipe("next", false, false), 4u);
}

// Old engine settings are dropped: the overrides the engine holds stay.
TEST(OldEngineRecords, OldEngineSettingsKeepTheEnginesOverrides)
{
    for (const char* file : {"engine_settings_v1.xml", "engine_settings_v2.xml"}) {
        const ProposalView v = makeProposalView();
        auto engine = engineOn(v.view);
        engine->settings().algoSettings.setAlgoSetting(
            std::make_shared<AlgoSettings<DimensionPointGeneratorAlgorithmDef>>(std::int64_t{9}, 1e-6, 1e-4));
        load(*engine, oldState(file), SerializeFormat::Xml);
        EXPECT_EQ(engine->settings().algoSettings.algoSettingsMap().size(), 1u) << file;
    }
}

// A version-4 engine record without an engine-level recipe: the conversion of old linear dimensions passes
// it by, and the check after loading rejects the state.
TEST(OldEngineRecords, MissingEngineLevelRecipeFailsTheCheck)
{
    const ProposalView v = makeProposalView();
    auto engine = engineOn(v.view);
    const Thrown thrown =
        thrownBy([&] { load(*engine, oldState("engine_v4_without_engine_level_recipe.xml"), SerializeFormat::Xml); });
    EXPECT_EQ(thrown.what, kInvalidData);
    EXPECT_THROW(engine->viewChainInfo(), std::logic_error);
    EXPECT_TRUE(engine->recipes().empty());
}

// Old edges that name geometry of another kind, or nothing, leave the edge empty, and the check fails.
TEST(OldDimensionRecords, EdgesOfAnotherKindFailTheCheck)
{
    struct Case {
        const char* file;
        std::string from;
        std::string to;
    };
    const std::vector<Case> cases = {
        // The angular dimension's second line is now an arc.
        {"angular_dimension_v2.xml", "<viewEdge.viewEdgeId>5</viewEdge.viewEdgeId>",
         "<viewEdge.viewEdgeId>13</viewEdge.viewEdgeId>"},
        // The circular dimension's arc is a line.
        {"circular_dimension_v2.xml", "<viewEdge.viewEdgeId>9</viewEdge.viewEdgeId>",
         "<viewEdge.viewEdgeId>4</viewEdge.viewEdgeId>"},
        // A reference to a circle that is not there.
        {"circular_dimension_v3.xml", "<viewGeometryId>9</viewGeometryId>", "<viewGeometryId>999</viewGeometryId>"},
    };
    for (const auto& c : cases) {
        const ProposalView v = makeProposalView();
        auto engine = engineOn(v.view);
        const std::string data = replaced(oldState(c.file), c.from, c.to);
        const Thrown thrown = thrownBy([&] { load(*engine, data, SerializeFormat::Xml); });
        EXPECT_EQ(thrown.what, kInvalidData) << c.file;
    }
}

// A stored pattern whose suppressed occurrences leave no instance is not valid (the validity test divides by
// the instances left), and the check after loading rejects the state.
TEST(OldConstraintRecords, PatternWithoutInstancesFailsTheCheck)
{
    const ProposalView v = makeProposalView();
    auto engine = engineOn(v.view);
    const std::string data =
        replaced(oldState("rectangular_pattern_v1.xml"), "<uCount>2</uCount>", "<uCount>1</uCount>");
    const Thrown thrown = thrownBy([&] { load(*engine, data, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.what, kInvalidData);
}

// The oldest host data goes through the host's converter when one is set.
TEST(OldObjectRecords, OldestHostDataGoesThroughTheConverter)
{
    class Converter : public ISerializedStringToAppDataMigrator {
    public:
        explicit Converter(std::vector<std::string>& calls) : mCalls(calls) {}
        std::shared_ptr<AppData> migrate(std::uint8_t typeId, const std::string& text) override
        {
            mCalls.push_back(std::to_string(typeId) + ":" + text);
            return std::make_shared<ProposalNote>();
        }

    private:
        std::vector<std::string>& mCalls;
    };
    const ProposalView v = makeProposalView();
    auto engine = engineOn(v.view);
    const std::string data = oldState("object_v1.xml");
    std::vector<std::string> calls;
    EngineDeserializer deserializer(*engine, data, SerializeFormat::Xml);
    deserializer.setAppDataMigrator(std::make_unique<Converter>(calls));
    deserializer.deserialize();
    EXPECT_EQ(calls, std::vector<std::string>{"42:legacy text"});
    EXPECT_NE(std::dynamic_pointer_cast<ProposalNote>(engine->recipe(0).appData()), nullptr);
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
