// The inter-loop perpendicular constraint generator over every view of the chain.
#include "vemo/constraints/InterLoopPerpendicularConstraintGeneratorAlgo.h"

#include <utility>

#include "vemo/constraints/InterLoopLineConstraintsInternal.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

// Runs the shared walk addConstraintsBetweenLoopsOfEachView with a perpendicularity test. The
// constraint type is fixed as a template argument, while the views, settings, test and footprint
// are passed at run time.
InterLoopPerpendicularConstraintGeneratorAlgo::InterLoopPerpendicularConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

InterLoopPerpendicularConstraintGeneratorAlgo::~InterLoopPerpendicularConstraintGeneratorAlgo() = default;

const BitSet<2>& InterLoopPerpendicularConstraintGeneratorAlgo::footPrint()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool InterLoopPerpendicularConstraintGeneratorAlgo::execute()
{
    const auto related = [](const KrGeLineSeg3d& first, const KrGeLineSeg3d& second, const KrGeTol& tolerance) {
        return first.isPerpendicularTo(second, tolerance);
    };
    return ConstraintGeneratorSupport::addConstraintsBetweenLoopsOfEachView<PerpendicularConstraint>(
        mContext.viewContexts, algoSettings(), related, footPrint());
}

}  // namespace Vemo
