// The built-in similar hole identifier: merges the hole and thread notes of each view whose largest radii
// agree and whose features the host reports as alike into one requirement, so that alike holes are
// annotated once.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SimilarHoleIdentifierAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit SimilarHoleIdentifierAlgo(Context context);
    SimilarHoleIdentifierAlgo(const SimilarHoleIdentifierAlgo&) = default;
    SimilarHoleIdentifierAlgo(SimilarHoleIdentifierAlgo&&) = default;
    ~SimilarHoleIdentifierAlgo() override;

    // Merges the notes of alike holes of every view; returns true.
    bool execute() override;
};

}  // namespace Vemo
