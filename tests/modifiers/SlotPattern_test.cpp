// Slot pattern recognition: the sides, end arcs and centre curve of circular slots, of linear slots drawn
// centre to centre or by their midpoint, and of linear slots drawn by their overall length, read from the
// curves of a loop in their order.
#include "vemo/modifiers/SlotPattern.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace {

const KrGeTol kTolerance(1e-6, 1e-4);

// The circular slot of the fixtures (sides A1 and A3 about C1 (0, 0), end caps A2 about C3 (0, 50) and A4
// about C2 (50, 0)) with three more arcs: A5 about C1 through both cap centres, A6 about C1 through neither
// and A7 about a centre of its own, X (100, 100).
const char* const kCircularSlotArcs = R"({
  "points": {"P1": {"x": 40, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 0, "y": 60}, "P4": {"x": 0, "y": 40},
             "C1": {"x": 0, "y": 0}, "C2": {"x": 50, "y": 0}, "C3": {"x": 0, "y": 50}, "X": {"x": 100, "y": 100},
             "X1": {"x": 105, "y": 100}, "X2": {"x": 100, "y": 105}, "Q1": {"x": 45, "y": 0}, "Q2": {"x": 0, "y": 45}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C1", "radius": 60,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C3", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 1.5707963267948966,
                    "end_angle": 4.71238898038469},
             "A3": {"type": "SketchArc", "start_point": "P1", "end_point": "P4", "center_point": "C1", "radius": 40,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A4": {"type": "SketchArc", "start_point": "P1", "end_point": "P2", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 3.141592653589793,
                    "end_angle": 6.283185307179586},
             "A5": {"type": "SketchArc", "start_point": "C2", "end_point": "C3", "center_point": "C1", "radius": 50,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A6": {"type": "SketchArc", "start_point": "Q1", "end_point": "Q2", "center_point": "C1", "radius": 45,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A7": {"type": "SketchArc", "start_point": "X1", "end_point": "X2", "center_point": "X", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966}}
})";

// The straight slot of the fixtures (sides L1 and L2, end arcs A1 about C2 and A2 about C1) with its
// centre line CL from C1 to C2 and a third arc A3 about C1.
const char* const kLinearSlotCurves = R"({
  "points": {"P1": {"x": 20, "y": 10}, "P2": {"x": 60, "y": 10}, "P3": {"x": 60, "y": 30}, "P4": {"x": 20, "y": 30},
             "C1": {"x": 20, "y": 20}, "C2": {"x": 60, "y": 20}, "P5": {"x": 25, "y": 20}, "P6": {"x": 20, "y": 25}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 1.5707963267948966},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "A2": {"type": "SketchArc", "start_point": "P4", "end_point": "P1", "center_point": "C1", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 1.5707963267948966,
                    "end_angle": 4.71238898038469},
             "CL": {"type": "SketchLine", "start_point": "C1", "end_point": "C2"},
             "A3": {"type": "SketchArc", "start_point": "P5", "end_point": "P6", "center_point": "C1", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966}}
})";

enum class Recogniser { Circular, Linear, Overall };

struct PatternCase {
    const char* name;
    const char* json;
    Recogniser recogniser;
    // The loop's curves, in order.
    std::vector<std::string> curves;
    // side1, side2, end1, end2, centre ("-" for an empty role); empty when no pattern is expected.
    std::vector<std::string> expected;
};

const PatternCase kCases[] = {
    // Ends in the order of their centres: C3 (0, 50) before C2 (50, 0).
    {"CircularFourArcs",
     kCircularSlotArcs,
     Recogniser::Circular,
     {"A1", "A3", "A2", "A4"},
     {"A1", "A3", "A2", "A4", "-"}},
    {"CircularWithCentreArc",
     kCircularSlotArcs,
     Recogniser::Circular,
     {"A1", "A3", "A5", "A2", "A4"},
     {"A1", "A3", "A2", "A4", "A5"}},
    {"CircularThreeConcentricNoneThroughTheCentres",
     kCircularSlotArcs,
     Recogniser::Circular,
     {"A1", "A6", "A3", "A2", "A4"},
     {"A1", "A3", "A2", "A4", "-"}},
    // Single arcs in the order of their centres: C3, C2, X; the last one stays as end2.
    {"CircularThreeEndArcs",
     kCircularSlotArcs,
     Recogniser::Circular,
     {"A1", "A3", "A7", "A2", "A4"},
     {"A1", "A3", "A2", "A7", "-"}},
    {"CircularOneEndArcNone", kCircularSlotArcs, Recogniser::Circular, {"A1", "A3", "A2"}, {}},
    {"LinearTwoLinesTwoArcs",
     kLinearSlotCurves,
     Recogniser::Linear,
     {"L1", "A2", "L2", "A1"},
     {"L1", "L2", "A2", "A1", "-"}},
    {"LinearWithCentreLine",
     kLinearSlotCurves,
     Recogniser::Linear,
     {"L1", "A2", "CL", "L2", "A1"},
     {"L1", "L2", "A2", "A1", "CL"}},
    {"LinearCentreLineAndOneSide",
     kLinearSlotCurves,
     Recogniser::Linear,
     {"L1", "A2", "CL", "A1"},
     {"L1", "-", "A2", "A1", "CL"}},
    {"LinearThreeArcsNone", kLinearSlotCurves, Recogniser::Linear, {"L1", "A2", "L2", "A1", "A3"}, {}},
    {"LinearOneLineNoCentreNone", kLinearSlotCurves, Recogniser::Linear, {"L1", "A2", "A1"}, {}},
    {"Overall", kLinearSlotCurves, Recogniser::Overall, {"L1", "A2", "L2", "A1"}, {"L1", "L2", "A2", "A1", "-"}},
    // Three lines, one of them through both arc centres.
    {"OverallThreeLinesNone", kLinearSlotCurves, Recogniser::Overall, {"L1", "A2", "CL", "L2", "A1"}, {}},
};

std::string nameOf(const SketchDocument& document, const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve) {
        return "-";
    }
    for (const auto& [id, candidate] : document.curves) {
        if (candidate == curve) {
            return id;
        }
    }
    return "?";
}

std::optional<SlotPattern> recognise(Recogniser recogniser, const std::shared_ptr<Loop>& loop)
{
    switch (recogniser) {
    case Recogniser::Circular:
        return getCircularSlotPattern(loop, kTolerance);
    case Recogniser::Linear:
        return getLinearSlotPattern(loop, kTolerance);
    case Recogniser::Overall:
        return getOverallSlotPattern(loop);
    }
    return std::nullopt;
}

TEST(SlotPattern, RecognisesTheRolesOfASlotsCurves)
{
    for (const PatternCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SketchDocument document = SketchJsonFixtures::read(c.json);
        Loop::Curves curves;
        for (const std::string& id : c.curves) {
            curves.push_back(document.curve(id));
        }
        const auto loop = std::make_shared<Loop>(curves, Loop::Points{});
        const std::optional<SlotPattern> pattern = recognise(c.recogniser, loop);
        if (c.expected.empty()) {
            EXPECT_FALSE(pattern.has_value());
            continue;
        }
        ASSERT_TRUE(pattern.has_value());
        EXPECT_EQ((std::vector<std::string>{nameOf(document, pattern->side1), nameOf(document, pattern->side2),
                                            nameOf(document, pattern->end1), nameOf(document, pattern->end2),
                                            nameOf(document, pattern->centre)}),
                  c.expected);
    }
}

TEST(SlotPattern, TheSlotsOfTheFixturesAsViewAnalysisMakesThem)
{
    RecipeHarness straight(DrawingFixtures::straightSlot());
    ASSERT_EQ(straight.chainInfo().viewData.front().loops().size(), 1u);
    const auto straightLoop = straight.chainInfo().viewData.front().loops().front();
    EXPECT_EQ(straightLoop->getShapeType(), VemoCanonicalShapeType::OverallLinearSlot);
    const auto overall = getOverallSlotPattern(straightLoop);
    ASSERT_TRUE(overall.has_value());
    EXPECT_EQ(overall->end1, straight.document().curve("A2"));
    EXPECT_EQ(overall->end2, straight.document().curve("A1"));

    RecipeHarness circular(DrawingFixtures::circularSlot());
    const auto circularLoop = circular.chainInfo().viewData.front().loops().front();
    EXPECT_EQ(circularLoop->getShapeType(), VemoCanonicalShapeType::CircularSlot);
    const auto pattern = getCircularSlotPattern(circularLoop, kTolerance);
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(pattern->side1, circular.document().curve("A1"));
    EXPECT_EQ(pattern->side2, circular.document().curve("A3"));
}

TEST(SlotPattern, NoLoopNoPattern)
{
    EXPECT_FALSE(getCircularSlotPattern(nullptr, kTolerance).has_value());
    EXPECT_FALSE(getLinearSlotPattern(nullptr, kTolerance).has_value());
    EXPECT_FALSE(getOverallSlotPattern(nullptr).has_value());
}

}  // namespace
}  // namespace Vemo
