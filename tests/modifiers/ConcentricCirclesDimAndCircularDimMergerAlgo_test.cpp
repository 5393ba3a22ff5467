// Tests of the merger of concentric circles dimensions with circular dimensions: the concentric dimension
// joins the requirement of the larger circle's circular dimension, and nothing else about the proposals
// changes.
#include "vemo/modifiers/ConcentricCirclesDimAndCircularDimMergerAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/ConcentricCirclesDimensionGeneratorAlgo.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

// The merger has no number of its own; the host gives it one the built-in table does not use.
using MergerDef = HostAlgorithmDef<ConcentricCirclesDimAndCircularDimMergerAlgo,
                                   AlgoSettings<ConcentricCirclesDimAndCircularDimMergerAlgoDef>, 120>;

// Circles C10, C15 and C20 about O and C30 about P, with radii as named; C20b is a second circle of radius 20
// about O.
const char* const kCircles = R"({
  "points": {"O": {"x": 0, "y": 0}, "P": {"x": 100, "y": 0}},
  "curves": {"C10": {"type": "SketchCircle", "center_point": "O", "radius": 10},
             "C15": {"type": "SketchCircle", "center_point": "O", "radius": 15},
             "C20": {"type": "SketchCircle", "center_point": "O", "radius": 20},
             "C20b": {"type": "SketchCircle", "center_point": "O", "radius": 20},
             "C30": {"type": "SketchCircle", "center_point": "P", "radius": 30}}
})";

// Each test seeds proposals into the harness, runs the merger and compares groups() with the
// expected lists. GoogleTest builds a new fixture for each test, so the drawing starts without
// proposals every time.
class MergerTest : public ::testing::Test {
protected:
    std::shared_ptr<IViewCircArc> circle(const std::string& id) { return harness.document().curveAs<IViewCircArc>(id); }

    // Seeds a circular dimension in a requirement of its own and returns that requirement, so that
    // a test can add an alternative to it or change its proposal.
    std::shared_ptr<NonFungibleConstraint> circular(const std::string& id, std::int64_t priority = 5)
    {
        return harness.seed(std::make_shared<CircularDimension>(circle(id)), BitSet<2>::single(5), priority);
    }

    // Without an owner the dimension gets its own requirement; with one it becomes a further
    // alternative there. Its priority 7 differs from the 5 of the circular dimensions, so a merge
    // that altered priorities would show in the descriptions.
    std::shared_ptr<NonFungibleConstraint> concentric(const std::string& first, const std::string& second,
                                                      std::shared_ptr<NonFungibleConstraint> owner = nullptr)
    {
        return harness.seed(std::make_shared<ConcentricCirclesDimension>(circle(first), circle(second)),
                            ConcentricCirclesDimensionGeneratorAlgo::footPrint(), 7, std::move(owner));
    }

    // The proposals of every requirement, one list per requirement in recipe order.
    std::vector<std::vector<std::string>> groups() const
    {
        // Both levels of order count in the comparisons: the requirements as they stand in the
        // recipe, and the proposals as they stand in each requirement. The second is not an order
        // by priority, since p5 stands before p7 in the merged lists.
        std::vector<std::vector<std::string>> result;
        for (const auto& requirement : harness.requirements()) {
            std::vector<std::string> group;
            for (const auto& proposal : requirement->fungibleConstraints()) {
                group.push_back(harness.describe(proposal));
            }
            result.push_back(group);
        }
        return result;
    }

    bool runMerger()
    {
        MergerDef def;
        const auto result = harness.run(def);
        EXPECT_TRUE(result.executed);
        return result.returned;
    }

    RecipeHarness harness = RecipeHarness::fromJson(kCircles);
};

// These texts hold for a circular dimension both before and after a merge, since merging changes
// neither its priority, zone nor footprint.
const std::string kCircular10 = "CircularDimension [C10] p5 Green fp{5}";
const std::string kCircular15 = "CircularDimension [C15] p5 Green fp{5}";
const std::string kCircular20 = "CircularDimension [C20] p5 Green fp{5}";
const std::string kCircular20b = "CircularDimension [C20b] p5 Green fp{5}";

// Three requirements go in and two come out: the concentric dimension moves behind the circular
// dimension of C20, and its former requirement disappears from the recipe.
TEST_F(MergerTest, TheConcentricDimensionJoinsTheLargerCirclesDimension)
{
    circular("C10");
    circular("C20");
    concentric("C10", "C20");
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {kCircular20, "ConcentricCirclesDimension [C10 C20] p7 Green fp{90}"},
                        }));
}

TEST_F(MergerTest, TheLargerCircleMayBeTheFirst)
{
    circular("C10");
    circular("C20");
    // The pair is now given as 20, 10. The radii decide the target, not the position, and the
    // description keeps the given order [C20 C10].
    concentric("C20", "C10");
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {kCircular20, "ConcentricCirclesDimension [C20 C10] p7 Green fp{90}"},
                        }));
}

// With 20 against 20 neither circle is larger, so this fixes the tie: the first circle is the
// target only if its radius is strictly greater.
TEST_F(MergerTest, EqualRadiiChooseTheSecondCircle)
{
    circular("C20");
    circular("C20b");
    concentric("C20", "C20b");
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular20},
                            {kCircular20b, "ConcentricCirclesDimension [C20 C20b] p7 Green fp{90}"},
                        }));
}

// The larger circle C20 has a circular dimension to join, but C10 has none. Both circles need one
// before anything is merged.
TEST_F(MergerTest, NothingWhenOneCircleHasNoCircularDimension)
{
    circular("C20");
    concentric("C10", "C20");
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular20},
                            {"ConcentricCirclesDimension [C10 C20] p7 Green fp{90}"},
                        }));
}

TEST_F(MergerTest, NothingChangesForAnAlternativeAlreadyInTheRequirement)
{
    circular("C10");
    const auto requirement = circular("C20");
    // Passing the requirement of C20 as owner sets up the state that a merge would produce. The
    // run must neither add the dimension a second time nor remove it.
    concentric("C10", "C20", requirement);
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {kCircular20, "ConcentricCirclesDimension [C10 C20] p7 Green fp{90}"},
                        }));
}

// Both pairs have C20 as their larger circle, so five requirements shrink to three, and the first
// merge must not keep the second from finding its target.
TEST_F(MergerTest, TwoConcentricDimensionsOfOneLargerCircleBothJoinIt)
{
    circular("C10");
    circular("C15");
    circular("C20");
    concentric("C10", "C20");
    concentric("C15", "C20");
    EXPECT_TRUE(runMerger());
    // The second pair's group takes the first one in behind its own members, so the later concentric
    // dimension is merged first.
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {kCircular15},
                            {kCircular20, "ConcentricCirclesDimension [C15 C20] p7 Green fp{90}",
                             "ConcentricCirclesDimension [C10 C20] p7 Green fp{90}"},
                        }));
}

TEST_F(MergerTest, ARefusedMergeLeavesTheRequirementsApart)
{
    circular("C10");
    const auto larger = circular("C20");
    const auto concentricRequirement = concentric("C10", "C20");
    // Both proposals are made Dominant before the run, which is what makes the merge of their
    // requirements fail. The merger still returns true, and both requirements remain with their
    // proposals unchanged.
    larger->fungibleConstraints().front()->setZone(DimensionZone::Dominant);
    concentricRequirement->fungibleConstraints().front()->setZone(DimensionZone::Dominant);
    EXPECT_TRUE(runMerger());
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {"CircularDimension [C20] p5 Dominant fp{5}"},
                            {"ConcentricCirclesDimension [C10 C20] p7 Dominant fp{90}"},
                        }));
}

TEST_F(MergerTest, AfterTheConcentricCirclesGenerator)
{
    circular("C10");
    circular("C15");
    circular("C20");
    // The type is passed explicitly because this definition wraps a generator; MergerDef passes
    // none and is a PriorityModifier.
    HostAlgorithmDef<ConcentricCirclesDimensionGeneratorAlgo, ConcentricCirclesDimGenAlgoSettings> generator(
        AlgorithmType::DimensionGenerator);
    MergerDef merger;
    // The generator has to run first, as the merger works on concentric dimensions already in the
    // recipe. Neighbouring radii are paired, 10 with 15 and 15 with 20, but not 10 with 20. C15 is
    // the larger circle of the first pair and the smaller of the second, so it receives just the
    // first dimension.
    harness.runInOrder({{generator, std::make_shared<ConcentricCirclesDimGenAlgoSettings>(7, 7, 7)}, merger});
    // C20 and C20b have equal radii: no dimension between them.
    EXPECT_EQ(groups(), (std::vector<std::vector<std::string>>{
                            {kCircular10},
                            {kCircular15, "ConcentricCirclesDimension [C10 C15] p7 Green fp{90}"},
                            {kCircular20, "ConcentricCirclesDimension [C15 C20] p7 Green fp{90}"},
                        }));
}

TEST_F(MergerTest, TheCircularDimensionOnAnEdge)
{
    circular("C10");
    concentric("C10", "C20");
    std::vector<AutoDimensionViewDataDimPriorityModifierContext> elements;
    // The loop takes references because the context stores addresses. These point into the
    // harness, which must therefore outlive the merger.
    for (auto& data : harness.chainInfo().viewData) {
        elements.push_back({&data, &harness.recipe()});
    }
    const ConcentricCirclesDimAndCircularDimMergerAlgo merger(ConcentricCirclesDimAndCircularDimMergerAlgo::Context(
        std::move(elements), &harness.chainInfo(), &harness.recipe()));
    const auto found = merger.getCircularDimensionOnEdge(circle("C10"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->edge(), circle("C10"));
    // C20 occurs in the seeded concentric dimension, but that is not a circular dimension on its
    // edge, so the lookup returns null. A null circle gives null as well.
    EXPECT_EQ(merger.getCircularDimensionOnEdge(circle("C20")), nullptr);
    EXPECT_EQ(merger.getCircularDimensionOnEdge(nullptr), nullptr);
}

TEST_F(MergerTest, FalseWithoutViews)
{
    ConcentricCirclesDimAndCircularDimMergerAlgo merger(
        ConcentricCirclesDimAndCircularDimMergerAlgo::Context({}, &harness.chainInfo(), &harness.recipe()));
    // An empty list of views makes execute() return false, whereas ChamferDimPriorityAlgo returns
    // true for its empty context. The lookup needs no views to be callable and returns null.
    EXPECT_FALSE(merger.execute());
    EXPECT_EQ(merger.getCircularDimensionOnEdge(circle("C10")), nullptr);
    EXPECT_EQ(MergerDef().name(), "ConcentricCirclesDimAndCircularDimMergerAlgo");
    EXPECT_EQ(MergerDef().type(), AlgorithmType::PriorityModifier);
}

}  // namespace
}  // namespace Vemo
