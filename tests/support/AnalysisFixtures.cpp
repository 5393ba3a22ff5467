// Builders for tests of the view analysis.
#include "support/AnalysisFixtures.h"

#include <cmath>
#include <map>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/SketchFixtures.h"

namespace Vemo {

void AnalysisFixtures::addDimensionPoints(AutoDimensionViewData& viewData)
{
    // Without a view there are no points to group, and the view data is left as it was.
    if (!viewData.view()) {
        return;
    }
    // The comparator carries the tolerance, so points closer than that fall under one key, and the
    // first of them to arrive supplies the position kept as the key.
    std::map<KrGePoint3d, std::vector<std::shared_ptr<IViewPoint>>, KrGePoint3dComparator> places(
        KrGePoint3dComparator(1e-6));
    for (const auto& point : viewData.view()->points()) {
        if (point) {
            places[point->position()].push_back(point);
        }
    }
    for (const auto& place : places) {
        viewData.addDimensionPoint(std::make_shared<NonFungibleDimensionPoint>(place.second));
    }
}

std::unique_ptr<AutoDimensionViewChainInfo> AnalysisFixtures::makeChain(const std::shared_ptr<IView>& view)
{
    auto chain = std::make_unique<AutoDimensionViewChainInfo>(view);
    // Taken by reference so that the dimension points land in the chain's own view data and not in
    // a copy.
    for (auto& viewData : chain->viewData) {
        addDimensionPoints(viewData);
    }
    return chain;
}

bool AnalysisFixtures::runWith(IAutoDimensionAlgorithmDef& definition, AutoDimensionViewChainInfo& chain)
{
    // The recipe is local, so it is gone when this returns; what a test can inspect afterwards is
    // what the run left in the chain.
    DimensionRecipe recipe("EngineLevelRecipe", false, false, false);
    auto algorithm = definition.createAlgorithm(chain, recipe, definition.createAlgorithmSettings(TurnOn{}));
    // False covers two cases: the definition created no algorithm, or the algorithm ran and
    // reported failure.
    return algorithm && algorithm->execute();
}

AnalysisFixtures::Points AnalysisFixtures::addPolyline(const std::shared_ptr<View>& view,
                                                       const std::vector<KrGePoint3d>& vertices)
{
    Points points;
    for (const auto& vertex : vertices) {
        points.push_back(SketchFixtures::addPoint(view, vertex.x, vertex.y));
    }
    // The modulo closes the outline: with four points the lines are 0-1, 1-2, 2-3 and 3-0. With no
    // vertices the loop does not run, so there is no division by zero.
    for (std::size_t i = 0; i < points.size(); ++i) {
        SketchFixtures::addLine(view, points[i], points[(i + 1) % points.size()]);
    }
    return points;
}

AnalysisFixtures::Points AnalysisFixtures::addLinearSlot(const std::shared_ptr<View>& view, double x0, double x1,
                                                         double y, double radius)
{
    auto bottomLeft = SketchFixtures::addPoint(view, x0, y - radius);
    auto bottomRight = SketchFixtures::addPoint(view, x1, y - radius);
    auto topRight = SketchFixtures::addPoint(view, x1, y + radius);
    auto topLeft = SketchFixtures::addPoint(view, x0, y + radius);
    auto leftCentre = SketchFixtures::addPoint(view, x0, y);
    auto rightCentre = SketchFixtures::addPoint(view, x1, y);
    SketchFixtures::addLine(view, bottomLeft, bottomRight);
    // The ends are given counter-clockwise about the centre, from below it to above it; the left
    // arc below goes from above to below, so the outline keeps one direction all round.
    SketchFixtures::addArc(view, rightCentre, bottomRight, topRight);
    SketchFixtures::addLine(view, topRight, topLeft);
    SketchFixtures::addArc(view, leftCentre, topLeft, bottomLeft);
    return {bottomLeft, bottomRight, topRight, topLeft, leftCentre, rightCentre};
}

namespace {

std::vector<KrGePoint3d> combVertices(double x0, double y0, int teeth, double width, double pitch, double toothHeight,
                                      double barHeight, double margin)
{
    // There is one pitch fewer than there are teeth. Three teeth of width 4 at pitch 10 with
    // margin 5 give 10 + 20 + 4 = 34; the last tooth runs from 25 to 29 and leaves 5.
    const double length = 2 * margin + (teeth - 1) * pitch + width;
    std::vector<KrGePoint3d> vertices{{x0, y0, 0}, {x0 + length, y0, 0}, {x0 + length, y0 + barHeight, 0}};
    // The teeth are walked from right to left because the outline has just come up the right end
    // of the bar. Three teeth give 3 + 12 + 1 = 16 vertices.
    for (int i = teeth - 1; i >= 0; --i) {
        const double left = x0 + margin + i * pitch;
        vertices.push_back({left + width, y0 + barHeight, 0});
        vertices.push_back({left + width, y0 + barHeight + toothHeight, 0});
        vertices.push_back({left, y0 + barHeight + toothHeight, 0});
        vertices.push_back({left, y0 + barHeight, 0});
    }
    vertices.push_back({x0, y0 + barHeight, 0});
    return vertices;
}

}  // namespace

AnalysisFixtures::Points AnalysisFixtures::addComb(const std::shared_ptr<View>& view, double x0, double y0, int teeth,
                                                   double width, double pitch, double toothHeight, double barHeight,
                                                   double margin)
{
    return addPolyline(view, combVertices(x0, y0, teeth, width, pitch, toothHeight, barHeight, margin));
}

AnalysisFixtures::Points AnalysisFixtures::addUpright(const std::shared_ptr<View>& view, double x0, double y0,
                                                      int teeth, double width, double pitch, double toothHeight,
                                                      double barHeight, double margin)
{
    // The origin is passed exchanged because the swap below exchanges it back: for x0 = 7 and y0 =
    // 2 the first vertex is (2, 7) and ends as (7, 2). The swap also turns the outline from
    // counter-clockwise to clockwise.
    std::vector<KrGePoint3d> vertices = combVertices(y0, x0, teeth, width, pitch, toothHeight, barHeight, margin);
    for (auto& vertex : vertices) {
        std::swap(vertex.x, vertex.y);
    }
    return addPolyline(view, vertices);
}

void AnalysisFixtures::addPlateWithHoles(const std::shared_ptr<View>& view, double size, int count, double radius)
{
    SketchFixtures::addRectangle(view, 0, 0, size, size);
    // Rounded up so that the grid has room for the count: 5 holes give 3 per row, and with size
    // 100 a pitch of 25. Hole 4 then lands in column 1, row 1, at (50, 50). The radius must stay
    // below half the pitch to keep neighbours apart.
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double pitch = size / (perRow + 1);
    for (int i = 0; i < count; ++i) {
        const double x = pitch * (1 + i % perRow);
        const double y = pitch * (1 + i / perRow);
        SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, x, y), radius);
    }
}

}  // namespace Vemo
