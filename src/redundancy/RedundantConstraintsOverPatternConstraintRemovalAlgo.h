// A remover a host registers: demotes the proposals on a pattern's curves and child points, which the
// pattern implies, and for a circular pattern raises the dimensions that place the parent points and the
// relations between the pattern's centre and the parent points.
#pragma once

#include <cstdint>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsOverPatternConstraintRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsOverPatternConstraintRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 83); it reads the settings' priorityValue.
//
// For each rectangular or circular pattern of the recipe, in recipe order, with its member entities (every
// curve of its parent and child geometries with the curve's start, end and centre points) and its parent
// points (the start, end and centre points of its parent curves, a point shared by two parent curves listed
// twice):
// - every proposal that refers to a member entity that is not a parent point, is not Dominant and is no
//   circular dimension goes to the red zone with bit 83 (the pattern itself too, when a curve is among its
//   parents and it is not Dominant);
// - for a circular pattern, for every parent point in list order, every proposal that refers to the point,
//   is not Dominant and carries the footprint of ViewDatumToLoopDatumDimGenAlgo (bit 108) or is a linear or
//   circular dimension is raised by 300; then, for every parent point in list order, every proposal that
//   refers to both the pattern's centre and the point and is not Dominant is raised by priorityValue (bit 83
//   on both raises, also when priorityValue is 0).
// Each view of the chain makes one pass over the whole recipe, so every raise is applied once per view of
// the chain (and once more for each further listing of a shared parent point); the demotion is the same
// after one pass as after several.
class RedundantConstraintsOverPatternConstraintRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsOverPatternConstraintRemovalAlgo, 83> {
public:
    // The fixed raise of the dimensions that place a circular pattern's parent points.
    static constexpr std::int64_t kParentPointRaise = 300;

    explicit RedundantConstraintsOverPatternConstraintRemovalAlgo(Context context);
    RedundantConstraintsOverPatternConstraintRemovalAlgo(const RedundantConstraintsOverPatternConstraintRemovalAlgo&) =
        default;
    RedundantConstraintsOverPatternConstraintRemovalAlgo(RedundantConstraintsOverPatternConstraintRemovalAlgo&&) =
        default;
    ~RedundantConstraintsOverPatternConstraintRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
