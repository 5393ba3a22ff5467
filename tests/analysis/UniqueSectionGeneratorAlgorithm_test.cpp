// Tests of the unique-section generator run through its definition after the loop generator: combs
// repeating along x and along y (also left of the y axis), a cog repeating around its centre, which
// directions are searched for which proportions, loops without repetition, and views it leaves alone.
#include "vemo/analysis/UniqueSectionGeneratorAlgorithm.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Type = UniqueSectionInLoop::Type;
using Positions = std::set<std::pair<double, double>>;

// Positions rounded to 1e-6 so that sets compare reliably.
std::pair<double, double> key(double x, double y)
{
    return {std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6};
}

Positions positionsOf(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    Positions positions;
    for (const auto& point : points) {
        positions.insert(key(point->projectedPoint().x, point->projectedPoint().y));
    }
    return positions;
}

std::unique_ptr<AutoDimensionViewChainInfo> analyse(const std::shared_ptr<View>& view)
{
    auto chain = AnalysisFixtures::makeChain(view);
    AnalysisFixtures::run<CellMapBasedLoopGeneratorAlgorithmDef>(*chain, AlgorithmType::DimensionLoopGenerator);
    EXPECT_TRUE(
        AnalysisFixtures::run<UniqueSectionGeneratorAlgorithmDef>(*chain, AlgorithmType::UniqueSectionGenerator));
    return chain;
}

std::set<Type> directionsOf(const UniqueSectionInLoop& sections)
{
    std::set<Type> directions;
    for (const auto& entry : sections.uniqueSections) {
        directions.insert(entry.first);
    }
    return directions;
}

// The comb the tests use: five teeth 2 wide at a pitch of 4, 3 high on a bar 2 high, 3 of bar before the
// first tooth and after the last one (so the bar's ends do not look like gaps between teeth).
constexpr int kTeeth = 5;
constexpr double kWidth = 2;
constexpr double kPitch = 4;
constexpr double kToothHeight = 3;
constexpr double kBarHeight = 2;
constexpr double kMargin = 3;
constexpr double kCombLength = 2 * kMargin + (kTeeth - 1) * kPitch + kWidth;

// Along the comb (u) and across it (v), from its corner.
struct CombFrame {
    double u0, v0;
    bool upright;
    std::pair<double, double> at(double u, double v) const
    {
        return upright ? key(v0 + v, u0 + u) : key(u0 + u, v0 + v);
    }
    Positions firstTooth() const
    {
        return {at(kMargin, kBarHeight), at(kMargin, kBarHeight + kToothHeight), at(kMargin + kWidth, kBarHeight),
                at(kMargin + kWidth, kBarHeight + kToothHeight)};
    }
    Positions barEnds() const { return {at(0, 0), at(0, kBarHeight), at(kCombLength, 0), at(kCombLength, kBarHeight)}; }
};

TEST(UniqueSectionGeneratorAlgorithm, CombRepeatsOneToothAlongItsBar)
{
    struct Case {
        std::string name;
        double x0, y0;
        bool upright;
        Type direction;
    };
    const std::vector<Case> cases{
        {"teeth along x", 0, 0, false, Type::Horizontal},
        {"teeth along x, left of the y axis", -40, -3, false, Type::Horizontal},
        {"teeth along y", 0, 0, true, Type::Vertical},
        {"teeth along y, below the x axis", -7, -31, true, Type::Vertical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        if (c.upright) {
            AnalysisFixtures::addUpright(view, c.x0, c.y0, kTeeth, kWidth, kPitch, kToothHeight, kBarHeight, kMargin);
        } else {
            AnalysisFixtures::addComb(view, c.x0, c.y0, kTeeth, kWidth, kPitch, kToothHeight, kBarHeight, kMargin);
        }
        const auto chain = analyse(view);
        const AutoDimensionViewData& data = chain->viewData.front();
        ASSERT_EQ(data.uniqueSectionInLoops().size(), 1u);
        const UniqueSectionInLoop& sections = data.uniqueSectionInLoops().front();
        EXPECT_EQ(directionsOf(sections), (std::set<Type>{c.direction}));
        ASSERT_EQ(sections.uniqueSections.count(c.direction), 1u);
        const UniqueSection& section = *sections.uniqueSections.at(c.direction);

        const CombFrame frame{c.upright ? c.y0 : c.x0, c.upright ? c.x0 : c.y0, c.upright};
        ASSERT_EQ(section.perodicSets.size(), 1u);
        EXPECT_EQ(positionsOf(section.perodicSets.front()), frame.firstTooth());
        Positions expected = frame.firstTooth();
        const Positions ends = frame.barEnds();
        expected.insert(ends.begin(), ends.end());
        EXPECT_EQ(positionsOf(section.dimPoints), expected);
    }
}

TEST(UniqueSectionGeneratorAlgorithm, ProportionsDecideWhichDirectionsAreSearched)
{
    // Teeth 22 high make the comb as tall as it is long: only the search down the comb runs, which finds
    // nothing, although the teeth repeat along x.
    auto view = SketchFixtures::makeView();
    AnalysisFixtures::addComb(view, 0, 0, kTeeth, kWidth, kPitch, kCombLength - kBarHeight, kBarHeight, kMargin);
    const auto chain = analyse(view);
    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.uniqueSectionInLoops().size(), 1u);
    EXPECT_TRUE(data.uniqueSectionInLoops().front().uniqueSections.empty());
}

// A cog outline of lines: teeth between radii 8 and 12 about the origin, each half a pitch wide, the
// first starting at the given angle (degrees).
std::vector<KrGePoint3d> cog(int teeth, double firstDegrees)
{
    std::vector<KrGePoint3d> vertices;
    for (int k = 0; k < teeth; ++k) {
        const double a = 2 * M_PI * k / teeth + firstDegrees * M_PI / 180;
        const double b = a + M_PI / teeth;
        vertices.push_back({8 * std::cos(a), 8 * std::sin(a), 0});
        vertices.push_back({12 * std::cos(a), 12 * std::sin(a), 0});
        vertices.push_back({12 * std::cos(b), 12 * std::sin(b), 0});
        vertices.push_back({8 * std::cos(b), 8 * std::sin(b), 0});
    }
    return vertices;
}

// The four corners of the cog's first tooth.
Positions firstCogTooth(const std::vector<KrGePoint3d>& vertices)
{
    Positions tooth;
    for (int i = 0; i < 4; ++i) {
        tooth.insert(key(vertices[i].x, vertices[i].y));
    }
    return tooth;
}

void expectOneToothAroundTheCentre(int teeth)
{
    auto view = SketchFixtures::makeView();
    const auto vertices = cog(teeth, 20);
    AnalysisFixtures::addPolyline(view, vertices);
    const auto chain = analyse(view);
    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.uniqueSectionInLoops().size(), 1u);
    const UniqueSectionInLoop& sections = data.uniqueSectionInLoops().front();
    EXPECT_EQ(directionsOf(sections), (std::set<Type>{Type::Circular}));
    ASSERT_EQ(sections.uniqueSections.count(Type::Circular), 1u);
    const UniqueSection& section = *sections.uniqueSections.at(Type::Circular);
    // The period is measured as polar angle about the cog's centre: the tooth from 20 degrees on.
    EXPECT_EQ(positionsOf(section.perodicSets.front()), firstCogTooth(vertices));
    EXPECT_EQ(positionsOf(section.dimPoints), firstCogTooth(vertices));
}

TEST(UniqueSectionGeneratorAlgorithm, CogRepeatsOneToothAroundItsCentre)
{
    expectOneToothAroundTheCentre(4);
}

// A whole-column multiple of the tooth must not win over the tooth itself as the period.
TEST(UniqueSectionGeneratorAlgorithm, CogOfEightTeethRepeatsOneTooth)
{
    expectOneToothAroundTheCentre(8);
}

// An odd number of teeth: the cog is unrolled about its own centre.
TEST(UniqueSectionGeneratorAlgorithm, CogOfFiveTeethRepeatsOneTooth)
{
    expectOneToothAroundTheCentre(5);
}

TEST(UniqueSectionGeneratorAlgorithm, LoopsWithoutRepetitionGetEmptyEntries)
{
    struct Case {
        std::string name;
        std::function<void(const std::shared_ptr<View>&)> build;
        std::size_t loops;
    };
    const std::vector<Case> cases{
        {"rectangle", [](const auto& v) { SketchFixtures::addRectangle(v, 0, 0, 20, 5); }, 1},
        {"square", [](const auto& v) { SketchFixtures::addRectangle(v, 0, 0, 10, 10); }, 1},
        {"tall rectangle", [](const auto& v) { SketchFixtures::addRectangle(v, 0, 0, 3, 30); }, 1},
        {"circle", [](const auto& v) { SketchFixtures::addCircle(v, SketchFixtures::addPoint(v, 0, 0), 5); }, 1},
        {"plate with ten holes", [](const auto& v) { AnalysisFixtures::addPlateWithHoles(v, 40, 10, 1.5); }, 11},
        {"linear slot", [](const auto& v) { AnalysisFixtures::addLinearSlot(v, 0, 20, 0, 3); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        c.build(view);
        const auto chain = analyse(view);
        const AutoDimensionViewData& data = chain->viewData.front();
        ASSERT_EQ(data.loops().size(), c.loops);
        ASSERT_EQ(data.uniqueSectionInLoops().size(), c.loops);
        for (const auto& sections : data.uniqueSectionInLoops()) {
            EXPECT_TRUE(sections.uniqueSections.empty());
        }
    }
}

TEST(UniqueSectionGeneratorAlgorithm, ViewsWithPointLoopsOrWithoutLoopsAreLeftAlone)
{
    // A point without curves makes a point loop, which has no piece of the raster.
    auto withPoint = SketchFixtures::makeView();
    AnalysisFixtures::addComb(withPoint, 0, 0, kTeeth, kWidth, kPitch, kToothHeight, kBarHeight, kMargin);
    SketchFixtures::addPoint(withPoint, 40, 40);
    auto chain = AnalysisFixtures::makeChain(withPoint);
    AnalysisFixtures::run<CellMapBasedLoopGeneratorAlgorithmDef>(*chain, AlgorithmType::DimensionLoopGenerator);
    ASSERT_EQ(chain->viewData.front().loops().size(), 2u);
    std::vector<UniqueSectionInLoop> earlier(3);
    chain->viewData.front().setUniqueSectionInLoops(std::move(earlier));
    EXPECT_TRUE(
        AnalysisFixtures::run<UniqueSectionGeneratorAlgorithmDef>(*chain, AlgorithmType::UniqueSectionGenerator));
    EXPECT_EQ(chain->viewData.front().uniqueSectionInLoops().size(), 3u);

    // Loops were never made.
    auto comb = SketchFixtures::makeView();
    AnalysisFixtures::addComb(comb, 0, 0, kTeeth, kWidth, kPitch, kToothHeight, kBarHeight, kMargin);
    auto unlooped = AnalysisFixtures::makeChain(comb);
    EXPECT_TRUE(
        AnalysisFixtures::run<UniqueSectionGeneratorAlgorithmDef>(*unlooped, AlgorithmType::UniqueSectionGenerator));
    EXPECT_TRUE(unlooped->viewData.front().uniqueSectionInLoops().empty());
}

TEST(UniqueSectionGeneratorAlgorithm, EveryViewOfTheChainIsSearched)
{
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 20, 5);
    auto child = SketchFixtures::makeView();
    AnalysisFixtures::addComb(child, 0, 0, kTeeth, kWidth, kPitch, kToothHeight, kBarHeight, kMargin);
    SketchFixtures::addChildView(base, child);
    const auto chain = analyse(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    ASSERT_EQ(chain->viewData[0].uniqueSectionInLoops().size(), 1u);
    EXPECT_TRUE(chain->viewData[0].uniqueSectionInLoops().front().uniqueSections.empty());
    ASSERT_EQ(chain->viewData[1].uniqueSectionInLoops().size(), 1u);
    EXPECT_EQ(directionsOf(chain->viewData[1].uniqueSectionInLoops().front()), (std::set<Type>{Type::Horizontal}));
    SketchFixtures::clearChildViews(base);

    // The public constructor over a context with a missing element.
    UniqueSectionGeneratorAlgorithm algorithm(
        IUniqueSectionGeneratorAlgorithm::Context({UniqueSectionGeneratorContext{nullptr}}, chain.get(), nullptr));
    EXPECT_TRUE(algorithm.execute());
}

}  // namespace
}  // namespace Vemo
