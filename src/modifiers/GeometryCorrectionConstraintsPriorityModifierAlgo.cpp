// The geometry-correction constraint priority modifier: the gap of every coincident constraint and the
// raise that grows as the gap closes.
#include "vemo/modifiers/GeometryCorrectionConstraintsPriorityModifierAlgo.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// Gaps this small mean the geometries already coincide.
constexpr double kCoincidentGap = 1e-6;
constexpr double kDefaultLinearTolerance = 1e-6;

// The distance of the point from the curve's geometry; 0 without geometry.
double pointToCurve(const IViewPoint& point, const IViewCurve& curve)
{
    const KrGeCurve3d* geometry = curve.curve();
    return geometry != nullptr ? geometry->distanceTo(point.position(), KrGeContext::gTol) : 0.0;
}

// The gap between the two geometries: of two points, of a point and a curve either way round; 0 otherwise.
double gapOf(const std::shared_ptr<IViewGeometry>& a, const std::shared_ptr<IViewGeometry>& b)
{
    const auto aPoint = IViewPoint::cast(a);
    const auto bPoint = IViewPoint::cast(b);
    if (aPoint && bPoint) {
        return aPoint->position().distanceTo(bPoint->position());
    }
    if (aPoint) {
        if (const auto bCurve = std::dynamic_pointer_cast<IViewCurve>(b)) {
            return pointToCurve(*aPoint, *bCurve);
        }
    }
    if (bPoint) {
        if (const auto aCurve = std::dynamic_pointer_cast<IViewCurve>(a)) {
            return pointToCurve(*bPoint, *aCurve);
        }
    }
    return 0.0;
}

// The integer part of the raise, held within the signed 64-bit range.
std::int64_t raiseOf(double value)
{
    const double truncated = std::trunc(value);
    if (truncated >= 9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (truncated <= -9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(truncated);
}

}  // namespace

GeometryCorrectionConstraintsPriorityModifierAlgo::GeometryCorrectionConstraintsPriorityModifierAlgo(Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

GeometryCorrectionConstraintsPriorityModifierAlgo::~GeometryCorrectionConstraintsPriorityModifierAlgo() = default;

const BitSet<2>& GeometryCorrectionConstraintsPriorityModifierAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool GeometryCorrectionConstraintsPriorityModifierAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    DimensionRecipe* recipe = mContext.recipe != nullptr ? mContext.recipe : mContext.viewContexts.front().recipe;
    if (recipe == nullptr) {
        return true;
    }
    const double limit = algoSettings() ? algoSettings()->linearTolerance() : kDefaultLinearTolerance;
    // A tolerance that is not a positive number lets no gap qualify.
    if (!(limit > 0.0) || !std::isfinite(limit)) {
        return true;
    }
    std::vector<std::shared_ptr<FungibleConstraint>> coincident;
    forEachProposal(recipe, [&coincident](const std::shared_ptr<FungibleConstraint>& proposal) {
        if (proposal->type() == ConstraintType::CoincidentConstraint) {
            coincident.push_back(proposal);
        }
    });
    const double count = static_cast<double>(coincident.size());
    // The qualifying constraints and their raises do not change from one view to the next: they are found
    // once, and the raise is applied once per view.
    std::vector<std::pair<std::shared_ptr<FungibleConstraint>, std::int64_t>> raises;
    for (const auto& proposal : coincident) {
        if (!std::dynamic_pointer_cast<CoincidentConstraint>(proposal)) {
            continue;
        }
        const auto geometries = proposal->getGeometries();
        if (geometries.size() != 2) {
            continue;
        }
        const double gap = gapOf(geometries[0], geometries[1]);
        if (!std::isfinite(gap) || std::fabs(gap) <= kCoincidentGap || gap > limit) {
            continue;
        }
        raises.emplace_back(proposal, raiseOf(2.0 * count * (1.0 - gap / limit)));
    }
    for (std::size_t view = 0; view < mContext.viewContexts.size(); ++view) {
        for (const auto& [proposal, raise] : raises) {
            proposal->increasePriority(raise);
            proposal->setFootPrint(footPrint());
        }
    }
    return true;
}

}  // namespace Vemo
