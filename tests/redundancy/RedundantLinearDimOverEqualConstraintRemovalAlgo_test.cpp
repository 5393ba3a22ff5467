// Tests of the lowering of size dimensions over equal constraints: of two dimensions of one kind on the two
// curves of an equal constraint, the one on the curve farther from the origin loses priorityValue (or the
// other one, or the equal constraint, by their zones), with bit 72 and once per view of the chain.
#include "vemo/redundancy/RedundantLinearDimOverEqualConstraintRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantLinearDimOverEqualConstraintRemovalAlgo;
using RemoverDef = RedundantLinearDimOverEqualConstraintRemovalAlgoDef;

// The near line L1 (P1 to P2) and the far line L2 (P3 to P4); the near circle K1 and the far circle K2; L3 and L4,
// whose middles lie at one distance from the origin.
const std::string kCurves = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 0, "y": 20}, "P4": {"x": 10, "y": 20},
             "C1": {"x": 3, "y": -5}, "C2": {"x": 30, "y": -5},
             "P5": {"x": -5, "y": 10}, "P6": {"x": 5, "y": 10}, "P7": {"x": 10, "y": -5}, "P8": {"x": 10, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "K1": {"type": "SketchCircle", "center_point": "C1", "radius": 2},
             "K2": {"type": "SketchCircle", "center_point": "C2", "radius": 2},
             "L3": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L4": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"}})";

// The id is fixed to Q, so a sketch can hold one such constraint, and the cases refer to it as Q
// in their red and expected lists.
std::string equal(const char* one, const char* two)
{
    return std::string(R"("Q": {"type": "EqualConstraint", "curve_one": ")") + one + R"(", "curve_two": ")" + two +
           R"("})";
}

std::string linear(const char* id, const char* from, const char* to)
{
    return std::string("\"") + id + R"(": {"type": "SketchLinearDimension", "entity_one": ")" + from +
           R"(", "entity_two": ")" + to + R"(", "orientation": "AlignedDimensionOrientation"})";
}

// D1 measures the near line L1, whose middle (5, 0) is 5 from the origin; D2 measures the far line
// L2, whose middle (5, 20) is about 20.6 away. With equal zones D2 is therefore the one lowered.
const std::string kLineDimensions = linear("D1", "P1", "P2") + ", " + linear("D2", "P3", "P4");
const std::string kRadii = R"("R1": {"type": "SketchRadialDimension", "curve": "K1"},
                              "R2": {"type": "SketchRadialDimension", "curve": "K2"})";

struct Case {
    const char* name;
    std::string constraints;
    std::string dimensions;
    std::vector<std::string> dominant;
    // Ids put in the red zone before the run, either a dimension or the equal constraint Q.
    std::vector<std::string> red;
    std::vector<std::string> expected;
};

// childViews counts the views below the first one, so 0 gives a chain of one view and 2 a chain of
// three.
void runCases(const std::vector<Case>& cases, std::size_t childViews = 0)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kCurves, c.constraints, c.dimensions), childViews);
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        for (const auto& id : c.red) {
            fixture.proposal(id)->setZone(DimensionZone::Red);
        }
        // Each lowering takes 50 from priorityValue; the proposals start at 1, so a single
        // lowering gives 1 - 50 = -49.
        const auto result = fixture.run<Remover, RemoverDef>(50);
        EXPECT_TRUE(result.returned);
        // Changes are those of the run itself: a proposal made Dominant or red above does not
        // appear unless the remover also lowers it.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantLinearDimOverEqualConstraintRemovalAlgo, LowersTheRepeatedDimension)
{
    // Zones outrank distance: a Dominant or red dimension passes the lowering to the other one,
    // and two Dominant dimensions pass it to Q. With D1 and D3 both on L1, the pairs D1-D2 and
    // D3-D2 each lower D2, giving 1 - 2 * 50 = -99. The middles of L3 and L4, (0, 10) and (10, 0),
    // are both 10 from the origin; the second curve then counts as near, so D1 on L3 is lowered.
    runCases({
        {"the linear dimension on the far line", equal("L1", "L2"), kLineDimensions, {}, {}, {"D2 p-49 Green fp{72}"}},
        {"the far line named first", equal("L2", "L1"), kLineDimensions, {}, {}, {"D2 p-49 Green fp{72}"}},
        {"the circular dimension on the far circle", equal("K1", "K2"), kRadii, {}, {}, {"R2 p-49 Green fp{72}"}},
        {"a line and a circle: dimensions of different types",
         equal("L1", "K2"),
         kLineDimensions + ", " + kRadii,
         {},
         {},
         {}},
        {"both dimensions Dominant: the equal constraint",
         equal("L1", "L2"),
         kLineDimensions,
         {"D1", "D2"},
         {},
         {"Q p-49 Green fp{72}"}},
        {"the near one Dominant: the far one",
         equal("L1", "L2"),
         kLineDimensions,
         {"D1"},
         {},
         {"D2 p-49 Green fp{72}"}},
        {"the far one Dominant: the near one",
         equal("L1", "L2"),
         kLineDimensions,
         {"D2"},
         {},
         {"D1 p-49 Green fp{72}"}},
        {"the far one red: the near one", equal("L1", "L2"), kLineDimensions, {}, {"D2"}, {"D1 p-49 Green fp{72}"}},
        {"a red equal constraint is ignored", equal("L1", "L2"), kLineDimensions, {}, {"Q"}, {}},
        {"two dimensions on the near line: the far one is lowered twice",
         equal("L1", "L2"),
         kLineDimensions + ", " + linear("D3", "P2", "P1"),
         {},
         {},
         {"D2 p-99 Green fp{72}"}},
        {"middles at one distance: the second curve counts as near",
         equal("L3", "L4"),
         linear("D1", "P5", "P6") + ", " + linear("D2", "P7", "P8"),
         {},
         {},
         {"D1 p-49 Green fp{72}"}},
    });
}

// The lowering adds up over the views while the stamp is a single bit, so only the priorityValue
// shows how often the pair was handled.
TEST(RedundantLinearDimOverEqualConstraintRemovalAlgo, LowersOncePerViewOfTheChain)
{
    runCases({{"one view", equal("L1", "L2"), kLineDimensions, {}, {}, {"D2 p-49 Green fp{72}"}}}, 0);
    // Two child views make three views in all: 1 - 3 * 50 = -149.
    runCases({{"three views", equal("L1", "L2"), kLineDimensions, {}, {}, {"D2 p-149 Green fp{72}"}}}, 2);

    // The braces make this an object; with parentheses in their place the line would declare a
    // function.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // Bit 72 is bit 8 of word 1, and 1 << 8 is 256.
    EXPECT_EQ(Remover::footPrint().word(1), 256U);
}

}  // namespace
}  // namespace Vemo
