// The inter-loop parallel constraint generator over every view of the chain.
#include "vemo/constraints/InterLoopParallelConstraintGeneratorAlgo.h"

#include <memory>
#include <utility>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// Hands the view to the shared loop-pair routine with the parallel test under the tolerance and the
// maker of the constraint (first curve from the earlier loop).
void addParallelConstraintsBetweenLoops(AutoDimensionViewDataDimGeneratorContext& element, const KrGeTol& tolerance,
                                        std::int64_t priority)
{
    const auto related = [&tolerance](const KrGeLineSeg3d* first, const KrGeLineSeg3d* second) {
        return first->isParallelTo(*second, tolerance);
    };
    const auto make = [](std::shared_ptr<IViewCurve> a,
                         std::shared_ptr<IViewCurve> b) -> std::shared_ptr<FungibleConstraint> {
        return std::make_shared<ParallelConstraint>(std::move(a), std::move(b));
    };
    addConstraintsBetweenLoopLines(element, related, make, ConstraintGeneratorSupport::clampedToInt(priority),
                                   InterLoopParallelConstraintGeneratorAlgo::footPrint());
}

}  // namespace

InterLoopParallelConstraintGeneratorAlgo::InterLoopParallelConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

InterLoopParallelConstraintGeneratorAlgo::~InterLoopParallelConstraintGeneratorAlgo() = default;

const BitSet<2>& InterLoopParallelConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool InterLoopParallelConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const KrGeTol tolerance = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (ConstraintGeneratorSupport::isUsable(element)) {
            addParallelConstraintsBetweenLoops(element, tolerance, priority);
        }
    }
    return true;
}

}  // namespace Vemo
