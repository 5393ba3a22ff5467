// Tests of the conversion of old linear dimensions that measured between lists of dimension points: each
// gets its first usable start and end point (or the points the host's converter chooses) while it loads,
// and those with several points at an end along the x or y axis are widened by the generators' helper once
// the engine record has been read. The states are the hand-written ones in tests/persistence/data/old.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/persistence/Migrators.h"

#include "persistence/ProposalTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr const char* kInvalidData = "Invalid data found after deserializing";

// What the converter does with the dimensions it is asked about.
enum class Answer {
    // True, from the point its host data names to the first end point.
    HostDataPoint,
    False,
    // True, leaving the end point empty.
    OnlyStart,
};

struct Call {
    std::size_t startPoints;
    std::size_t endPoints;
    bool noteData;
};

class RecordingConverter : public IMultiPointLinearDimToMultiLinearDimMigrator {
public:
    RecordingConverter(Answer answer, std::vector<Call>& calls) : mAnswer(answer), mCalls(calls) {}

    bool migrate(const std::shared_ptr<MultiPointLinearDimensionData>& data, const std::shared_ptr<AppData>& appData,
                 std::shared_ptr<NonFungibleDimensionPoint>& start,
                 std::shared_ptr<NonFungibleDimensionPoint>& end) override
    {
        const auto note = std::dynamic_pointer_cast<ProposalNote>(appData);
        mCalls.push_back(Call{data->startPts.size(), data->endPts.size(), note != nullptr});
        EXPECT_EQ(start, nullptr);
        EXPECT_EQ(end, nullptr);
        if (mAnswer == Answer::False || !note) {
            return false;
        }
        start = note->anchor;
        if (mAnswer == Answer::HostDataPoint) {
            end = data->endPts.front();
        }
        return true;
    }

private:
    Answer mAnswer;
    std::vector<Call>& mCalls;
};

struct Loaded {
    ProposalView v;
    std::unique_ptr<DimensionEngine> engine;
};

Loaded loadOld(const std::string& name, std::unique_ptr<IMultiPointLinearDimToMultiLinearDimMigrator> converter = {})
{
    ProposalNote::registerType();
    Loaded loaded{makeProposalView(), nullptr};
    loaded.engine = engineOn(loaded.v.view);
    const std::string data = readFile(dataFilePath("old/" + name));
    EngineDeserializer deserializer(*loaded.engine, data, SerializeFormat::Xml);
    deserializer.setLinearDimMigrator(std::move(converter));
    deserializer.deserialize();
    return loaded;
}

const DimensionRecipe& engineLevelRecipeOf(const DimensionEngine& engine)
{
    return *engine.existingDimensions().front()->recipe();
}

std::vector<std::string> firstProposals(const DimensionRecipe::RequirementList& requirements, std::size_t count)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < count && i < requirements.size(); ++i) {
        result.push_back(describe(requirements[i]->fungibleConstraints().front()));
    }
    return result;
}

// One old dimension to widen by hand: its place among the requirements and its point lists.
struct Widening {
    std::size_t requirement;
    int axis;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
};

// What widening the recipe's converted dimensions gives: a recipe of copies of its first requirements,
// widened by the helper with each old dimension's priority, footprint and zone (none for a dominant one),
// horizontal entries first.
std::vector<std::vector<std::string>> widenedByHand(DimensionEngine& engine, const DimensionRecipe& loaded,
                                                    std::size_t converted, const std::vector<Widening>& widenings)
{
    AutoDimensionViewData& viewData = const_cast<AutoDimensionViewData&>(engine.viewChainInfo().viewData.front());
    DimensionRecipe& expected = engine.recipe(engine.createRecipe("expected", false, false));
    for (std::size_t i = 0; i < converted; ++i) {
        expected.addDimension(loaded.getDimensions()[i]->clone());
    }
    AutoDimensionViewDataDimGeneratorContext context;
    context.viewData = &viewData;
    context.recipe = &expected;
    for (const int axis : {0, 1}) {
        std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> helper;
        for (const auto& widening : widenings) {
            if (widening.axis != axis) {
                continue;
            }
            if (!helper) {
                helper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(context, axis, BitSet<2>(), 0);
                helper->forceUseInputPointVector(true);
            }
            const auto& old = loaded.getDimensions()[widening.requirement]->fungibleConstraints().front();
            helper->setPriority(old->priority());
            helper->setFootPrint(old->footPrintValue());
            if (!old->isInZone(DimensionZone::Dominant)) {
                helper->setZone(old->isInZone(DimensionZone::Red)      ? DimensionZone::Red
                                : old->isInZone(DimensionZone::Yellow) ? DimensionZone::Yellow
                                                                       : DimensionZone::Green);
            }
            AxisAlignedLinearDimensionCreateHelper::DimensionPoints starts;
            AxisAlignedLinearDimensionCreateHelper::DimensionPoints ends;
            for (const std::size_t i : widening.starts) {
                starts.push_back(viewData.getDimensionPoints()[i]);
            }
            for (const std::size_t i : widening.ends) {
                ends.push_back(viewData.getDimensionPoints()[i]);
            }
            helper->createAndAddLinearDimension(starts, ends);
        }
    }
    auto result = describeRequirements(expected);
    engine.removeRecipeById(engine.recipes().rbegin()->first);
    return result;
}

// Each old dimension gets its first usable points at once; the horizontal and vertical ones with several
// points at an end are widened in their recipe, in requirement order, with their priority, footprint and
// zone; slanted ones and those with one point at each end are not. The engine-level recipe is widened too.
TEST(LinearDimMigration, MultiPointDimensionsAreWidenedByTheGeneratorsHelper)
{
    const Loaded loaded = loadOld("migration_widening.xml");
    DimensionEngine& engine = *loaded.engine;
    const DimensionRecipe& recipe = engine.recipe(0);
    // The first pair the helper makes repeats the old dimension, which absorbs it (and its zone).
    EXPECT_EQ(firstProposals(recipe.getDimensions(), 5),
              (std::vector<std::string>{
                  "0 p321 z6 fp128/0 param none driven 0 0-11 dir 0", "0 p322 z2 fp0/0 param none driven 0 0-3 dir 1",
                  "0 p323 z2 fp0/0 param none driven 0 0-2 dir 2", "0 p400 z1 fp0/1 param none driven 0 0-12 dir 1",
                  "0 p500 z10 fp512/0 param none driven 0 10-2 dir 0"}));
    // The view data's points: 0 to 3 the corners, 4 the hole's centre, 5 to 7 the arc's centre, start and
    // end, 8 the ellipse's centre; the unusable start point of the first dimension was dropped.
    EXPECT_EQ(describeRequirements(recipe),
              widenedByHand(engine, recipe, 5, {{0, 0, {0, 4}, {6}}, {4, 0, {5, 8}, {2}}, {3, 1, {0, 8}, {7}}}));

    // Further dimensions join as alternatives: those of the red one are red, those of the dominant one keep
    // the helper's zone, green; the plain and the slanted dimension get none.
    std::map<std::int64_t, std::size_t> added;
    for (const auto& requirement : recipe.getDimensions()) {
        const auto& proposals = requirement->fungibleConstraints();
        for (std::size_t k = 1; k < proposals.size(); ++k) {
            ++added[proposals[k]->priority()];
            if (proposals[k]->priority() == 500) {
                EXPECT_TRUE(proposals[k]->isInZone(DimensionZone::Red)) << describe(proposals[k]);
            }
            if (proposals[k]->priority() == 400) {
                EXPECT_EQ(proposals[k]->zone(), zoneBits(DimensionZone::Green)) << describe(proposals[k]);
            }
        }
    }
    EXPECT_EQ(added, (std::map<std::int64_t, std::size_t>{{321, 1}, {400, 1}, {500, 1}}));

    // The engine-level recipe's dimension is widened in the engine-level recipe.
    const auto& existing = engine.existingDimensions();
    ASSERT_EQ(existing.size(), 1u);
    EXPECT_EQ(describeRequirements(engineLevelRecipeOf(engine)),
              (std::vector<std::vector<std::string>>{{"0 p600 z2 fp2048/0 param none driven 0 0-8 dir 0",
                                                      "0 p600 z2 fp2048/0 param none driven 0 0-11 dir 0"}}));
}

// Dimensions with a single usable point at each end, and states from engine version 5 on, are not widened:
// no requirement is added.
TEST(LinearDimMigration, NothingIsWidenedWithoutRecordedDimensions)
{
    for (const char* file : {"engine_v4.xml", "linear_dimension_v1.xml", "linear_dimension_v2.xml", "engine_v5.xml"}) {
        const Loaded loaded = loadOld(file);
        EXPECT_EQ(loaded.engine->recipe(0).getDimensions().size(), 1u) << file;
        EXPECT_TRUE(loaded.engine->existingDimensions().empty()) << file;
    }
}

// A dimension with host data goes to the converter with its usable point lists; its answer counts only when
// it returns true with both points. A dimension without host data is not offered.
TEST(LinearDimMigration, TheConverterChoosesThePointsOfDimensionsWithHostData)
{
    struct Case {
        Answer answer;
        const char* first;
    };
    const std::vector<Case> cases = {
        {Answer::HostDataPoint, "0 p31 z2 fp0/0 data param none driven 0 10-11 dir 0"},
        {Answer::False, "0 p31 z2 fp0/0 data param none driven 0 0-11 dir 0"},
        {Answer::OnlyStart, "0 p31 z2 fp0/0 data param none driven 0 0-11 dir 0"},
    };
    for (const auto& c : cases) {
        std::vector<Call> calls;
        const Loaded loaded = loadOld("migration_converter.xml", std::make_unique<RecordingConverter>(c.answer, calls));
        const DimensionRecipe& recipe = loaded.engine->recipe(0);
        EXPECT_EQ(firstProposals(recipe.getDimensions(), 2),
                  (std::vector<std::string>{c.first, "0 p32 z2 fp0/0 param none driven 0 0-1 dir 0"}));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.front().startPoints, 2u);
        EXPECT_EQ(calls.front().endPoints, 1u);
        EXPECT_TRUE(calls.front().noteData);
        // The first dimension is widened from its stored lists, whatever points the converter chose.
        std::size_t proposals = 0;
        for (const auto& requirement : recipe.getDimensions()) {
            proposals += requirement->fungibleConstraints().size();
        }
        EXPECT_EQ(proposals, c.answer == Answer::HostDataPoint ? 4u : 3u);
    }

    const Loaded without = loadOld("migration_converter.xml");
    EXPECT_EQ(firstProposals(without.engine->recipe(0).getDimensions(), 1),
              (std::vector<std::string>{"0 p31 z2 fp0/0 data param none driven 0 0-11 dir 0"}));
}

// A dimension whose start list holds no usable point keeps no points, and the check after loading rejects
// the state.
TEST(LinearDimMigration, DimensionsWithoutUsablePointsFailTheCheck)
{
    const ProposalView v = makeProposalView();
    auto engine = engineOn(v.view);
    const std::string data = readFile(dataFilePath("old/migration_unusable.xml"));
    const Thrown thrown = thrownBy([&] { load(*engine, data, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.type, "std::runtime_error");
    EXPECT_EQ(thrown.what, kInvalidData);
    EXPECT_TRUE(engine->recipes().empty());
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
