// The per-loop overall dimension generator, which a host registers: the overall dimensions of every loop
// of each view; and its settings.
#pragma once

#include <cstdint>

#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {

// The settings of the per-loop generator: those of the overall generator, filed under
// "OverallDimsGeneratorPerLoopAlgo".
struct OverallDimsGeneratorPerLoopAlgoSettings : OverallDimsSettings<OverallDimsGeneratorPerLoopAlgoDef> {
    using OverallDimsSettings::OverallDimsSettings;
};

// Registered by a host, for example as
//   HostAlgorithmDef<OverallDimsGeneratorPerLoopAlgo, OverallDimsGeneratorPerLoopAlgoSettings>
// (a dimension generator under the number 52).
class OverallDimsGeneratorPerLoopAlgo : public OverallDimsGeneratorAlgo {
public:
    static constexpr std::uint32_t kAlgoNum = 52;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit OverallDimsGeneratorPerLoopAlgo(Context context);
    OverallDimsGeneratorPerLoopAlgo(const OverallDimsGeneratorPerLoopAlgo&) = default;
    OverallDimsGeneratorPerLoopAlgo(OverallDimsGeneratorPerLoopAlgo&&) = default;
    ~OverallDimsGeneratorPerLoopAlgo() override;

    // Per view in chain order, the overall dimensions of every loop with points, in the order of the
    // groups of congruent loops, horizontal then vertical per loop. True, always.
    bool execute() override;

protected:
    const BitSet<2>& ownFootPrint() const override;
};

}  // namespace Vemo
