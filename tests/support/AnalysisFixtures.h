// Builders for tests of the view analysis: dimension points grouped from a sketch's points, the chain info
// of a sketch, a run of an analysis algorithm through its definition, and outlines (slots, polygons, combs,
// plates with holes) that the plain sketch builders do not make.
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class IAutoDimensionAlgorithmDef;

class AnalysisFixtures {
public:
    using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Points = std::vector<std::shared_ptr<ViewPoint>>;

    // One dimension point per distinct position of the view's points (within 1e-6), in ascending
    // (x, y, z) order, each holding the view points at that place in list order; added to the view data.
    static void addDimensionPoints(AutoDimensionViewData& viewData);

    // The chain info of the view with the dimension points of every view of the chain.
    static std::unique_ptr<AutoDimensionViewChainInfo> makeChain(const std::shared_ptr<IView>& view);

    // Creates the algorithm through the definition (enabled settings, a throw-away recipe) and runs it.
    template <class Def>
    static bool run(AutoDimensionViewChainInfo& chain, AlgorithmType type)
    {
        Def definition(type);
        return runWith(definition, chain);
    }

    // A closed outline of lines through the vertices, in order; returns the vertex points.
    static Points addPolyline(const std::shared_ptr<View>& view, const std::vector<KrGePoint3d>& vertices);

    // A linear slot: two lines tangent to two half circles about (x0, y) and (x1, y) of the radius.
    // Returns the four outline points (counter-clockwise from the lower left) and the two arc centres,
    // which are linked to their arcs.
    static Points addLinearSlot(const std::shared_ptr<View>& view, double x0, double x1, double y, double radius);

    // A comb outline: a bar of the height from x0 with teeth of the width, pitch and height on top,
    // a margin of bar before the first tooth and after the last one.
    static Points addComb(const std::shared_ptr<View>& view, double x0, double y0, int teeth, double width,
                          double pitch, double toothHeight, double barHeight, double margin);

    // The same comb with x and y exchanged: the teeth point along x and repeat along y.
    static Points addUpright(const std::shared_ptr<View>& view, double x0, double y0, int teeth, double width,
                             double pitch, double toothHeight, double barHeight, double margin);

    // A plate outline from (0, 0) to (size, size) with a grid of circular holes (centre points linked);
    // holes fill the rows and columns of a square grid, count of them in all.
    static void addPlateWithHoles(const std::shared_ptr<View>& view, double size, int count, double radius);

private:
    static bool runWith(IAutoDimensionAlgorithmDef& definition, AutoDimensionViewChainInfo& chain);
};

}  // namespace Vemo
