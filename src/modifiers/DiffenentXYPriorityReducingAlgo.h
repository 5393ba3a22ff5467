// The offset-ends priority reducer: a horizontal dimension between points of different height, or a
// vertical one between points of different x, loses its settings' priority value (inter-loop dimensions
// excepted).
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DiffenentXYPriorityReducingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit DiffenentXYPriorityReducingAlgo(Context context);
    DiffenentXYPriorityReducingAlgo(const DiffenentXYPriorityReducingAlgo&) = default;
    DiffenentXYPriorityReducingAlgo(DiffenentXYPriorityReducingAlgo&&) = default;
    ~DiffenentXYPriorityReducingAlgo() override;

    // Over every view; zones stay. Returns true.
    bool execute() override;
};

}  // namespace Vemo
