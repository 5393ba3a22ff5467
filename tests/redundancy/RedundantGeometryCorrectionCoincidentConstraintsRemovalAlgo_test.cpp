// Tests of the removal of geometry-correction coincident constraints: a coincident constraint that a shared
// curve or a parallel line already holds goes to the red zone with bit 124, together with the coincident
// constraints repeating it between view points of the same dimension points.
#include "vemo/redundancy/RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo;
using RemoverDef = RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef;

// The line L (A to B); M (P to Q) parallel to it and MV (P2 to Q2) perpendicular; J from P3 to B; the lone line N
// (R1 to R2) and the lone arc AR (S1 to S2); MX (X1 to X3) parallel to L, with X2 at the place of X1.
const std::string kGeometry = R"(
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 10, "y": 0}, "P": {"x": 0, "y": 5}, "Q": {"x": 10, "y": 5},
             "P2": {"x": 0, "y": -5}, "Q2": {"x": 0, "y": -15}, "P3": {"x": 20, "y": 5},
             "R1": {"x": 40, "y": 0}, "R2": {"x": 50, "y": 10},
             "S1": {"x": 65, "y": 0}, "S2": {"x": 60, "y": 5}, "SC": {"x": 60, "y": 0},
             "X1": {"x": 0, "y": 30}, "X2": {"x": 0, "y": 30}, "X3": {"x": 10, "y": 30}},
  "curves": {"L": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
             "M": {"type": "SketchLine", "start_point": "P", "end_point": "Q"},
             "MV": {"type": "SketchLine", "start_point": "P2", "end_point": "Q2"},
             "J": {"type": "SketchLine", "start_point": "P3", "end_point": "B"},
             "N": {"type": "SketchLine", "start_point": "R1", "end_point": "R2"},
             "AR": {"type": "SketchArc", "start_point": "S1", "end_point": "S2", "center_point": "SC", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "MX": {"type": "SketchLine", "start_point": "X1", "end_point": "X3"}})";

std::string coincident(const char* id, const char* point, const char* entity)
{
    return std::string("\"") + id + R"(": {"type": "CoincidentConstraint", "point": ")" + point + R"(", "entity": ")" +
           entity + R"("})";
}

TEST(RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo, DemotesWhatTheConnectivityHolds)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a point on a line, the point the end of a parallel line",
         coincident("C", "P", "L"),
         {},
         {"C p1 Green|Red fp{124}"}},
        {"... of a perpendicular line, nothing joining them: stays", coincident("C", "P2", "L"), {}, {}},
        {"a point on a line, a third curve joining the point and an end of the line",
         coincident("C", "P3", "L"),
         {},
         {"C p1 Green|Red fp{124}"}},
        {"the two ends of a lone line: the line is parallel to itself",
         coincident("C", "R1", "R2"),
         {},
         {"C p1 Green|Red fp{124}"}},
        {"the two ends of a lone arc: stays", coincident("C", "S1", "S2"), {}, {}},
        {"two points at one place are no case of their own", coincident("C", "X1", "X2"), {}, {}},
        {"... but go with a demotion that reaches their dimension point",
         coincident("C", "X1", "L") + ", " + coincident("CX", "X1", "X2"),
         {},
         {"C p1 Green|Red fp{124}", "CX p1 Green|Red fp{124}"}},
        {"... also when Dominant, keeping zone 1",
         coincident("C", "X1", "L") + ", " + coincident("CX", "X1", "X2"),
         {"CX"},
         {"C p1 Green|Red fp{124}", "CX p1 Dominant fp{124}"}},
        {"a Dominant coincident constraint is not examined", coincident("C", "P", "L"), {"C"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kGeometry, c.constraints));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo, IsARemovalStageRemover)
{
    HostAlgorithmDef<Remover, AlgoSettings<RemoverDef>> definition;
    EXPECT_EQ(definition.type(), AlgorithmType::RedundantDimensionRemoval);
    EXPECT_EQ(definition.getAlgoNum(), 124U);
    EXPECT_EQ(Remover::footPrint().word(0), 0U);
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 60);
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
}

}  // namespace
}  // namespace Vemo
