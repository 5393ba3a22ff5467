// The axial constraint generator: a horizontal or vertical constraint for every line of every loop that
// runs along the view's X or Y axis (in correction mode: that nearly, but not exactly, does).
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/constraints/BaseAxialConstraint.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class Loop;

// Host-registered, with plain settings (AlgoSettings<AxialConstraintGeneratorAlgoDef>): the priority of
// every constraint and, in correction mode, the loose angular tolerance.
class AxialConstraintGeneratorAlgo : public BaseAxialConstraint, public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 51;

    explicit AxialConstraintGeneratorAlgo(Context context);
    AxialConstraintGeneratorAlgo(const AxialConstraintGeneratorAlgo&) = default;
    AxialConstraintGeneratorAlgo(AxialConstraintGeneratorAlgo&&) = default;
    ~AxialConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 51 only.
    static const BitSet<2>& footPrint();

    // Every loop of every view; false when the context holds no view element.
    bool execute() override;

    // What execute does for one loop of the element's view, with the given priority.
    void addAxialConsForLinesInLoop(const std::shared_ptr<Loop>& loop,
                                    AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority);
};

}  // namespace Vemo
