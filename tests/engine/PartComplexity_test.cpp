// Tests of the part complexity measurement: the counts of views, curves, small and open arcs, requirements
// and proposals, the score terms made of them, and the recipe the measurement reads.
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/PartComplexityMeasurement.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

constexpr double kPi = 3.141592653589793;

// One circular arc: a full circle, or an open arc from angle 0 through the sweep.
struct ArcShape {
    double radius;
    double sweep;  // radians; ignored for a full circle
    bool full;
};

const ArcShape kSmallOpenArc{1.0, kPi / 2.0, false};   // length 1.57
const ArcShape kLargeOpenArc{10.0, kPi / 2.0, false};  // length 15.7, angle 1.57
const ArcShape kSmallCircle{0.5, 0.0, true};           // length 3.14
const ArcShape kLargeCircle{10.0, 0.0, true};          // length 62.8
const ArcShape kNarrowArc{10.0, 0.6, false};           // length 6, angle 0.6: small by angle
const ArcShape kWideArc{5.0, 1.2, false};              // length 6, angle 1.2: not small

struct Part {
    int views = 2;
    int lines = 0;
    std::vector<ArcShape> arcs;
    // Proposals per requirement of the measured recipe.
    std::vector<int> proposals;
};

class PartComplexityTest : public testing::Test {
protected:
    void SetUp() override { TestHost::globalInterface(); }
    // The base view holds the curves; the further views are empty children of it.
    std::unique_ptr<DimensionEngine> build(const Part& part)
    {
        const auto base = SketchFixtures::makeView();
        for (int i = 1; i < part.views; ++i) {
            SketchFixtures::addChildView(base, SketchFixtures::makeView());
        }
        for (int i = 0; i < part.lines; ++i) {
            const double y = 0.5 * i;
            SketchFixtures::addLine(base, SketchFixtures::addPoint(base, 0.0, y),
                                    SketchFixtures::addPoint(base, 1.0, y));
        }
        double x = 100.0;
        for (const ArcShape& arc : part.arcs) {
            const auto centre = SketchFixtures::addPoint(base, x, 0.0);
            if (arc.full) {
                SketchFixtures::addCircle(base, centre, arc.radius);
            } else {
                const auto start = SketchFixtures::addPoint(base, x + arc.radius, 0.0);
                const auto end = SketchFixtures::addPoint(base, x + arc.radius * std::cos(arc.sweep),
                                                          arc.radius * std::sin(arc.sweep));
                SketchFixtures::addArc(base, centre, start, end);
            }
            x += 30.0;
        }

        auto engine = std::make_unique<DimensionEngine>(base);
        engine->initialize();
        DimensionRecipe& recipe = engine->recipe(engine->createRecipe("measured", false, false));
        // Every proposal measures its own pair of points, so none absorbs another.
        double px = 0.0;
        for (const int count : part.proposals) {
            std::shared_ptr<NonFungibleConstraint> requirement;
            for (int i = 0; i < count; ++i) {
                const auto a = SketchFixtures::addPoint(base, px, -10.0);
                const auto b = SketchFixtures::addPoint(base, px + 0.5, -10.0);
                px += 1.0;
                requirement = recipe.addDimension(std::make_shared<LinearDimension>(a, b, LinearDimension::Horizontal),
                                                  requirement);
            }
        }
        return engine;
    }
};

std::vector<int> ones(int count)
{
    return std::vector<int>(static_cast<std::size_t>(count), 1);
}

TEST_F(PartComplexityTest, ScoreTable)
{
    struct Case {
        const char* name;
        Part part;
        std::uint32_t smallArcs;
        std::uint32_t openArcs;
        std::uint32_t curves;
        double score;
    };
    // Terms for two views, 60 curves, 20 requirements of one proposal and no arcs: 10 + 25 + 10 + 20 + 25.
    const Case cases[] = {
        {"the ideal part", {2, 60, {}, ones(20)}, 0, 0, 60, 90.0},
        {"one view", {1, 60, {}, ones(20)}, 0, 0, 60, 88.0},
        {"four views", {4, 60, {}, ones(20)}, 0, 0, 60, 86.0},
        {"seven views", {7, 60, {}, ones(20)}, 0, 0, 60, 80.0},
        {"nine views", {9, 60, {}, ones(20)}, 0, 0, 60, 80.0},
        // 30 requirements with 45 proposals: 25 - (0.2 * 15 + 0.5 * 10) = 17.
        {"many alternatives",
         {2,
          60,
          {},
          [] {
              std::vector<int> proposals = ones(30);
              for (int i = 0; i < 15; ++i)
                  proposals[static_cast<std::size_t>(i)] = 2;
              return proposals;
          }()},
         0,
         0,
         60,
         82.0},
        // Fewer requirements than 20 cost nothing beyond the alternatives.
        {"few requirements", {2, 60, {}, ones(3)}, 0, 0, 60, 90.0},
        {"no recipe content", {2, 60, {}, {}}, 0, 0, 60, 90.0},
        // 4 open arcs of which 1 is small: 20 - (1 + 0.3 * 3) = 18.1.
        {"open arcs", {2, 56, {kSmallOpenArc, kLargeOpenArc, kLargeOpenArc, kLargeOpenArc}, ones(20)}, 1, 4, 60, 88.1},
        // A small full circle is small but not open: 20 - (1 - 0.3) = 19.3.
        {"small circle", {2, 59, {kSmallCircle}, ones(20)}, 1, 0, 60, 89.3},
        {"large circle", {2, 59, {kLargeCircle}, ones(20)}, 0, 0, 60, 90.0},
        // Small by angle (0.6 rad below 45 degrees), not small at 1.2 rad: 20 - (1 + 0.3 * 1) = 18.7.
        {"narrow and wide arcs", {2, 58, {kNarrowArc, kWideArc}, ones(20)}, 1, 2, 60, 88.7},
        // 120 curves: 25 - 0.2 * 50 = 15; from 195 curves on the term is 0.
        {"120 curves", {2, 120, {}, ones(20)}, 0, 0, 120, 80.0},
        {"195 curves", {2, 195, {}, ones(20)}, 0, 0, 195, 65.0},
        {"250 curves", {2, 250, {}, ones(20)}, 0, 0, 250, 65.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto engine = build(c.part);
        const PartComplexityMeasurement m = engine->calculatePartComplexityMeasurement(0);
        std::uint32_t proposals = 0;
        for (const int count : c.part.proposals)
            proposals += static_cast<std::uint32_t>(count);
        EXPECT_EQ(m.numberOfViews, static_cast<std::uint32_t>(c.part.views));
        EXPECT_EQ(m.numberOfCurves, c.curves);
        EXPECT_EQ(m.numberOfSmallArcs, c.smallArcs);
        EXPECT_EQ(m.numberOfOpenArcs, c.openArcs);
        EXPECT_EQ(m.numberOfDimensions, static_cast<std::uint32_t>(c.part.proposals.size()));
        EXPECT_EQ(m.numberOfFungibleConstraints, proposals);
        EXPECT_EQ(m.spareCount, 0U);
        EXPECT_NEAR(m.score, c.score, 1e-9);
    }
}

TEST_F(PartComplexityTest, ThresholdsComeFromTheMeasuredRecipe)
{
    const auto engine = build({2, 10, {kWideArc}, ones(1)});
    const std::uint64_t strict = engine->createRecipe("strict", false, false);
    engine->recipe(strict).settings().smallArcLength = 100.0;
    EXPECT_EQ(engine->calculatePartComplexityMeasurement(0).numberOfSmallArcs, 0U);
    EXPECT_EQ(engine->calculatePartComplexityMeasurement(strict).numberOfSmallArcs, 1U);

    // The angle threshold is read in degrees: 1.2 rad is below 90 degrees.
    engine->recipe(0).settings().smallArcAngle = 90.0;
    EXPECT_EQ(engine->calculatePartComplexityMeasurement(0).numberOfSmallArcs, 1U);
}

TEST_F(PartComplexityTest, RecipesAreFoundByIdAlsoAfterRemovals)
{
    const auto engine = build({2, 10, {kSmallOpenArc}, ones(2)});
    const std::uint64_t second = engine->createRecipe("second", false, false);
    engine->removeRecipeById(0);

    // Recipe 0 is gone: measuring the remaining recipe reads that recipe alone.
    const PartComplexityMeasurement m = engine->calculatePartComplexityMeasurement(second);
    EXPECT_EQ(m.numberOfDimensions, 0U);
    EXPECT_EQ(m.numberOfSmallArcs, 1U);

    for (const std::uint64_t absent : {std::uint64_t{0}, std::uint64_t{2}, std::uint64_t{1000}}) {
        SCOPED_TRACE(absent);
        try {
            engine->calculatePartComplexityMeasurement(absent);
            FAIL() << "an absent recipe was measured";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Recipe ID not found");
        }
    }
}

}  // namespace
}  // namespace Vemo
