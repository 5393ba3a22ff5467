// Tests of the redundant direction constraint removal: per view one proposal fixing each line's direction
// is kept (walking out from the lines held already), the other direction proposals go to the red zone with
// bit 76, collinear constraints and offset dimensions are never demoted, and nothing else changes.
#include "vemo/redundancy/RedundantDirectionConstraintRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantDirectionConstraintRemovalAlgo;
using RemoverDef = RedundantDirectionConstraintRemovalAlgoDef;

// Two slanted parallel lines L1 (A to B) and L2 (C to D), two horizontal lines H1 (E to F) and H2 (G to K) on
// one straight, the lone points X and Y, and the circle O about X.
const std::string kLines = R"(
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 10, "y": 5}, "C": {"x": 0, "y": 10}, "D": {"x": 10, "y": 15},
             "E": {"x": 0, "y": 30}, "F": {"x": 10, "y": 30}, "G": {"x": 20, "y": 30}, "K": {"x": 30, "y": 30},
             "FE": {"x": 0, "y": 40, "fixed": true}, "FF": {"x": 10, "y": 40, "fixed": true},
             "X": {"x": 50, "y": 0}, "Y": {"x": 60, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
             "L2": {"type": "SketchLine", "start_point": "C", "end_point": "D"},
             "H1": {"type": "SketchLine", "start_point": "E", "end_point": "F"},
             "H2": {"type": "SketchLine", "start_point": "G", "end_point": "K"},
             "HF": {"type": "SketchLine", "start_point": "FE", "end_point": "FF"},
             "O": {"type": "SketchCircle", "center_point": "X", "radius": 3}})";

// One row of the table: JSON members added to the shared lines, the ranking of the proposals made
// from them, and the changes the run has to leave. The ids in priorities and dominant are the JSON
// keys used in constraints and dimensions of the same row.
struct Case {
    const char* name;
    std::string constraints;
    std::string dimensions;
    // A larger number ranks higher: with AD at 5 the parallel constraint PA is demoted, with PA at
    // 5 it is AD. Proposals not listed keep the rank the fixture gives them, and the rows count on
    // the listed ones outranking those.
    std::vector<std::pair<std::string, std::int64_t>> priorities;
    // Ids marked Dominant before the run. Such a proposal can still lose the selection, but then
    // it gains only the footprint bit and keeps its state, as the second HC row shows.
    std::vector<std::string> dominant;
    // The fixture's text for the changed proposals. The number in fp{76} is the algorithm's own
    // bit, and an empty list demands that no proposal changed.
    std::vector<std::string> expected;
};

// The H1 and H2 rows trace the walk. With C1 at 5 and C2 at 3, C1 fixes H1 first; H2 can then take
// its direction from C2 or, through PA, from H1, and C2 outranks PA, so PA goes red. With PA at 3
// and C2 unlisted the choice turns round and C2 goes red. C1 stays in both.
TEST(RedundantDirectionConstraintRemovalAlgo, KeepsOneDirectionProposalPerLine)
{
    // HF counts as held from the start because both its end points are fixed in the sketch, so HC
    // has no line left to fix. Rows with an empty expected list guard the exemptions: CL and OD
    // lose to PA at 5 yet stay as they were, and HP between A and E is left alone because those
    // points belong to different lines.
    const Case cases[] = {
        {"the higher-ranked of a parallel constraint and an angular dimension fixes the second line",
         R"("PA": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "L2"})",
         R"("AD": {"type": "SketchAngularDimension", "line_one": "L1", "line_two": "L2"})",
         {{"AD", 5}},
         {},
         {"PA p1 Green|Red fp{76}"}},
        {"the same with the parallel constraint ranked higher",
         R"("PA": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "L2"})",
         R"("AD": {"type": "SketchAngularDimension", "line_one": "L1", "line_two": "L2"})",
         {{"PA", 5}},
         {},
         {"AD p1 Green|Red fp{76}"}},
        {"a held line needs no horizontal constraint",
         R"("HC": {"type": "HorizontalConstraint", "line": "HF"})",
         "",
         {},
         {},
         {"HC p1 Green|Red fp{76}"}},
        {"a Dominant proposal not chosen stays Dominant and gets the bit",
         R"("HC": {"type": "HorizontalConstraint", "line": "HF"})",
         "",
         {},
         {"HC"},
         {"HC p1 Dominant fp{76}"}},
        {"the better horizontal constraint starts the walk; the second line keeps its own when it outranks the "
         "parallel one",
         R"("C1": {"type": "HorizontalConstraint", "line": "H1"},
            "C2": {"type": "HorizontalConstraint", "line": "H2"},
            "PA": {"type": "ParallelConstraint", "line_one": "H1", "line_two": "H2"})",
         "",
         {{"C1", 5}, {"C2", 3}},
         {},
         {"PA p1 Green|Red fp{76}"}},
        {"... and keeps the parallel constraint when that one outranks its own",
         R"("C1": {"type": "HorizontalConstraint", "line": "H1"},
            "C2": {"type": "HorizontalConstraint", "line": "H2"},
            "PA": {"type": "ParallelConstraint", "line_one": "H1", "line_two": "H2"})",
         "",
         {{"C1", 5}, {"PA", 3}},
         {},
         {"C2 p1 Green|Red fp{76}"}},
        {"a collinear constraint that fixes the second line is kept, and its rival goes red",
         R"("C1": {"type": "HorizontalConstraint", "line": "H1"},
            "C2": {"type": "HorizontalConstraint", "line": "H2"},
            "CL": {"type": "CollinearConstraint", "line_one": "H1", "line_two": "H2"})",
         "",
         {{"C1", 5}},
         {},
         {"C2 p1 Green|Red fp{76}"}},
        {"a collinear constraint the selection does not choose is never demoted",
         R"("CL": {"type": "CollinearConstraint", "line_one": "L1", "line_two": "L2"},
            "PA": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "L2"})",
         "",
         {{"PA", 5}},
         {},
         {}},
        {"an offset dimension the selection does not choose is never demoted",
         R"("PA": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "L2"})",
         R"("OD": {"type": "SketchOffsetDimension", "line": "L1", "entity_two": "L2"})",
         {{"PA", 5}},
         {},
         {}},
        {"a horizontal constraint between the end points of a line is one of the line's absolute proposals",
         R"("HL": {"type": "HorizontalConstraint", "line": "H1"},
            "HP": {"type": "HorizontalPointsConstraint", "point_one": "E", "point_two": "F"})",
         "",
         {{"HL", 5}},
         {},
         {"HP p1 Green|Red fp{76}"}},
        {"a horizontal constraint between points that no line joins is never touched",
         R"("HP": {"type": "HorizontalPointsConstraint", "point_one": "A", "point_two": "E"},
            "HX": {"type": "HorizontalPointsConstraint", "point_one": "X", "point_two": "Y"})",
         "",
         {},
         {},
         {}},
        {"a lone horizontal constraint is kept; a radius dimension is no direction proposal",
         R"("HL": {"type": "HorizontalConstraint", "line": "H1"})",
         R"("R": {"type": "SketchRadialDimension", "curve": "O"})",
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fixture of its own, so priorities, Dominant marks and footprint bits
        // from one row can't reach the next.
        RemoverFixture fixture(RemoverFixture::sketch(kLines, c.constraints, c.dimensions));
        // Priorities and Dominant marks go in before the run, since the selection depends on them.
        for (const auto& [id, priority] : c.priorities) {
            fixture.setPriority(id, priority);
        }
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        // Several rows expect no change, and an empty change list alone would not tell a remover
        // that kept everything from one that did not run.
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        // The whole list is compared, so a proposal changed beyond the expected ones fails the row
        // just as a missing one does.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

// Having nothing to do counts as success here, both for a context without views and for a sketch
// that has points but no curves.
TEST(RedundantDirectionConstraintRemovalAlgo, ReturnsTrueAndChangesNothingWithoutViewsOrLines)
{
    // The braces matter: with round brackets this line would declare a function named empty
    // instead of making a remover.
    Remover empty{Remover::Context()};
    EXPECT_TRUE(empty.execute());

    // H1 and H2 are exact duplicates, yet both must stay. A constraint between two points is a
    // direction proposal only when a line joins them, and this sketch has no line between X and Y.
    RemoverFixture fixture(
        RemoverFixture::sketch(R"("points": {"X": {"x": 0, "y": 0}, "Y": {"x": 10, "y": 0}, "Z": {"x": 10, "y": 10}})",
                               R"("H1": {"type": "HorizontalPointsConstraint", "point_one": "X", "point_two": "Y"},
           "H2": {"type": "HorizontalPointsConstraint", "point_one": "X", "point_two": "Y"})"));
    const auto result = fixture.run<Remover, RemoverDef>();
    EXPECT_TRUE(result.returned);
    EXPECT_TRUE(fixture.changes().empty());
}

TEST(RedundantDirectionConstraintRemovalAlgo, HasItsNumberAndTheRemovalStage)
{
    EXPECT_EQ(Remover::kAlgoNum, 76U);
    // The footprint is split into 64-bit words: bit 76 is bit 12 of word 1, because 76 = 64 + 12,
    // and 1 << 12 is 0x1000. Word 0 has to stay zero.
    EXPECT_EQ(Remover::footPrint().word(0), 0U);
    EXPECT_EQ(Remover::footPrint().word(1), 0x1000U);
    HostAlgorithmDef<Remover, AlgoSettings<RemoverDef>> definition;
    // The remover works on constraints as well as dimensions, but it is registered under the stage
    // for redundant dimensions.
    EXPECT_EQ(definition.type(), AlgorithmType::RedundantDimensionRemoval);
    EXPECT_EQ(definition.name(), "RedundantDirectionConstraintRemovalAlgo");
}

}  // namespace
}  // namespace Vemo
