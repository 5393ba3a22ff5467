// The small arc mover and its definition's factory.
#include "vemo/modifiers/MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo.h"

#include <cmath>
#include <memory>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// The tolerance of the parameter interval the arc length is measured over.
constexpr double kIntervalTolerance = 1e-12;

// The arc is shorter than the small arc length, or spans less than the small arc angle (degrees).
bool isSmallArc(const KrGeCircArc3d& arc, double smallLength, double smallAngle)
{
    KrGeInterval interval(kIntervalTolerance);
    arc.getInterval(interval);
    const double length = arc.length(interval.lowerBound(), interval.upperBound(), KrGeContext::gTol.equalPoint());
    if (smallLength > length) {
        return true;
    }
    // An arc of no radius spans no defined angle; only its length speaks.
    const double radius = arc.radius();
    if (radius == 0.0 || !std::isfinite(radius)) {
        return false;
    }
    return smallAngle > length / radius * kDegreesPerRadian;
}

}  // namespace

MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo::MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo::~MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo() =
    default;

bool MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    const double smallLength = mContext.recipe->settings().smallArcLength;
    const double smallAngle = mContext.recipe->settings().smallArcAngle;
    forEachProposalOfType<CircularDimension>(
        mContext.recipe, ConstraintType::CircularDimension,
        [smallLength, smallAngle](const std::shared_ptr<FungibleConstraint>& proposal,
                                  const CircularDimension& dimension) {
            if (!dimension.edge() || !dimension.isRadial() || dimension.edge()->isExempt()) {
                return;
            }
            const KrGeCurve3d* curve = dimension.edge()->curve();
            if (curve == nullptr || curve->isClosed(KrGeContext::gTol)) {
                return;
            }
            const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve);
            if (arc != nullptr && isSmallArc(*arc, smallLength, smallAngle)) {
                proposal->setZone(DimensionZone::Yellow);
                proposal->setFootPrint(MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef::footPrint());
            }
        });
    return true;
}

// The create code of the built-in definition MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef.
template struct AlgorithmFactory<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo>;

}  // namespace Vemo
