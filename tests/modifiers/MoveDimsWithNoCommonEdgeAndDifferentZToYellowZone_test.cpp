// Tests of the different-depth dimension mover: horizontal and vertical dimensions between points that
// share no edge and were projected from different depths go to the yellow zone.
#include "vemo/modifiers/MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/ModifierDrawings.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::linear;
using D = LinearDimension::Direction;

struct Seed {
    const char* start;
    const char* end;
    D direction;
    std::size_t generator;
    bool movesAtDepth10;
};

// The plate's points lie at depth 0, the first pocket's at the pocket depth, the second pocket's have no
// source points.
TEST(MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneTest, DimensionsAcrossDepthsGoYellow)
{
    const Seed seeds[] = {
        {"P1", "Q1", D::Horizontal, 1, true},   {"Q3", "P3", D::Vertical, 3, true},
        {"P1", "Q1", D::Aligned, 39, false},     // neither horizontal nor vertical
        {"P2", "Q2", D::Horizontal, 17, false},  // an inter-loop dimension
        {"P4", "Q4", D::Horizontal, 20, false},  // an overall dimension
        {"P1", "R1", D::Horizontal, 1, true},    // the end has no source point
        {"R2", "P2", D::Horizontal, 1, false},   // the start has none
        {"P1", "P3", D::Horizontal, 1, false},   // the same depth
        {"Q1", "Q2", D::Horizontal, 1, false},   // on one edge
    };
    struct Case {
        double depth;
        bool differs;
    };
    for (const Case c : {Case{10, true}, Case{0.0000005, false}}) {
        SCOPED_TRACE(c.depth);
        const HostDrawing drawing = ModifierDrawings::pocketedPlate(c.depth);
        RecipeHarness harness(drawing.view());
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        for (const auto& seed : seeds) {
            BitSet<2> footPrint;
            footPrint.set(seed.generator);
            dimensions.push_back(linear(drawing, seed.start, seed.end, seed.direction));
            ASSERT_NE(harness.seed(dimensions.back(), footPrint, 100), nullptr);
        }
        MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef modifier;
        const auto result = harness.run(
            modifier, GeneratorTestSupport::registeredDefault("MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        for (std::size_t i = 0; i < dimensions.size(); ++i) {
            SCOPED_TRACE(drawing.named(harness.describe(dimensions[i])));
            // Points without source points never depend on the pocket's depth.
            const bool moves = seeds[i].movesAtDepth10 && (c.differs || std::string(seeds[i].end) == "R1");
            EXPECT_EQ(dimensions[i]->isInZone(DimensionZone::Yellow), moves);
            EXPECT_EQ(dimensions[i]->hasFootPrintOf(MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef::footPrint()),
                      moves);
            EXPECT_EQ(dimensions[i]->priority(), 100);
        }
    }
}

// Two points of one edge stay even when their source points lie at different depths.
TEST(MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneTest, PointsOfOneEdgeStayWhateverTheirDepths)
{
    const HostDrawing drawing = ModifierDrawings::pocketedPlate(10);
    auto p2 = std::static_pointer_cast<HostStubs::StubPoint>(drawing.point("P2"));
    p2->source = std::make_shared<HostStubs::StubPoint>(nullptr, KrGePoint3d(100, 0, 10));
    RecipeHarness harness(drawing.view());
    const auto alongEdge = linear(drawing, "P1", "P2", D::Horizontal);
    harness.seed(alongEdge, ModifierTestSupport::bits({1}), 100);
    const auto acrossDepths = linear(drawing, "P4", "P2", D::Horizontal);
    harness.seed(acrossDepths, ModifierTestSupport::bits({1}), 100);

    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(drawing.named(harness.describe(alongEdge)), "LinearDimension [P1 P2] p100 Green fp{1}");
    EXPECT_EQ(drawing.named(harness.describe(acrossDepths)), "LinearDimension [P4 P2] p100 Green|Yellow fp{1,42}");
    MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
