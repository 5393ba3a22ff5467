// Tests of the merger of repeated and mirrored dimensions of symmetric loops, on the plate with two holes:
// which linear dimensions end in one requirement under each symmetry byte, which carry the merger's bit,
// that every loop is visited with its own byte, and that nothing else changes.
#include "vemo/modifiers/SymmetryDimFungibilityAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::printed;

// A dimension as a generator leaves it: its ends on the plate, its direction and its generator's bit.
struct Seed {
    const char* start;
    const char* end;
    LinearDimension::Direction direction;
    std::size_t generator;
};

class SymmetryDimFungibilityAlgoTest : public testing::Test {
protected:
    HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    RecipeHarness harness{plate.view()};
    SymmetryDimFungibilityAlgoDef merger;

    AutoDimensionViewData& viewData() { return harness.chainInfo().viewData.front(); }

    // The plate's outline alone as the view's one loop, with the symmetry byte.
    void outlineWithSymmetry(unsigned char symmetry)
    {
        std::vector<std::shared_ptr<Loop>> loops{outline()};
        viewData().setLoops(std::move(loops));
        viewData().setLoopSymmetryInfo({symmetry});
    }

    std::shared_ptr<Loop> outline() const { return loopOf({"P1", "P2", "P3", "P4"}); }

    std::shared_ptr<Loop> loopOf(const std::vector<std::string>& names) const
    {
        Loop::Points points;
        for (const auto& name : names) {
            points.push_back(NonFungibleDimensionPoint::get(plate.point(name)));
        }
        return std::make_shared<Loop>(points);
    }

    void seedAll(const std::vector<Seed>& seeds)
    {
        harness.recipe().clearConstraints();
        for (const auto& seed : seeds) {
            auto dimension =
                std::make_shared<LinearDimension>(plate.point(seed.start), plate.point(seed.end), seed.direction);
            ASSERT_NE(harness.seed(dimension, bits({seed.generator}), 100), nullptr);
        }
    }

    RequirementLines lines() const
    {
        return GeneratorTestSupport::requirementLines(harness,
                                                      [this](const std::string& line) { return plate.named(line); });
    }
};

std::string line(const char* start, const char* end, const char* bitsText)
{
    return std::string("LinearDimension [") + start + " " + end + "] p100 Green fp{" + bitsText + "}";
}

TEST_F(SymmetryDimFungibilityAlgoTest, MergesRepeatedAndMirroredDimensionsByTheLoopsSymmetry)
{
    using D = LinearDimension::Direction;
    // Horizontal: P1-H1 (x 0 to 30) and H2-P2 (70 to 100) mirror each other about x = 50; P4-H1 repeats
    // P1-H1 higher up, and the repeat's requirement becomes the target of the pair. Vertical: P1-H1 (y 0
    // to 30) and H1-P4 (30 to 60) mirror each other about y = 30.
    const std::vector<Seed> seeds = {
        {"P1", "H1", D::Horizontal, 1}, {"H2", "P2", D::Horizontal, 1}, {"P4", "H1", D::Horizontal, 1},
        {"P1", "H1", D::Vertical, 3},   {"H1", "P4", D::Vertical, 3},
    };
    struct Case {
        const char* name;
        unsigned char symmetry;
        RequirementLines expected;
    };
    const Case cases[] = {
        {"no symmetry",
         0,
         {{line("P1", "H1", "1")},
          {line("H2", "P2", "1")},
          {line("P4", "H1", "1")},
          {line("P1", "H1", "3")},
          {line("H1", "P4", "3")}}},
        {"about the vertical centre line: the horizontal dimensions",
         2,
         {{line("P4", "H1", "1,16"), line("P1", "H1", "1,16"), line("H2", "P2", "1,16")},
          {line("P1", "H1", "3")},
          {line("H1", "P4", "3")}}},
        {"about the horizontal centre line: the vertical dimensions",
         1,
         {{line("P1", "H1", "1")},
          {line("H2", "P2", "1")},
          {line("P4", "H1", "1")},
          {line("P1", "H1", "3,16"), line("H1", "P4", "3,16")}}},
        {"both",
         3,
         {{line("P4", "H1", "1,16"), line("P1", "H1", "1,16"), line("H2", "P2", "1,16")},
          {line("P1", "H1", "3,16"), line("H1", "P4", "3,16")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outlineWithSymmetry(c.symmetry);
        seedAll(seeds);
        const auto result = harness.run(merger);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(), c.expected) << printed(lines());
    }
}

TEST_F(SymmetryDimFungibilityAlgoTest, BaselineDimensionsFromOneDatumAllMirrorTheFirstOfTheLowHalf)
{
    // Baseline-made dimensions from the datum P1: the one ending in the low half (to H1) takes every
    // baseline-made one of the other half, since their starts lie equally far from the centre.
    using D = LinearDimension::Direction;
    outlineWithSymmetry(2);
    seedAll({{"P1", "H1", D::Horizontal, 2}, {"P1", "H2", D::Horizontal, 2}, {"P1", "P2", D::Horizontal, 2}});
    harness.run(merger);
    EXPECT_EQ(lines(),
              (RequirementLines{{line("P1", "H1", "2,16"), line("P1", "H2", "2,16"), line("P1", "P2", "2,16")}}))
        << printed(lines());

    // The same dimensions made by the chain generator: only the one to H2 mirrors the one to H1.
    seedAll({{"P1", "H1", D::Horizontal, 1}, {"P1", "H2", D::Horizontal, 1}, {"P1", "P2", D::Horizontal, 1}});
    harness.run(merger);
    EXPECT_EQ(lines(),
              (RequirementLines{{line("P1", "H1", "1,16"), line("P1", "H2", "1,16")}, {line("P1", "P2", "1")}}))
        << printed(lines());
}

TEST_F(SymmetryDimFungibilityAlgoTest, EveryLoopIsVisitedWithItsOwnSymmetryByte)
{
    // The first loop (the hole centre H1 alone) is not symmetric and holds no dimension; the second, the
    // outline, is symmetric about its vertical centre line.
    using D = LinearDimension::Direction;
    viewData().setLoops({loopOf({"H1"}), outline()});
    viewData().setLoopSymmetryInfo({0, 2});
    seedAll({{"P1", "H1", D::Horizontal, 1}, {"H2", "P2", D::Horizontal, 1}});
    harness.run(merger);
    EXPECT_EQ(lines(), (RequirementLines{{line("P1", "H1", "1,16"), line("H2", "P2", "1,16")}})) << printed(lines());
}

TEST_F(SymmetryDimFungibilityAlgoTest, ViewsWithoutMatchingSymmetryBytesOrWithOneRequirementAreLeftAlone)
{
    using D = LinearDimension::Direction;
    const std::vector<Seed> mirrored = {{"P1", "H1", D::Horizontal, 1}, {"H2", "P2", D::Horizontal, 1}};

    // A symmetry byte missing for the second loop: the whole view is skipped.
    viewData().setLoops({outline(), loopOf({"H1"})});
    viewData().setLoopSymmetryInfo({3});
    seedAll(mirrored);
    harness.run(merger);
    EXPECT_EQ(harness.requirements().size(), 2U);

    // A loop whose box holds one requirement only: P1-H1 alone lies inside the left half's box.
    viewData().setLoops({loopOf({"P1", "H1", "P4"})});
    viewData().setLoopSymmetryInfo({3});
    seedAll(mirrored);
    harness.run(merger);
    EXPECT_EQ(lines(), (RequirementLines{{line("P1", "H1", "1")}, {line("H2", "P2", "1")}}));

    // No loops at all.
    viewData().setLoops({});
    viewData().setLoopSymmetryInfo({});
    seedAll(mirrored);
    EXPECT_TRUE(merger_test::runConstructed<SymmetryDimFungibilityAlgo>(harness, nullptr));
    EXPECT_EQ(harness.requirements().size(), 2U);
}

TEST_F(SymmetryDimFungibilityAlgoTest, DominantMirrorsStayApart)
{
    outlineWithSymmetry(2);
    harness.recipe().clearConstraints();
    for (const auto& [start, end] : {std::pair<const char*, const char*>{"P1", "H1"}, {"H2", "P2"}}) {
        auto dimension =
            std::make_shared<LinearDimension>(plate.point(start), plate.point(end), LinearDimension::Horizontal);
        dimension->setZone(DimensionZone::Dominant);
        harness.seed(dimension, bits({1}), 100);
    }
    harness.run(merger);
    // Both are stamped; the recipe refuses the merge.
    EXPECT_EQ(lines(), (RequirementLines{{"LinearDimension [P1 H1] p100 Dominant fp{1,16}"},
                                         {"LinearDimension [H2 P2] p100 Dominant fp{1,16}"}}))
        << printed(lines());
}

}  // namespace
}  // namespace Vemo
