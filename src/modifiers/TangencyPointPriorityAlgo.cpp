// The tangency point modifier, its settings text and its definition's factory.
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

#include <optional>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

constexpr const char* kMoveToYellowZoneKey = "MoveToYelloZone";

// The tangent at the view point's dimension point, when that point is a tangency point.
std::optional<KrGeVector3d> tangentAt(const std::shared_ptr<IViewPoint>& point)
{
    KrGeVector3d tangent;
    if (!point || !isTangencyPoint(NonFungibleDimensionPoint::get(point), tangent)) {
        return std::nullopt;
    }
    return tangent;
}

// A tangency point whose tangent is not parallel to the reference vector.
bool isBadEnd(const std::shared_ptr<IViewPoint>& point, const KrGeVector3d& reference)
{
    const auto tangent = tangentAt(point);
    return tangent && !tangent->isParallelTo(reference, KrGeContext::gTol);
}

// A bad end whose curves were projected from source curves none of which is a line or a circular arc.
bool isExemptEnd(const std::shared_ptr<IViewPoint>& point, const KrGeVector3d& reference)
{
    if (!isBadEnd(point, reference)) {
        return false;
    }
    const std::optional<bool> fromLineOrCircle =
        isPointFromLineOrCircleSourceGeometry(NonFungibleDimensionPoint::get(point));
    return fromLineOrCircle.has_value() && !*fromLineOrCircle;
}

}  // namespace

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(TurnOn on) : AlgoSettings(on) {}

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(TurnOff off) : AlgoSettings(off) {}

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(std::int64_t priority, bool moveToYellowZoneValue,
                                                                     double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      moveToYellowZoneFlag(moveToYellowZoneValue)
{}

void TangencyPointPriorityAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kMoveToYellowZoneKey, moveToYellowZoneFlag ? "1" : "0", text);
}

void TangencyPointPriorityAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kMoveToYellowZoneKey) {
        moveToYellowZoneFlag = SettingsText::toUInt64(value) != 0;
    }
}

TangencyPointPriorityAlgo::TangencyPointPriorityAlgo(Context context) : PointCheckingPriorityAlgo(std::move(context)) {}

TangencyPointPriorityAlgo::~TangencyPointPriorityAlgo() = default;

void TangencyPointPriorityAlgo::checkDimension(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal) {
        return;
    }
    if (proposal->type() == ConstraintType::LinearDimension) {
        if (const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get())) {
            checkLinearDimension(proposal, *dimension);
        }
    } else if (proposal->type() == ConstraintType::OffsetDimension) {
        if (const auto* dimension = dynamic_cast<const OffsetDimension*>(proposal.get())) {
            checkOffsetDimension(proposal, *dimension);
        }
    }
}

void TangencyPointPriorityAlgo::checkLinearDimension(const std::shared_ptr<FungibleConstraint>& proposal,
                                                     const LinearDimension& dimension)
{
    // The normal of the measuring direction in the view's plane: an end marks the extent along the
    // dimension when the curves there run along it.
    const KrGeVector3d normal = dimension.direction().crossProduct(KrGeVector3d::kZAxis);
    const bool ordinate = mContext.recipe != nullptr && mContext.recipe->isOrdinate();
    const bool badEnd =
        isBadEnd(dimension.endPoint(), normal) || (!ordinate && isBadEnd(dimension.startPoint(), normal));
    if (!badEnd) {
        return;
    }
    // An overall dimension to the silhouette of curves that came from neither lines nor arcs (a spline's
    // outline, say) has no better end to go to.
    if (proposal->hasFootPrintOf(OverallDimsGeneratorAlgoDef::footPrint()) &&
        (isExemptEnd(dimension.startPoint(), normal) || isExemptEnd(dimension.endPoint(), normal))) {
        return;
    }
    demote(*proposal);
}

void TangencyPointPriorityAlgo::checkOffsetDimension(const std::shared_ptr<FungibleConstraint>& proposal,
                                                     const OffsetDimension& dimension)
{
    if (!dimension.line()) {
        return;
    }
    const auto* line = dynamic_cast<const KrGeLinearEnt3d*>(dimension.line()->curve());
    if (line == nullptr) {
        return;
    }
    const auto point = IViewPoint::cast(dimension.geometry());
    if (point && isBadEnd(point, line->direction())) {
        demote(*proposal);
    }
}

void TangencyPointPriorityAlgo::demote(FungibleConstraint& proposal) const
{
    const auto settings = std::dynamic_pointer_cast<const TangencyPointPriorityAlgoSettings>(algoSettings());
    const bool toYellow = settings && settings->moveToYellowZone();
    proposal.setZone(toYellow ? DimensionZone::Yellow : DimensionZone::Red);
    proposal.setFootPrint(TangencyPointPriorityAlgoDef::footPrint());
}

// The create code of the built-in definition TangencyPointPriorityAlgoDef.
template struct AlgorithmFactory<TangencyPointPriorityAlgo>;

}  // namespace Vemo
