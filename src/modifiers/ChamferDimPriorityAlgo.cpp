// The chamfer point modifier and its definition's factory.
#include "vemo/modifiers/ChamferDimPriorityAlgo.h"

#include <cstdint>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// The priority lost by the dimension a misplaced one is merged into, without settings.
constexpr std::int64_t kTurnOnPriority = 1;

// The first curve of the group other than the chamfer line with an end at the position, start point
// tested first for each curve.
std::shared_ptr<IViewCurve> neighbourAt(const std::vector<std::shared_ptr<IViewCurve>>& group,
                                        const std::shared_ptr<IViewCurve>& chamfer,
                                        const std::shared_ptr<IViewPoint>& end)
{
    // Without an end there is no position to search at; the empty result makes prepareForView drop
    // the chamfer.
    if (!end) {
        return nullptr;
    }
    const KrGePoint3d& position = end->position();
    for (const auto& curve : group) {
        if (!curve || curve == chamfer) {
            continue;
        }
        // Ends are matched by position and not by pointer, so a neighbour that has its own view
        // point object at the same place is still found.
        if ((curve->startPoint() && curve->startPoint()->position() == position) ||
            (curve->endPoint() && curve->endPoint()->position() == position)) {
            return curve;
        }
    }
    return nullptr;
}

}  // namespace

ChamferDimPriorityAlgo::ChamferDimPriorityAlgo(Context context) : PointCheckingPriorityAlgo(std::move(context)) {}

ChamferDimPriorityAlgo::~ChamferDimPriorityAlgo() = default;

void ChamferDimPriorityAlgo::prepareForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    // checkDimension reads the recipe through this pointer. It is not owned, so the element must
    // outlive the checks of its view, and it is set before the early return so that it does not
    // keep pointing at the previous view's element.
    mElement = &element;
    if (element.viewData == nullptr || !element.viewData->view()) {
        return;
    }
    const auto& points = element.viewData->getDimensionPoints();
    for (const auto& group : getChamferEdgeGroups(element.viewData->view()->edges(), points)) {
        // The chamfer line is the group's second curve, so a group needs at least two entries
        // before index 1 may be read.
        if (group.size() < 2 || !group[1]) {
            continue;
        }
        const std::shared_ptr<IViewCurve>& chamfer = group[1];
        const auto startNeighbour = neighbourAt(group, chamfer, chamfer->startPoint());
        const auto endNeighbour = neighbourAt(group, chamfer, chamfer->endPoint());
        // A chamfer with a neighbour at only one end is left out entirely: either end may be the
        // one examined, and judging it takes the direction of the edge that meets it.
        if (!startNeighbour || !endNeighbour) {
            continue;
        }
        mChamferEnds.push_back(
            {findNonFungibleDimensionPoint(points, chamfer->startPoint()), edgeDirection(*startNeighbour),
             findNonFungibleDimensionPoint(points, chamfer->endPoint()), edgeDirection(*endNeighbour)});
    }
}

void ChamferDimPriorityAlgo::finishView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    // checkDimension only queues its pairs, so its searches through the recipe's dimensions are
    // not disturbed by merges of the same view.
    mergeGroups(mMergeGroups, element);
}

std::optional<std::shared_ptr<NonFungibleDimensionPoint>>
ChamferDimPriorityAlgo::misplacedSubstitute(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                            const KrGeVector3d& normal) const
{
    // Refusing an empty point here also keeps it from matching a record whose own end is empty.
    if (!point) {
        return std::nullopt;
    }
    for (const auto& ends : mChamferEnds) {
        if (ends.a == point) {
            // Take a chamfer from a = (8,10) on a horizontal top edge to b = (10,8) on a vertical
            // side. For a horizontal dimension the normal is vertical: b's neighbour is parallel
            // to it, so b is well placed, while a's is not, so a yields b. For a vertical
            // dimension the roles swap and b yields a.
            if (ends.aNeighbourDirection.isParallelTo(normal, KrGeContext::gTol)) {
                return std::nullopt;
            }
            return ends.b;
        }
        if (ends.b == point) {
            if (ends.bNeighbourDirection.isParallelTo(normal, KrGeContext::gTol)) {
                return std::nullopt;
            }
            return ends.a;
        }
    }
    return std::nullopt;
}

void ChamferDimPriorityAlgo::checkDimension(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal || proposal->type() != ConstraintType::LinearDimension ||
        proposal->hasFootPrintOf(ChamferDimGenAlgoDef::footPrint())) {
        return;
    }
    const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
    if (dimension == nullptr) {
        return;
    }
    // The cross product with the Z axis turns the measuring direction by a right angle in the view
    // plane: direction (1,0,0) gives (0,-1,0). A well-placed chamfer end has a neighbouring edge
    // along this normal.
    const KrGeVector3d normal = dimension->direction().crossProduct(KrGeVector3d::kZAxis);
    const auto start = dimension->nonFungStartPoint();
    const auto end = dimension->nonFungEndPoint();
    const auto startSubstitute = misplacedSubstitute(start, normal);
    const auto endSubstitute = misplacedSubstitute(end, normal);
    // The optional itself tells whether an end is misplaced, not the pointer inside it, which can
    // be empty for a misplaced end. With neither end misplaced the dimension keeps its zone and
    // gets no footprint.
    if (!startSubstitute && !endSubstitute) {
        return;
    }

    const bool horizontal = dimension->isHorizontal();
    // Past this test both optionals hold a value and the dimension is horizontal or vertical. The
    // one flag is therefore enough to tell findDimension the orientation, and false there means
    // vertical.
    if (!startSubstitute || !endSubstitute || (!horizontal && !dimension->isVertical())) {
        proposal->setZone(DimensionZone::Red);
    } else {
        // Without an element or a recipe no equivalent can be found, and the dimension ends in the
        // red zone.
        const DimensionRecipe* recipe = mElement != nullptr ? mElement->recipe : nullptr;
        std::shared_ptr<FungibleConstraint> equivalent;
        if (recipe != nullptr) {
            equivalent = findDimension(*startSubstitute, *endSubstitute, recipe->getDimensions(), horizontal);
        }
        // Both ends of one chamfer line swap with each other, so the search can find the examined
        // dimension itself: that is no dimension to the other ends.
        if (equivalent == proposal) {
            equivalent = nullptr;
        }
        if (equivalent) {
            const auto target = equivalent->nonFungibleConstraint();
            const auto absorbed = proposal->nonFungibleConstraint();
            // Only the merge depends on both requirements being present; the priority and zone
            // changes below happen either way.
            if (target && absorbed) {
                addMergePair(mMergeGroups, target, absorbed);
            }
            const auto& settings = algoSettings();
            // The decrease applies once for each misplaced dimension that resolves to this
            // equivalent: with the default of 1, two such dimensions ask for a decrease of 2 in
            // total.
            equivalent->decreasePriority(settings ? settings->priorityValue() : kTurnOnPriority);
            proposal->setZone(DimensionZone::Yellow);
        } else {
            proposal->setZone(DimensionZone::Red);
        }
    }
    // Reached on each path that changed the zone, red or yellow, so the footprint marks the
    // demoted dimension. The equivalent, which only loses priority, is not stamped here.
    proposal->setFootPrint(ChamferDimPriorityAlgoDef::footPrint());
}

// The create code of the built-in definition ChamferDimPriorityAlgoDef.
template struct AlgorithmFactory<ChamferDimPriorityAlgo>;

}  // namespace Vemo
