// The polygon constraint generator over the polygon loops of every view of the chain.
#include "vemo/constraints/PolygonConstraintGeneratorAlgo.h"

#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// The mean of the positions of the loop's dimension points; false when it has none.
bool centroidOf(const Loop& loop, KrGePoint3d& centroid)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::size_t count = 0;
    for (const auto& point : loop.points()) {
        // Null entries are neither summed nor counted, so they do not pull the mean towards the
        // origin. Corners (0,0), (4,0), (4,2) and (0,2) sum to (8,4) and give (2,1).
        if (!point) {
            continue;
        }
        const KrGePoint3d position = point->projectedPoint();
        x += position.x;
        y += position.y;
        z += position.z;
        ++count;
    }
    // Guards the division below; centroid keeps the caller's value in this case.
    if (count == 0) {
        return false;
    }
    const double n = static_cast<double>(count);
    centroid = KrGePoint3d(x / n, y / n, z / n);
    return true;
}

// The first view point stands for the whole dimension point; null when it has none, which both
// uses in makePolygon test for.
std::shared_ptr<IViewPoint> firstViewPointOf(const NonFungibleDimensionPoint& point)
{
    const auto& viewPoints = point.fungiblePoints();
    return viewPoints.empty() ? nullptr : viewPoints.front();
}

// The polygon constraint of the loop, or empty when the loop offers no centre.
std::shared_ptr<PolygonConstraint> makePolygon(const Loop& loop, const AutoDimensionViewData& viewData)
{
    KrGePoint3d centroid;
    if (!centroidOf(loop, centroid)) {
        return nullptr;
    }
    // The mean is only a search position, since the constraint needs an existing view point as its
    // centre. In a view whose only points are (0,0), (3,0) and (0,3), the mean is (1,1) and the
    // centre becomes (0,0), leaving two corners but still three lines.
    const auto centre = getClosestPointTo(viewData.getDimensionPoints(), centroid);
    if (!centre) {
        return nullptr;
    }
    const auto centrePoint = firstViewPointOf(*centre);
    if (!centrePoint) {
        return nullptr;
    }
    std::vector<std::shared_ptr<IViewLine>> lines;
    for (const auto& curve : loop.curves()) {
        // The cast yields null for a null entry as well as for a curve of another kind, so both
        // are left out of the sides.
        if (auto line = std::dynamic_pointer_cast<IViewLine>(curve)) {
            lines.push_back(std::move(line));
        }
    }
    std::vector<std::shared_ptr<IViewPoint>> corners;
    for (const auto& point : loop.points()) {
        // Compared by object, not by position: a different dimension point at the same place as
        // the centre stays a corner.
        if (!point || point == centre) {
            continue;
        }
        if (auto corner = firstViewPointOf(*point)) {
            corners.push_back(std::move(corner));
        }
    }
    return std::make_shared<PolygonConstraint>(corners, lines, centrePoint);
}

}  // namespace

PolygonConstraintGeneratorAlgo::PolygonConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

PolygonConstraintGeneratorAlgo::~PolygonConstraintGeneratorAlgo() = default;

const BitSet<2>& PolygonConstraintGeneratorAlgo::footPrint()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool PolygonConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        for (const auto& loop : element.viewData->loops()) {
            if (loop && loop->getShapeType() == VemoCanonicalShapeType::Polygon) {
                // An empty result of makePolygon is passed on without a test here, so addProposal
                // has to accept a null proposal.
                ConstraintGeneratorSupport::addProposal(element, makePolygon(*loop, *element.viewData), priority,
                                                        footPrint());
            }
        }
    }
    // True says that there were views to look at, not that a constraint was proposed.
    return true;
}

}  // namespace Vemo
