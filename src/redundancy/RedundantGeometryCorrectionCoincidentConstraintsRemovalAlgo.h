// A remover a host registers: sends to the red zone a coincident constraint that the drawing's connectivity
// already holds (a curve touches both its geometries, or a line meeting one runs parallel to the other), and
// with it the coincident constraints repeating it between view points of the same dimension points.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo,
//                    AlgoSettings<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef>>
// (a redundant-dimension remover, AlgorithmType 18, number 124); no settings value is read.
//
// The connected curves of a view point are the curves at its dimension point; those of a line are the
// connected curves of its start point followed by those of its end point (an end without dimension point,
// or a missing end, adds nothing). A coincident constraint with two geometries that is not Dominant is
// redundant when a connected curve of one is also one of the other (unless each has exactly that one curve,
// or the two are points at one position within 1e-6), or else when a line among its geometries, or a line
// connected to its first geometry, runs parallel to a line connected to the other. A redundant one goes to
// the red zone with bit 124, and so does every coincident constraint between two view points of either
// geometry's dimension point and between the view points of the two dimension points (Dominant or not). Each
// view of the chain makes one pass over the whole recipe; the passes after the first change nothing.
class RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo
    : public IRedundantDimensionRemovalAlgorithm,
      public RemoverFootPrint<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo, 124> {
public:
    explicit RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo(Context context);
    RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo(
        const RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo&) = default;
    RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo(
        RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo&&) = default;
    ~RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
