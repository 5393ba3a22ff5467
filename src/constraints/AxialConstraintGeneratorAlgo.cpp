// The axial constraint generator over every loop of every view of the chain.
#include "vemo/constraints/AxialConstraintGeneratorAlgo.h"

#include <optional>
#include <utility>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// The strict angular tolerance of correction mode: a line within it is axis-parallel already.
constexpr double kStrictAngularTolerance = 1e-4;

}  // namespace

AxialConstraintGeneratorAlgo::AxialConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

AxialConstraintGeneratorAlgo::~AxialConstraintGeneratorAlgo() = default;

const BitSet<2>& AxialConstraintGeneratorAlgo::footPrint()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and each call yields the same bits.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool AxialConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    // Read once before the loops, so that all constraints of one run carry the same priority.
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        for (const auto& loop : element.viewData->loops()) {
            addAxialConsForLinesInLoop(loop, element, priority);
        }
    }
    // Reports that there were view elements to work on, not that a constraint was made: the result
    // is true even when every element was skipped as unusable.
    return true;
}

void AxialConstraintGeneratorAlgo::addAxialConsForLinesInLoop(const std::shared_ptr<Loop>& loop,
                                                              AutoDimensionViewDataDimGeneratorContext& element,
                                                              std::int64_t priority)
{
    if (!loop) {
        return;
    }
    // Both stay empty outside correction mode and both are set in it, because addAxialConsForLines
    // corrects only when it gets the two together. With a loose tolerance of 1e-2, a line tilted
    // by 1e-3 gets a constraint and one tilted by 1e-5 does not.
    std::optional<double> strict;
    std::optional<double> loose;
    if (ConstraintGeneratorSupport::isCorrectionMode(element.recipe)) {
        strict = kStrictAngularTolerance;
        loose = ConstraintGeneratorSupport::angularToleranceOf(algoSettings());
    }
    addAxialConsForLines(*loop, element, footPrint(), priority, strict, loose);
}

}  // namespace Vemo
