// The symmetric generator with ordinate fallback: end-to-end dimensions of each mirror-symmetric loop,
// then the ordinate dimensions of the view with each such loop represented by one datum point of its own.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SymmetricWithOrdinateDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit SymmetricWithOrdinateDimGenAlgorithm(Context context);
    SymmetricWithOrdinateDimGenAlgorithm(const SymmetricWithOrdinateDimGenAlgorithm&) = default;
    SymmetricWithOrdinateDimGenAlgorithm(SymmetricWithOrdinateDimGenAlgorithm&&) = default;
    ~SymmetricWithOrdinateDimGenAlgorithm() override;

    // Per view in chain order (stopping before a view once the recipe is past its limit) whose loops all
    // carry a symmetry byte. True, always.
    bool execute() override;
};

}  // namespace Vemo
