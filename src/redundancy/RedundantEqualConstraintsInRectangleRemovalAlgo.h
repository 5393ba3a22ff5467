// A remover a host registers: sends to the red zone the equal constraints between opposite sides (and
// between the diagonals) of a rectangular loop whose sides are already held square.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class DimensionRecipe;
class IViewCurve;
class IViewGeometry;

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantEqualConstraintsInRectangleRemovalAlgo,
//                    AlgoSettings<RedundantEqualConstraintsInRectangleRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 85); no settings value is read.
//
// Per view, every loop of the view data that is a rectangle (a two-point, three-point or centre rectangle
// all of whose curves are lines) counts the proposals on its curves: with exactly two horizontal and two
// vertical constraints, or else with two parallel or three perpendicular constraints between its curves, the
// sides are held square. Then every equal constraint that is not Dominant between two of its lines that are
// parallel, or that cross at the middle of both, goes to the red zone with bit 85.
class RedundantEqualConstraintsInRectangleRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantEqualConstraintsInRectangleRemovalAlgo, 85> {
public:
    explicit RedundantEqualConstraintsInRectangleRemovalAlgo(Context context);
    RedundantEqualConstraintsInRectangleRemovalAlgo(const RedundantEqualConstraintsInRectangleRemovalAlgo&) = default;
    RedundantEqualConstraintsInRectangleRemovalAlgo(RedundantEqualConstraintsInRectangleRemovalAlgo&&) = default;
    ~RedundantEqualConstraintsInRectangleRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;

private:
    // Adds the parallel and the perpendicular constraints common to geometries i and j of the list to the
    // counters (never reset here); nothing when an index lies outside the list.
    void findParallelPerpendicularConstraints(std::vector<std::shared_ptr<IViewGeometry>> geometries, std::uint32_t i,
                                              std::uint32_t j, std::uint32_t& parallel,
                                              std::uint32_t& perpendicular) const;
    // Demotes the equal constraints between pairs of parallel lines of the list and pairs crossing at both
    // their midpoints.
    void markEqualConstraintBetweenCurvesRedundant(const std::vector<std::shared_ptr<IViewCurve>>& curves) const;
};

}  // namespace Vemo
