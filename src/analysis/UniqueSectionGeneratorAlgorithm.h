// The built-in unique-section generator: for each loop of each view, whether its raster repeats along
// the view's x axis, along its y axis or around a centre, and for each direction found the points of one
// period and the points of the section that does not repeat.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class UniqueSectionGeneratorAlgorithm : public IUniqueSectionGeneratorAlgorithm {
public:
    explicit UniqueSectionGeneratorAlgorithm(Context context);
    UniqueSectionGeneratorAlgorithm(const UniqueSectionGeneratorAlgorithm&) = default;
    UniqueSectionGeneratorAlgorithm(UniqueSectionGeneratorAlgorithm&&) = default;
    ~UniqueSectionGeneratorAlgorithm() override;

    // Replaces the unique sections in loops of every view data whose loops are exactly its raster pieces
    // (a view with point loops is left as it is); returns true.
    bool execute() override;
};

}  // namespace Vemo
