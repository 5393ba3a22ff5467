// Tests of the hole and thread note generator: one note per hole or thread feature of a view, holding the
// view's circles and arcs of that feature, in the order the curves name the features; nothing for curves of
// no feature or of another kind, nothing when the recipe does not prefer notes, and the recipe's limit.
#include "vemo/dimensions/HoleAndThreadNoteGeneratorAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;

// Adds a circle of the radius about a new centre point at (x, y) to the drawing's base view, under the names
// given, with the feature; its id follows every id of the drawing.
void addCircle(HostDrawing& drawing, const std::string& centreName, const std::string& name, double x, double y,
               double radius, std::shared_ptr<Feature> feature)
{
    const auto& view = drawing.views.front();
    const std::uint64_t id = drawing.points.size() + drawing.curves.size();
    auto centre = std::make_shared<HostStubs::StubPoint>(view, KrGePoint3d(x, y, 0), id);
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius);
    parts.feature = std::move(feature);
    parts.id = id + 1;
    auto circle = std::make_shared<HostStubs::OwnedStub<HostStubs::StubArc>>(view, std::move(parts), centre);
    centre->linkCurve(circle);
    view->pointList.push_back(centre);
    view->edgeList.push_back(circle);
    drawing.points[centreName] = centre;
    drawing.curves[name] = circle;
}

class HoleNoteTest : public testing::Test {
protected:
    HoleAndThreadNoteGeneratorAlgoDef generator;

    Lines run(RecipeHarness& harness, const HostDrawing& drawing)
    {
        harness.recipe().clearConstraints();
        const auto result =
            harness.run(generator, GeneratorTestSupport::registeredDefault("HoleAndThreadNoteGeneratorAlgo"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        return GeneratorTestSupport::requirementLines(
            harness, [&drawing](const std::string& line) { return drawing.named(line); });
    }
};

TEST_F(HoleNoteTest, OneNotePerHoleOrThreadFeature)
{
    struct Case {
        const char* name;
        HostDrawing drawing;
        Lines expected;
    };
    const auto hole = std::make_shared<HoleFeature>();
    const auto thread = std::make_shared<ThreadFeature>();
    Case cases[] = {
        {"both circles carry one hole feature: one note of both",
         DrawingFixtures::plateWithTwoHoles(),
         {{"HoleAndThreadNote [C1 C2] p3500 Green fp{29}"}}},
        {"a thread feature and a circle of none",
         DrawingFixtures::plateWithTwoHoles(nullptr, thread),
         {{"HoleAndThreadNote [C2] p3500 Green fp{29}"}}},
        {"a hole feature and a thread feature: in the order the curves name them",
         DrawingFixtures::plateWithTwoHoles(thread, hole),
         {{"HoleAndThreadNote [C1] p3500 Green fp{29}"}, {"HoleAndThreadNote [C2] p3500 Green fp{29}"}}},
        {"a feature that is neither a hole nor a thread",
         DrawingFixtures::plateWithTwoHoles(std::make_shared<Feature>(), nullptr),
         {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(c.drawing.view());
        EXPECT_EQ(run(harness, c.drawing), c.expected);
    }
}

TEST_F(HoleNoteTest, ACounterboreAndItsDrillMakeOneNoteAndAPlainCircleNone)
{
    const auto counterbored = std::make_shared<HoleFeature>();
    HostDrawing drawing = DrawingFixtures::plateWithTwoHoles(counterbored, nullptr);
    // The counterbore of C1's hole, and a line that claims the feature too (only circles and arcs count).
    addCircle(drawing, "H3", "C3", 30, 30, 12, counterbored);
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeLineSeg3d>(KrGePoint3d(10, 10, 0), KrGePoint3d(20, 10, 0));
    parts.feature = counterbored;
    parts.id = 99;
    drawing.views.front()->edgeList.push_back(
        std::make_shared<HostStubs::OwnedStub<HostStubs::StubLine>>(drawing.view(), std::move(parts)));

    RecipeHarness harness(drawing.view());
    EXPECT_EQ(run(harness, drawing), (Lines{{"HoleAndThreadNote [C1 C3] p3500 Green fp{29}"}}));
}

TEST_F(HoleNoteTest, RunsOnlyWhenTheRecipePrefersNotes)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    RecipeHarness harness(plate.view());
    EXPECT_TRUE(harness.settings().preferHoleAndThreadNoteOverDimension);
    harness.settings().preferHoleAndThreadNoteOverDimension = false;
    const auto result = harness.run(generator);
    EXPECT_FALSE(result.executed);
    EXPECT_TRUE(harness.requirements().empty());
}

TEST_F(HoleNoteTest, SharedSketchesWithoutFeaturesGetNoNotes)
{
    RecipeHarness slot(DrawingFixtures::straightSlot());
    EXPECT_TRUE(run(slot, HostDrawing()).empty());
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness blockHarness(block.view());
    EXPECT_TRUE(run(blockHarness, block).empty());
}

TEST_F(HoleNoteTest, SettingsAndLimit)
{
    const auto first = std::make_shared<HoleFeature>();
    const auto second = std::make_shared<HoleFeature>();
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles(first, second);
    RecipeHarness harness(plate.view());
    harness.run(generator, std::make_shared<AlgoSettings<HoleAndThreadNoteGeneratorAlgoDef>>(900, 1e-6, 1e-4));
    EXPECT_EQ(plate.named(harness.descriptions()),
              (std::vector<std::string>{"HoleAndThreadNote [C1] p900 Green fp{29}",
                                        "HoleAndThreadNote [C2] p900 Green fp{29}"}));

    // Without a settings object: the registered default priority. A second run adds nothing new: each note
    // is absorbed by its equal.
    IAutoDimensionGeneratorAlgorithm::Context context({{&harness.chainInfo().viewData.front(), &harness.recipe()}},
                                                      &harness.chainInfo(), &harness.recipe());
    EXPECT_TRUE(HoleAndThreadNoteGeneratorAlgo(std::move(context)).execute());
    EXPECT_EQ(plate.named(harness.descriptions()),
              (std::vector<std::string>{"HoleAndThreadNote [C1] p3500 Green fp{29}",
                                        "HoleAndThreadNote [C2] p3500 Green fp{29}"}));

    // Within a view the recipe refuses the notes beyond its limit; at the limit no view is started.
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(run(harness, plate), (Lines{{"HoleAndThreadNote [C1] p3500 Green fp{29}"}}));
    EXPECT_EQ(run(harness, plate), (Lines{{"HoleAndThreadNote [C1] p3500 Green fp{29}"}}));
    harness.run(generator);
    EXPECT_EQ(harness.requirements().size(), 1U);
}

}  // namespace
}  // namespace Vemo
