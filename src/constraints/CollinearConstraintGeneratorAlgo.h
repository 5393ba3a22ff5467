// The collinear constraint generator: ties single points that lie on one straight line, three at a time,
// and neighbouring lines of every group of colinear lines the colinear line analysis found.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<CollinearConstraintGeneratorAlgoDef>): the priority
// of every constraint; the angular tolerance keys the slopes of the point pass and, with the linear
// tolerance, decides which point sets lie on one line. The correction mode is not read.
class CollinearConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 57;

    explicit CollinearConstraintGeneratorAlgo(Context context);
    CollinearConstraintGeneratorAlgo(const CollinearConstraintGeneratorAlgo&) = default;
    CollinearConstraintGeneratorAlgo(CollinearConstraintGeneratorAlgo&&) = default;
    ~CollinearConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 57 only.
    static const BitSet<2>& footPrint();

    // Per view, the point pass (it compares every pair of single points, so its time grows with the square
    // of their number), then the line pass, which makes nothing for a view without colinear groups. False
    // when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
