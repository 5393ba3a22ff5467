// Tests of the tangency point modifier: which linear and offset dimensions that end on tangency points go
// to the red or the yellow zone, on the dimensions the axis generators leave and on seeded ones.
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/ModifierDrawings.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using D = LinearDimension::Direction;
using Lines = RequirementLines;

// A line from P1 (0, 0) to P2 (10, 0), an arc about C1 (10, 10) of radius 10 from P2 round to P3 at -45
// degrees, and the line tangent to it there up to P4 (24.14.., 10); the loop closes through P5 (0, 10).
// The common tangent at P2 is horizontal, at P3 it is inclined at 45 degrees.
const std::string& inclinedTangencyJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0},
                 "P3": {"x": 17.071067811865476, "y": 2.9289321881345245},
                 "P4": {"x": 24.14213562373095, "y": 10}, "P5": {"x": 0, "y": 10}, "C1": {"x": 10, "y": 10}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C1",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 4.71238898038469, "end_angle": 5.497787143782138},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })";
    return json;
}

std::shared_ptr<IAlgoSettings> yellowSettings()
{
    auto settings = std::make_shared<TangencyPointPriorityAlgoSettings>(1, false);
    settings->deserialize("{\n\t\t\t\t\t\t\"MoveToYelloZone\": \"1\"\n\t\t\t\t\t}\n");
    return settings;
}

class TangencyPointPriorityAlgoTest : public testing::Test {
protected:
    TangencyPointPriorityAlgoDef modifier;

    static std::shared_ptr<IAlgoSettings> registeredSettings()
    {
        return GeneratorTestSupport::registeredDefault("TangencyPointPriorityAlgo");
    }

    // The four axis generators with their registered settings, as the built-in table runs them.
    static void runAxisGenerators(RecipeHarness& harness)
    {
        HorizontalChainDimGenAlgorithmDef horizontalChain;
        HorizontalBaseLineDimGenAlgorithmDef horizontalBaseline;
        VerticalChainDimGenAlgorithmDef verticalChain;
        VerticalBaseLineDimGenAlgorithmDef verticalBaseline;
        const auto results = harness.runInOrder(
            {{horizontalChain, GeneratorTestSupport::registeredDefault("HorizontalChainDimGenAlgorithm")},
             {horizontalBaseline, GeneratorTestSupport::registeredDefault("HorizontalBaseLineDimGenAlgorithm")},
             {verticalChain, GeneratorTestSupport::registeredDefault("VerticalChainDimGenAlgorithm")},
             {verticalBaseline, GeneratorTestSupport::registeredDefault("VerticalBaseLineDimGenAlgorithm")}});
        for (const auto& result : results) {
            ASSERT_TRUE(result.executed);
        }
    }
};

// On the filleted rectangle the tangency points are P3 (vertical tangent) and P4 (horizontal tangent): a
// vertical dimension to P3 and a horizontal one to P4 do not reach the extent of the fillet.
TEST_F(TangencyPointPriorityAlgoTest, DemotesTheAxisDimensionsToTheFilletsTangencyPoints)
{
    struct Case {
        const char* name;
        bool yellow;
        const char* demoted;
    };
    const Case cases[] = {
        {"registered default", false, "Green|Red"},
        {"MoveToYelloZone 1", true, "Green|Yellow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(DrawingFixtures::filletedRectangle());
        runAxisGenerators(harness);
        const auto result = harness.run(modifier, c.yellow ? yellowSettings() : registeredSettings());
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        const std::string demoted = std::string(c.demoted) + " fp{";
        EXPECT_EQ(
            GeneratorTestSupport::requirementLines(harness),
            (Lines{
                {"LinearDimension [P1 C1] p100 Green fp{1,2}", "LinearDimension [P5 P4] p100 " + demoted + "1,2,8}"},
                {"LinearDimension [C1 P3] p100 Green fp{1}", "LinearDimension [P4 P3] p100 " + demoted + "1,8}",
                 "LinearDimension [C1 P2] p100 Green fp{1}"},
                {"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P5 P3] p100 Green fp{2}"},
                {"LinearDimension [P1 C1] p100 Green fp{3,4}", "LinearDimension [P2 P3] p100 " + demoted + "3,4,8}"},
                {"LinearDimension [C1 P4] p100 Green fp{3}", "LinearDimension [P3 P4] p100 " + demoted + "3,8}",
                 "LinearDimension [C1 P5] p100 Green fp{3}"},
                {"LinearDimension [P1 P5] p100 Green fp{4}", "LinearDimension [P2 P4] p100 Green fp{4}"},
            }));
    }
}

// In an ordinate recipe only the end point of a linear dimension is judged.
TEST_F(TangencyPointPriorityAlgoTest, AnOrdinateRecipeJudgesTheEndPointAlone)
{
    struct Seed {
        const char* start;
        const char* end;
        D direction;
        bool demoted;
        bool demotedInOrdinate;
    };
    const Seed seeds[] = {
        {"P3", "P4", D::Vertical, true, false},    // the bad end is the start
        {"P5", "P3", D::Vertical, true, true},     // the bad end is the end
        {"P4", "P3", D::Horizontal, true, false},  // P4's horizontal tangent, at the start
        {"P1", "P4", D::Horizontal, true, true},
        {"P1", "P4", D::Vertical, false, false},  // P4's tangent runs across a vertical dimension
        {"P1", "P3", D::Horizontal, false, false},
        {"P1", "P5", D::Vertical, false, false},  // no tangency point
    };
    for (const bool ordinate : {false, true}) {
        SCOPED_TRACE(ordinate ? "ordinate" : "not ordinate");
        RecipeHarness harness(DrawingFixtures::filletedRectangle(), RecipeOptions{"Recipe", false, ordinate});
        const SketchDocument& doc = harness.document();
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        for (const auto& seed : seeds) {
            dimensions.push_back(linear(doc, seed.start, seed.end, seed.direction));
            harness.seed(dimensions.back(), bits({1}), 100);
        }
        harness.run(modifier, registeredSettings());
        for (std::size_t i = 0; i < dimensions.size(); ++i) {
            const bool demoted = ordinate ? seeds[i].demotedInOrdinate : seeds[i].demoted;
            EXPECT_EQ(harness.describe(dimensions[i]), std::string("LinearDimension [") + seeds[i].start + " " +
                                                           seeds[i].end + "] p100 " +
                                                           (demoted ? "Green|Red fp{1,8}" : "Green fp{1}"))
                << i;
        }
    }
}

// Where the common tangent is inclined, neither a horizontal nor a vertical dimension reaches an extent
// there; where it is horizontal only the vertical dimension does.
TEST_F(TangencyPointPriorityAlgoTest, AnInclinedTangentDemotesBothAxes)
{
    RecipeHarness harness = RecipeHarness::fromJson(inclinedTangencyJson());
    const SketchDocument& doc = harness.document();
    const auto horizontal = linear(doc, "P1", "P3", D::Horizontal);
    const auto vertical = linear(doc, "P1", "P3", D::Vertical);
    const auto aligned = linear(doc, "P5", "P3", D::Aligned);
    const auto horizontalAtP2 = linear(doc, "P5", "P2", D::Horizontal);
    const auto verticalAtP2 = linear(doc, "P5", "P2", D::Vertical);
    for (const auto& dimension : {horizontal, vertical, aligned, horizontalAtP2, verticalAtP2}) {
        harness.seed(dimension, bits({3}), 100);
    }
    harness.run(modifier, registeredSettings());
    EXPECT_EQ(harness.describe(horizontal), "LinearDimension [P1 P3] p100 Green|Red fp{3,8}");
    EXPECT_EQ(harness.describe(vertical), "LinearDimension [P1 P3] p100 Green|Red fp{3,8}");
    EXPECT_EQ(harness.describe(aligned), "LinearDimension [P5 P3] p100 Green|Red fp{3,8}");
    EXPECT_EQ(harness.describe(horizontalAtP2), "LinearDimension [P5 P2] p100 Green|Red fp{3,8}");
    EXPECT_EQ(harness.describe(verticalAtP2), "LinearDimension [P5 P2] p100 Green fp{3}");
}

// An overall dimension to a bad tangency point stays when the curves there were projected from neither
// lines nor circular arcs: such an outline has no better end to measure to.
TEST_F(TangencyPointPriorityAlgoTest, OverallDimensionsToFreeformOutlinesStay)
{
    using Source = ModifierDrawings::Source;
    struct Case {
        Source source;
        std::vector<std::size_t> footPrint;
        bool demoted;
    };
    const Case cases[] = {
        {Source::Freeform, {20}, false},
        {Source::LineOrArc, {20}, true},
        {Source::None, {20}, true},
        {Source::Freeform, {3}, true},  // not an overall dimension
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        const HostDrawing drawing = ModifierDrawings::filletedRectangle(c.source);
        RecipeHarness harness(drawing.view());
        const auto startAtTangency = linear(drawing, "P3", "P5", D::Vertical);
        const auto endAtTangency = linear(drawing, "P2", "P3", D::Vertical);
        BitSet<2> footPrint;
        for (const auto n : c.footPrint) {
            footPrint.set(n);
        }
        harness.seed(startAtTangency, footPrint, 4000);
        harness.seed(endAtTangency, footPrint, 4000);
        harness.run(modifier, registeredSettings());
        for (const auto& dimension : {startAtTangency, endAtTangency}) {
            EXPECT_EQ(dimension->isInZone(DimensionZone::Red), c.demoted);
            EXPECT_EQ(dimension->hasFootPrintOf(TangencyPointPriorityAlgoDef::footPrint()), c.demoted);
            EXPECT_EQ(dimension->priority(), 4000);
        }
    }
}

// An offset dimension from a line to a tangency point stays when the tangent there runs along the line;
// between two lines it is never judged.
TEST_F(TangencyPointPriorityAlgoTest, OffsetDimensionsAreJudgedByTheTangentAgainstTheirLine)
{
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    const SketchDocument& doc = harness.document();
    const auto bottom = doc.curveAs<IViewLine>("L1");
    const auto right = doc.curveAs<IViewLine>("L2");
    const auto top = doc.curveAs<IViewLine>("L3");
    const auto left = doc.curveAs<IViewLine>("L4");
    struct Case {
        std::shared_ptr<OffsetDimension> dimension;
        const char* expected;
    };
    const Case cases[] = {
        {std::make_shared<OffsetDimension>(bottom, std::shared_ptr<IViewPoint>(doc.point("P4"))),
         "OffsetDimension [L1 P4] p100 Green fp{15}"},
        {std::make_shared<OffsetDimension>(left, std::shared_ptr<IViewPoint>(doc.point("P4"))),
         "OffsetDimension [L4 P4] p100 Green|Red fp{8,15}"},
        {std::make_shared<OffsetDimension>(left, std::shared_ptr<IViewPoint>(doc.point("P3"))),
         "OffsetDimension [L4 P3] p100 Green fp{15}"},
        {std::make_shared<OffsetDimension>(bottom, std::shared_ptr<IViewPoint>(doc.point("P3"))),
         "OffsetDimension [L1 P3] p100 Green|Red fp{8,15}"},
        {std::make_shared<OffsetDimension>(bottom, top), "OffsetDimension [L1 L3] p100 Green fp{15}"},
        {std::make_shared<OffsetDimension>(right, left), "OffsetDimension [L2 L4] p100 Green fp{15}"},
    };
    ModifierTestSupport::seedEach(harness, cases, bits({15}), 100);
    harness.run(modifier, registeredSettings());
    ModifierTestSupport::expectDescribed(harness, cases);
}

// Settings of another class count as a clear flag; proposals of other views and of other kinds are left
// alone; the algorithm built from its public constructor does the same work.
TEST_F(TangencyPointPriorityAlgoTest, PlainSettingsOtherViewsAndOtherKinds)
{
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    const SketchDocument& doc = harness.document();
    const auto demoted = linear(doc, "P2", "P3", D::Vertical);
    harness.seed(demoted, bits({3}), 100);
    // The same geometry in another sketch, and a circular dimension on the fillet.
    const SketchDocument other = DrawingFixtures::filletedRectangle();
    const auto elsewhere = linear(other, "P2", "P3", D::Vertical);
    harness.seed(elsewhere, bits({3}), 100);

    harness.run(modifier, std::make_shared<AlgoSettings<TangencyPointPriorityAlgoDef>>(1, 1e-6, 1e-4));
    EXPECT_EQ(harness.describe(demoted), "LinearDimension [P2 P3] p100 Green|Red fp{3,8}");
    EXPECT_EQ(elsewhere->zone(), zoneBits(DimensionZone::Green));
    EXPECT_EQ(elsewhere->footPrintValue(), bits({3}));

    // Built from its public constructor with the registered default.
    const auto again = linear(doc, "P5", "P4", D::Horizontal);
    harness.seed(again, bits({1}), 100);
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    TangencyPointPriorityAlgo algorithm(std::move(context));
    algorithm.algoSettings(yellowSettings());
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(again), "LinearDimension [P5 P4] p100 Green|Yellow fp{1,8}");
    // A context without elements does nothing.
    TangencyPointPriorityAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
