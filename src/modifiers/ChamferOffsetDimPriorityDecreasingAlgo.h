// A priority modifier a host registers: lowers the offset dimensions measured from or to the chamfer line
// of a chamfer, which is rarely how a chamfer is meant to be dimensioned.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class OffsetDimension;

// Registered by a host, for example as
//   HostAlgorithmDef<ChamferOffsetDimPriorityDecreasingAlgo, AlgoSettings<ChamferOffsetDimPriorityDecreasingAlgoDef>>
// (a priority modifier under the number 92); the settings' priority value is the amount of the decrease.
class ChamferOffsetDimPriorityDecreasingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 92;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit ChamferOffsetDimPriorityDecreasingAlgo(Context context);
    ChamferOffsetDimPriorityDecreasingAlgo(const ChamferOffsetDimPriorityDecreasingAlgo&) = default;
    ChamferOffsetDimPriorityDecreasingAlgo(ChamferOffsetDimPriorityDecreasingAlgo&&) = default;
    ~ChamferOffsetDimPriorityDecreasingAlgo() override;

    // Per view in chain order: every offset dimension whose line, or whose second line, is the chamfer
    // line of one of the view's chamfers gets the algorithm's bit and loses the settings' priority value
    // (1 without settings), saturating. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
    std::vector<std::shared_ptr<OffsetDimension>>
    getOffsetDimensionsForView(AutoDimensionViewDataDimPriorityModifierContext& element) const;
};

}  // namespace Vemo
