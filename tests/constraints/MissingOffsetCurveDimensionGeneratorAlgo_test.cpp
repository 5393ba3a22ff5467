// The missing offset-curve dimension generator: an offset-curve dimension for every offset constraint of
// the recipe that no live offset-curve dimension refers to; only the first pass over the chain adds.
#include "vemo/constraints/MissingOffsetCurveDimensionGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/OffsetCurveDimension.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using MissingOffsetCurveDimensionDef = HostAlgorithmDef<MissingOffsetCurveDimensionGeneratorAlgo,
                                                        AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>;

// Two parallel lines, L2 offset from L1.
const char* const kTwoLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "Q1": {"x": 0, "y": 3}, "Q2": {"x": 10, "y": 3}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"}}
})";

std::shared_ptr<OffsetConstraint> offsetOf(const RecipeHarness& harness)
{
    return std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{harness.document().curve("L1")},
                                              std::vector<std::shared_ptr<IViewCurve>>{harness.document().curve("L2")});
}

TEST(MissingOffsetCurveDimensionGeneratorAlgo, DimensionsAnOffsetConstraintWithoutOne)
{
    RecipeHarness harness = harnessFor(kTwoLines);
    const auto offset = offsetOf(harness);
    harness.seed(offset);
    EXPECT_EQ(runAndDescribe<MissingOffsetCurveDimensionDef>(harness, plainSettings<MissingOffsetCurveDimensionDef>(6)),
              (std::vector<std::string>{"OffsetConstraint [L1 L2] p1 Green fp{}",
                                        "OffsetCurveDimension [L1 L2] p6 Green fp{115}"}));
    const auto dimensions = harness.proposals(ConstraintType::OffsetCurveDimension);
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(static_cast<const OffsetCurveDimension&>(*dimensions.front()).getOffsetConstraint().lock(), offset);
}

TEST(MissingOffsetCurveDimensionGeneratorAlgo, AnOffsetConstraintAlreadyDimensionedGetsNothing)
{
    RecipeHarness harness = harnessFor(kTwoLines);
    const auto offset = offsetOf(harness);
    const auto requirement = harness.seed(offset);
    // The dimension may sit in any requirement, here as an alternative of the constraint's own.
    harness.seed(std::make_shared<OffsetCurveDimension>(std::weak_ptr<OffsetConstraint>(offset)), requirement);
    const std::vector<std::string> before = harness.descriptions();
    EXPECT_EQ(runAndDescribe<MissingOffsetCurveDimensionDef>(harness), before);
}

TEST(MissingOffsetCurveDimensionGeneratorAlgo, ADimensionOfAGoneConstraintDoesNotCount)
{
    RecipeHarness harness = harnessFor(kTwoLines);
    auto gone = offsetOf(harness);
    const auto orphan = std::make_shared<OffsetCurveDimension>(std::weak_ptr<OffsetConstraint>(gone));
    const auto alive = offsetOf(harness);
    harness.seed(alive);
    harness.seed(orphan, harness.requirements().front());
    gone.reset();
    runAndDescribe<MissingOffsetCurveDimensionDef>(harness);
    std::size_t boundToAlive = 0;
    for (const auto& proposal : harness.proposals(ConstraintType::OffsetCurveDimension)) {
        if (static_cast<const OffsetCurveDimension&>(*proposal).getOffsetConstraint().lock() == alive) {
            ++boundToAlive;
        }
    }
    EXPECT_EQ(boundToAlive, 1u);
}

TEST(MissingOffsetCurveDimensionGeneratorAlgo, ARecipeWithoutOffsetConstraintsGetsNothing)
{
    RecipeHarness harness = harnessFor(kTwoLines);
    EXPECT_TRUE(runAndDescribe<MissingOffsetCurveDimensionDef>(harness).empty());
}

// Only the first pass over a chain of three views adds anything.
TEST(MissingOffsetCurveDimensionGeneratorAlgo, AChainOfViewsAddsOnce)
{
    auto base = SketchFixtures::makeView();
    const auto l1 =
        SketchFixtures::addLine(base, SketchFixtures::addPoint(base, 0, 0), SketchFixtures::addPoint(base, 10, 0));
    const auto l2 =
        SketchFixtures::addLine(base, SketchFixtures::addPoint(base, 0, 3), SketchFixtures::addPoint(base, 10, 3));
    auto first = SketchFixtures::makeView();
    auto second = SketchFixtures::makeView();
    SketchFixtures::addChildView(base, first);
    SketchFixtures::addChildView(base, second);
    {
        RecipeHarness harness(base);
        ASSERT_EQ(harness.chainInfo().viewData.size(), 3u);
        harness.seed(std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{l1},
                                                        std::vector<std::shared_ptr<IViewCurve>>{l2}));
        runAndDescribe<MissingOffsetCurveDimensionDef>(harness);
        EXPECT_EQ(harness.proposals(ConstraintType::OffsetCurveDimension).size(), 1u);
        EXPECT_EQ(harness.requirements().size(), 2u);
    }
    SketchFixtures::clearChildViews(base);
}

}  // namespace
}  // namespace Vemo
