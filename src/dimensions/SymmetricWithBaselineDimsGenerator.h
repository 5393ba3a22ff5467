// The symmetric generator with baseline fallback: end-to-end dimensions of each mirror-symmetric loop,
// and baseline dimensions of the whole view for each direction in which a loop is not symmetric.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SymmetricWithBaselineDimsGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit SymmetricWithBaselineDimsGenerator(Context context);
    SymmetricWithBaselineDimsGenerator(const SymmetricWithBaselineDimsGenerator&) = default;
    SymmetricWithBaselineDimsGenerator(SymmetricWithBaselineDimsGenerator&&) = default;
    ~SymmetricWithBaselineDimsGenerator() override;

    // Per view in chain order (stopping before a view once the recipe is past its limit) whose loops all
    // carry a symmetry byte, the first loop of every group of congruent loops. True, always.
    bool execute() override;
};

}  // namespace Vemo
