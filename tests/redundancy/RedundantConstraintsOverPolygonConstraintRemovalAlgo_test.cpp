// Tests of the removal of proposals over polygon constraints: every proposal relating two entities of a
// polygon (its lines, their end points, its centre) goes to the red zone with bit 84, except linear
// dimensions and polygon constraints; proposals on one entity or reaching outside the polygon stay.
#include "vemo/redundancy/RedundantConstraintsOverPolygonConstraintRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsOverPolygonConstraintRemovalAlgo;
using RemoverDef = RedundantConstraintsOverPolygonConstraintRemovalAlgoDef;

// The triangle V1 V2 V3 with sides G1 (V1 to V2), G2, G3 about the centre PC, the circle K about PC, and the
// line W from V1 to the lone point Z.
const std::string kTriangle = R"(
  "points": {"V1": {"x": 10, "y": 0}, "V2": {"x": -5, "y": 8.660254037844386}, "V3": {"x": -5, "y": -8.660254037844386},
             "PC": {"x": 0, "y": 0}, "Z": {"x": 40, "y": 0}},
  "curves": {"G1": {"type": "SketchLine", "start_point": "V1", "end_point": "V2"},
             "G2": {"type": "SketchLine", "start_point": "V2", "end_point": "V3"},
             "G3": {"type": "SketchLine", "start_point": "V3", "end_point": "V1"},
             "K": {"type": "SketchCircle", "center_point": "PC", "radius": 5},
             "W": {"type": "SketchLine", "start_point": "V1", "end_point": "Z"}})";

// The circle K and the line W are left out on purpose of these lists: sharing the centre PC or the
// vertex V1 with the polygon does not make a curve one of its entities.
const std::string kPolygon =
    R"("PG": {"type": "PolygonConstraint", "lines": ["G1", "G2", "G3"], "points": ["V1", "V2", "V3"],
              "center_point": "PC"})";

// Supplies the one kind of dimension that stays even when both ends belong to the polygon; the
// angular dimension in the first case has no such exception.
std::string linear(const char* id, const char* from, const char* to)
{
    return std::string("\"") + id + R"(": {"type": "SketchLinearDimension", "entity_one": ")" + from +
           R"(", "entity_two": ")" + to + R"(", "orientation": "HorizontalDimensionOrientation"})";
}

TEST(RedundantConstraintsOverPolygonConstraintRemovalAlgo, DemotesRelationsBetweenEntitiesOfThePolygon)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::string dimensions;
        std::vector<std::string> dominant;
        // An empty list is a real expectation: the remover must leave every proposal of the case
        // alone, including PG, which is never made Dominant in these cases.
        std::vector<std::string> expected;
    };
    // A proposal needs two entities of the polygon to be demoted. M qualifies because the centre
    // PC counts along with the side G3. H names the single side G2, X pairs V1 with the outside
    // point Z, and P pairs G2 with W, which touches the polygon at V1 but is not a side. The
    // Dominant Q keeps its zone and priority and only gains bit 84.
    const Case cases[] = {
        {"equal, coincident and midpoint constraints and an angular dimension between entities",
         kPolygon + R"(, "Q": {"type": "EqualConstraint", "curve_one": "G1", "curve_two": "G2"},
                         "X": {"type": "CoincidentConstraint", "point": "V1", "entity": "V2"},
                         "M": {"type": "MidPointConstraint", "point": "PC", "mid_point_curve": "G3"})",
         R"("AD": {"type": "SketchAngularDimension", "line_one": "G2", "line_two": "G3"})",
         {},
         {"Q p1 Green|Red fp{84}", "X p1 Green|Red fp{84}", "M p1 Green|Red fp{84}", "AD p1 Green|Red fp{84}"}},
        {"linear dimensions between vertices and from the centre stay",
         kPolygon,
         linear("D1", "V1", "V2") + ", " + linear("D2", "PC", "V3"),
         {},
         {}},
        {"proposals on one entity stay",
         kPolygon + R"(, "H": {"type": "HorizontalConstraint", "line": "G2"})",
         R"("R": {"type": "SketchRadialDimension", "curve": "K"})",
         {},
         {}},
        {"a relation from a vertex to a point outside the polygon stays",
         kPolygon + R"(, "X": {"type": "CoincidentConstraint", "point": "V1", "entity": "Z"},
                         "P": {"type": "ParallelConstraint", "line_one": "W", "line_two": "G2"})",
         "",
         {},
         {}},
        {"the polygon constraint itself is never demoted, Dominant or not; a Dominant equal constraint gains the bit",
         kPolygon + R"(, "Q": {"type": "EqualConstraint", "curve_one": "G1", "curve_two": "G3"})",
         "",
         {"Q"},
         {"Q p1 Dominant fp{84}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kTriangle, c.constraints, c.dimensions));
        // Marking comes before the run, as the remover must find Q already Dominant to leave its
        // zone alone.
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        // PG never appears in these lists, so a polygon constraint that is demoted by mistake
        // fails every case.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantConstraintsOverPolygonConstraintRemovalAlgo, AChainOfThreeViewsGivesTheResultOfOneView)
{
    // With 2 child views the same polygon is met in a chain of three views; Q must still end in
    // the red zone at priority 1 with a single entry.
    for (const std::size_t childViews : {0U, 2U}) {
        SCOPED_TRACE(childViews);
        RemoverFixture fixture(
            RemoverFixture::sketch(kTriangle, kPolygon + R"(, "Q": {"type": "EqualConstraint", "curve_one": "G1",
                                                                      "curve_two": "G2"})"),
            childViews);
        fixture.run<Remover, RemoverDef>();
        EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"Q p1 Green|Red fp{84}"}));
    }
    Remover empty{Remover::Context()};
    // Without a filled context there is nothing to process, and execute returns false instead of
    // failing.
    EXPECT_FALSE(empty.execute());
    // 0x100000 is bit 20 of word 1, which is bit 64 + 20 = 84 of the whole footprint.
    EXPECT_EQ(Remover::footPrint().word(1), 0x100000U);
}

}  // namespace
}  // namespace Vemo
