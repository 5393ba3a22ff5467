// A remover a host registers: sends to the red zone the relations between the lines, vertices and centre of
// a polygon, which the polygon constraint already implies.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsOverPolygonConstraintRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsOverPolygonConstraintRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 84); no settings value is read.
//
// The members of a polygon constraint are its lines, their start and end points and its centre point, each
// once, in that walk order. Every proposal common to two different members, other than linear dimensions
// (the polygon's size is still free) and polygon constraints, goes to the red zone with bit 84; a Dominant one
// stays Dominant and gets the bit. Each view of the chain makes one pass over the whole recipe; the passes
// after the first change nothing.
class RedundantConstraintsOverPolygonConstraintRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsOverPolygonConstraintRemovalAlgo, 84> {
public:
    explicit RedundantConstraintsOverPolygonConstraintRemovalAlgo(Context context);
    RedundantConstraintsOverPolygonConstraintRemovalAlgo(const RedundantConstraintsOverPolygonConstraintRemovalAlgo&) =
        default;
    RedundantConstraintsOverPolygonConstraintRemovalAlgo(RedundantConstraintsOverPolygonConstraintRemovalAlgo&&) =
        default;
    ~RedundantConstraintsOverPolygonConstraintRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
