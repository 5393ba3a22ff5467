// Tests of the concentric circles dimension generator: dimensions between neighbouring circles and between
// neighbouring arcs of one centre, one between the circle and the arc whose radii differ least, the
// tolerance that groups centres and tells radii apart, its three priorities and their settings keys.
#include "vemo/dimensions/ConcentricCirclesDimensionGeneratorAlgo.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ConcentricDef = HostAlgorithmDef<ConcentricCirclesDimensionGeneratorAlgo, ConcentricCirclesDimGenAlgoSettings>;

// One circle or quarter arc of a sketch: a circle C<r>, or an arc A<r> from (x + r, y) to (x, y + r), about
// the centre point given (a member of centres).
struct Round {
    bool isArc;
    double radius;
    std::string centre;
};

// Ten significant digits keep 5.0000001 distinct from 5, which the default six would merge, and a
// whole radius prints without a decimal point, so 2 gives the id C2 that the expected strings use.
// A small offset such as 5e-7 comes out in exponent form, which JSON accepts.
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Builds the recipe JSON in two passes, centres first and then the rounds that refer to them. A
// round's id is made from its kind and radius alone, so two circles, or two arcs, of the same
// radius would share an id even about different centres; a circle and an arc may share a radius,
// as C5 and A5 do.
std::string sketch(const std::vector<std::pair<std::string, std::pair<double, double>>>& centres,
                   const std::vector<Round>& rounds)
{
    std::string points;
    std::string curves;
    std::map<std::string, std::pair<double, double>> at;
    for (const auto& [id, xy] : centres) {
        at[id] = xy;
        // The separator depends on whether the text is still empty, so no comma leads or trails.
        // The parentheses around the second operand make it a std::string before it is joined to
        // the separator, since two character pointers cannot be added.
        points += (points.empty() ? "" : ", ") +
                  ("\"" + id + "\": {\"x\": " + number(xy.first) + ", \"y\": " + number(xy.second) + "}");
    }
    for (const auto& round : rounds) {
        // The centre must be one of those listed: operator[] would give an unknown name the
        // position (0, 0), while center_point would name a point that the JSON does not define.
        const auto [x, y] = at[round.centre];
        const std::string id = (round.isArc ? "A" : "C") + number(round.radius);
        if (round.isArc) {
            // The comma here is unconditional because at least one centre has already been written
            // to points.
            points += ", \"" + id + "s\": {\"x\": " + number(x + round.radius) + ", \"y\": " + number(y) + "}";
            points += ", \"" + id + "e\": {\"x\": " + number(x) + ", \"y\": " + number(y + round.radius) + "}";
            // The end points, radius and angles must describe the same arc. With radius 3 about
            // (0, 0) it runs from A3s (3, 0) at angle 0 to A3e (0, 3) at a quarter turn, both
            // angles counted from the x direction.
            curves += (curves.empty() ? "" : ", ") +
                      ("\"" + id + "\": {\"type\": \"SketchArc\", \"start_point\": \"" + id + "s\", \"end_point\": \"" +
                       id + "e\", \"center_point\": \"" + round.centre + "\", \"radius\": " + number(round.radius) +
                       ", \"reference_vector\": {\"x\": 1}, \"start_angle\": 0, "
                       "\"end_angle\": 1.5707963267948966}");
        } else {
            curves +=
                (curves.empty() ? "" : ", ") + ("\"" + id + "\": {\"type\": \"SketchCircle\", \"center_point\": \"" +
                                                round.centre + "\", \"radius\": " + number(round.radius) + "}");
        }
    }
    return "{\"points\": {" + points + "}, \"curves\": {" + curves + "}}";
}

std::vector<std::string> run(RecipeHarness& harness, const std::shared_ptr<IAlgoSettings>& settings)
{
    ConcentricDef def(AlgorithmType::DimensionGenerator);
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and so cannot be
    // used in a function that returns one. After a failure the descriptions are still collected
    // and compared.
    EXPECT_TRUE(harness.run(def, settings).returned);
    return GeneratorChecks::descriptions(harness);
}

const std::vector<std::pair<std::string, std::pair<double, double>>> kOrigin = {{"O", {0, 0}}};

TEST(ConcentricCirclesDimensionGeneratorAlgoTest, DimensionsBetweenNeighbouringRadii)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::pair<double, double>>> centres;
        std::vector<Round> rounds;
        // Compared as a whole vector, so the order of the dimensions counts as well as their
        // content. In each string p is followed by the priority and fp by the algorithm number,
        // 90.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"one circle", kOrigin, {{false, 5, "O"}}, {}},
        // Drawn out of radius order: neighbours by radius, not (2, 9).
        {"three circles",
         kOrigin,
         {{false, 9, "O"}, {false, 2, "O"}, {false, 5, "O"}},
         {"ConcentricCirclesDimension [C2 C5] p11 Green fp{90}",
          "ConcentricCirclesDimension [C5 C9] p11 Green fp{90}"}},
        {"two circles whose radii differ by less than the tolerance",
         kOrigin,
         {{false, 5, "O"}, {false, 5.0000001, "O"}},
         {}},
        // Circles and arcs apart, then the circle and arc of the least difference (2 and 3).
        {"two circles and two arcs",
         kOrigin,
         {{false, 2, "O"}, {true, 3, "O"}, {false, 5, "O"}, {true, 8, "O"}},
         {"ConcentricCirclesDimension [C2 C5] p11 Green fp{90}", "ConcentricCirclesDimension [A3 A8] p22 Green fp{90}",
          "ConcentricCirclesDimension [C2 A3] p33 Green fp{90}"}},
        // The differences tie at 1: the first pair in circle order stays.
        {"an arc between two circles",
         kOrigin,
         {{false, 4, "O"}, {true, 3, "O"}, {false, 2, "O"}},
         {"ConcentricCirclesDimension [C2 C4] p11 Green fp{90}",
          "ConcentricCirclesDimension [C2 A3] p33 Green fp{90}"}},
        // The circle comes first whatever the radii.
        {"an arc inside a circle",
         kOrigin,
         {{true, 3, "O"}, {false, 7, "O"}},
         {"ConcentricCirclesDimension [C7 A3] p33 Green fp{90}"}},
        {"a circle and an arc of equal radius", kOrigin, {{false, 5, "O"}, {true, 5, "O"}}, {}},
        {"centres apart by less than the tolerance",
         {{"O", {0, 0}}, {"N", {5e-7, -5e-7}}},
         {{false, 2, "O"}, {false, 5, "N"}},
         {"ConcentricCirclesDimension [C2 C5] p11 Green fp{90}"}},
        {"centres apart", {{"O", {0, 0}}, {"N", {1e-3, 0}}}, {{false, 2, "O"}, {false, 5, "N"}}, {}},
        // Centre groups in position order: (-50, 0) before (0, 0).
        {"two centres",
         {{"O", {0, 0}}, {"W", {-50, 0}}},
         {{false, 1, "O"}, {false, 3, "O"}, {false, 6, "W"}, {false, 4, "W"}},
         {"ConcentricCirclesDimension [C4 C6] p11 Green fp{90}",
          "ConcentricCirclesDimension [C1 C3] p11 Green fp{90}"}},
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace tells which case a mismatch belongs
        // to.
        SCOPED_TRACE(c.name);
        // Each case gets a harness of its own, so dimensions made for one sketch cannot show up in
        // the next.
        RecipeHarness harness = RecipeHarness::fromJson(sketch(c.centres, c.rounds));
        // Three different priorities reveal which rule made a dimension: p11 between circles, p22
        // between arcs, p33 between a circle and an arc. For circles 2 and 5 with arcs 3 and 8 the
        // mixed differences are 1, 6, 2 and 3, so only C2 and A3 get p33.
        EXPECT_EQ(run(harness, std::make_shared<ConcentricCirclesDimGenAlgoSettings>(11, 22, 33)), c.expected);
    }
}

TEST(ConcentricCirclesDimensionGeneratorAlgoTest, SettingsOfAnotherClassGiveEveryDimensionTheirPriority)
{
    RecipeHarness harness =
        RecipeHarness::fromJson(sketch(kOrigin, {{false, 2, "O"}, {true, 3, "O"}, {false, 5, "O"}, {true, 8, "O"}}));
    // This settings class carries a single priority, 44, in place of the three. The sketch is the
    // one of the two circles and two arcs case above, so the same three dimensions are expected in
    // the same order and only the priorities differ.
    EXPECT_EQ(run(harness, std::make_shared<AlgoSettings<ConcentricCirclesDimensionGeneratorAlgoDef>>(44, 1e-6, 1e-4)),
              (std::vector<std::string>{"ConcentricCirclesDimension [C2 C5] p44 Green fp{90}",
                                        "ConcentricCirclesDimension [A3 A8] p44 Green fp{90}",
                                        "ConcentricCirclesDimension [C2 A3] p44 Green fp{90}"}));
}

TEST(ConcentricCirclesDimensionGeneratorAlgoTest, TheLinearToleranceGroupsCentresAndTellsRadiiApart)
{
    // With a tolerance of 0.01 the radii 5 and 5.005 are one, and so are the centres (0, 0) and (0.005, 0).
    RecipeHarness harness = RecipeHarness::fromJson(
        sketch({{"O", {0, 0}}, {"N", {0.005, 0}}}, {{false, 2, "O"}, {false, 5, "N"}, {false, 5.005, "O"}}));
    // C2 and C5 differ by 3 and get a dimension; C5 and C5.005 differ by 0.005, under the
    // tolerance, and get none. At a tolerance of 1e-6 the centre N would stand apart with C5
    // alone.
    EXPECT_EQ(run(harness, std::make_shared<ConcentricCirclesDimGenAlgoSettings>(11, 22, 33, 0.01, 1e-4)),
              (std::vector<std::string>{"ConcentricCirclesDimension [C2 C5] p11 Green fp{90}"}));
}

TEST(ConcentricCirclesDimensionGeneratorAlgoTest, SettingsConstructorsAndKeys)
{
    const ConcentricCirclesDimGenAlgoSettings on{TurnOn{}};
    const ConcentricCirclesDimGenAlgoSettings off{TurnOff{}};
    // Enabled or disabled, the settings start from the same priorities and tolerance.
    for (const auto* settings : {&on, &off}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->priorityForDimsBetweenCircles(), 1);
        EXPECT_EQ(settings->priorityForDimsBetweenArcs(), 1);
        EXPECT_EQ(settings->priorityForDimsBetweenCircleAndArc(), 1);
        EXPECT_EQ(settings->linearTolerance(), 1e-6);
    }
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(on.algoDefDescription(), "ConcentricCirclesDimensionGeneratorAlgo");

    // The value constructor sets the priorityValue to the circles priority.
    ConcentricCirclesDimGenAlgoSettings values(11, -22, 33, 0.5, 0.25);
    EXPECT_TRUE(values.isEnabled());
    EXPECT_EQ(values.priorityValue(), 11);
    // The three priorities of this class follow the four general keys. PriorityValue repeats the
    // circles priority, and -22 shows that a negative priority is written with its sign.
    EXPECT_EQ(GeneratorChecks::keyValues(values.serialize()),
              (std::vector<std::pair<std::string, std::string>>{{"Enabled", "1"},
                                                                {"PriorityValue", "11"},
                                                                {"LinearTolerance", "0.500000"},
                                                                {"AngularTolerance", "0.250000"},
                                                                {"PriorityForDimsBetweenCircles", "11"},
                                                                {"PriorityForDimsBetweenArcs", "-22"},
                                                                {"PriorityForDimsBetweenCircleAndArc", "33"}}));
    // Starts with every priority at 1, so the 11, -22 and 33 found afterwards can only have come
    // from the serialized text.
    ConcentricCirclesDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(values.serialize());
    EXPECT_EQ(read.priorityForDimsBetweenCircles(), 11);
    EXPECT_EQ(read.priorityForDimsBetweenArcs(), -22);
    EXPECT_EQ(read.priorityForDimsBetweenCircleAndArc(), 33);
    // The key lacks the final s of PriorityForDimsBetweenArcs. An unknown key is passed over
    // without an exception, and the priority keeps its -22.
    read.deserializeKeyValue("PriorityForDimsBetweenArc", "5");
    EXPECT_EQ(read.priorityForDimsBetweenArcs(), -22);
    // A sign without digits is no number, whereas the value in the next check is well formed but
    // one above the largest signed 64-bit integer; the two failures raise different exception
    // types.
    EXPECT_THROW(read.deserializeKeyValue("PriorityForDimsBetweenArcs", "-"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("PriorityForDimsBetweenCircleAndArc", "9223372036854775808"),
                 std::out_of_range);
}

TEST(ConcentricCirclesDimensionGeneratorAlgoTest, NumberFootprintAndName)
{
    // The same number appears as fp{90} in the expected descriptions above, so changing it means
    // changing those strings too.
    EXPECT_EQ(ConcentricCirclesDimensionGeneratorAlgo::kAlgoNum, 90U);
    EXPECT_EQ(ConcentricCirclesDimensionGeneratorAlgo::footPrint(), BitSet<2>::single(90));
    EXPECT_EQ(ConcentricDef(AlgorithmType::DimensionGenerator).name(), "ConcentricCirclesDimensionGeneratorAlgo");
}

}  // namespace
}  // namespace Vemo
