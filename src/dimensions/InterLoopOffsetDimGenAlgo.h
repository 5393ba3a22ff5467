// The generator of offset dimensions between loops: for every pair of loops and every direction their lines
// share, one offset dimension between the nearest pair of parallel, not colinear lines. Footprint bit 86; a
// host registers it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/dimensions/OffsetDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewLine;

class InterLoopOffsetDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 86;
    // Only bit 86; made on first use.
    static const BitSet<2>& footPrint();

    explicit InterLoopOffsetDimGenAlgo(Context context);
    InterLoopOffsetDimGenAlgo(const InterLoopOffsetDimGenAlgo&) = default;
    InterLoopOffsetDimGenAlgo(InterLoopOffsetDimGenAlgo&&) = default;
    ~InterLoopOffsetDimGenAlgo() override;

    // For every view in chain order and every pair of its loops (i before j): each parallel set of loop i
    // meets the first set of loop j parallel to it; the dimensions of a pair stop once the recipe is past its
    // limit after an addition; the next pair tries again. True.
    bool execute() override;

private:
    KrGeTol generatorTolerance() const;
    void processLoops(const ParallelLineSets& first, const ParallelLineSets& second,
                      AutoDimensionViewDataDimGeneratorContext& element);
    // The pair (line of the first set, line of the second) whose carriers lie nearest, the first of equal
    // distances; colinear pairs take no part.
    void addShortestOffsetDimension(const std::vector<std::shared_ptr<IViewLine>>& first,
                                    const std::vector<std::shared_ptr<IViewLine>>& second,
                                    AutoDimensionViewDataDimGeneratorContext& element);

    // The largest angle between two directions that count as parallel.
    double mParallelTolerance = 1e-4;
};

}  // namespace Vemo
