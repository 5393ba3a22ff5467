// Tests of the merging of proposals on lines that lie on one another: two proposals of one kind tying a third
// line to two such lines end up as alternatives of one requirement, both with bit 99; near misses stay apart.
#include "vemo/redundancy/RedundantConstraintsColinearGroupRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsColinearGroupRemovalAlgo;
using RemoverDef = RedundantConstraintsColinearGroupRemovalAlgoDef;

// The lines LA, LB and LE lying exactly on one another (in that order in the view), and the line G above them.
const std::string kThreeLines = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 0, "y": 5}, "P4": {"x": 10, "y": 5}},
  "curves": {"LA": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "LB": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "LE": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "G": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"}})";

// The same without LE.
const std::string kTwoLines = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 0, "y": 5}, "P4": {"x": 10, "y": 5}},
  "curves": {"LA": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "LB": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "G": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"}})";

// G is the second operand of PA but the first operand of PB, so the cases that expect a merge also
// show that the operand order of the two proposals does not matter.
const std::string kParallels = R"("PA": {"type": "ParallelConstraint", "line_one": "LA", "line_two": "G"},
                                  "PB": {"type": "ParallelConstraint", "line_one": "G", "line_two": "LB"})";

// Runs the colinear lines analysis on the fixture's views, as a host that registers it would.
void groupColinearLines(RemoverFixture& fixture)
{
    // This has to run before the remover: PassesOverAViewWithoutColinearGroups leaves it out on
    // the same sketch, and PA and PB then stay unstamped and apart.
    HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, 14> analysis(
        static_cast<AlgorithmType>(6));
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the test
    // is marked as failed, but its caller goes on to the next statement.
    ASSERT_TRUE(fixture.harness().run(analysis).returned);
}

TEST(RedundantConstraintsColinearGroupRemovalAlgo, MergesTheProposalsOnLinesLyingOnOneAnother)
{
    struct Case {
        const char* name;
        std::string geometry;
        std::string constraints;
        std::vector<std::string> dominant;
        // Each entry reads as id, priority after the p, zone, and the footprint bits in braces. A
        // proposal that is not listed must be unchanged, so an empty list means that the remover
        // touched nothing.
        std::vector<std::string> expected;
        // Each inner list holds the ids of one requirement: {{"PA", "PB"}} is a completed merge,
        // {{"PA"}, {"PB"}} two requirements that stayed apart.
        std::vector<std::vector<std::string>> requirements;
    };
    // The near misses each change one thing about the first case: the second drops LE, the third
    // makes PB a perpendicular constraint, the last makes both proposals Dominant. Only the last
    // still expects bit 99, so the stamp does not depend on the merge succeeding.
    const Case cases[] = {
        {"two parallel constraints from G to two of three lines on one another",
         kThreeLines,
         kParallels,
         {},
         {"PA p1 Green fp{99}", "PB p1 Green fp{99}"},
         {{"PA", "PB"}}},
        {"two lines on each other and no third: nothing", kTwoLines, kParallels, {}, {}, {{"PA"}, {"PB"}}},
        {"proposals of different types are never merged",
         kThreeLines,
         R"("PA": {"type": "ParallelConstraint", "line_one": "LA", "line_two": "G"},
            "PB": {"type": "PerpendicularConstraint", "line_one": "G", "line_two": "LB"})",
         {},
         {},
         {{"PA"}, {"PB"}}},
        {"a refused merge of two Dominant proposals keeps the bits",
         kThreeLines,
         kParallels,
         {"PA", "PB"},
         {"PA p1 Dominant fp{99}", "PB p1 Dominant fp{99}"},
         {{"PA"}, {"PB"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, because the run alters the proposals and may merge their
        // requirements.
        RemoverFixture fixture(RemoverFixture::sketch(c.geometry, c.constraints));
        groupColinearLines(fixture);
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        EXPECT_EQ(fixture.requirementIds(), c.requirements);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantConstraintsColinearGroupRemovalAlgo, StampsAPairAlreadyOfOneRequirement)
{
    RemoverFixture fixture(RemoverFixture::sketch(kThreeLines, kParallels));
    groupColinearLines(fixture);
    auto& recipe = fixture.harness().recipe();
    // Sets up the premise that PA and PB share one requirement before the remover runs.
    // ASSERT_TRUE ends the test if this merge is refused, since the expectations below would then
    // say nothing about a pair that is already joined.
    ASSERT_TRUE(recipe.merge(fixture.harness().requirementOf(fixture.proposal("PA")),
                             fixture.harness().requirementOf(fixture.proposal("PB"))));
    fixture.run<Remover, RemoverDef>();
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"PA p1 Green fp{99}", "PB p1 Green fp{99}"}));
    EXPECT_EQ(fixture.requirementIds(), (std::vector<std::vector<std::string>>{{"PA", "PB"}}));
}

TEST(RedundantConstraintsColinearGroupRemovalAlgo, PassesOverAViewWithoutColinearGroups)
{
    RemoverFixture fixture(RemoverFixture::sketch(kThreeLines, kParallels));
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument. The run still returns true: finding no groups is a normal outcome, unlike
    // the default context below, for which execute returns false.
    EXPECT_TRUE((fixture.run<Remover, RemoverDef>().returned));
    EXPECT_TRUE(fixture.changes().empty());
    EXPECT_EQ(fixture.requirementIds(), (std::vector<std::vector<std::string>>{{"PA"}, {"PB"}}));

    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // Word 1 holds the bits from 64 upwards, so bit 35 of it is 64 + 35 = 99, the number shown as
    // fp{99} in the expected changes.
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 35);
}

}  // namespace
}  // namespace Vemo
