// Offset dimensions between the parallel lines of different loops.
#include "vemo/dimensions/InterLoopOffsetDimGenAlgo.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;
// The equal-point value of the generator tolerance.
constexpr double kPointTolerance = 1e-10;

// Null for an empty line and for one whose geometry is no line segment. The pointer is only
// borrowed from the view line, which has to outlive its use.
const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewLine>& line)
{
    return line ? dynamic_cast<const KrGeLineSeg3d*>(line->curve()) : nullptr;
}

}  // namespace

const BitSet<2>& InterLoopOffsetDimGenAlgo::footPrint()
{
    // Made once, on the first call; every dimension of this generator is given the same bits.
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

InterLoopOffsetDimGenAlgo::InterLoopOffsetDimGenAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

InterLoopOffsetDimGenAlgo::~InterLoopOffsetDimGenAlgo() = default;

// Grouping within a loop, matching between loops and the colinearity test all take their tolerance
// from here, so they agree on what counts as parallel. The settings object is not read for it; it
// supplies only the priority.
KrGeTol InterLoopOffsetDimGenAlgo::generatorTolerance() const
{
    return KrGeTol(kPointTolerance, mParallelTolerance);
}

// Works view by view: the lines of each loop are first grouped by direction, then each unordered
// pair of loops is compared once. Grouping up front means a loop is not regrouped for every
// partner.
bool InterLoopOffsetDimGenAlgo::execute()
{
    const KrGeTol tol = generatorTolerance();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        std::vector<ParallelLineSets> sets;
        for (const auto& loop : element.viewData->loops()) {
            // An empty entry stands in for a null loop; it holds no groups, so its pairs produce
            // nothing.
            sets.push_back(loop ? groupParallelLines(*loop, tol) : ParallelLineSets());
        }
        for (std::size_t i = 0; i < sets.size(); ++i) {
            // Starting at i + 1 keeps a loop from meeting itself and a pair from being taken
            // twice: three loops give (0,1), (0,2) and (1,2).
            for (std::size_t j = i + 1; j < sets.size(); ++j) {
                processLoops(sets[i], sets[j], element);
            }
        }
    }
    return true;
}

// Matches the direction groups of two loops and asks for one offset per match. Two upright
// rectangles have a horizontal and a vertical group each, so the pair yields at most two
// dimensions.
void InterLoopOffsetDimGenAlgo::processLoops(const ParallelLineSets& first, const ParallelLineSets& second,
                                             AutoDimensionViewDataDimGeneratorContext& element)
{
    const KrGeTol tol = generatorTolerance();
    for (const auto& a : first) {
        // The first line speaks for the direction of its whole group. Reading it needs a group
        // with at least one line; if that line has no segment geometry, the group is skipped.
        const KrGeLinearEnt3d* aFirst = segmentOf(a.front());
        for (const auto& b : second) {
            const KrGeLinearEnt3d* bFirst = segmentOf(b.front());
            if (aFirst == nullptr || bFirst == nullptr || !aFirst->isParallelTo(*bFirst, tol)) {
                continue;
            }
            addShortestOffsetDimension(a, b, element);
            if (isDimensionLimitreached(element)) {
                return;
            }
            // A group of the first loop is matched with the first parallel group of the second and
            // no further one, even if the call above found nothing to add.
            break;
        }
    }
}

// Tries every line of one group against every line of the other and keeps the pair with the
// smallest gap; of equal gaps the first met stays.
void InterLoopOffsetDimGenAlgo::addShortestOffsetDimension(const std::vector<std::shared_ptr<IViewLine>>& first,
                                                           const std::vector<std::shared_ptr<IViewLine>>& second,
                                                           AutoDimensionViewDataDimGeneratorContext& element)
{
    const KrGeTol tol = generatorTolerance();
    double best = std::numeric_limits<double>::max();
    std::shared_ptr<IViewLine> bestFirst;
    std::shared_ptr<IViewLine> bestSecond;
    for (const auto& p : first) {
        const KrGeLineSeg3d* pSegment = segmentOf(p);
        if (pSegment == nullptr) {
            continue;
        }
        for (const auto& q : second) {
            const KrGeLineSeg3d* qSegment = segmentOf(q);
            // Colinear lines have no gap between them. Left in, their distance of about zero would
            // win over every real offset.
            if (qSegment == nullptr || pSegment->isColinearTo(*qSegment, tol)) {
                continue;
            }
            // The distance is taken between the unbounded lines through the segments, so a shift
            // along their direction does not count. Segments (0,0)-(10,0) and (20,5)-(30,5) give
            // 5, although their nearest ends are about 11.2 apart.
            const KrGeLine3d pCarrier(pSegment->startPoint(), pSegment->endPoint());
            const KrGeLine3d qCarrier(qSegment->startPoint(), qSegment->endPoint());
            const double distance = pCarrier.distanceTo(qCarrier, KrGeContext::gTol);
            if (distance < best) {
                best = distance;
                bestFirst = p;
                bestSecond = q;
            }
        }
    }
    // Both lines are set together, so testing one is enough. It is empty when each pair was
    // colinear or lacked a segment.
    if (!bestFirst) {
        return;
    }
    auto dimension = std::make_shared<OffsetDimension>(bestFirst, bestSecond);
    dimension->setFootPrint(footPrint());
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    element.recipe->addDimension(dimension, nullptr);
}

}  // namespace Vemo
