// Tests of the three-point angular dimension generator: the swept angle of every circular slot, from the
// centre of one rounded end about the slot centre to the other end's centre, and nothing for other loops.
#include "vemo/dimensions/ThreePointAngularDimensionGeneratorAlgo.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ThreePointDef =
    HostAlgorithmDef<ThreePointAngularDimensionGeneratorAlgo, AlgoSettings<ThreePointAngularDimensionGeneratorAlgoDef>>;

std::string point(const std::string& id, double x, double y)
{
    return "\"" + id + "\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}";
}

std::string arc(const std::string& id, const std::string& start, const std::string& end, const std::string& centre,
                double radius, double startAngle, double endAngle)
{
    return "\"" + id + "\": {\"type\": \"SketchArc\", \"start_point\": \"" + start + "\", \"end_point\": \"" + end +
           "\", \"center_point\": \"" + centre + "\", \"radius\": " + std::to_string(radius) +
           ", \"reference_vector\": {\"x\": 1}, \"start_angle\": " + std::to_string(startAngle) +
           ", \"end_angle\": " + std::to_string(endAngle) + "}";
}

struct Parts {
    std::string points;
    std::string curves;
};

// A circular slot of width 20 along a quarter circle of radius 50 about C<s> (x, y), like the shared
// fixture: ends centred at E<s> (x + 50, y) and F<s> (x, y + 50). With splitOuter the outer arc is drawn as
// two arcs meeting at M<s>.
Parts circularSlot(const std::string& s, double x, double y, bool splitOuter)
{
    const double quarter = std::acos(-1.0) / 2;
    Parts parts;
    parts.points = point("P1" + s, x + 40, y) + ", " + point("P2" + s, x + 60, y) + ", " + point("P3" + s, x, y + 60) +
                   ", " + point("P4" + s, x, y + 40) + ", " + point("C" + s, x, y) + ", " + point("E" + s, x + 50, y) +
                   ", " + point("F" + s, x, y + 50);
    if (splitOuter) {
        parts.points += ", " + point("M" + s, x + 60 * std::cos(quarter / 2), y + 60 * std::sin(quarter / 2));
        parts.curves = arc("A1" + s, "P2" + s, "M" + s, "C" + s, 60, 0, quarter / 2) + ", " +
                       arc("A5" + s, "M" + s, "P3" + s, "C" + s, 60, quarter / 2, quarter);
    } else {
        parts.curves = arc("A1" + s, "P2" + s, "P3" + s, "C" + s, 60, 0, quarter);
    }
    parts.curves += ", " + arc("A2" + s, "P3" + s, "P4" + s, "F" + s, 10, quarter, 3 * quarter) + ", " +
                    arc("A3" + s, "P1" + s, "P4" + s, "C" + s, 40, 0, quarter) + ", " +
                    arc("A4" + s, "P1" + s, "P2" + s, "E" + s, 10, 2 * quarter, 4 * quarter);
    return parts;
}

std::string sketch(const std::vector<Parts>& all)
{
    std::string points;
    std::string curves;
    for (const auto& parts : all) {
        points += (points.empty() ? "" : ", ") + parts.points;
        curves += (curves.empty() ? "" : ", ") + parts.curves;
    }
    return "{\"points\": {" + points + "}, \"curves\": {" + curves + "}}";
}

std::vector<std::string> run(RecipeHarness& harness, std::int64_t priority)
{
    ThreePointDef def;
    EXPECT_TRUE(
        harness
            .run(def, std::make_shared<AlgoSettings<ThreePointAngularDimensionGeneratorAlgoDef>>(priority, 1e-6, 1e-4))
            .returned);
    return GeneratorChecks::descriptions(harness);
}

TEST(ThreePointAngularDimensionGeneratorAlgoTest, TheSweptAngleOfEachCircularSlot)
{
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The end centred at (0, 50) comes first in position order, then the slot centre, then the end
        // centred at (50, 0).
        {"the shared circular slot",
         DrawingFixtures::circularSlotJson(),
         {"ThreePointAngularDimension [C3 C1 C2] p40 Green fp{110}"}},
        {"two circular slots",
         sketch({circularSlot("a", 0, 0, false), circularSlot("b", 200, 0, false)}),
         {"ThreePointAngularDimension [Fa Ca Ea] p40 Green fp{110}",
          "ThreePointAngularDimension [Fb Cb Eb] p40 Green fp{110}"}},
        // Three arcs share the slot centre; the first of them gives the vertex.
        {"a slot whose outer arc is drawn in two pieces",
         sketch({circularSlot("a", 0, 0, true)}),
         {"ThreePointAngularDimension [Fa Ca Ea] p40 Green fp{110}"}},
        {"a straight slot", DrawingFixtures::straightSlotJson(), {}},
        {"a rectangle", DrawingFixtures::rectangleJson(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        EXPECT_EQ(run(harness, 40), c.expected);
        EXPECT_EQ(harness.requirements().size(), c.expected.size());
    }
}

TEST(ThreePointAngularDimensionGeneratorAlgoTest, TheRecipeLimitRefusesWhatNoLongerFits)
{
    RecipeHarness harness =
        RecipeHarness::fromJson(sketch({circularSlot("a", 0, 0, false), circularSlot("b", 200, 0, false)}));
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(run(harness, 40), (std::vector<std::string>{"ThreePointAngularDimension [Fa Ca Ea] p40 Green fp{110}"}));
}

TEST(ThreePointAngularDimensionGeneratorAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(ThreePointAngularDimensionGeneratorAlgo::kAlgoNum, 110U);
    EXPECT_EQ(ThreePointAngularDimensionGeneratorAlgo::footPrint(), BitSet<2>::single(110));
    EXPECT_EQ(ThreePointDef().name(), "ThreePointAngularDimensionGeneratorAlgo");
    EXPECT_EQ(ThreePointDef().getAlgoNum(), 110U);
}

}  // namespace
}  // namespace Vemo
