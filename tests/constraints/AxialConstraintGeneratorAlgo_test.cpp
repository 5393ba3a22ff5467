// The axial constraint generator: horizontal and vertical constraints on the lines of every loop, exact
// ones in normal mode and nearly axis-parallel ones in correction mode; constraints already held are
// absorbed rather than proposed twice.
#include "vemo/constraints/AxialConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using AxialDef = HostAlgorithmDef<AxialConstraintGeneratorAlgo, AlgoSettings<AxialConstraintGeneratorAlgoDef>>;

// Five lone lines, each a loop of its own: along X, along Y, at 45 degrees, about 0.001 off the X axis,
// and a construction line along X.
const char* const kLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0},
             "P3": {"x": 20, "y": 0}, "P4": {"x": 20, "y": 5},
             "P5": {"x": 30, "y": 0}, "P6": {"x": 40, "y": 10},
             "P7": {"x": 50, "y": 0}, "P8": {"x": 60, "y": 0.01},
             "P9": {"x": 0, "y": 20}, "P10": {"x": 10, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L3": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L4": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L5": {"type": "SketchLine", "start_point": "P9", "end_point": "P10", "construction_geom": true}}
})";

// A 10 by 5 rectangle with a circle inside: the circle is no line and gets nothing.
const char* const kRectangleWithHole = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5},
             "C": {"x": 5, "y": 2.5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H": {"type": "SketchCircle", "center_point": "C", "radius": 1}}
})";

// One run of the generator over a sketch given as JSON, with the settings that vary and the
// proposals expected in the recipe afterwards.
struct AxialCase {
    const char* name;
    const char* json;
    bool correctionMode;
    // This number comes back as the p part of each expected description, so 5 gives p5.
    std::int64_t priority;
    // Decides how far a line may be off an axis. L4 rises 0.01 over a length of 10, an angle of
    // about 0.001, so it is within 0.01 but outside 1e-4.
    double angularTolerance;
    // Each string gives the constraint type, the curve in brackets, the priority, the colour and
    // the set footprint bits. Bit 51 is the one this generator leaves on its proposals.
    std::vector<std::string> expected;
};

// The two modes do not overlap. Normal mode takes L1, L2 and L5 and leaves out L4; correction mode
// takes L4 if the tolerance admits it and leaves out the exact lines. The rectangle therefore
// yields four constraints in one mode and none in the other, and L3 at 45 degrees is never
// proposed.
const AxialCase kAxialCases[] = {
    {"NormalModeExactLinesIncludingConstruction",
     kLines,
     false,
     5,
     1e-4,
     {"HorizontalConstraint [L1] p5 Green fp{51}", "VerticalConstraint [L2] p5 Green fp{51}",
      "HorizontalConstraint [L5] p5 Green fp{51}"}},
    {"CorrectionModeOnlyTheNearlyHorizontalLine", kLines, true, 5, 0.01, {"HorizontalConstraint [L4] p5 Green fp{51}"}},
    {"CorrectionModeWithTheDefaultToleranceNothing", kLines, true, 5, 1e-4, {}},
    {"RectangleSidesNotTheCircle",
     kRectangleWithHole,
     false,
     3,
     1e-4,
     {"HorizontalConstraint [L1] p3 Green fp{51}", "VerticalConstraint [L2] p3 Green fp{51}",
      "HorizontalConstraint [L3] p3 Green fp{51}", "VerticalConstraint [L4] p3 Green fp{51}"}},
    {"RectangleInCorrectionModeNothing", kRectangleWithHole, true, 3, 0.01, {}},
};

TEST(AxialConstraintGeneratorAlgo, ProposesTheAxialConstraintsOfEveryLoop)
{
    for (const AxialCase& c : kAxialCases) {
        SCOPED_TRACE(c.name);
        // Proposals collect in the harness, so each case needs its own; otherwise results of
        // earlier cases would show up in later ones.
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        // The matcher ignores order, so the sequence in which loops are visited is left open, but
        // an extra or repeated proposal still fails.
        EXPECT_THAT(runAndDescribe<AxialDef>(harness, plainSettings<AxialDef>(c.priority, 1e-6, c.angularTolerance)),
                    UnorderedElementsAreArray(c.expected));
    }
}

TEST(AxialConstraintGeneratorAlgo, RunTwiceAbsorbsTheRepeats)
{
    RecipeHarness harness = harnessFor(kRectangleWithHole);
    runAndDescribe<AxialDef>(harness);
    // Four is one constraint for each side of the rectangle; the circle adds none.
    EXPECT_EQ(harness.requirements().size(), 4u);
    runAndDescribe<AxialDef>(harness);
    // The second run makes the same four proposals again. The count stays at four because each is
    // merged into the requirement that already holds an equal constraint.
    EXPECT_EQ(harness.requirements().size(), 4u);
}

TEST(AxialConstraintGeneratorAlgo, ConstraintAlreadyHeldIsNotProposedAgain)
{
    RecipeHarness harness = harnessFor(kLines);
    // The line is taken from the harness's own document, so the seeded constraint refers to the
    // same curve that the generator will meet.
    const auto line = harness.document().curveAs<IViewLine>("L1");
    BitSet<2> otherFootPrint;
    // Bit 3 differs from the generator's bit 51, so the merged footprint {3,51} shows that both
    // sources were kept.
    otherFootPrint.set(3);
    // Priority 9 is above the 5 used for the run, which makes it visible that the merge does not
    // lower the priority.
    harness.seed(std::make_shared<HorizontalConstraint>(line), otherFootPrint, 9);
    // The seeded constraint keeps its requirement and its higher priority and gains the generator's bit.
    EXPECT_THAT(runAndDescribe<AxialDef>(harness, plainSettings<AxialDef>(5)),
                UnorderedElementsAreArray(std::vector<std::string>{"HorizontalConstraint [L1] p9 Green fp{3,51}",
                                                                   "VerticalConstraint [L2] p5 Green fp{51}",
                                                                   "HorizontalConstraint [L5] p5 Green fp{51}"}));
    // Three and not four: the proposal for L1 joined the seeded requirement, and only L2 and L5
    // added new ones.
    EXPECT_EQ(harness.requirements().size(), 3u);
}

// Calls the loop method directly. The algorithm is created but not executed, so every proposal
// found at the end comes from that call.
TEST(AxialConstraintGeneratorAlgo, OneLoopWithTheGivenPriority)
{
    RecipeHarness harness = harnessFor(kRectangleWithHole);
    AxialDef definition(kConstraintStage);
    // The settings carry 5 while the call passes 42, so the descriptions show which of the two
    // priorities is used.
    auto settings = plainSettings<AxialDef>(5);
    auto algorithm = definition.createAlgorithm(harness.chainInfo(), harness.recipe(), settings);
    // The definition hands out a more general type, and the cast reaches the method under test.
    // The check after it ends the test before a null pointer could be used.
    auto* axial = dynamic_cast<AxialConstraintGeneratorAlgo*>(algorithm.get());
    ASSERT_NE(axial, nullptr);
    AutoDimensionViewData& viewData = harness.chainInfo().viewData.front();
    // The element points at the harness's own view data and recipe, so the proposals end up where
    // descriptions() reads them.
    AutoDimensionViewDataDimGeneratorContext element{&viewData, &harness.recipe()};
    for (const auto& loop : viewData.loops()) {
        // Picks the rectangle by its four sides; the circle's loop has a single curve and is
        // skipped. The loops exist already, because harnessFor has prepared them.
        if (loop->curves().size() == 4) {
            axial->addAxialConsForLinesInLoop(loop, element, 42);
        }
    }
    EXPECT_THAT(harness.descriptions(),
                UnorderedElementsAreArray(std::vector<std::string>{
                    "HorizontalConstraint [L1] p42 Green fp{51}", "VerticalConstraint [L2] p42 Green fp{51}",
                    "HorizontalConstraint [L3] p42 Green fp{51}", "VerticalConstraint [L4] p42 Green fp{51}"}));
}

}  // namespace
}  // namespace Vemo
