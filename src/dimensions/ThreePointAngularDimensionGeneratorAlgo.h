// The generator of the swept angle of every circular slot: a three-point angular dimension from the centre
// of one rounded end, about the slot centre, to the centre of the other end. Footprint bit 110; a host
// registers it.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class Loop;

class ThreePointAngularDimensionGeneratorAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 110;
    // Only bit 110; made on first use.
    static const BitSet<2>& footPrint();

    explicit ThreePointAngularDimensionGeneratorAlgo(Context context);
    ThreePointAngularDimensionGeneratorAlgo(const ThreePointAngularDimensionGeneratorAlgo&) = default;
    ThreePointAngularDimensionGeneratorAlgo(ThreePointAngularDimensionGeneratorAlgo&&) = default;
    ~ThreePointAngularDimensionGeneratorAlgo() override;

    // Every circular-slot loop of every view, in chain and loop order; the recipe's limit is not tested
    // (the recipe refuses what no longer fits). True.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimGeneratorContext& element);
    // One dimension for the loop when its arcs give two end centres and one shared centre.
    void createAngularDimensionForCircularSlot(AutoDimensionViewDataDimGeneratorContext& element,
                                               const std::shared_ptr<Loop>& loop);
};

}  // namespace Vemo
