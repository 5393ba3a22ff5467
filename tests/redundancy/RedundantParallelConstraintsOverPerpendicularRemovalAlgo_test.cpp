// Tests of the lowering of parallel constraints over perpendicular constraints: when a line carries exactly
// two perpendicular constraints, the first parallel constraint between their partners loses priorityValue
// with bit 73.
#include "vemo/redundancy/RedundantParallelConstraintsOverPerpendicularRemovalAlgo.h"

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "redundancy/ParallelRemoversTestSupport.h"

namespace Vemo {
namespace {

using Remover = RedundantParallelConstraintsOverPerpendicularRemovalAlgo;
using RemoverDef = RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef;
using namespace ParallelRemoversTest;

// The count is taken per line and must be exactly two: with one or three perpendicular constraints
// on T nothing is lowered, even though P joins LA and LB.
TEST(RedundantParallelConstraintsOverPerpendicularRemovalAlgo, LowersTheParallelConstraintBetweenThePartners)
{
    // T1 and T2 lead from T to the partners LA and LB, whichever place T has in them, and P
    // between these drops to 1 - 50 = -49. When both lead to LA, the partners are one and the same
    // line, so a parallel constraint from LA to another line is enough; P1 comes first and P2 is
    // left alone.
    runCases<Remover, RemoverDef>({
        {"a line perpendicular to two lines joined by a parallel constraint",
         perpendicular("T1", "T", "LA") + ", " + perpendicular("T2", "LB", "T") + ", " + parallel("P", "LA", "LB"),
         "",
         {},
         {},
         {"P p-49 Green fp{73}"}},
        {"one perpendicular constraint",
         perpendicular("T1", "T", "LA") + ", " + parallel("P", "LA", "LB"),
         "",
         {},
         {},
         {}},
        {"three perpendicular constraints",
         perpendicular("T1", "T", "LA") + ", " + perpendicular("T2", "T", "LB") + ", " +
             perpendicular("T3", "T", "LC") + ", " + parallel("P", "LA", "LB"),
         "",
         {},
         {},
         {}},
        {"two perpendicular constraints to one line: the first parallel constraint on that line",
         perpendicular("T1", "T", "LA") + ", " + perpendicular("T2", "T", "LA") + ", " + parallel("P1", "LA", "LC") +
             ", " + parallel("P2", "LA", "LB"),
         "",
         {},
         {},
         {"P1 p-49 Green fp{73}"}},
    });
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // The stamp is bit 9 of word 1, as 73 - 64 = 9.
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 9);
}

}  // namespace
}  // namespace Vemo
