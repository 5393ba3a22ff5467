// The midpoint constraint generator over every view of the chain.
#include "vemo/constraints/MidPointConstraintGeneratorAlgo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

using PositionMap = std::map<KrGePoint3d, std::vector<std::shared_ptr<IViewGeometry>>, KrGePoint3dComparator>;

// Handed to the map's comparator, so that a point and a computed middle that differ only by
// rounding land under one key. It is fixed here and does not follow the settings.
constexpr double kPositionTolerance = 1e-6;

// The first geometry at a position sets the key and later ones are appended, so each list keeps
// the order of the calls. The pairing in execute() depends on that order.
void file(PositionMap& map, const KrGePoint3d& position, const std::shared_ptr<IViewGeometry>& geometry)
{
    // A position that is not a number cannot key the map.
    if (ConstraintGeneratorSupport::isFinite(position)) {
        map[position].push_back(geometry);
    }
}

// The middle of a line's segment or of an open circular arc's parameter interval; false for a full circle
// and for every other curve.
bool middleOf(const IViewCurve& curve, KrGePoint3d& middle)
{
    const KrGeCurve3d* geometry = curve.curve();
    if (geometry == nullptr) {
        return false;
    }
    if (curve.type() == GeometryType::Line) {
        // The type Line alone does not prove a bounded segment, so this check has to come before
        // the cast below.
        if (!isLineSegment(geometry)) {
            return false;
        }
        middle = static_cast<const KrGeLineSeg3d*>(geometry)->midPoint();
        return true;
    }
    if (curve.type() == GeometryType::CircArc) {
        if (geometry->isClosed(KrGeContext::gTol)) {
            return false;
        }
        KrGeInterval interval;
        geometry->getInterval(interval);
        // Evaluated at the middle of the parameter range: bounds of 0.5 and 2.5 give the point at
        // parameter 1.5.
        middle = geometry->evalPoint((interval.lowerBound() + interval.upperBound()) / 2.0);
        return true;
    }
    return false;
}

}  // namespace

MidPointConstraintGeneratorAlgo::MidPointConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

MidPointConstraintGeneratorAlgo::~MidPointConstraintGeneratorAlgo() = default;

const BitSet<2>& MidPointConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool MidPointConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // The edges are read from the view itself, so an element without one is skipped; the
        // remaining elements are still processed and the result stays true.
        if (!ConstraintGeneratorSupport::isUsable(element) || !element.viewData->view()) {
            continue;
        }
        // A new map for each element keeps geometries of different views from being tied together.
        PositionMap byPosition{KrGePoint3dComparator(kPositionTolerance)};
        for (const auto& dimensionPoint : element.viewData->getDimensionPoints()) {
            if (dimensionPoint && dimensionPoint->isValid()) {
                file(byPosition, dimensionPoint->projectedPoint(), dimensionPoint->fungiblePoints().front());
            }
        }
        // The edges must be filed after the points, otherwise a curve could precede the point in a
        // position's list.
        for (const auto& curve : element.viewData->view()->edges()) {
            KrGePoint3d middle;
            if (curve && middleOf(*curve, middle)) {
                file(byPosition, middle, curve);
            }
        }
        for (const auto& [position, geometries] : byPosition) {
            (void)position;
            // Neighbours are chained rather than paired in full: a point P with curves A and B
            // gives (P, A) and (A, B), but not (P, B). A position with a single geometry gives
            // nothing.
            for (std::size_t k = 0; k + 1 < geometries.size(); ++k) {
                ConstraintGeneratorSupport::addProposal(
                    element, std::make_shared<MidPointConstraint>(geometries[k], geometries[k + 1]), priority,
                    footPrint());
            }
        }
    }
    return true;
}

}  // namespace Vemo
