// Saved states of small fixed engines, checked in as XML and compared byte for byte: a change of a
// record's elements, of a class version or of the order in which the archive meets classes (which shifts
// every class number after it) shows here. After a deliberate change of the format, renew the files by
// running the test with VEMO_UPDATE_GOLDEN=1 in the environment.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/persistence/AppDataTypeManager.h"
#include "vemo/persistence/TypedStreams.h"

#include "persistence/ProposalTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr std::uint8_t kLabelId = 60;

// Host data with a text and a dimension point of the view data.
class Label : public AppData {
public:
    std::shared_ptr<AppData> clone() const override { return std::make_shared<Label>(*this); }
    void assign(const std::shared_ptr<AppData>&) override {}
    void remapReferences(const ObjectMap&) override {}
    void save(OStream& stream) const override
    {
        stream.write("label", text);
        stream.write("anchor", anchor);
    }
    void load(IStream& stream, const EngineDeserializer*) override
    {
        stream.read("label", text);
        stream.read("anchor", anchor);
    }

    std::string text;
    std::shared_ptr<NonFungibleDimensionPoint> anchor;
};

// The comb with engine and recipe overrides, a recipe with two parameters and host data on a point.
EngineOnView combWithRecipe()
{
    AppDataTypeManager::get().registerType<Label>(kLabelId);
    auto fixture = initialisedComb();
    DimensionEngine& engine = *fixture.engine;
    engine.settings().algoSettings.setAlgoSetting(
        std::make_shared<AlgoSettings<DimensionPointGeneratorAlgorithmDef>>(std::int64_t{7}, 1e-5, 1e-3));
    const std::uint64_t id = engine.createRecipe("Ordinate", false, true);
    DimensionRecipe& recipe = engine.recipe(id);
    recipe.settings().algoSettings.setAlgoSetting(
        std::make_shared<AlgoSettings<CellMapBasedLoopGeneratorAlgorithmDef>>(std::int64_t{3}, 1e-6, 1e-4));
    recipe.settings().maxNoOfDims = 12;
    const auto width = Parameter::make(recipe.parameterTable());
    width->setName(L"Breite \u00e4");
    width->setValue(4.0);
    const auto pitch = Parameter::make(recipe.parameterTable());
    pitch->setName(L"pitch");
    pitch->setExpression(L"Breite \u00e4 * 2");
    width->addDependentParameter(pitch);
    const auto& points = engine.viewChainInfo().viewData.front().getDimensionPoints();
    auto label = std::make_shared<Label>();
    label->text = "first tooth";
    label->anchor = points.back();
    points.front()->appData() = label;
    return fixture;
}

// The proposal view analysed and run through the pipeline in a baseline recipe, and a second recipe with
// one proposal of every class that has a record, three of them sharing a parameter.
EngineOnView executedWithEveryProposal()
{
    const ProposalView v = makeProposalView();
    auto fixture = initialised(v.view);
    DimensionEngine& engine = *fixture.engine;
    const std::uint64_t baseline = engine.createRecipe("Baseline", true, false);
    engine.setDatumData(engine.recipe(baseline));
    engine.execute();
    DimensionRecipe& every = engine.recipe(engine.createRecipe("Every class", false, false));
    const auto width = Parameter::make(every.parameterTable());
    width->setName(L"width");
    width->setSystemName(L"d0");
    width->setExpression(L"40");
    width->setValue(40.0);
    addEveryProposalClass(every, v, width);
    return fixture;
}

struct Golden {
    const char* file;
    std::function<EngineOnView()> make;
};

class GoldenFiles : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenFiles, SavedStateIsTheCheckedInOne)
{
    const auto fixture = GetParam().make();
    const std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    const std::string path = dataFilePath(GetParam().file);
    if (updatingGoldenFiles()) {
        writeFile(path, xml);
    }
    const std::string golden = readFile(path);
    EXPECT_EQ(xml, golden) << "the saved form changed; see the head of this test to renew " << path;

    // The checked-in state restores and saves to the same bytes.
    auto restored = engineOn(fixture.view);
    load(*restored, golden, SerializeFormat::Xml);
    expectSameChain(*fixture.engine, *restored);
    EXPECT_EQ(save(*restored, SerializeFormat::Xml), golden);
}

INSTANTIATE_TEST_SUITE_P(States, GoldenFiles,
                         ::testing::Values(Golden{"rectangle_with_hole.xml", initialisedRectangleWithHole},
                                           Golden{"comb_with_recipe.xml", combWithRecipe},
                                           Golden{"executed_with_every_proposal.xml", executedWithEveryProposal}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
