// The missing offset-curve dimension generator: proposes an offset-curve dimension for every offset
// constraint of the recipe that no offset-curve dimension refers to yet.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>): the
// priority of every dimension. It reads only the recipe, not the view data.
class MissingOffsetCurveDimensionGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 115;

    explicit MissingOffsetCurveDimensionGeneratorAlgo(Context context);
    MissingOffsetCurveDimensionGeneratorAlgo(const MissingOffsetCurveDimensionGeneratorAlgo&) = default;
    MissingOffsetCurveDimensionGeneratorAlgo(MissingOffsetCurveDimensionGeneratorAlgo&&) = default;
    ~MissingOffsetCurveDimensionGeneratorAlgo() override;

    // The footprint stamped on every dimension: bit 115 only (bit 51 of the second word).
    static const BitSet<2>& footPrint();

    // One pass per view element over the recipe as a whole (only the first can add anything); false when
    // the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
