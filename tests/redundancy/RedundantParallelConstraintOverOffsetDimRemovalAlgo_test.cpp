// Tests of the lowering of parallel constraints over offset dimensions: the first parallel constraint between
// the two lines of an offset dimension loses priorityValue with bit 79, once per view of the chain.
#include "vemo/redundancy/RedundantParallelConstraintOverOffsetDimRemovalAlgo.h"

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "redundancy/ParallelRemoversTestSupport.h"

namespace Vemo {
namespace {

using Remover = RedundantParallelConstraintOverOffsetDimRemovalAlgo;
using RemoverDef = RedundantParallelConstraintOverOffsetDimRemovalAlgoDef;
using namespace ParallelRemoversTest;

const std::string kOffset = R"("OD": {"type": "SketchOffsetDimension", "line": "LA", "entity_two": "LB"})";

// The order in which a constraint names the two lines does not matter, and the Dominant zone does
// not shield it: the priorityValue drops while the zone stays Dominant.
TEST(RedundantParallelConstraintOverOffsetDimRemovalAlgo, LowersTheParallelConstraintBetweenTheLines)
{
    // P1 and P2 both join LA and LB, but only P1 is lowered, so P2 is missing from the expected
    // changes. An offset dimension to the point Z offers no second line to match, and a red one is
    // passed over even when the parallel constraint fits.
    runCases<Remover, RemoverDef>({
        {"an offset dimension and a parallel constraint between two lines",
         parallel("P", "LA", "LB"),
         kOffset,
         {},
         {},
         {"P p-49 Green fp{79}"}},
        {"a Dominant parallel constraint is lowered too",
         parallel("P", "LB", "LA"),
         kOffset,
         {"P"},
         {},
         {"P p-49 Dominant fp{79}"}},
        {"only the first of several parallel constraints between the lines",
         parallel("P1", "LA", "LB") + ", " + parallel("P2", "LB", "LA"),
         kOffset,
         {},
         {},
         {"P1 p-49 Green fp{79}"}},
        {"a parallel constraint to a third line stays", parallel("P", "LA", "LC"), kOffset, {}, {}, {}},
        {"an offset dimension from a line to a point",
         parallel("P", "LA", "LB"),
         R"("OD": {"type": "SketchOffsetDimension", "line": "LA", "entity_two": "Z"})",
         {},
         {},
         {}},
        {"a red offset dimension lowers nothing", parallel("P", "LA", "LB"), kOffset, {}, {"OD"}, {}},
    });
}

TEST(RedundantParallelConstraintOverOffsetDimRemovalAlgo, LowersOncePerViewOfTheChain)
{
    runCases<Remover, RemoverDef>({{"one view", parallel("P", "LA", "LB"), kOffset, {}, {}, {"P p-49 Green fp{79}"}}},
                                  0);
    // With two child views P is lowered in three views, 1 - 3 * 50 = -149, against the single
    // lowering to -49 above.
    runCases<Remover, RemoverDef>(
        {{"three views", parallel("P", "LA", "LB"), kOffset, {}, {}, {"P p-149 Green fp{79}"}}}, 2);

    // An empty context must make execute return false, unlike a run that merely finds nothing to
    // lower.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // The stamp is bit 15 of word 1, as 79 - 64 = 15.
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 15);
}

}  // namespace
}  // namespace Vemo
