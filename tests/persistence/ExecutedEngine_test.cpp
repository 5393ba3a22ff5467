// Round trips of engines that have run the built-in pipeline on the sample sketches: every recipe comes
// back with its requirements and their proposals, shared parameters and dimension points stay shared, and
// the restored engine saves to the same bytes, in each of the three forms.
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/sketchjson/JsonToViewConverter.h"

#include "persistence/ProposalTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

const std::vector<std::string>& sampleSketches()
{
    static const std::vector<std::string> names = {"bracket_with_holes",  "chamfered_plate",
                                                   "ellipse_and_splines", "plate_with_holes_and_slot",
                                                   "slanted_bracket",     "slotted_plate"};
    return names;
}

struct Executed {
    std::shared_ptr<View> view;
    std::unique_ptr<DimensionEngine> engine;
    std::shared_ptr<Parameter> shared;
};

// The sketch read, analysed and run through the pipeline in a standard and a baseline recipe. The first two
// dimensions of the baseline recipe then share one parameter of its table, and the host data of its first
// and last proposal refer to one dimension point of the view data and to other proposals.
Executed executedSample(const std::string& name)
{
    TestHost::globalInterface();
    ProposalNote::registerType();
    JsonToViewConverter reader;
    Executed result;
    result.view = reader.execute(std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "sketches" / (name + ".json"));
    EXPECT_NE(result.view, nullptr) << name;
    result.engine = std::make_unique<DimensionEngine>(result.view);
    DimensionEngine& engine = *result.engine;
    engine.initialize();
    for (const bool baseline : {false, true}) {
        const std::uint64_t id = engine.createRecipe(baseline ? "Baseline" : "Standard", baseline, false);
        engine.setDatumData(engine.recipe(id));
    }
    EXPECT_TRUE(engine.execute());

    DimensionRecipe& recipe = engine.recipe(1);
    result.shared = Parameter::make(recipe.parameterTable());
    result.shared->setName(L"shared");
    std::vector<std::shared_ptr<FungibleConstraint>> proposals;
    for (const auto& requirement : recipe.getDimensions()) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            proposals.push_back(proposal);
        }
    }
    std::size_t dimensions = 0;
    for (const auto& proposal : proposals) {
        if (const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal); dimension && dimensions < 2) {
            dimension->setParameter(result.shared);
            ++dimensions;
        }
    }
    EXPECT_EQ(dimensions, 2u) << name;
    const auto& point = engine.viewChainInfo().viewData.front().getDimensionPoints().front();
    // The first proposal's host data refers to the second before the state reaches it, the last one's back
    // to the first.
    for (const auto& [proposal, related] :
         {std::make_pair(proposals.front(), proposals[1]), std::make_pair(proposals.back(), proposals.front())}) {
        auto note = std::make_shared<ProposalNote>();
        note->anchor = point;
        note->related = related;
        proposal->appData() = note;
    }
    return result;
}

using Case = std::tuple<std::string, SerializeFormat>;

class ExecutedEngines : public ::testing::TestWithParam<Case> {};

TEST_P(ExecutedEngines, ComeBackSharedAsTheyWereAndSaveToTheSameBytes)
{
    const auto& [name, format] = GetParam();
    const Executed saved = executedSample(name);
    const std::string data = save(*saved.engine, format);

    auto restored = engineOn(saved.view);
    load(*restored, data, format);
    expectSameChain(*saved.engine, *restored);
    ASSERT_EQ(restored->recipes().size(), saved.engine->recipes().size());
    for (const auto& [id, recipe] : saved.engine->recipes()) {
        const DimensionRecipe& loaded = restored->recipe(id);
        EXPECT_EQ(loaded.name(), recipe->name());
        EXPECT_EQ(loaded.isBaseline(), recipe->isBaseline());
        EXPECT_FALSE(loaded.getDimensions().empty()) << name;
        EXPECT_EQ(describeRequirements(loaded), describeRequirements(*recipe)) << name << " recipe " << id;
    }
    EXPECT_EQ(restored->existingDimensions().size(), saved.engine->existingDimensions().size());

    // The two dimensions and the table share the parameter; the host data of two proposals share the
    // dimension point, which is the view data's own, and refer to the restored proposals.
    const DimensionRecipe& loaded = restored->recipe(1);
    const auto& table = loaded.parameterTable()->parameters();
    ASSERT_EQ(table.size(), 1u);
    std::vector<std::shared_ptr<FungibleConstraint>> proposals;
    std::size_t sharing = 0;
    for (const auto& requirement : loaded.getDimensions()) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            proposals.push_back(proposal);
            if (const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(proposal);
                dimension && dimension->parameter()) {
                EXPECT_EQ(dimension->parameter(), table.front());
                ++sharing;
            }
        }
    }
    EXPECT_EQ(sharing, 2u);
    const auto first = std::dynamic_pointer_cast<ProposalNote>(proposals.front()->appData());
    const auto last = std::dynamic_pointer_cast<ProposalNote>(proposals.back()->appData());
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->anchor, last->anchor);
    EXPECT_EQ(first->anchor, restored->viewChainInfo().viewData.front().getDimensionPoints().front());
    EXPECT_EQ(first->related, proposals[1]);
    EXPECT_EQ(last->related, proposals.front());

    EXPECT_EQ(save(*restored, format), data);
}

INSTANTIATE_TEST_SUITE_P(Samples, ExecutedEngines,
                         ::testing::Combine(::testing::ValuesIn(sampleSketches()), ::testing::ValuesIn(allFormats())),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + formatName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
