// Loops of every view as the connected components of the graph whose nodes are the view's dimension points
// and whose edges are the curves that join them (by object identity, never by tolerance), with the groups of
// congruent loops and the loop symmetry derived from per-loop cellmaps; with the name of the definition a host
// registers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewCurve;
class IViewPoint;
class Loop;

// One depth-first walk over a list of dimension points.
class GraphBasedLoopGenerator {
public:
    using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

    // Copies the points, maps their view points to them and marks each (non-null) point as not yet visited.
    explicit GraphBasedLoopGenerator(const Points& points);
    // The copy's point map answers from the copy's own points.
    GraphBasedLoopGenerator(const GraphBasedLoopGenerator& other);
    GraphBasedLoopGenerator(GraphBasedLoopGenerator&& other);
    GraphBasedLoopGenerator& operator=(const GraphBasedLoopGenerator&) = delete;
    GraphBasedLoopGenerator& operator=(GraphBasedLoopGenerator&&) = delete;
    ~GraphBasedLoopGenerator();

    // One loop per connected component, the components in the order of their first points in the list and
    // each listing its points in depth-first order. Meant to run once per generator: a second call finds
    // every point visited and makes new loops of the components found before.
    std::vector<std::shared_ptr<Loop>> findLoops();

private:
    // Collects the component of the point when the point is one of the generator's and not yet visited.
    void depthFirstVisit(const std::shared_ptr<NonFungibleDimensionPoint>& start);
    // The points through which the curve connects: its ends, then the centre of a circular or elliptical
    // arc, or the fit points of a spline defined by them.
    static std::vector<std::shared_ptr<IViewPoint>> getPointsFromCurve(const std::shared_ptr<IViewCurve>& curve);

    Points points;
    FungibleToNonFungiblePointMap pointMap;
    std::map<std::shared_ptr<NonFungibleDimensionPoint>, bool> visited;
    std::vector<Points> components;
};

class GraphBasedLoopGeneratorAlgorithm : public IDimensionLoopGeneratorAlgorithm {
public:
    explicit GraphBasedLoopGeneratorAlgorithm(Context context);
    GraphBasedLoopGeneratorAlgorithm(const GraphBasedLoopGeneratorAlgorithm&) = default;
    GraphBasedLoopGeneratorAlgorithm(GraphBasedLoopGeneratorAlgorithm&&) = default;
    ~GraphBasedLoopGeneratorAlgorithm() override;

    // Replaces the loops, unique loops and loop symmetry info of every view data; returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<GraphBasedLoopGeneratorAlgorithm, AlgoSettings<GraphBasedLoopGeneratorAlgorithmDef>, N>
// with a number N the built-in table does not use. Without a stage given it runs with the loop
// generators, in DimensionEngine::initialize. The settings carry no keys of their own and are not read.
class GraphBasedLoopGeneratorAlgorithmDef {
public:
    static std::string description();
};

}  // namespace Vemo
