// The three-edge priority reducer and its definition's factory.
#include "vemo/modifiers/ThreeEdgesIntersectionDimPriorityAlgo.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// The amount taken off without settings: the priority of enabled default settings.
constexpr std::int64_t kTurnOnPriority = 1;
// A corner has at least this many edges, and at least this many of them straight along X or Y.
constexpr std::size_t kCornerEdges = 3;

// The view point is the centre point of one of its own arcs or elliptical arcs.
bool isCentreOfItsCurves(const std::shared_ptr<IViewPoint>& point)
{
    if (!point) {
        return false;
    }
    for (const auto& curve : point->curves()) {
        if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            if (arc->centerPoint() == point) {
                return true;
            }
        } else if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
            if (ellipse->centerPoint() == point) {
                return true;
            }
        }
    }
    return false;
}

// The majority axis of the straight X and Y edges meeting at the dimension point, when it is a corner
// of three or more such edges without a tie; empty otherwise.
const KrGeVector3d* cornerAxis(const NonFungibleDimensionPoint& point)
{
    for (const auto& viewPoint : point.fungiblePoints()) {
        if (isCentreOfItsCurves(viewPoint)) {
            return nullptr;
        }
    }
    const auto edges = point.edges();
    if (edges.size() < kCornerEdges) {
        return nullptr;
    }
    std::size_t alongX = 0;
    std::size_t alongY = 0;
    for (const auto& edge : edges) {
        if (!edge || !isLineSegment(edge->curve())) {
            continue;
        }
        const KrGeVector3d direction = edgeDirection(*edge);
        if (direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
            ++alongX;
        } else if (direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
            ++alongY;
        }
    }
    if (alongX == alongY || alongX + alongY < kCornerEdges) {
        return nullptr;
    }
    return alongX > alongY ? &KrGeVector3d::kXAxis : &KrGeVector3d::kYAxis;
}

}  // namespace

ThreeEdgesIntersectionDimPriorityAlgo::ThreeEdgesIntersectionDimPriorityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ThreeEdgesIntersectionDimPriorityAlgo::~ThreeEdgesIntersectionDimPriorityAlgo() = default;

bool ThreeEdgesIntersectionDimPriorityAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    const std::int64_t amount = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        // The corners of this view only; looked up by dimension point, never walked.
        std::unordered_map<const NonFungibleDimensionPoint*, const KrGeVector3d*> corners;
        for (const auto& point : element.viewData->getDimensionPoints()) {
            if (!point) {
                continue;
            }
            if (const KrGeVector3d* axis = cornerAxis(*point)) {
                corners.emplace(point.get(), axis);
            }
        }
        if (corners.empty()) {
            continue;
        }
        const auto cornerOf =
            [&corners](const std::shared_ptr<NonFungibleDimensionPoint>& point) -> const KrGeVector3d* {
            const auto found = point ? corners.find(point.get()) : corners.end();
            return found != corners.end() ? found->second : nullptr;
        };
        forEachProposalOfType<LinearDimension>(
            mContext.recipe, ConstraintType::LinearDimension,
            [&cornerOf, amount](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
                const KrGeVector3d* endAxis = cornerOf(dimension.nonFungEndPoint());
                const KrGeVector3d* axis = endAxis != nullptr ? endAxis : cornerOf(dimension.nonFungStartPoint());
                // Equality, not parallelism: a dimension measuring along the negative axis does not count.
                if (axis != nullptr && dimension.direction().isEqualTo(*axis, KrGeContext::gTol)) {
                    proposal->decreasePriority(amount);
                    proposal->setFootPrint(ThreeEdgesIntersectionDimPriorityAlgoDef::footPrint());
                }
            });
    }
    return true;
}

// The create code of the built-in definition ThreeEdgesIntersectionDimPriorityAlgoDef.
template struct AlgorithmFactory<ThreeEdgesIntersectionDimPriorityAlgo>;

}  // namespace Vemo
