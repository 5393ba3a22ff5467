// The inter-loop parallel constraint generator over every view of the chain.
#include "vemo/constraints/InterLoopParallelConstraintGeneratorAlgo.h"

#include <utility>

#include "vemo/constraints/InterLoopLineConstraintsInternal.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

// Leaves the walk over views, loops and segments to the shared template
// addConstraintsBetweenLoopsOfEachView. This class supplies the constraint type to create, the
// test that relates two segments, the settings and the footprint.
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
    // The test captures nothing and receives its tolerance as an argument, so the shared walk
    // decides which tolerance each comparison uses.
    const auto related = [](const KrGeLineSeg3d& first, const KrGeLineSeg3d& second, const KrGeTol& tolerance) {
        return first.isParallelTo(second, tolerance);
    };
    return ConstraintGeneratorSupport::addConstraintsBetweenLoopsOfEachView<ParallelConstraint>(
        mContext.viewContexts, algoSettings(), related, footPrint());
}

}  // namespace Vemo
