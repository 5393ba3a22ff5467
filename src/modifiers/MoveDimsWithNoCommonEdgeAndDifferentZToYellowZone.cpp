// The different-depth dimension mover and its definition's factory.
#include "vemo/modifiers/MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone.h"

#include <memory>
#include <set>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"

namespace Vemo {

namespace {

// Depths within this of each other are one depth.
constexpr double kDepthTolerance = 1e-6;

// The model points a view point stands for: its source geometry when that is a point.
std::shared_ptr<IViewPoint> sourcePointOf(const std::shared_ptr<IViewPoint>& point)
{
    return point ? IViewPoint::cast(point->sourceGeometry()) : nullptr;
}

// The two ends were projected from different depths: some source point of the end lies at none of the
// depths of the start's source points. Without source points at the start nothing tells; without an end
// point the depths differ.
bool depthsDiffer(const LinearDimension& dimension)
{
    const auto start = dimension.nonFungStartPoint();
    std::set<double, DoubleComparator> startDepths{DoubleComparator(kDepthTolerance)};
    if (start) {
        for (const auto& point : start->fungiblePoints()) {
            if (const auto source = sourcePointOf(point)) {
                startDepths.insert(source->position().z);
            }
        }
    }
    if (startDepths.empty()) {
        return false;
    }
    const auto end = dimension.nonFungEndPoint();
    if (!end) {
        return true;
    }
    for (const auto& point : end->fungiblePoints()) {
        const auto source = sourcePointOf(point);
        if (source && startDepths.count(source->position().z) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone::MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone::~MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone() = default;

bool MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone::execute()
{
    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            if (!LinearDimensionEnds::isAlongXOrY(dimension)) {
                return;
            }
            if (getEdgeSharedByThePoints(dimension.nonFungStartPoint(), dimension.nonFungEndPoint()) ||
                proposal->hasFootPrintOf(OverallDimsGeneratorAlgoDef::footPrint()) || !depthsDiffer(dimension) ||
                proposal->hasFootPrintOf(InterLoopDimGeneratorDef::footPrint())) {
                return;
            }
            proposal->setZone(DimensionZone::Yellow);
            proposal->setFootPrint(MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef::footPrint());
        });
    return true;
}

// The create code of the built-in definition MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef.
template struct AlgorithmFactory<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone>;

}  // namespace Vemo
