// The built-in hole and thread note generator: one note per host hole or thread feature of each view,
// holding the view's circles and arcs of that feature, when the recipe prefers notes to dimensions.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class HoleAndThreadNoteGeneratorAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit HoleAndThreadNoteGeneratorAlgo(Context context);
    HoleAndThreadNoteGeneratorAlgo(const HoleAndThreadNoteGeneratorAlgo&) = default;
    HoleAndThreadNoteGeneratorAlgo(HoleAndThreadNoteGeneratorAlgo&&) = default;
    ~HoleAndThreadNoteGeneratorAlgo() override;

    // Proposes the notes of every view until the recipe passes its limit; returns true.
    bool execute() override;

protected:
    // The recipe's preferHoleAndThreadNoteOverDimension; false without a recipe.
    bool canExecute() const override;
};

}  // namespace Vemo
