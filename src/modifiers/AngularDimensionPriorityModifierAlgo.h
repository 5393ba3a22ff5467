// A priority modifier a host registers: raises every angular dimension in proportion to the length of its
// longer edge against the longest line of a view, so that angles between long edges rank higher.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<AngularDimensionPriorityModifierAlgo, AlgoSettings<AngularDimensionPriorityModifierAlgoDef>>
// (a priority modifier under the number 117); the settings' priority value is the weight of the raise.
class AngularDimensionPriorityModifierAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 117;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit AngularDimensionPriorityModifierAlgo(Context context);
    AngularDimensionPriorityModifierAlgo(const AngularDimensionPriorityModifierAlgo&) = default;
    AngularDimensionPriorityModifierAlgo(AngularDimensionPriorityModifierAlgo&&) = default;
    ~AngularDimensionPriorityModifierAlgo() override;

    // Per view in chain order, every angular dimension of the recipe (of every view) with two edges that
    // have geometry: its priority grows by the weight times its longer edge's length over the view's
    // longest line, truncated toward zero and held within the signed 64-bit range, and it gets the
    // algorithm's bit. A view whose lines have no length changes nothing. False when the context holds no
    // view, true otherwise.
    bool execute() override;
};

}  // namespace Vemo
