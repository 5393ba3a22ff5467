// Tests of the walk along the world axes on its own: that finishing a record whose group a sibling has just
// walked (and a walk whose start group has just started one) changes nothing of what the walk records, and
// that it spares the repeated expansions that would otherwise make the walk grow with the square of a
// group's size.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/InterViewInfo.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/redundancy/RedundantDimensionWalkInternal.h"

#include "support/DrawingFixtures.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace {

// A comb: a bar 5 high with n teeth 2 wide and 10 high on top, at a pitch of 4, with a margin of 3.
std::string combJson(int n)
{
    std::vector<std::pair<double, double>> vertices;
    const double length = 6 + (n - 1) * 4 + 2;
    vertices.emplace_back(0, 0);
    vertices.emplace_back(length, 0);
    vertices.emplace_back(length, 5);
    for (int i = n - 1; i >= 0; --i) {
        const double left = 3 + i * 4;
        vertices.emplace_back(left + 2, 5);
        vertices.emplace_back(left + 2, 15);
        vertices.emplace_back(left, 15);
        vertices.emplace_back(left, 5);
    }
    vertices.emplace_back(0, 5);
    std::ostringstream points;
    std::ostringstream curves;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points << (i == 0 ? "" : ", ") << "\"P" << i << "\": {\"x\": " << vertices[i].first
               << ", \"y\": " << vertices[i].second << "}";
        curves << (i == 0 ? "" : ", ") << "\"L" << i << "\": {\"type\": \"SketchLine\", \"start_point\": \"P" << i
               << "\", \"end_point\": \"P" << (i + 1) % vertices.size() << "\"}";
    }
    return "{\"points\": {" + points.str() + "}, \"curves\": {" + curves.str() + "}}";
}

struct WalkOutcome {
    std::set<const FungibleConstraint*> needed;
    std::size_t expanded = 0;
    std::size_t expandedPoints = 0;
    std::size_t reused = 0;
};

WalkOutcome walk(RecipeHarness& harness, bool reuse)
{
    std::vector<RedundantDimensionRemovalContext> elements;
    for (auto& data : harness.chainInfo().viewData) {
        elements.push_back({&data, &harness.recipe()});
    }
    const RedundantDimensionAxisWalk::Context context(std::move(elements), &harness.chainInfo(), &harness.recipe());
    InterViewInfo cache;
    cache.cacheViewData(context);
    RedundantDimensionAxisWalk::Options options;
    options.reuseFinishedGroups = reuse;
    RedundantDimensionAxisWalk axisWalk(context, cache, options);
    WalkOutcome outcome;
    axisWalk.walkAlongAxes(outcome.needed);
    outcome.expanded = axisWalk.expandedGroups();
    outcome.expandedPoints = axisWalk.expandedPoints();
    outcome.reused = axisWalk.reusedGroups();
    return outcome;
}

// The recipe the generators and modifiers of the built-in table make, without the removal.
void generate(RecipeHarness& harness)
{
    harness.settings().algoSettings.setAlgoSetting(
        RedundantDimensionRemovalAlgorithmDef().createAlgorithmSettings(TurnOff{}));
    ASSERT_TRUE(harness.runPipeline());
}

TEST(RedundantDimensionWalk, ReusingFinishedGroupsRecordsTheSameDimensions)
{
    struct Case {
        const char* name;
        std::function<RecipeHarness()> make;
    };
    const Case cases[] = {
        {"rectangle", [] { return RecipeHarness(DrawingFixtures::rectangle()); }},
        {"L-shape", [] { return RecipeHarness(DrawingFixtures::lShape()); }},
        {"plate with two holes", [] { return RecipeHarness(DrawingFixtures::plateWithTwoHoles().view()); }},
        {"comb of 12 teeth", [] { return RecipeHarness::fromJson(combJson(12)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = c.make();
        generate(harness);
        const WalkOutcome plain = walk(harness, false);
        const WalkOutcome reusing = walk(harness, true);
        EXPECT_FALSE(plain.needed.empty());
        EXPECT_EQ(reusing.needed, plain.needed);
        EXPECT_EQ(plain.reused, 0U);
        EXPECT_LE(reusing.expanded, plain.expanded);
    }
}

TEST(RedundantDimensionWalk, ReusingFinishedGroupsAcrossTheBlocksViewsRecordsTheSameDimensions)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    using D = LinearDimension::Direction;
    const std::pair<const char*, const char*> horizontal[] = {{"F1", "F2"}, {"F4", "F3"}, {"T1", "T2"},
                                                              {"T4", "T3"}, {"R1", "R2"}, {"R4", "R3"}};
    const std::pair<const char*, const char*> vertical[] = {{"F1", "F4"}, {"F2", "F3"}, {"T1", "T4"},
                                                            {"T2", "T3"}, {"R1", "R4"}, {"R2", "R3"}};
    for (const auto& [from, to] : horizontal) {
        harness.seed(std::make_shared<LinearDimension>(block.point(from), block.point(to), D::Horizontal));
    }
    for (const auto& [from, to] : vertical) {
        harness.seed(std::make_shared<LinearDimension>(block.point(from), block.point(to), D::Vertical));
    }
    const WalkOutcome plain = walk(harness, false);
    const WalkOutcome reusing = walk(harness, true);
    // One dimension per world axis.
    EXPECT_EQ(plain.needed.size(), 3U);
    EXPECT_EQ(reusing.needed, plain.needed);
    EXPECT_GT(reusing.reused, 0U);
    EXPECT_LT(reusing.expanded, plain.expanded);
}

TEST(RedundantDimensionWalk, TheTipsOfACombAreExpandedOnceNotOncePerTooth)
{
    // The tips of all teeth lie at one y; the walk reaches each through its own tooth's edge dimension, so
    // without reuse the group of all tips is expanded about once per tooth.
    std::vector<WalkOutcome> plain;
    std::vector<WalkOutcome> reusing;
    for (const int teeth : {10, 40}) {
        RecipeHarness harness = RecipeHarness::fromJson(combJson(teeth));
        generate(harness);
        plain.push_back(walk(harness, false));
        reusing.push_back(walk(harness, true));
        EXPECT_EQ(reusing.back().needed, plain.back().needed);
        // One dimension per x coordinate but the datum's (two per tooth and the bar's right end), and one
        // per y coordinate above the bar's bottom (the bar's top and the tips).
        EXPECT_EQ(plain.back().needed.size(), static_cast<std::size_t>(2 * teeth + 1 + 2));
    }
    // Four times the teeth: the points the reusing walk goes through grow about four times, those of the
    // plain walk about sixteen times.
    EXPECT_LE(reusing[1].expandedPoints, 5 * reusing[0].expandedPoints);
    EXPECT_GE(plain[1].expandedPoints, 10 * plain[0].expandedPoints);
}

TEST(RedundantDimensionWalk, AViewShowingNoWorldAxisIsWalkedAlongItsXAxisAndEndsAlike)
{
    // A host view whose camera has no up vector: neither of its axes shows a world axis, so every walk in
    // it runs along the axis value None, compared along the view's x axis, and every point starts two of
    // them (one for each of its view's axes). Two rows of points, each joined to each of the other row.
    auto view = std::make_shared<HostStubs::StubView>();
    view->viewId = 1;
    view->position = KrGePoint3d(0, 0, 100);
    std::vector<std::shared_ptr<HostStubs::StubPoint>> points;
    for (int i = 0; i < 8; ++i) {
        points.push_back(std::make_shared<HostStubs::StubPoint>(view, KrGePoint3d(10.0 * (i % 4), 10.0 * (i / 4), 0),
                                                                static_cast<std::uint64_t>(i + 1)));
        view->pointList.push_back(points.back());
    }
    for (int i = 0; i < 4; ++i) {
        HostStubs::CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(points[i]->position(), points[i + 4]->position());
        parts.start = points[i];
        parts.end = points[i + 4];
        parts.id = static_cast<std::uint64_t>(20 + i);
        auto line = std::make_shared<HostStubs::OwnedStub<HostStubs::StubLine>>(view, std::move(parts));
        points[i]->linkCurve(line);
        points[i + 4]->linkCurve(line);
        view->edgeList.push_back(line);
    }
    RecipeHarness harness(view);
    for (int i = 0; i < 4; ++i) {
        for (int j = 4; j < 8; ++j) {
            harness.seed(std::make_shared<LinearDimension>(points[i], points[j], LinearDimension::Horizontal));
            harness.seed(std::make_shared<LinearDimension>(points[i], points[j], LinearDimension::Vertical));
        }
    }
    const WalkOutcome plain = walk(harness, false);
    const WalkOutcome reusing = walk(harness, true);
    EXPECT_FALSE(plain.needed.empty());
    EXPECT_EQ(reusing.needed, plain.needed);
    EXPECT_GT(reusing.reused, 0U);
}

}  // namespace
}  // namespace Vemo
