// A priority modifier a host registers: sends to the red zone the linear dimensions that end at the centre
// of a fillet, an arc that runs tangentially into a line at both of its ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

class KrGePoint3d;
class KrGeVector3d;

namespace Vemo {

class IViewCurve;

// Registered by a host, for example as
//   HostAlgorithmDef<ArcCenterDimPriorityAlgo, AlgoSettings<ArcCenterDimPriorityAlgoDef>>
// (a priority modifier under the number 55); no settings value is read.
class ArcCenterDimPriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 55;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit ArcCenterDimPriorityAlgo(Context context);
    ArcCenterDimPriorityAlgo(const ArcCenterDimPriorityAlgo&) = default;
    ArcCenterDimPriorityAlgo(ArcCenterDimPriorityAlgo&&) = default;
    ~ArcCenterDimPriorityAlgo() override;

    // Every valid linear dimension of the recipe (all views) one of whose dimension points holds a view
    // point that is the centre of a fillet gets the algorithm's bit and the red zone. True, always.
    bool execute() override;

private:
    // One of the lines among the curves, met at its start or end point at the position, has a tangent
    // there parallel to the given one (1e-6).
    bool checkIfTangentParallelToLinearCurves(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                              const KrGeVector3d& tangent, const KrGePoint3d& position) const;
};

}  // namespace Vemo
