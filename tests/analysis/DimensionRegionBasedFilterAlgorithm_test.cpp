// Tests of the region filter: which linear, angular, circular and note dimensions a view's soft and hard
// inclusion and exclusion maps reject, what a rejected proposal carries afterwards (red zone, footprint
// bit 43, dominant zone kept), and the proposals the filter never touches.
#include "vemo/analysis/DimensionRegionBasedFilterAlgorithm.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/InclusionExclusionRegion.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/trell/CellmapUtils.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Positions = std::vector<KrGePoint3d>;
// One cellmap per entry, made of the cells at the positions.
using Maps = std::vector<Positions>;

struct RegionMaps {
    Maps softInclusion;
    Maps hardInclusion;
    Maps softExclusion;
    Maps hardExclusion;
};

std::vector<Trell::AliveCell> cellsAt(const Positions& positions)
{
    std::vector<Trell::AliveCell> cells;
    for (const auto& position : positions) {
        Trell::CellmapUtils::addAliveCell(cells, position.x, position.y, Trell::Cell(1));
    }
    return cells;
}

// Every cell centre of the square [x0, x1] x [y0, y1] at the cell size.
Positions square(double x0, double y0, double x1, double y1, double cellSize)
{
    Positions positions;
    for (double x = x0; x <= x1 + 1e-9; x += cellSize) {
        for (double y = y0; y <= y1 + 1e-9; y += cellSize) {
            positions.emplace_back(x, y, 0.0);
        }
    }
    return positions;
}

InclusionExclusionRegion makeRegion(const RegionMaps& maps, double cellSize)
{
    InclusionExclusionRegion region{Trell::Resolution(cellSize)};
    for (const auto& map : maps.softInclusion) {
        region.addSoftInclusionRegion(cellsAt(map));
    }
    for (const auto& map : maps.hardInclusion) {
        region.addHardInclusionRegion(cellsAt(map));
    }
    for (const auto& map : maps.softExclusion) {
        region.addSoftExclusionRegion(cellsAt(map));
    }
    for (const auto& map : maps.hardExclusion) {
        region.addHardExclusionRegion(cellsAt(map));
    }
    return region;
}

// Builds the filter through its definition, as the engine does, and runs it over the chain and recipe.
bool runFilter(AutoDimensionViewChainInfo& chain, DimensionRecipe& recipe)
{
    DimensionRegionBasedFilterAlgorithmDef definition(AlgorithmType::DimensionFilter);
    auto algorithm = definition.createAlgorithm(chain, recipe, definition.createAlgorithmSettings(TurnOn{}));
    return algorithm && algorithm->execute();
}

bool carriesFilterMark(const FungibleConstraint& proposal)
{
    return proposal.hasFootPrintOf(DimensionRegionBasedFilterAlgorithmDef::footPrint());
}

// A filtered proposal is red and carries bit 43; an untouched one keeps its green zone and no mark.
void expectFiltered(const FungibleConstraint& proposal, bool filtered)
{
    EXPECT_EQ(carriesFilterMark(proposal), filtered);
    EXPECT_EQ(proposal.isInZone(DimensionZone::Red), filtered);
    EXPECT_TRUE(proposal.isInZone(DimensionZone::Green));
}

constexpr double kCellSize = 1.0;
const KrGePoint3d kStart(0.0, 0.0, 0.0);
const KrGePoint3d kEnd(10.0, 0.0, 0.0);
const KrGePoint3d kCorner(10.0, 10.0, 0.0);
const KrGePoint3d kElsewhere(50.0, 50.0, 0.0);

// A sketch of two lines start-end and end-corner; every point has its dimension point.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewPoint> start = SketchFixtures::addPoint(view, kStart.x, kStart.y);
    std::shared_ptr<ViewPoint> end = SketchFixtures::addPoint(view, kEnd.x, kEnd.y);
    std::shared_ptr<ViewPoint> corner = SketchFixtures::addPoint(view, kCorner.x, kCorner.y);
    std::shared_ptr<ViewLine> bottom = SketchFixtures::addLine(view, start, end);
    std::shared_ptr<ViewLine> side = SketchFixtures::addLine(view, end, corner);
    std::unique_ptr<AutoDimensionViewChainInfo> chain;
    DimensionRecipe recipe{"Recipe", false, false, false};

    void makeChain() { chain = AnalysisFixtures::makeChain(view); }

    std::shared_ptr<FungibleConstraint> add(const std::shared_ptr<FungibleConstraint>& proposal)
    {
        recipe.addDimension(proposal, nullptr);
        return proposal;
    }
};

TEST(DimensionRegionBasedFilterAlgorithmTest, LinearDimensionAgainstTheFourKindsOfMap)
{
    struct Case {
        const char* name;
        RegionMaps region;
        bool filtered;
    };
    const Case cases[] = {
        {"start in a soft exclusion map", {{}, {}, {{kStart}}, {}}, true},
        {"end in a soft exclusion map", {{}, {}, {{kEnd}}, {}}, true},
        {"soft exclusion elsewhere", {{}, {}, {{kElsewhere}}, {}}, false},
        {"only the start in a soft inclusion map", {{{kStart}}, {}, {}, {}}, false},
        {"only the end in a soft inclusion map", {{{kEnd}}, {}, {}, {}}, false},
        {"both ends outside every soft inclusion map", {{{kElsewhere}}, {}, {}, {}}, true},
        {"both ends in soft inclusion maps", {{{kStart, kEnd}}, {}, {}, {}}, false},
        {"each end in another soft inclusion map", {{{kStart}, {kEnd}}, {}, {}, {}}, false},
        {"both ends in hard exclusion maps", {{}, {}, {}, {{kStart}, {kEnd}}}, true},
        {"one end in a hard exclusion map", {{}, {}, {}, {{kStart}}}, false},
        {"only hard inclusion maps, both ends inside", {{}, {{kStart, kEnd}}, {}, {}}, false},
        {"only hard inclusion maps, elsewhere", {{}, {{kElsewhere}}, {}, {}}, false},
        // The hard inclusion step runs before the soft exclusion step, so it does not undo that mark.
        {"hard inclusion and soft exclusion at the start", {{}, {{kStart}}, {{kStart}}, {}}, true},
        // Outside every soft inclusion map, a point skips the hard inclusion step.
        {"hard inclusion cannot rescue points outside the soft inclusion",
         {{{kElsewhere}}, {{kStart, kEnd}}, {}, {}},
         true},
        {"inside soft inclusion but both in hard exclusion", {{{kStart, kEnd}}, {}, {}, {{kStart, kEnd}}}, true},
        {"soft inclusion at the start, hard exclusion at the end", {{{kStart}}, {}, {}, {{kEnd}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        sketch.makeChain();
        auto dimension = sketch.add(std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(sketch.start),
                                                                      std::shared_ptr<IViewPoint>(sketch.end),
                                                                      LinearDimension::Horizontal));
        dimension->setPriority(70);
        sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(c.region, kCellSize));

        EXPECT_TRUE(runFilter(*sketch.chain, sketch.recipe));

        expectFiltered(*dimension, c.filtered);
        EXPECT_EQ(dimension->priority(), 70);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, AnEndWithoutDimensionPointIsNotClassified)
{
    struct Case {
        const char* name;
        RegionMaps region;
        bool filtered;
    };
    const Case cases[] = {
        // The loose end never counts as outside, so "both outside" cannot hold.
        {"both outside every soft inclusion map", {{{kElsewhere}}, {}, {}, {}}, false},
        {"the other end in a soft exclusion map", {{}, {}, {{kEnd}}, {}}, true},
        {"the loose end's position in a soft exclusion map", {{}, {}, {{kCorner + KrGeVector3d(0, 20, 0)}}, {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        sketch.makeChain();
        // Made after the chain, so no dimension point holds it.
        auto loose = SketchFixtures::addPoint(sketch.view, kCorner.x, kCorner.y + 20.0);
        SketchFixtures::addLine(sketch.view, loose, sketch.end);
        auto dimension = sketch.add(std::make_shared<LinearDimension>(
            std::shared_ptr<IViewPoint>(loose), std::shared_ptr<IViewPoint>(sketch.end), LinearDimension::Vertical));
        sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(c.region, kCellSize));

        runFilter(*sketch.chain, sketch.recipe);

        expectFiltered(*dimension, c.filtered);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, AngularDimensionIsJudgedByTheFourEdgeEnds)
{
    struct Case {
        const char* name;
        RegionMaps region;
        bool filtered;
    };
    const Case cases[] = {
        {"one end in a soft exclusion map", {{}, {}, {{kCorner}}, {}}, true},
        {"all ends in hard exclusion maps", {{}, {}, {}, {{kStart, kEnd, kCorner}}}, true},
        {"one end outside the hard exclusion maps", {{}, {}, {}, {{kStart, kEnd}}}, false},
        {"all ends outside every soft inclusion map", {{{kElsewhere}}, {}, {}, {}}, true},
        {"one end inside a soft inclusion map", {{{kCorner}}, {}, {}, {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        sketch.makeChain();
        auto dimension = sketch.add(std::make_shared<AngularDimension>(sketch.bottom, sketch.side));
        sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(c.region, kCellSize));

        runFilter(*sketch.chain, sketch.recipe);

        expectFiltered(*dimension, c.filtered);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, AngularDimensionWithAMissingEdgeStays)
{
    Sketch sketch;
    sketch.makeChain();
    auto dimension = sketch.add(std::make_shared<AngularDimension>(sketch.bottom, nullptr));
    // Every point lies outside the soft inclusion map and inside the soft exclusion map.
    sketch.recipe.setInclusionExclusionRegions(
        sketch.view, makeRegion({{{kElsewhere}}, {}, {{kStart, kEnd, kCorner}}, {}}, kCellSize));

    runFilter(*sketch.chain, sketch.recipe);

    expectFiltered(*dimension, false);
}

// The first sample point of an arc is its start point; at a cell size of 0.1 the next sample point of the
// quarter arc below lies several cells away, so a map of the start cell holds exactly one sample point.
constexpr double kFineCell = 0.1;
const KrGePoint3d kArcCentre(30.0, 30.0, 0.0);
const KrGePoint3d kArcStart(32.0, 30.0, 0.0);
const KrGePoint3d kArcEnd(30.0, 32.0, 0.0);

struct ArcSketch : Sketch {
    std::shared_ptr<ViewPoint> centre = SketchFixtures::addPoint(view, kArcCentre.x, kArcCentre.y);
    std::shared_ptr<ViewPoint> arcStart = SketchFixtures::addPoint(view, kArcStart.x, kArcStart.y);
    std::shared_ptr<ViewPoint> arcEnd = SketchFixtures::addPoint(view, kArcEnd.x, kArcEnd.y);
    std::shared_ptr<ViewCircArc> arc = SketchFixtures::addArc(view, centre, arcStart, arcEnd);
    // A small full circle well away from the arc.
    std::shared_ptr<ViewPoint> smallCentre = SketchFixtures::addPoint(view, 40.0, 40.0);
    std::shared_ptr<ViewCircArc> smallCircle = SketchFixtures::addCircle(view, smallCentre, 0.2);
};

// Every cell around the small circle.
const Positions kAroundSmallCircle = square(39.7, 39.7, 40.3, 40.3, kFineCell);

TEST(DimensionRegionBasedFilterAlgorithmTest, CircularDimensionIsJudgedByEightSamplePoints)
{
    {
        // The independent check of the premise: the arc's first sample point is its start point.
        ArcSketch sketch;
        KrGePoint3dArray samples;
        sketch.arc->curve()->getSamplePoints(8, samples);
        ASSERT_EQ(samples.length(), 8);
        EXPECT_NEAR(samples[0].x, kArcStart.x, 1e-9);
        EXPECT_NEAR(samples[0].y, kArcStart.y, 1e-9);
    }
    struct Case {
        const char* name;
        RegionMaps region;
        bool filtered;
    };
    const Case cases[] = {
        {"one sample point in a soft exclusion map", {{}, {}, {{kArcStart}}, {}}, true},
        {"every sample point outside the soft inclusion maps", {{{kElsewhere}}, {}, {}, {}}, true},
        {"one sample point inside a soft inclusion map", {{{kArcStart}}, {}, {}, {}}, false},
        {"one sample point in a hard exclusion map", {{}, {}, {}, {{kArcStart}}}, false},
        {"every sample point in a hard exclusion map", {{}, {}, {}, {square(29.9, 29.9, 32.1, 32.1, kFineCell)}}, true},
        // After the hit the rest of the arc is skipped, so the hard inclusion map at its end cannot clear it.
        {"soft exclusion at the start, hard inclusion at the end", {{}, {{kArcEnd}}, {{kArcStart}}, {}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArcSketch sketch;
        sketch.makeChain();
        auto dimension = sketch.add(std::make_shared<CircularDimension>(sketch.arc));
        sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(c.region, kFineCell));

        runFilter(*sketch.chain, sketch.recipe);

        expectFiltered(*dimension, c.filtered);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, NoteSamplesEveryCurveAndALaterHardInclusionClearsTheMark)
{
    // The arc's start lies in a soft exclusion map; the small circle lies wholly in a hard inclusion map.
    const RegionMaps region{{}, {kAroundSmallCircle}, {{kArcStart}}, {}};
    struct Case {
        const char* name;
        bool arcFirst;
        bool filtered;
    };
    const Case cases[] = {
        // The circle's first sample point enters with the mark set and the hard inclusion map clears it.
        {"arc, then circle", true, false},
        {"circle, then arc", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArcSketch sketch;
        sketch.makeChain();
        std::vector<std::shared_ptr<IViewCurve>> edges{sketch.arc, sketch.smallCircle};
        if (!c.arcFirst) {
            std::swap(edges[0], edges[1]);
        }
        auto note = sketch.add(std::make_shared<HoleAndThreadNote>(edges));
        sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(region, kFineCell));

        runFilter(*sketch.chain, sketch.recipe);

        expectFiltered(*note, c.filtered);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, ProposalWithoutSamplePointsIsFilteredWheneverTheRegionHasAMap)
{
    struct Case {
        const char* name;
        bool withRegion;
        RegionMaps region;
        bool filtered;
    };
    const Case cases[] = {
        {"only a hard inclusion map", true, {{}, {{kElsewhere}}, {}, {}}, true},
        {"only a soft exclusion map", true, {{}, {}, {{kElsewhere}}, {}}, true},
        {"a region without maps", true, {}, false},
        {"no region", false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        // An arc of the view without geometry: nothing to sample.
        auto bare = View::makeCircArc(sketch.view, nullptr, 99);
        sketch.makeChain();
        auto circular = sketch.add(std::make_shared<CircularDimension>(bare));
        auto note = sketch.add(std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{bare}));
        // A null curve in the list is passed over. Two notes without a feature are equivalent, so this one
        // goes in as a requirement of its own.
        auto noteWithGap = std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{bare, nullptr});
        sketch.recipe.addDimension(std::make_shared<NonFungibleConstraint>(noteWithGap));
        if (c.withRegion) {
            sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion(c.region, kCellSize));
        }

        EXPECT_TRUE(runFilter(*sketch.chain, sketch.recipe));

        expectFiltered(*circular, c.filtered);
        expectFiltered(*note, c.filtered);
        expectFiltered(*noteWithGap, c.filtered);
    }
}

TEST(DimensionRegionBasedFilterAlgorithmTest, ConstraintsAndOtherDimensionKindsAreNeverFiltered)
{
    Sketch sketch;
    auto ellipseCentre = SketchFixtures::addPoint(sketch.view, kStart.x, kStart.y);
    auto ellipse = SketchFixtures::addEllipse(sketch.view, ellipseCentre, 3.0, 1.0);
    sketch.makeChain();
    auto constraint = sketch.add(std::make_shared<HorizontalConstraint>(sketch.bottom));
    auto elliptical = sketch.add(std::make_shared<EllipticalDimension>(ellipse, EllipticalDimension::MajorRadius));
    auto linear = sketch.add(std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(sketch.start),
                                                               std::shared_ptr<IViewPoint>(sketch.end),
                                                               LinearDimension::Horizontal));
    // Everything lies in the soft exclusion map and outside the soft inclusion map.
    sketch.recipe.setInclusionExclusionRegions(
        sketch.view, makeRegion({{{kElsewhere}}, {}, {square(-5, -5, 15, 15, kCellSize)}, {}}, kCellSize));

    runFilter(*sketch.chain, sketch.recipe);

    expectFiltered(*constraint, false);
    expectFiltered(*elliptical, false);
    expectFiltered(*linear, true);
}

TEST(DimensionRegionBasedFilterAlgorithmTest, DominantProposalKeepsItsZoneButGetsTheMark)
{
    Sketch sketch;
    sketch.makeChain();
    auto dimension = sketch.add(std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(sketch.start),
                                                                  std::shared_ptr<IViewPoint>(sketch.end),
                                                                  LinearDimension::Horizontal));
    dimension->setZone(DimensionZone::Dominant);
    sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion({{}, {}, {{kStart}}, {}}, kCellSize));

    runFilter(*sketch.chain, sketch.recipe);

    EXPECT_EQ(dimension->zone(), zoneBits(DimensionZone::Dominant));
    EXPECT_TRUE(carriesFilterMark(*dimension));
}

TEST(DimensionRegionBasedFilterAlgorithmTest, EachViewIsJudgedByItsOwnRegionOnly)
{
    // Two views of one chain; only the child view has a region, and it rejects every point.
    Sketch base;
    Sketch child;
    SketchFixtures::addChildView(base.view, child.view);
    base.makeChain();
    ASSERT_EQ(base.chain->viewData.size(), 2U);
    auto inBase = base.add(std::make_shared<LinearDimension>(
        std::shared_ptr<IViewPoint>(base.start), std::shared_ptr<IViewPoint>(base.end), LinearDimension::Horizontal));
    auto inChild = base.add(std::make_shared<LinearDimension>(
        std::shared_ptr<IViewPoint>(child.start), std::shared_ptr<IViewPoint>(child.end), LinearDimension::Horizontal));
    base.recipe.setInclusionExclusionRegions(child.view, makeRegion({{{kElsewhere}}, {}, {}, {}}, kCellSize));

    runFilter(*base.chain, base.recipe);

    expectFiltered(*inBase, false);
    expectFiltered(*inChild, true);
    SketchFixtures::clearChildViews(base.view);
}

TEST(DimensionRegionBasedFilterAlgorithmTest, EmptyContextAndEmptyRecipeRunQuietly)
{
    Sketch sketch;
    sketch.makeChain();
    sketch.recipe.setInclusionExclusionRegions(sketch.view, makeRegion({{{kElsewhere}}, {}, {}, {}}, kCellSize));
    EXPECT_TRUE(runFilter(*sketch.chain, sketch.recipe));

    DimensionRegionBasedFilterAlgorithm withoutViews(IDimensionFilterAlgorithm::Context({}, nullptr, &sketch.recipe));
    EXPECT_TRUE(withoutViews.execute());
    DimensionRegionBasedFilterAlgorithm withoutRecipe(
        IDimensionFilterAlgorithm::Context({DimensionFilterContext{nullptr, nullptr}}, nullptr, nullptr));
    EXPECT_TRUE(withoutRecipe.execute());
}

}  // namespace
}  // namespace Vemo
