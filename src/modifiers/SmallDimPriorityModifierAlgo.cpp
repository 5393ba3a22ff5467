// The small dimension modifier and its definition's factory.
#include "vemo/modifiers/SmallDimPriorityModifierAlgo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// A length or step within this of the threshold is not shorter than it; coordinates within it are one.
constexpr double kTolerance = 1e-6;

// Symmetric dimensions are judged only in loops with at least this many distinct coordinates, and only
// when at least this many of them carry mirrored dimensions.
constexpr std::size_t kMinimumSymmetricCoordinates = 4;

// The symmetry byte bits: mirror symmetry governing the vertical dimensions, and the horizontal ones.
constexpr unsigned char kVerticalMirror = 1;
constexpr unsigned char kHorizontalMirror = 2;

bool isShorter(double length, double threshold)
{
    return std::fabs(length - threshold) > kTolerance && length < threshold;
}

void moveToYellow(FungibleConstraint& proposal)
{
    proposal.setZone(DimensionZone::Yellow);
    proposal.setFootPrint(SmallDimPriorityModifierAlgoDef::footPrint());
}

// The linear dimensions of the recipe, requirements and proposals in order, whose view is the given one.
std::vector<LinearDimension*> linearDimensionsOfView(const DimensionRecipe& recipe, const std::shared_ptr<IView>& view)
{
    std::vector<LinearDimension*> dimensions;
    forEachProposal(&recipe, [&dimensions, &view](const std::shared_ptr<FungibleConstraint>& proposal) {
        if (proposal->type() != ConstraintType::LinearDimension || proposal->view() != view) {
            return;
        }
        if (auto* dimension = dynamic_cast<LinearDimension*>(proposal.get())) {
            dimensions.push_back(dimension);
        }
    });
    return dimensions;
}

// The coordinate of the dimension point of a view point, the view point's own when it has none.
double coordinateOf(const std::shared_ptr<IViewPoint>& point, int axis)
{
    if (const auto dimensionPoint = NonFungibleDimensionPoint::get(point)) {
        return dimensionPoint->projectedPoint()[axis];
    }
    return point ? point->position()[axis] : 0.0;
}

// A tangency point whose tangent runs across the cross vector does not mark a step of its own.
bool isSlantedTangencyPoint(const std::shared_ptr<IViewPoint>& point, const KrGeVector3d& cross)
{
    KrGeVector3d tangent;
    return isTangencyPoint(NonFungibleDimensionPoint::get(point), tangent) &&
           !tangent.isParallelTo(cross, KrGeContext::gTol);
}

bool allStartsSlanted(const std::vector<LinearDimension*>& group, const KrGeVector3d& cross)
{
    return std::all_of(group.begin(), group.end(),
                       [&cross](const LinearDimension* d) { return isSlantedTangencyPoint(d->startPoint(), cross); });
}

bool allEndsSlanted(const std::vector<LinearDimension*>& group, const KrGeVector3d& cross)
{
    return std::all_of(group.begin(), group.end(),
                       [&cross](const LinearDimension* d) { return isSlantedTangencyPoint(d->endPoint(), cross); });
}

void moveAll(const std::vector<LinearDimension*>& group)
{
    for (LinearDimension* dimension : group) {
        moveToYellow(*dimension);
    }
}

// A point that marks a step of a symmetric loop: neither a tangency point nor a chamfer end, or one whose
// tangent (for a chamfer end, the direction that isChamferPoint gives) is parallel to the cross vector.
bool marksSymmetricStep(const std::shared_ptr<NonFungibleDimensionPoint>& point, const KrGeVector3d& cross)
{
    KrGeVector3d tangent;
    if (isTangencyPoint(point, tangent)) {
        return tangent.isParallelTo(cross, KrGeContext::gTol);
    }
    KrGeVector3d chamferDirection;
    std::shared_ptr<NonFungibleDimensionPoint> otherEnd;
    if (isChamferPoint(point, chamferDirection, otherEnd)) {
        return chamferDirection.isParallelTo(cross, KrGeContext::gTol);
    }
    return true;
}

// The index of the key equal to the value within the tolerance, in ascending keys.
std::optional<std::size_t> keyIndex(const std::vector<double>& keys, double value)
{
    const DoubleComparator before(kTolerance);
    const auto found = std::lower_bound(keys.begin(), keys.end(), value, before);
    if (found == keys.end() || before(value, *found)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - keys.begin());
}

}  // namespace

SmallDimPriorityModifierAlgo::SmallDimPriorityModifierAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

SmallDimPriorityModifierAlgo::~SmallDimPriorityModifierAlgo() = default;

bool SmallDimPriorityModifierAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    const double threshold = mContext.recipe->settings().distanceThreshold;
    movePlainSmallDimensions(threshold);
    for (const auto& element : mContext.viewContexts) {
        moveSmallBaselineSteps(element, threshold);
    }
    for (const auto& element : mContext.viewContexts) {
        moveSmallSymmetricSteps(element, threshold);
    }
    return true;
}

void SmallDimPriorityModifierAlgo::movePlainSmallDimensions(double threshold)
{
    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [threshold](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            if (!proposal->hasFootPrintOf(ChamferDimGenAlgoDef::footPrint()) &&
                isShorter(dimension.measuringDistance(), threshold)) {
                moveToYellow(*proposal);
            }
        });
}

void SmallDimPriorityModifierAlgo::moveSmallBaselineSteps(
    const AutoDimensionViewDataDimPriorityModifierContext& element, double threshold)
{
    if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
        return;
    }
    std::vector<LinearDimension*> horizontal;
    std::vector<LinearDimension*> vertical;
    for (LinearDimension* dimension : linearDimensionsOfView(*element.recipe, element.viewData->view())) {
        if (dimension->hasFootPrintOf(HorizontalBaseLineDimGenAlgorithmDef::footPrint())) {
            horizontal.push_back(dimension);
        } else if (dimension->hasFootPrintOf(VerticalBaseLineDimGenAlgorithmDef::footPrint())) {
            vertical.push_back(dimension);
        }
    }
    const auto& loops = element.viewData->loops();
    std::vector<std::vector<LinearDimension*>> horizontalPerLoop;
    std::vector<std::vector<LinearDimension*>> verticalPerLoop;
    dimensionsPerLoop(horizontal, loops, horizontalPerLoop);
    dimensionsPerLoop(vertical, loops, verticalPerLoop);
    for (const auto& dimensions : horizontalPerLoop) {
        moveSmallBaselineSteps(dimensions, true, threshold);
    }
    for (const auto& dimensions : verticalPerLoop) {
        moveSmallBaselineSteps(dimensions, false, threshold);
    }
}

void SmallDimPriorityModifierAlgo::moveSmallBaselineSteps(const std::vector<LinearDimension*>& dimensions, bool alongX,
                                                          double threshold)
{
    if (dimensions.size() < 2) {
        return;
    }
    std::vector<std::vector<LinearDimension*>> below;
    std::vector<std::vector<LinearDimension*>> above;
    if (!sortBaselineDim(dimensions, alongX, below, above)) {
        return;
    }
    const int axis = alongX ? 0 : 1;
    const KrGeVector3d& cross = alongX ? KrGeVector3d::kYAxis : KrGeVector3d::kXAxis;
    const auto startOf = [axis](const std::vector<LinearDimension*>& group) {
        return coordinateOf(group.front()->startPoint(), axis);
    };
    const auto endOf = [axis](const std::vector<LinearDimension*>& group) {
        return coordinateOf(group.front()->endPoint(), axis);
    };

    // Below the baseline the dimensions start at their group's coordinate and end on the baseline: from
    // the group next to the baseline outwards; the farthest group is never examined.
    if (!below.empty()) {
        double previous = endOf(below.back());
        for (std::size_t g = below.size() - 1; g >= 1; --g) {
            if (allStartsSlanted(below[g], cross)) {
                continue;
            }
            const double start = startOf(below[g]);
            if (isShorter(previous - start, threshold)) {
                moveAll(below[g]);
            }
            previous = start;
        }
    }
    // Above it they start on the baseline and end at their group's coordinate.
    if (!above.empty()) {
        double previous = startOf(above.front());
        for (std::size_t g = 0; g + 1 < above.size(); ++g) {
            if (allEndsSlanted(above[g], cross)) {
                continue;
            }
            const double end = endOf(above[g]);
            if (isShorter(end - previous, threshold)) {
                moveAll(above[g]);
            }
            previous = end;
        }
    }
}

void SmallDimPriorityModifierAlgo::moveSmallSymmetricSteps(
    const AutoDimensionViewDataDimPriorityModifierContext& element, double threshold)
{
    if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
        return;
    }
    const auto& loops = element.viewData->loops();
    const auto& symmetry = element.viewData->getLoopSymmetryInfo();
    if (loops.size() != symmetry.size()) {
        return;
    }
    std::vector<LinearDimension*> symmetric;
    for (LinearDimension* dimension : linearDimensionsOfView(*element.recipe, element.viewData->view())) {
        if (dimension->hasFootPrintOf(SymmetricDimsGeneratorDef::footPrint()) ||
            dimension->hasFootPrintOf(SymmetricWithBaselineDimsGeneratorDef::footPrint()) ||
            dimension->hasFootPrintOf(SymmericWithOrdinateDimGenAlgorithmDef::footPrint())) {
            symmetric.push_back(dimension);
        }
    }
    std::vector<std::vector<LinearDimension*>> perLoop;
    dimensionsPerLoop(symmetric, loops, perLoop);
    for (std::size_t i = 0; i < loops.size() && i < perLoop.size(); ++i) {
        if (perLoop[i].empty() || !loops[i]) {
            continue;
        }
        if ((symmetry[i] & kVerticalMirror) != 0) {
            moveSmallSymmetricSteps(*loops[i], perLoop[i], false, threshold);
        }
        if ((symmetry[i] & kHorizontalMirror) != 0) {
            moveSmallSymmetricSteps(*loops[i], perLoop[i], true, threshold);
        }
    }
}

void SmallDimPriorityModifierAlgo::moveSmallSymmetricSteps(const Loop& loop,
                                                           const std::vector<LinearDimension*>& dimensions, bool alongX,
                                                           double threshold)
{
    const int axis = alongX ? 0 : 1;
    const KrGeVector3d& measuring = alongX ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
    const KrGeVector3d& cross = alongX ? KrGeVector3d::kYAxis : KrGeVector3d::kXAxis;

    std::vector<double> keys;
    for (const auto& entry : sortDimensionPoints(axis, loop.points())) {
        keys.push_back(entry.first);
    }
    if (keys.size() < kMinimumSymmetricCoordinates) {
        return;
    }

    // The mirrored dimensions by the coordinate of each end: an end's coordinate is the i-th from below
    // and the other end's the i-th from above.
    using Entry = std::pair<std::shared_ptr<NonFungibleDimensionPoint>, LinearDimension*>;
    std::map<double, std::vector<Entry>, DoubleComparator> byCoordinate{DoubleComparator(kTolerance)};
    for (LinearDimension* dimension : dimensions) {
        if (!dimension->direction().isParallelTo(measuring, KrGeContext::gTol)) {
            continue;
        }
        const auto start = dimension->nonFungStartPoint();
        const auto end = dimension->nonFungEndPoint();
        if (!start || !end) {
            continue;
        }
        const double cs = start->projectedPoint()[axis];
        const double ce = end->projectedPoint()[axis];
        const auto lower = keyIndex(keys, std::min(cs, ce));
        const auto upper = keyIndex(keys, std::max(cs, ce));
        if (!lower || !upper || *lower != keys.size() - 1 - *upper) {
            continue;
        }
        byCoordinate[cs].emplace_back(start, dimension);
        byCoordinate[ce].emplace_back(end, dimension);
    }
    if (byCoordinate.size() < kMinimumSymmetricCoordinates) {
        return;
    }

    // The lower half, from the outside in: each step between two coordinates that mark a step.
    std::optional<double> previous;
    std::size_t walked = 0;
    const std::size_t half = byCoordinate.size() / 2;
    for (const auto& [coordinate, entries] : byCoordinate) {
        if (walked++ == half) {
            break;
        }
        const bool marks = std::any_of(entries.begin(), entries.end(),
                                       [&cross](const Entry& entry) { return marksSymmetricStep(entry.first, cross); });
        if (!marks) {
            continue;
        }
        if (previous && isShorter(coordinate - *previous, threshold)) {
            for (const Entry& entry : entries) {
                moveToYellow(*entry.second);
            }
        }
        previous = coordinate;
    }
}

// The create code of the built-in definition SmallDimPriorityModifierAlgoDef.
template struct AlgorithmFactory<SmallDimPriorityModifierAlgo>;

}  // namespace Vemo
