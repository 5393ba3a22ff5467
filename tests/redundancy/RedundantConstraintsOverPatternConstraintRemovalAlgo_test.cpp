// Tests of the removal of proposals over pattern constraints: proposals on the pattern's curves and child
// points go to the red zone with bit 83 (radius dimensions excepted); for a circular pattern the dimensions
// placing the parent points gain 300 and the relations between the centre and the parent points gain the
// settings' priorityValue, once per view of the chain.
#include "vemo/redundancy/RedundantConstraintsOverPatternConstraintRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/ViewDatumToLoopDatumDimGenAlgo.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsOverPatternConstraintRemovalAlgo;
using RemoverDef = RedundantConstraintsOverPatternConstraintRemovalAlgoDef;

// The pattern centre PC; the parent circle K1 about O1 and the parent lines M1 (S to T) and M2 (T to U); their
// copies K2 about O2, N1 (S2 to T2) and N2 (T2 to U2); the lone point Z.
const std::string kPattern = R"(
  "points": {"PC": {"x": 0, "y": 0}, "O1": {"x": 10, "y": 0}, "O2": {"x": -10, "y": 0},
             "S": {"x": 20, "y": 0}, "T": {"x": 25, "y": 5}, "U": {"x": 30, "y": 0},
             "S2": {"x": -20, "y": 0}, "T2": {"x": -25, "y": -5}, "U2": {"x": -30, "y": 0},
             "Z": {"x": 50, "y": 50}},
  "curves": {"K1": {"type": "SketchCircle", "center_point": "O1", "radius": 2},
             "K2": {"type": "SketchCircle", "center_point": "O2", "radius": 2},
             "M1": {"type": "SketchLine", "start_point": "S", "end_point": "T"},
             "M2": {"type": "SketchLine", "start_point": "T", "end_point": "U"},
             "N1": {"type": "SketchLine", "start_point": "S2", "end_point": "T2"},
             "N2": {"type": "SketchLine", "start_point": "T2", "end_point": "U2"}})";

// A fragment without outer braces or a trailing comma; circularPattern puts it last and closes the
// object after it.
const std::string kParameters =
    R"("quantity": {"name": "n", "role": "r", "value": 2, "type": "ModelParameter"},
       "total_angle": {"name": "a", "role": "r", "value": 360, "type": "ModelParameter"}, "is_symmetric": false)";

// Both arguments are the text of complete JSON arrays, brackets included. The suppression flags
// and the parameters are the same for every pattern built here, whatever the length of the two
// lists.
std::string circularPattern(const std::string& entities, const std::string& created)
{
    return R"("CP": {"type": "CircularPatternConstraint", "center_point": "PC", "entities": )" + entities +
           R"(, "created_entities": )" + created + R"(, "is_suppressed": [false, false], )" + kParameters + "}";
}

// Initialised by a call that reads kParameters. Constants at namespace scope in one source file
// are initialised in the order of their definitions, so kParameters has to stay above this line.
const std::string kCircular = circularPattern(R"(["K1", "M1", "M2"])", R"(["K2", "N1", "N2"])");

// Gives a horizontal dimension from one point to the other as a single JSON member; several are
// joined with ", " by the caller.
std::string linear(const char* id, const char* from, const char* to)
{
    return std::string("\"") + id + R"(": {"type": "SketchLinearDimension", "entity_one": ")" + from +
           R"(", "entity_two": ")" + to + R"(", "orientation": "HorizontalDimensionOrientation"})";
}

struct Case {
    const char* name;
    std::string constraints;
    std::string dimensions;
    std::vector<std::string> dominant;
    // Passed to the remover's run as its setting. It is added to proposals between the pattern
    // centre and a parent point; the fixed 300 for placing dimensions does not depend on it.
    std::int64_t priorityValue;
    // A proposal that starts at priority 1 and gains 300 and a setting of 50 appears as p351.
    // Raised proposals keep the plain Green zone, while demoted ones keep p1 and show Green|Red.
    std::vector<std::string> expected;
};

// Each case gets its own fixture, is marked, run and compared as a whole list. The parameter
// childViews adds views below the first, so the default of 0 tests a single view.
void runCases(const std::vector<Case>& cases, std::size_t childViews = 0)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kPattern, c.constraints, c.dimensions), childViews);
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        // The setting goes in with each run, so the same constraints can be tried with 50 and with
        // 0.
        const auto result = fixture.run<Remover, RemoverDef>(c.priorityValue);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantConstraintsOverPatternConstraintRemovalAlgo, DemotesWhatThePatternImplies)
{
    // CP is made Dominant where it would otherwise be demoted along with the rest and add an entry
    // of its own. The pattern of points and the rectangular pattern both include a dimension from
    // PC to O1 that stays at its priority: raising needs a circular pattern with parent curves.
    // The Dominant case differs from the offset and polygon removers' tests in that Q does not
    // even gain the bit.
    runCases({
        {"an equal constraint between parent and child circle and a horizontal constraint on a parent line go red, "
         "the child's radius dimension stays",
         kCircular + R"(, "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"},
                          "H": {"type": "HorizontalConstraint", "line": "M1"})",
         R"("R2": {"type": "SketchRadialDimension", "curve": "K2"})",
         {"CP"},
         50,
         {"Q p1 Green|Red fp{83}", "H p1 Green|Red fp{83}"}},
        {"a linear dimension to a child circle's centre goes red",
         kCircular,
         linear("D", "PC", "O2"),
         {"CP"},
         50,
         {"D p1 Green|Red fp{83}"}},
        {"the pattern, filed under its parent curves, goes red when not Dominant",
         kCircular,
         "",
         {},
         50,
         {"CP p1 Green|Red fp{83}"}},
        {"a pattern of points changes nothing",
         circularPattern(R"(["S"])", R"(["S2"])") + R"(, "H": {"type": "HorizontalConstraint", "line": "M1"})",
         linear("D", "PC", "O1"),
         {},
         50,
         {}},
        {"a rectangular pattern only demotes",
         R"("RP": {"type": "RectangularPatternConstraint", "entities": ["K1"], "created_entities": ["K2"],
                   "is_suppressed": [false, false], "is_symmetric_in_direction_one": false,
                   "is_symmetric_in_direction_two": false, "distance_type": "d",
                   "distance_one": {"name": "d1", "role": "r", "value": 20, "type": "ModelParameter"},
                   "distance_two": {"name": "d2", "role": "r", "value": 0, "type": "ModelParameter"},
                   "quantity_one": {"name": "q1", "role": "r", "value": 2, "type": "ModelParameter"},
                   "quantity_two": {"name": "q2", "role": "r", "value": 1, "type": "ModelParameter"}},
            "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"})",
         linear("D", "PC", "O1"),
         {},
         50,
         {"RP p1 Green|Red fp{83}", "Q p1 Green|Red fp{83}"}},
        {"an empty entry of a pattern's lists is passed over",
         circularPattern(R"(["K1", "NONE"])", R"(["K2", "NONE"])") +
             R"(, "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"})",
         linear("D", "PC", "O1"),
         {},
         50,
         {"Q p1 Green|Red fp{83}", "D p351 Green fp{83}"}},
        {"a Dominant proposal is neither demoted nor raised",
         kCircular + R"(, "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"})",
         linear("D", "PC", "O1"),
         {"CP", "Q", "D"},
         50,
         {}},
    });
}

TEST(RedundantConstraintsOverPatternConstraintRemovalAlgo, RaisesWhatPlacesTheParentPoints)
{
    // T ends M1 and starts M2, so it is met once for each line: D1 reaches 1 + 2 * 300 = 601, and
    // D2, which also starts at the centre, 1 + 2 * (300 + 50) = 701. The coincident constraint X
    // is no placing dimension, so it gains the 50 alone and ends at 51; with a setting of 0 only
    // the footprint shows that it was reached.
    runCases({
        {"a linear dimension from the centre to a parent circle's centre gains 300 and the setting",
         kCircular,
         linear("D", "PC", "O1"),
         {"CP"},
         50,
         {"D p351 Green fp{83}"}},
        {"a linear dimension from a parent point to another point gains 300",
         kCircular,
         linear("D", "O1", "Z"),
         {"CP"},
         50,
         {"D p301 Green fp{83}"}},
        {"a parent point shared by two parent lines raises its proposals twice",
         kCircular,
         linear("D1", "T", "Z") + ", " + linear("D2", "PC", "T"),
         {"CP"},
         50,
         {"D1 p601 Green fp{83}", "D2 p701 Green fp{83}"}},
        {"a relation between the centre and a parent point gains the setting only",
         kCircular + R"(, "X": {"type": "CoincidentConstraint", "point": "PC", "entity": "O1"})",
         "",
         {"CP"},
         50,
         {"X p51 Green fp{83}"}},
        {"with priorityValue 0 the second raise stamps the bit and changes no priority",
         kCircular + R"(, "X": {"type": "CoincidentConstraint", "point": "PC", "entity": "O1"})",
         "",
         {"CP"},
         0,
         {"X p1 Green fp{83}"}},
    });
}

TEST(RedundantConstraintsOverPatternConstraintRemovalAlgo, RaisesTheGeneratorsProposalsByItsFootprint)
{
    EXPECT_EQ(ViewDatumToLoopDatumDimGenAlgo::footPrint().word(0), 0U);
    // Bit 44 of word 1 is bit 64 + 44 = 108, which appears next to 83 in the expected footprint
    // below.
    EXPECT_EQ(ViewDatumToLoopDatumDimGenAlgo::footPrint().word(1), std::uint64_t{1} << 44);

    RemoverFixture fixture(RemoverFixture::sketch(
        kPattern, kCircular + R"(, "H": {"type": "HorizontalPointsConstraint", "point_one": "O1", "point_two": "Z"},
                                  "V": {"type": "VerticalPointsConstraint", "point_one": "O1", "point_two": "Z"})"));
    fixture.makeDominant("CP");
    // H and V both tie O1 to Z, but H alone is given the generator's footprint. This must happen
    // before the run, because the remover takes that footprint as the sign that a points
    // constraint places a parent point.
    fixture.proposal("H")->setFootPrint(ViewDatumToLoopDatumDimGenAlgo::footPrint());
    fixture.run<Remover, RemoverDef>();
    // H gains 300 but not the setting, since it does not touch the centre: 1 + 300 = 301. Bit 83
    // is added to the footprint without clearing 108, and V is absent because it carries no
    // generator bit.
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"H p301 Green fp{83,108}"}));
}

TEST(RedundantConstraintsOverPatternConstraintRemovalAlgo, RaisesOncePerViewOfTheChain)
{
    // One view: 1 + 300 + 50; three views: 1 + 3 * 350. The demotion is the same in both.
    const std::string constraints =
        kCircular + R"(, "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"})";
    const std::string dimensions = linear("D", "PC", "O1");
    // Q and D are checked together because they behave differently when the work is repeated:
    // setting a zone twice changes nothing more, whereas each addition to a priority counts again.
    runCases({{"one view", constraints, dimensions, {"CP"}, 50, {"Q p1 Green|Red fp{83}", "D p351 Green fp{83}"}}}, 0);
    runCases({{"three views", constraints, dimensions, {"CP"}, 50, {"Q p1 Green|Red fp{83}", "D p1051 Green fp{83}"}}},
             2);

    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // 0x80000 is bit 19 of word 1, which is bit 64 + 19 = 83 of the whole footprint.
    EXPECT_EQ(Remover::footPrint().word(1), 0x80000U);
}

}  // namespace
}  // namespace Vemo
