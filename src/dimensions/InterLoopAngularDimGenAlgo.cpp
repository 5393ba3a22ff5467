// Angular dimensions between the lines of different loops.
#include "vemo/dimensions/InterLoopAngularDimGenAlgo.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 100;

// The segment of a curve whose geometry is a line segment; null otherwise.
const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewCurve>& curve)
{
    // The empty pointer is tested first because the geometry test reads through the curve. Callers
    // treat a null result as "not a line" and pass the curve over, so arcs and other curves never
    // enter the search.
    if (!curve || !isLineSegment(curve->curve())) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLineSeg3d*>(curve->curve());
}

}  // namespace

const BitSet<2>& InterLoopAngularDimGenAlgo::footPrint()
{
    // Built by the first call and shared by all later ones, so the returned reference stays valid
    // between runs.
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

InterLoopAngularDimGenAlgo::InterLoopAngularDimGenAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

InterLoopAngularDimGenAlgo::~InterLoopAngularDimGenAlgo() = default;

// Each loop gets its own search: its inclined lines are scanned against every line of every other
// loop of the same view, and the dimension is built only after the scan has ended. A pair met from
// one loop is therefore met again from the other when both of its lines are inclined.
bool InterLoopAngularDimGenAlgo::execute()
{
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);
    const std::int64_t priority = GeneratorRun::priorityOf(*this, kDefaultPriority);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // Both pointers are dereferenced below, so a view lacking either is passed over and the
        // next view still runs.
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        const auto& loops = element.viewData->loops();
        for (const auto& loop : loops) {
            if (!loop) {
                continue;
            }
            // Declared inside the loop over loops so that no result carries over from the previous
            // loop. The maximum start values let the first pair with a finite distance and angle
            // through.
            std::shared_ptr<IViewCurve> bestOwn;
            std::shared_ptr<IViewCurve> bestOther;
            double bestDistance = std::numeric_limits<double>::max();
            double bestAngle = std::numeric_limits<double>::max();

            for (const auto& own : loop->curves()) {
                const KrGeLineSeg3d* ownSegment = segmentOf(own);
                if (ownSegment == nullptr) {
                    continue;
                }
                const KrGeVector3d ownDirection = ownSegment->direction();
                // Only the loop's own line has to be inclined; the candidate may be horizontal or
                // vertical. An own line at 30 degrees goes on and may be paired with a horizontal
                // one, giving 30 degrees.
                if (ownDirection.isParallelTo(KrGeVector3d::kXAxis, tol) ||
                    ownDirection.isParallelTo(KrGeVector3d::kYAxis, tol)) {
                    continue;
                }
                for (const auto& other : loops) {
                    // Loops are compared by pointer, so this leaves out the loop itself, not one
                    // of equal shape.
                    if (!other || other == loop) {
                        continue;
                    }
                    for (const auto& candidate : other->curves()) {
                        const KrGeLineSeg3d* candidateSegment = segmentOf(candidate);
                        if (candidateSegment == nullptr) {
                            continue;
                        }
                        const KrGeVector3d candidateDirection = edgeDirection(*candidate);
                        if (candidateDirection.isParallelTo(ownDirection, tol) ||
                            candidateDirection.isPerpendicularTo(ownDirection, tol)) {
                            continue;
                        }
                        // The nearer end of the candidate counts, measured to the own segment. For
                        // an own line from (0,0) to (10,10) and a candidate from (12,10) to
                        // (20,10), the ends lie 2 and 10 away, so the distance is 2.
                        const double distance = std::min(ownSegment->distanceTo(candidateSegment->endPoint(), tol),
                                                         ownSegment->distanceTo(candidateSegment->startPoint(), tol));
                        const double angle = ownDirection.angleTo(candidateSegment->direction(), false);
                        // Both values must improve together. After a pair with distance 10 and
                        // angle 0.5, one with 4 and 0.8 is refused although nearer, while one with
                        // 6 and 0.3 is taken and sets both new bounds.
                        if (distance < bestDistance && angle < bestAngle) {
                            bestOwn = own;
                            bestOther = candidate;
                            bestDistance = distance;
                            bestAngle = angle;
                        }
                    }
                }
            }

            // Casting an empty pointer gives an empty pointer, so the test below also covers a
            // loop for which no pair was found.
            auto ownLine = std::dynamic_pointer_cast<IViewLine>(bestOwn);
            auto otherLine = std::dynamic_pointer_cast<IViewLine>(bestOther);
            if (!ownLine || !otherLine) {
                continue;
            }
            auto dimension = std::make_shared<AngularDimension>(ownLine, otherLine);
            dimension->setFootPrint(footPrint());
            dimension->setPriority(priority);
            element.recipe->addDimension(dimension, nullptr);
            if (isDimensionLimitreached(element)) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace Vemo
