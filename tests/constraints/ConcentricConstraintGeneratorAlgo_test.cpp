// The concentric constraint generator: a chain through the circular and elliptical arcs centred at one
// dimension point; in correction mode, arcs of one kind whose centres are near but not together.
#include "vemo/constraints/ConcentricConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using ConcentricDef =
    HostAlgorithmDef<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>;

// Three circles, each with a centre point of its own, all at the origin.
const char* const kThreeCircles = R"({
  "points": {"C1": {"x": 0, "y": 0}, "C2": {"x": 0, "y": 0}, "C3": {"x": 0, "y": 0}},
  "curves": {"H1": {"type": "SketchCircle", "center_point": "C1", "radius": 2},
             "H2": {"type": "SketchCircle", "center_point": "C2", "radius": 4},
             "H3": {"type": "SketchCircle", "center_point": "C3", "radius": 6}}
})";

// The first centre is at the origin and the second at (secondX, 0), so secondX is also the
// distance between them. std::to_string writes six decimals: 0.001 becomes 0.001000, while a value
// under half a millionth would turn into zero and put both centres together.
std::string twoCircles(double secondX)
{
    return R"({"points": {"C1": {"x": 0, "y": 0}, "C2": {"x": )" + std::to_string(secondX) +
           R"(, "y": 0}},
      "curves": {"H1": {"type": "SketchCircle", "center_point": "C1", "radius": 2},
                 "H2": {"type": "SketchCircle", "center_point": "C2", "radius": 4}}})";
}

// The same layout with an ellipse as the second curve: the mixed pair is expected at one point in
// normal mode, but not for near centres in correction mode.
std::string circleAndEllipse(double ellipseX)
{
    return R"({"points": {"C1": {"x": 0, "y": 0}, "C2": {"x": )" + std::to_string(ellipseX) +
           R"(, "y": 0}},
      "curves": {"H1": {"type": "SketchCircle", "center_point": "C1", "radius": 2},
                 "E1": {"type": "SketchEllipse", "center_point": "C2", "major_axis": {"x": 1, "y": 0, "z": 0},
                        "normal": {"x": 0, "y": 0, "z": 1}, "major_axis_radius": 6, "minor_axis_radius": 3}}})";
}

struct ConcentricCase {
    const char* name;
    // Owns its text, because twoCircles and circleAndEllipse return temporaries that a plain
    // character pointer would outlive.
    std::string json;
    bool correctionMode;
    std::vector<std::string> expected;
};

TEST(ConcentricConstraintGeneratorAlgo, ProposesConcentricArcs)
{
    // With the tolerance of 0.01 used below, correction mode accepts a centre distance of 0.001,
    // but neither 0.5 nor an exact 0. In normal mode 0.001 gives nothing, although it is within
    // the tolerance. Three circles give two links, H1-H2 and H2-H3, and no H1-H3.
    const ConcentricCase cases[] = {
        {"ThreeCirclesAtOneDimensionPointChain",
         kThreeCircles,
         false,
         {"ConcentricConstraint [H1 H2] p3 Green fp{62}", "ConcentricConstraint [H2 H3] p3 Green fp{62}"}},
        {"MerelyCloseCentresNothing", twoCircles(0.001), false, {}},
        {"CircleAndEllipseAtOnePoint", circleAndEllipse(0.0), false, {"ConcentricConstraint [H1 E1] p3 Green fp{62}"}},
        {"CorrectionModeNearCentres", twoCircles(0.001), true, {"ConcentricConstraint [H1 H2] p3 Green fp{62}"}},
        {"CorrectionModeExactCentresNothing", twoCircles(0.0), true, {}},
        {"CorrectionModeFarCentresNothing", twoCircles(0.5), true, {}},
        {"CorrectionModeCircleAndEllipseAreNeverPaired", circleAndEllipse(0.001), true, {}},
    };
    for (const ConcentricCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        // The 3 is the priority that shows as p3. The matcher ignores order but not number, so an
        // extra or repeated proposal fails the row.
        EXPECT_THAT(runAndDescribe<ConcentricDef>(harness, plainSettings<ConcentricDef>(3, 0.01)),
                    UnorderedElementsAreArray(c.expected));
    }
}

// The pair is unordered: a constraint on the same circles in the other order is absorbed.
TEST(ConcentricConstraintGeneratorAlgo, ConstraintAlreadyHeldIsNotProposedAgain)
{
    RecipeHarness harness = harnessFor(twoCircles(0.001), true);
    // Has to come before the run. The expected text keeps the seeded order, H2 before H1, yet
    // carries p3 and fp{62} from the generator: the proposal is merged into the held constraint
    // instead of adding the H1-H2 that this sketch yields without the seed.
    harness.seed(
        std::make_shared<ConcentricConstraint>(harness.document().curve("H2"), harness.document().curve("H1")));
    EXPECT_THAT(runAndDescribe<ConcentricDef>(harness, plainSettings<ConcentricDef>(3, 0.01)),
                UnorderedElementsAreArray(std::vector<std::string>{"ConcentricConstraint [H2 H1] p3 Green fp{62}"}));
}

}  // namespace
}  // namespace Vemo
