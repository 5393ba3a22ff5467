// The parallel constraint generator over the loops of every view of the chain.
#include "vemo/constraints/ParallelConstraintGeneratorAlgo.h"

#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// Compares the curves of each loop pairwise and proposes a constraint for each pair of segments
// that passes the parallel test. The helper here filters the curves: it yields null for a missing
// curve or one that is not a line segment, which also makes its cast valid. execute() reads the
// tolerances and the priority once, then works through the views and their loops, with the mode
// chosen anew for each view.
const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewCurve>& curve)
{
    return curve && isLineSegment(curve->curve()) ? static_cast<const KrGeLineSeg3d*>(curve->curve()) : nullptr;
}

}  // namespace

ParallelConstraintGeneratorAlgo::ParallelConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

ParallelConstraintGeneratorAlgo::~ParallelConstraintGeneratorAlgo() = default;

const BitSet<2>& ParallelConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool ParallelConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const KrGeTol tolerance = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const KrGeTol exact = ConstraintGeneratorSupport::exactnessTolerance();
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        // The mode comes from the element's own recipe, so one run can correct in one view and
        // generate normally in another.
        const bool correction = ConstraintGeneratorSupport::isCorrectionMode(element.recipe);
        for (const auto& loop : element.viewData->loops()) {
            if (!loop) {
                continue;
            }
            const std::vector<std::shared_ptr<IViewCurve>>& curves = loop->curves();
            for (std::size_t i = 0; i < curves.size(); ++i) {
                const KrGeLineSeg3d* first = segmentOf(curves[i]);
                if (first == nullptr) {
                    continue;
                }
                // Starting after i visits each pair once. Three mutually parallel segments A, B
                // and C give three constraints: A-B, A-C and B-C.
                for (std::size_t j = i + 1; j < curves.size(); ++j) {
                    const KrGeLineSeg3d* second = segmentOf(curves[j]);
                    // A loop may list the same curve at two places; without the second check it
                    // would be tied to itself.
                    if (second == nullptr || curves[j] == curves[i]) {
                        continue;
                    }
                    // Correction mode leaves out pairs that already are parallel within the
                    // exactness tolerance. With a settings angle of, say, 0.01 radians, segments
                    // 0.005 apart qualify in both modes, while exactly parallel ones qualify only
                    // in normal mode.
                    const bool qualifies =
                        correction ? !first->isParallelTo(*second, exact) && first->isParallelTo(*second, tolerance)
                                   : first->isParallelTo(*second, tolerance);
                    if (qualifies) {
                        ConstraintGeneratorSupport::addProposal(
                            element, std::make_shared<ParallelConstraint>(curves[i], curves[j]), priority, footPrint());
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace Vemo
