// Tests of the removal of geometry-correction concentric constraints: a concentric constraint whose curves
// are attached to a common curve with a smooth joint at one of its ends goes to the red zone with bit 126.
#include "vemo/redundancy/RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo;
using RemoverDef = RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef;

// The quarter arc A1 about O from S to J, the full circles K1 and K2 about O, and the point F.
const std::string kArc = R"(
  "points": {"O": {"x": 0, "y": 0}, "S": {"x": 10, "y": 0}, "J": {"x": 0, "y": 10}, "O2": {"x": 0, "y": 20},
             "E": {"x": 10, "y": 20}, "O3": {"x": 10, "y": 10}, "F": {"x": 10, "y": 20}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "S", "end_point": "J", "center_point": "O", "radius": 10,
                    "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "K1": {"type": "SketchCircle", "center_point": "O", "radius": 3},
             "K2": {"type": "SketchCircle", "center_point": "O", "radius": 4},)";

// A1 and the arc A2 about O2 from J to E, with one tangent at J.
const std::string kSmooth = kArc + R"(
             "A2": {"type": "SketchArc", "start_point": "J", "end_point": "E", "center_point": "O2", "radius": 10,
                    "reference_vector": {"x": 1}, "start_angle": -1.5707963267948966, "end_angle": 0}})";

// A1 and the arc A2 about O3 from F to J, meeting A1 at a corner.
const std::string kCorner = kArc + R"(
             "A2": {"type": "SketchArc", "start_point": "F", "end_point": "J", "center_point": "O3", "radius": 10,
                    "reference_vector": {"x": 1}, "start_angle": 1.5707963267948966, "end_angle": 3.141592653589793}})";

const std::string kArcs = R"("CC": {"type": "ConcentricConstraint", "curve_one": "A1", "curve_two": "A2"})";

TEST(RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo, DemotesTheConstraintAtASmoothJoint)
{
    struct Case {
        const char* name;
        std::string geometry;
        std::string constraints;
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"two arcs meeting with one tangent", kSmooth, kArcs, {}, {"CC p1 Green|Red fp{126}"}},
        {"two arcs meeting at a corner, with free far ends", kCorner, kArcs, {}, {}},
        {"two full circles have no attached curves",
         kSmooth,
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"})",
         {},
         {}},
        {"a Dominant concentric constraint is never demoted", kSmooth, kArcs, {"CC"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(c.geometry, c.constraints));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo, StampsBit62OfWordOne)
{
    EXPECT_EQ(Remover::footPrint().word(0), 0U);
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 62);
    HostAlgorithmDef<Remover, AlgoSettings<RemoverDef>> definition;
    EXPECT_EQ(definition.type(), AlgorithmType::RedundantDimensionRemoval);
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
}

}  // namespace
}  // namespace Vemo
