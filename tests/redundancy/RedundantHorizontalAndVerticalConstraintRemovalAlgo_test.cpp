// Tests of the merging of duplicate horizontal and vertical constraints: two of one kind on the same
// geometries become alternatives of one requirement, both with bit 119; other pairs stay apart.
#include "vemo/redundancy/RedundantHorizontalAndVerticalConstraintRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantHorizontalAndVerticalConstraintRemovalAlgo;
using RemoverDef = RedundantHorizontalAndVerticalConstraintRemovalAlgoDef;

// The line L from P1 to P2; Q1 and Q2 lie at the places of P1 and P2.
const std::string kLine = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "Q1": {"x": 0, "y": 0}, "Q2": {"x": 10, "y": 0}},
  "curves": {"L": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}})";

// Merging takes the same kind of constraint and the same geometries. The stamp and the grouping
// are checked apart, since a refused merge still leaves bit 119 on both constraints.
TEST(RedundantHorizontalAndVerticalConstraintRemovalAlgo, MergesConstraintsOfOneKindOnTheSameGeometries)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::vector<std::string> dominant;
        // Each entry gives the id, the priorityValue after p, the zone and the footprint bits; an
        // empty list means that the run must change nothing.
        std::vector<std::string> expected;
        // One inner list per requirement, holding the ids of its alternatives: {{"H1", "H2"}} is
        // one merged requirement, {{"H1"}, {"V1"}} are two separate ones.
        std::vector<std::vector<std::string>> requirements;
    };
    // Points are matched by their dimension points and in either order: Q2 and Q1 lie at (10, 0)
    // and (0, 0), the places of P2 and P1, so the reversed pair still merges. The line L and the
    // pair of its end points count as different geometries, so H1 and H2 stay apart there although
    // both ask for the same direction.
    const Case cases[] = {
        {"two horizontal constraints on one line",
         R"("H1": {"type": "HorizontalConstraint", "line": "L"}, "H2": {"type": "HorizontalConstraint", "line": "L"})",
         {},
         {"H1 p1 Green fp{119}", "H2 p1 Green fp{119}"},
         {{"H1", "H2"}}},
        {"a horizontal and a vertical constraint on one line",
         R"("H1": {"type": "HorizontalConstraint", "line": "L"}, "V1": {"type": "VerticalConstraint", "line": "L"})",
         {},
         {},
         {{"H1"}, {"V1"}}},
        {"a horizontal constraint on the line and one between its end points",
         R"("H1": {"type": "HorizontalConstraint", "line": "L"},
            "H2": {"type": "HorizontalPointsConstraint", "point_one": "P1", "point_two": "P2"})",
         {},
         {},
         {{"H1"}, {"H2"}}},
        {"horizontal constraints between view points of the same dimension points",
         R"("H1": {"type": "HorizontalPointsConstraint", "point_one": "P1", "point_two": "P2"},
            "H2": {"type": "HorizontalPointsConstraint", "point_one": "Q2", "point_two": "Q1"})",
         {},
         {"H1 p1 Green fp{119}", "H2 p1 Green fp{119}"},
         {{"H1", "H2"}}},
        {"two Dominant duplicates: the merge is refused, the bits stay",
         R"("V1": {"type": "VerticalConstraint", "line": "L"}, "V2": {"type": "VerticalConstraint", "line": "L"})",
         {"V1", "V2"},
         {"V1 p1 Dominant fp{119}", "V2 p1 Dominant fp{119}"},
         {{"V1"}, {"V2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kLine, c.constraints));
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

// Here both constraints share one requirement before the run, so nothing is left to merge, yet
// both must still receive bit 119.
TEST(RedundantHorizontalAndVerticalConstraintRemovalAlgo, StampsAPairAlreadyOfOneRequirement)
{
    RemoverFixture fixture(
        RemoverFixture::sketch(
            kLine,
            R"("H1": {"type": "HorizontalConstraint", "line": "L"}, "H2": {"type": "HorizontalConstraint", "line": "L"})"),
        2);
    // This ends the test on failure, because the remover would then do the merging itself and the
    // checks below would pass without covering the case.
    ASSERT_TRUE(fixture.harness().recipe().merge(fixture.harness().requirementOf(fixture.proposal("H1")),
                                                 fixture.harness().requirementOf(fixture.proposal("H2"))));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((fixture.run<Remover, RemoverDef>().returned));
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"H1 p1 Green fp{119}", "H2 p1 Green fp{119}"}));
    EXPECT_EQ(fixture.requirementIds(), (std::vector<std::vector<std::string>>{{"H1", "H2"}}));

    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // Bit 119 lies in the second 64-bit word: 119 - 64 = 55.
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 55);
}

}  // namespace
}  // namespace Vemo
