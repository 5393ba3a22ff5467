// Tests of the lowering of parallel constraints over collinear constraints: the first parallel constraint
// between the two lines of a collinear constraint loses priorityValue with bit 75, once from each line.
#include "vemo/redundancy/RedundantParallelConstraintsOverCoLinearRemovalAlgo.h"

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "redundancy/ParallelRemoversTestSupport.h"

namespace Vemo {
namespace {

using Remover = RedundantParallelConstraintsOverCoLinearRemovalAlgo;
using RemoverDef = RedundantParallelConstraintsOverCoLinearRemovalAlgoDef;
using namespace ParallelRemoversTest;

TEST(RedundantParallelConstraintsOverCoLinearRemovalAlgo, LowersTheParallelConstraintOnceFromEachLine)
{
    runCases<Remover, RemoverDef>({
        {"two collinear lines with a parallel constraint",
         R"("K": {"type": "CollinearConstraint", "line_one": "LA", "line_two": "LD"}, )" + parallel("P", "LD", "LA"),
         "",
         {},
         {},
         {"P p-99 Green fp{75}"}},
        {"a red parallel constraint is lowered too",
         R"("K": {"type": "CollinearConstraint", "line_one": "LA", "line_two": "LD"}, )" + parallel("P", "LD", "LA"),
         "",
         {},
         {"P"},
         {"P p-99 Green|Red fp{75}"}},
        {"a collinear constraint of three points has no parallel constraint in common",
         R"("K": {"type": "CollinearConstraint", "point_one": "A1", "point_two": "A2", "point_three": "D1"}, )" +
             parallel("P", "LD", "LA"),
         "",
         {},
         {},
         {}},
        {"a parallel constraint without collinear constraint", parallel("P", "LD", "LA"), "", {}, {}, {}},
    });
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 11);
}

}  // namespace
}  // namespace Vemo
