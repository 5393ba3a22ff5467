// A remover a host registers: sends to the red zone a concentric constraint whose two curves are attached to
// a common curve with a smooth joint at one of its ends.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo,
//                    AlgoSettings<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef>>
// (a redundant-dimension remover, AlgorithmType 18, number 126); no settings value is read.
//
// The attached curves of a view point are the curves at it; those of an open curve are the attached curves of
// its start point followed by those of its end point (a missing end adds nothing); a closed curve, or a
// curve without geometry, has none. A point is a smooth joint when its dimension point joins at least two
// curves, at least two of which have a tangent there, all of them parallel (1e-6). A concentric constraint
// with two geometries that is not Dominant goes to the red zone with bit 126 when a curve attached to both
// has a start and an end point one of which is a smooth joint. Each view of the chain makes one pass over the
// whole recipe; the passes after the first change nothing.
class RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo
    : public IRedundantDimensionRemovalAlgorithm,
      public RemoverFootPrint<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo, 126> {
public:
    explicit RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo(Context context);
    RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo(
        const RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo&) = default;
    RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo(
        RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo&&) = default;
    ~RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
