// Tests of the merger of circular dimensions of equal radius: which circular dimensions of a view end in
// one requirement (closed curves and open arcs apart, radii within the settings' linear tolerance), and
// that nothing else changes.
#include "vemo/modifiers/SameCircularDimFungibilityAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace {

using merger_test::lines;
using merger_test::printed;

// Full circles C1 (radius 5), C2 (5.0000005), C3 (8) and C4 (5.00001); open quarter arcs A1 and A2 of
// radius 5 and A3 of radius 8.
const char* const kCircles = R"({
  "points": {"O1": {"x": 0, "y": 0}, "O2": {"x": 20, "y": 0}, "O3": {"x": 40, "y": 0}, "O4": {"x": 60, "y": 0},
             "O5": {"x": 80, "y": 0}, "O6": {"x": 100, "y": 0}, "O7": {"x": 120, "y": 0},
             "S5": {"x": 85, "y": 0}, "E5": {"x": 80, "y": 5}, "S6": {"x": 105, "y": 0}, "E6": {"x": 100, "y": 5},
             "S7": {"x": 128, "y": 0}, "E7": {"x": 120, "y": 8}},
  "curves": {"C1": {"type": "SketchCircle", "center_point": "O1", "radius": 5},
             "C2": {"type": "SketchCircle", "center_point": "O2", "radius": 5.0000005},
             "C3": {"type": "SketchCircle", "center_point": "O3", "radius": 8},
             "C4": {"type": "SketchCircle", "center_point": "O4", "radius": 5.00001},
             "A1": {"type": "SketchArc", "start_point": "S5", "end_point": "E5", "center_point": "O5", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "S6", "end_point": "E6", "center_point": "O6", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "A3": {"type": "SketchArc", "start_point": "S7", "end_point": "E7", "center_point": "O7", "radius": 8,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966}}
})";

// Googletest builds a new fixture object for each test, so the harness starts fresh and
// requirements seeded in one test do not reach another. Only the loop over cases in the first test
// reuses one harness, and it has to clear the recipe itself.
class SameCircularDimFungibilityAlgoTest : public testing::Test {
protected:
    RecipeHarness harness = RecipeHarness::fromJson(kCircles);
    SameCircularDimFungibilityAlgoDef merger;

    // Takes the curve from the harness's own document, which puts the dimension in the harness's
    // view. A test that needs a circle of a different view builds the dimension from that view's
    // document instead. Each call makes a new object, so a test that changes a dimension must keep
    // the pointer it seeded.
    std::shared_ptr<CircularDimension> circular(const std::string& id)
    {
        return std::make_shared<CircularDimension>(harness.document().curveAs<IViewCircArc>(id));
    }

    // Each circular dimension as the circular generator leaves it: a requirement of its own.
    void seedEach(const std::vector<std::string>& ids)
    {
        // ASSERT_NE leaves only this helper, which must therefore return void; the calling test
        // goes on after a failed seed.
        for (const auto& id : ids) {
            ASSERT_NE(harness.seed(circular(id), CircularDimGenAlgorithmDef::footPrint(), 2000), nullptr);
        }
    }
};

// Text of a circular dimension exactly as seeded: priority 2000, Green, and the circular
// generator's footprint 5 alone. Comparing with it after a merge also shows that the merger
// changes neither priority nor zone and adds no footprint of its own.
std::string line(const std::string& id)
{
    return "CircularDimension [" + id + "] p2000 Green fp{5}";
}

TEST_F(SameCircularDimFungibilityAlgoTest, MergesEqualRadiiClosedAndOpenApart)
{
    struct Case {
        const char* name;
        double linearTolerance;
        // One inner list per requirement, holding the dimensions that ended in it.
        RequirementLines expected;
    };
    // C2 is 5e-7 larger than C1, and C4 is 1e-5 larger. So 1e-6 joins C2 but not C4, 1e-4 joins
    // both and 1e-8 joins neither. A1 and A2 have the same radius and merge in all three cases,
    // while C3 and A3, both of radius 8, stay apart because one is closed and the other open.
    const Case cases[] = {
        {"default tolerance",
         1e-6,
         {{line("C1"), line("C2")}, {line("C3")}, {line("C4")}, {line("A1"), line("A2")}, {line("A3")}}},
        {"coarser tolerance takes C4 in",
         1e-4,
         {{line("C1"), line("C2"), line("C4")}, {line("C3")}, {line("A1"), line("A2")}, {line("A3")}}},
        {"finer tolerance keeps C2 apart",
         1e-8,
         {{line("C1")}, {line("C2")}, {line("C3")}, {line("C4")}, {line("A1"), line("A2")}, {line("A3")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requirements merged in the previous case would otherwise still be in the recipe and show
        // up in this case's lines.
        harness.recipe().clearConstraints();
        seedEach({"C1", "C2", "C3", "C4", "A1", "A2", "A3"});
        const auto result = harness.run(
            merger, std::make_shared<AlgoSettings<SameCircularDimFungibilityAlgoDef>>(1, c.linearTolerance, 1e-4));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

TEST_F(SameCircularDimFungibilityAlgoTest, CircularDimensionsOfAnotherViewAreNotTouched)
{
    // Read from the same JSON, so ids and radii match those of the harness and only the view
    // differs.
    const SketchDocument other = SketchJsonFixtures::read(kCircles);
    seedEach({"C1"});
    harness.seed(std::make_shared<CircularDimension>(other.curveAs<IViewCircArc>("C1")),
                 CircularDimGenAlgorithmDef::footPrint(), 2000);
    // This circle is within 5e-7 of both circles seeded before it, so the count would also drop if
    // the two foreign circles were merged with each other.
    harness.seed(std::make_shared<CircularDimension>(other.curveAs<IViewCircArc>("C2")),
                 CircularDimGenAlgorithmDef::footPrint(), 2000);
    harness.run(merger);
    // Three requirements stay: the other view's circles are not in the harness's chain.
    EXPECT_EQ(harness.requirements().size(), 3U);
}

TEST_F(SameCircularDimFungibilityAlgoTest, DominantPairsStayApartAndTheRestStillMerges)
{
    auto first = circular("C1");
    auto second = circular("C2");
    first->setZone(DimensionZone::Dominant);
    second->setZone(DimensionZone::Dominant);
    harness.seed(first, CircularDimGenAlgorithmDef::footPrint(), 2000);
    harness.seed(second, CircularDimGenAlgorithmDef::footPrint(), 2000);
    seedEach({"C4", "A1", "A2"});
    // The tolerance of 1e-4 brings C4 into the group of C1 and C2; at 1e-6 it would have stayed
    // alone and shown nothing about a group with a refused pair.
    harness.run(merger, std::make_shared<AlgoSettings<SameCircularDimFungibilityAlgoDef>>(1, 1e-4, 1e-4));
    const std::string dominant = "] p2000 Dominant fp{5}";
    // C4 joins the first Dominant circle and stays Green itself, so a requirement may hold one
    // Dominant dimension next to others, but not both Dominant ones.
    EXPECT_EQ(lines(harness), (RequirementLines{{"CircularDimension [C1" + dominant, line("C4")},
                                                {"CircularDimension [C2" + dominant},
                                                {line("A1"), line("A2")}}))
        << printed(lines(harness));
}

TEST_F(SameCircularDimFungibilityAlgoTest, AMemberWhoseRequirementAnEarlierGroupAbsorbedStillJoinsItsRadius)
{
    // A1's requirement also holds the full circle C1. Merging the open arcs moves both into A2's
    // requirement; C1's group of full circles then merges from there, so C2 joins too.
    const auto arcs = harness.seed(circular("A2"), CircularDimGenAlgorithmDef::footPrint(), 2000);
    // Seeded after A2, so A2's requirement is the earlier of the two and the one that takes the
    // other in.
    const auto mixed = harness.seed(circular("A1"), CircularDimGenAlgorithmDef::footPrint(), 2000);
    harness.seed(circular("C1"), CircularDimGenAlgorithmDef::footPrint(), 2000, mixed);
    harness.seed(circular("C2"), CircularDimGenAlgorithmDef::footPrint(), 2000);
    // The scenario needs the two arcs to start in different requirements; otherwise nothing would
    // be absorbed.
    ASSERT_NE(arcs, mixed);
    harness.run(merger);
    // Three requirements become one. Arcs and full circles share it only because the seed had
    // already put C1 with A1.
    EXPECT_EQ(lines(harness), (RequirementLines{{line("A2"), line("A1"), line("C1"), line("C2")}}))
        << printed(lines(harness));
}

TEST_F(SameCircularDimFungibilityAlgoTest, AlreadySharedAndNonCircularProposalsAreLeftAlone)
{
    const auto shared = harness.seed(circular("C1"), CircularDimGenAlgorithmDef::footPrint(), 2000);
    harness.seed(circular("C2"), CircularDimGenAlgorithmDef::footPrint(), 2000, shared);
    harness.seed(merger_test::linear(harness.document(), "O1", "O2", LinearDimension::Horizontal),
                 HorizontalChainDimGenAlgorithmDef::footPrint(), 100);
    // A snapshot taken before the run, so the comparison covers the shared pair and the linear
    // dimension alike.
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(merger_test::runConstructed<SameCircularDimFungibilityAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
    // A context without views does nothing.
    SameCircularDimFungibilityAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    // Having nothing to do counts as success. The object above is built with braces because
    // parentheses would make that line declare a function.
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
