// The redundant dimension removal: the walk along the world axes, the selection of angular dimensions per
// view, the final demotion, and the definition's factory.
#include "vemo/redundancy/RedundantDimensionRemovalAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"
#include "vemo/redundancy/RedundantDimensionWalkInternal.h"

namespace Vemo {

namespace {

using Direction3d = InterViewInfo::Direction3d;
using Direction2d = InterViewInfo::Direction2d;

// The tolerance of the coordinate look-ups of the inter-view cache, and of the line comparisons of the
// reference line.
constexpr double kPointTolerance = 1e-6;

// The view's slot of the axis value: 0 when its x axis shows it, 1 when its y axis does, -1 otherwise.
int slotOf(const InterViewInfo::DirectionMap& directions, Direction3d axis)
{
    switch (InterViewInfo::getDirection2d(directions, axis)) {
    case Direction2d::X:
        return 0;
    case Direction2d::Y:
        return 1;
    default:
        return -1;
    }
}

void setVisited(PointFixedData& node, int slot)
{
    if (slot < 0) {
        node.visitedNone = true;
    } else {
        node.isFixedAlong[static_cast<std::size_t>(slot)] = true;
    }
}

double coordinate(const KrGePoint3d& point, int axis)
{
    return axis == 0 ? point.x : point.y;
}

// The group of the cache's coordinate map that holds the value, found as the cache finds it: the first key
// that does not order before the value, when it lies within the map's tolerance of it.
const InterViewInfo::PointSet* bucketOf(const InterViewInfo::CoordinateMap& map, double value)
{
    const auto found = map.lower_bound(value);
    if (found == map.end()) {
        return nullptr;
    }
    if (found->first == value || std::fabs(found->first - value) <= map.key_comp().tolerance) {
        return &found->second;
    }
    return nullptr;
}

std::size_t axisSlot(Direction3d axis)
{
    return static_cast<std::size_t>(static_cast<std::int32_t>(axis) + 1);
}

const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve || !isLineSegment(curve->curve())) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLineSeg3d*>(curve->curve());
}

bool isHorizontalOrVertical(const std::shared_ptr<IViewCurve>& curve)
{
    const KrGeLineSeg3d* segment = segmentOf(curve);
    return segment != nullptr && (isHorizontalLineSeg(segment) || isVerticalLineSeg(segment));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The walk along the axes.
//
// The walk follows the steps the remover is defined by, with one saving. A record whose group equals the
// group that a sibling record (pushed by the same parent) has already expanded would, when expanded in
// turn, find nothing new: every dimension it would offer was offered before under the same path, and the
// points it reaches only hold dimensions at least as good since. So such a record is finished at once. The
// same holds for the start of a walk whose group started the walk before, along the same axis value with
// no walk along another value in between. Both rest on the groups being classes of points (each point
// taken in by one group per axis value); the walk counts every point taken in by a second group as an
// irregularity, and once one is seen no group is reused until the next one is expanded again. Without this
// saving, a group of n points that one expansion reaches through n dimensions (the tips of a comb's n
// teeth) would be expanded n times.

RedundantDimensionAxisWalk::RedundantDimensionAxisWalk(const Context& context, InterViewInfo& cache)
    : RedundantDimensionAxisWalk(context, cache, Options())
{}

RedundantDimensionAxisWalk::RedundantDimensionAxisWalk(const Context& context, InterViewInfo& cache, Options options)
    : mContext(context),
      mCache(cache),
      mOptions(options)
{
    // The cache holds every view of the context once it found a base view, and nothing otherwise.
    const bool cached = std::any_of(context.viewContexts.begin(), context.viewContexts.end(), [](const auto& element) {
        return element.viewData != nullptr && InterViewInfo::isBaseView(element.viewData->view());
    });
    if (!cached) {
        return;
    }

    std::unordered_map<const FungibleConstraint*, std::size_t> ordinals;
    if (context.recipe != nullptr) {
        std::size_t next = 0;
        for (const auto& requirement : context.recipe->getDimensions()) {
            if (!requirement) {
                continue;
            }
            for (const auto& proposal : requirement->fungibleConstraints()) {
                ordinals.emplace(proposal.get(), next++);
            }
        }
    }

    std::unordered_map<const FungibleConstraint*, std::uint32_t> known;
    std::size_t points = 0;
    for (const auto& element : context.viewContexts) {
        if (element.viewData == nullptr || !element.viewData->view() || viewIndexOf(element.viewData->view()) >= 0) {
            continue;
        }
        WalkView walkView;
        walkView.view = element.viewData->view();
        InterViewInfo::ViewDataTuple& entry = mCache.cachedViewData(walkView.view);
        walkView.directions = std::get<InterViewInfo::kDirectionMap>(entry);
        walkView.graph = &InterViewInfo::getGraph2d(entry);
        walkView.coordinates = &std::get<InterViewInfo::kCoordinateToPointsMap>(entry);
        const std::size_t count = walkView.graph->nodes.size();
        points += count;
        walkView.owners.assign(count, {nullptr, nullptr, nullptr, nullptr});
        walkView.adjacency.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            for (FungibleConstraint* proposal : walkView.graph->adjacency[i]) {
                auto found = known.find(proposal);
                if (found == known.end()) {
                    WalkDimension dimension;
                    dimension.proposal = proposal;
                    dimension.dimension = dynamic_cast<const LinearDimension*>(proposal);
                    const auto ordinal = ordinals.find(proposal);
                    dimension.ordinal = ordinal != ordinals.end() ? ordinal->second : ordinals.size();
                    if (dimension.dimension != nullptr) {
                        dimension.start = NonFungibleDimensionPoint::get(dimension.dimension->startPoint());
                        dimension.end = NonFungibleDimensionPoint::get(dimension.dimension->endPoint());
                        const KrGeVector3d direction = dimension.dimension->direction();
                        dimension.perpendicularTo = {
                            direction.isPerpendicularTo(KrGeVector3d::kXAxis, KrGeContext::gTol),
                            direction.isPerpendicularTo(KrGeVector3d::kYAxis, KrGeContext::gTol)};
                    }
                    dimension.aligned = proposal->hasFootPrintOf(AlignedDimGenAlgoDef::footPrint());
                    found = known.emplace(proposal, static_cast<std::uint32_t>(mDimensions.size())).first;
                    mDimensions.push_back(std::move(dimension));
                }
                walkView.adjacency[i].push_back(found->second);
            }
        }
        mViews.push_back(std::move(walkView));
    }
    // A ranking in which dimensions beat each other in a circle could improve a point for ever; a
    // consistent one improves each point at most once per dimension ending there, per axis value walked.
    mImprovementsLeft = 8 * (static_cast<std::uint64_t>(points) + mDimensions.size()) + 64;
}

RedundantDimensionAxisWalk::~RedundantDimensionAxisWalk() = default;

std::ptrdiff_t RedundantDimensionAxisWalk::viewIndexOf(const std::shared_ptr<IView>& view) const
{
    for (std::size_t i = 0; i < mViews.size(); ++i) {
        if (mViews[i].view == view) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

PointFixedData& RedundantDimensionAxisWalk::node(const PointRef& point)
{
    return mViews[point.view].graph->nodes[point.index];
}

void RedundantDimensionAxisWalk::walkAlongAxes(std::set<const FungibleConstraint*>& needed)
{
    // The root: the first point of the first view, in context order, that has one.
    std::shared_ptr<NonFungibleDimensionPoint> root;
    std::ptrdiff_t rootView = -1;
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.viewData->getPoints().empty()) {
            continue;
        }
        rootView = viewIndexOf(element.viewData->view());
        root = element.viewData->getPoints().front();
        break;
    }
    if (rootView < 0 || !root) {
        return;
    }
    WalkView& rootData = mViews[static_cast<std::size_t>(rootView)];
    PointFixedData* rootNode = rootData.graph->nodeOf(root);
    if (rootNode == nullptr) {
        return;
    }
    for (const Direction3d axis : {Direction3d::X, Direction3d::Y, Direction3d::Z}) {
        setVisited(*rootNode, slotOf(rootData.directions, axis));
        walkFromPoint(root, axis);
    }

    // Every point not reached yet along one of its view's axes starts a walk of its own.
    for (std::size_t v = 0; v < mViews.size(); ++v) {
        const WalkView& view = mViews[v];
        const auto* points = view.graph->points;
        for (std::size_t i = 0; points != nullptr && i < points->size(); ++i) {
            const auto& point = (*points)[i];
            if (!point) {
                continue;
            }
            for (std::size_t own = 0; own < 2; ++own) {
                PointFixedData& pointNode = view.graph->nodes[i];
                if (pointNode.isFixedAlong[own]) {
                    continue;
                }
                const Direction3d axis = view.directions[own];
                setVisited(pointNode, slotOf(view.directions, axis));
                walkFromPoint(point, axis);
            }
        }
    }

    for (const WalkView& view : mViews) {
        for (const PointFixedData& pointNode : view.graph->nodes) {
            for (FungibleConstraint* fixing : pointNode.fixingDimension) {
                if (fixing != nullptr) {
                    needed.insert(fixing);
                }
            }
        }
    }
}

void RedundantDimensionAxisWalk::walkFromPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                               Direction3d axis)
{
    if (!mWalked || axis != mAxis) {
        ++mStartRun;
        mAxis = axis;
        mWalked = true;
    }
    mStack.clear();
    mStack.push_back(PointWalkRecord{point, nullptr, false, mNextSerial++, 0});
    std::vector<std::pair<std::shared_ptr<NonFungibleDimensionPoint>, PointRef>> children;
    while (!mStack.empty()) {
        PointWalkRecord& record = mStack.back();
        if (record.expanded) {
            clearOnPath(*record.group);
            mStack.pop_back();
            continue;
        }
        record.expanded = true;
        record.group = &groupOf(record.point, axis);
        if (reuseFinishedGroup(record)) {
            mStack.pop_back();
            continue;
        }
        children.clear();
        expand(record, children);
        if (children.empty()) {
            clearOnPath(*record.group);
            mStack.pop_back();
            continue;
        }
        // The child appended last is walked first; the record finishes when it is on top again.
        const std::uint64_t parent = record.serial;
        for (auto& child : children) {
            mStack.push_back(PointWalkRecord{std::move(child.first), nullptr, false, mNextSerial++, parent});
        }
    }
}

bool RedundantDimensionAxisWalk::reuseFinishedGroup(PointWalkRecord& record)
{
    WalkGroup& group = *record.group;
    if (record.parentSerial != 0) {
        if (mOptions.reuseFinishedGroups && group.expandedAsChild && group.parentSerial == record.parentSerial &&
            group.childIrregularities == mIrregularities) {
            ++mReusedGroups;
            return true;
        }
        group.expandedAsChild = true;
        group.parentSerial = record.parentSerial;
        group.childIrregularities = mIrregularities;
        return false;
    }
    if (mOptions.reuseFinishedGroups && group.expandedAsStart && group.startRun == mStartRun &&
        group.startIrregularities == mIrregularities) {
        ++mReusedGroups;
        return true;
    }
    group.expandedAsStart = true;
    group.startRun = mStartRun;
    group.startIrregularities = mIrregularities;
    return false;
}

void RedundantDimensionAxisWalk::expand(
    const PointWalkRecord& record,
    std::vector<std::pair<std::shared_ptr<NonFungibleDimensionPoint>, PointRef>>& children)
{
    ++mExpandedGroups;
    ++mExpansion;
    const WalkGroup& group = *record.group;

    // The best dimension any point of the group holds; the first met among equals.
    FungibleConstraint* best = nullptr;
    for (const auto& part : group.parts) {
        for (const std::uint32_t index : part.points) {
            FungibleConstraint* fixing = node({part.view, index}).fixingDimension[static_cast<std::size_t>(part.slot)];
            if (fixing != nullptr && (best == nullptr || isRankedBelow(best, fixing))) {
                best = fixing;
            }
        }
    }
    // Every point of the group is on the path, reached, and fixed by the best (null for a datum group).
    const std::size_t axisIndex = axisSlot(mAxis);
    for (const auto& part : group.parts) {
        mExpandedPoints += part.points.size();
        for (const std::uint32_t index : part.points) {
            PointFixedData& pointNode = node({part.view, index});
            pointNode.onPath = true;
            pointNode.isFixedAlong[static_cast<std::size_t>(part.slot)] = true;
            pointNode.fixingDimension[static_cast<std::size_t>(part.slot)] = best;
            const void*& owner = mViews[part.view].owners[index][axisIndex];
            if (owner != nullptr && owner != &group) {
                ++mIrregularities;
            }
            owner = &group;
        }
    }

    // The candidates: each dimension at a group point that does not measure across the axis, once.
    mCandidates.clear();
    for (const auto& part : group.parts) {
        for (const std::uint32_t index : part.points) {
            for (const std::uint32_t d : mViews[part.view].adjacency[index]) {
                WalkDimension& dimension = mDimensions[d];
                if (dimension.dimension == nullptr || dimension.perpendicularTo[static_cast<std::size_t>(part.slot)] ||
                    dimension.listedBy == mExpansion) {
                    continue;
                }
                dimension.listedBy = mExpansion;
                mCandidates.push_back(DimensionCandidate{d, {part.view, index}, part.slot});
            }
        }
    }
    // Highest rank first; equally ranked ones in recipe order.
    std::stable_sort(mCandidates.begin(), mCandidates.end(), [this](const auto& a, const auto& b) {
        return mDimensions[a.dimension].ordinal < mDimensions[b.dimension].ordinal;
    });
    std::stable_sort(mCandidates.begin(), mCandidates.end(), [this](const auto& a, const auto& b) {
        return isRankedBelow(mDimensions[b.dimension].proposal, mDimensions[a.dimension].proposal);
    });

    for (const DimensionCandidate& candidate : mCandidates) {
        WalkDimension& dimension = mDimensions[candidate.dimension];
        const WalkView& view = mViews[candidate.at.view];
        const auto& at = (*view.graph->points)[candidate.at.index];
        const std::shared_ptr<NonFungibleDimensionPoint>& farEnd =
            dimension.start == at ? dimension.end : dimension.start;
        const std::ptrdiff_t farIndex = view.graph->indexOf(farEnd);
        if (farIndex < 0) {
            continue;
        }
        const PointRef far{candidate.at.view, static_cast<std::uint32_t>(farIndex)};
        PointFixedData& farNode = node(far);
        if (farNode.onPath) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(candidate.slot);
        // An aligned dimension on a line whose direction nothing holds fixes its far end along one axis.
        if (dimension.aligned && farNode.fixingDimension[1 - slot] == dimension.proposal && !isLineHeld(dimension)) {
            continue;
        }
        if (!farNode.isFixedAlong[slot]) {
            farNode.isFixedAlong[slot] = true;
            farNode.fixingDimension[slot] = dimension.proposal;
            children.emplace_back(farEnd, far);
            continue;
        }
        FungibleConstraint* current = farNode.fixingDimension[slot];
        if (current == nullptr || current == dimension.proposal || !isRankedBelow(current, dimension.proposal)) {
            continue;
        }
        if (mImprovementsLeft == 0) {
            continue;
        }
        --mImprovementsLeft;
        farNode.fixingDimension[slot] = dimension.proposal;
        children.emplace_back(farEnd, far);
    }
}

void RedundantDimensionAxisWalk::clearOnPath(const WalkGroup& group)
{
    for (const auto& part : group.parts) {
        for (const std::uint32_t index : part.points) {
            node({part.view, index}).onPath = false;
        }
    }
}

RedundantDimensionAxisWalk::WalkGroup&
RedundantDimensionAxisWalk::groupOf(const std::shared_ptr<NonFungibleDimensionPoint>& point, Direction3d axis)
{
    // The key: the cache's coordinate groups that the cache unites for the point (see
    // InterViewInfo::getInterViewPointsIncludingFungibleOnes), found the way the cache finds them.
    GroupKey key;
    const std::shared_ptr<IView> ownView = point ? point->view() : nullptr;
    if (ownView) {
        for (std::size_t v = 0; v < mViews.size(); ++v) {
            const int slot = slotOf(mViews[v].directions, axis);
            if (slot < 0) {
                continue;
            }
            const InterViewInfo::CoordinateMap& groups = (*mViews[v].coordinates)[static_cast<std::size_t>(slot)];
            if (mViews[v].view == ownView) {
                if (const auto* bucket = bucketOf(groups, coordinate(point->projectedPoint(), slot))) {
                    key.emplace_back(v, bucket);
                }
                continue;
            }
            for (const KrGePoint3d& position : InterViewInfo::transformPointToView(point, mViews[v].view, true)) {
                if (const auto* bucket = bucketOf(groups, coordinate(position, slot))) {
                    key.emplace_back(v, bucket);
                }
            }
        }
    }
    std::sort(key.begin(), key.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : std::less<const void*>()(a.second, b.second);
    });
    key.erase(std::unique(key.begin(), key.end()), key.end());

    std::unique_ptr<WalkGroup>& group = mGroups[{static_cast<int>(axis), std::move(key)}];
    if (!group) {
        group = std::make_unique<WalkGroup>();
        InterViewInfo::ViewPointsMap found;
        mCache.getInterViewPointsIncludingFungibleOnes(point, axis, found);
        mCache.removeViewWhere3dDirectionIsNotVisible(found, axis);
        // Views in context order, points in the order of their view's point list.
        for (std::size_t v = 0; v < mViews.size(); ++v) {
            const auto points = found.find(mViews[v].view);
            if (points == found.end()) {
                continue;
            }
            WalkGroup::Part part;
            part.view = v;
            part.slot = slotOf(mViews[v].directions, axis);
            for (const auto& member : points->second) {
                const std::ptrdiff_t index = mViews[v].graph->indexOf(member);
                if (index >= 0) {
                    part.points.push_back(static_cast<std::uint32_t>(index));
                }
            }
            if (part.slot < 0 || part.points.empty()) {
                continue;
            }
            std::sort(part.points.begin(), part.points.end());
            group->parts.push_back(std::move(part));
        }
    }
    return *group;
}

bool RedundantDimensionAxisWalk::isLineHeld(WalkDimension& dimension)
{
    if (dimension.lineHeld < 0) {
        const std::shared_ptr<IViewLine> line = getLineBetweenDimensionPoints(dimension.dimension);
        dimension.lineHeld =
            mContext.recipe != nullptr && isLineHeldHorizontalOrVertical(line, *mContext.recipe) ? 1 : 0;
    }
    return dimension.lineHeld == 1;
}

// ---------------------------------------------------------------------------------------------
// Angular selection.

bool isSlantedLine(const std::shared_ptr<IViewCurve>& curve)
{
    return segmentOf(curve) != nullptr && !isHorizontalOrVertical(curve);
}

bool referenceLineLess(const std::shared_ptr<IViewCurve>& a, const std::shared_ptr<IViewCurve>& b)
{
    const KrGeLineSeg3d* first = segmentOf(a);
    const KrGeLineSeg3d* second = segmentOf(b);
    const KrGeLineSeg3d none;
    const KrGeLineSeg3d& lineA = first != nullptr ? *first : none;
    const KrGeLineSeg3d& lineB = second != nullptr ? *second : none;

    const double lengthA = lineA.length();
    const double lengthB = lineB.length();
    if (std::fabs(lengthA - lengthB) > kPointTolerance) {
        return lengthB > lengthA;
    }
    const double angleA = KrGeVector3d::kXAxis.angleTo(lineA.direction(), false);
    const double angleB = KrGeVector3d::kXAxis.angleTo(lineB.direction(), false);
    if (std::fabs(angleA - angleB) > kPointTolerance) {
        return angleA > angleB;
    }
    return KrGePoint3dComparator(kPointTolerance)(lineA.midPoint(), lineB.midPoint());
}

void RedundantDimensionRemovalAlgorithm::selectAngularDimensions(const RedundantDimensionRemovalContext& element)
{
    if (element.viewData == nullptr || !element.viewData->view()) {
        return;
    }
    const std::shared_ptr<IView>& view = element.viewData->view();

    std::vector<std::shared_ptr<IViewCurve>> lines;
    for (const auto* list : {&view->edges(), &view->specialEdges()}) {
        for (const auto& curve : *list) {
            if (segmentOf(curve) != nullptr) {
                lines.push_back(curve);
            }
        }
    }
    if (lines.empty()) {
        return;
    }

    // The angular dimension chosen for each slanted line; the reference line holds null.
    std::map<const IViewCurve*, FungibleConstraint*> chosen;
    if (std::none_of(lines.begin(), lines.end(), isHorizontalOrVertical)) {
        const std::shared_ptr<IViewCurve>* reference = &lines.front();
        for (const auto& line : lines) {
            if (referenceLineLess(*reference, line)) {
                reference = &line;
            }
        }
        chosen.emplace(reference->get(), nullptr);
    }

    for (const auto& proposal : getFungibleConstraintsForView(mContext, view)) {
        if (proposal->type() != ConstraintType::AngularDimension) {
            continue;
        }
        const auto* angular = dynamic_cast<const AngularDimension*>(proposal.get());
        if (angular == nullptr) {
            continue;
        }
        const std::shared_ptr<IViewCurve> e1 = angular->edge1();
        const std::shared_ptr<IViewCurve> e2 = angular->edge2();
        if (e1 && e2 && e1->isExempt() && e2->isExempt()) {
            neededDimensions.insert(proposal.get());
            continue;
        }
        const bool s1 = isSlantedLine(e1);
        const bool s2 = isSlantedLine(e2);
        FungibleConstraint* const dimension = proposal.get();
        if (!s1 && !s2) {
            continue;
        }
        if (s1 != s2) {
            const IViewCurve* slanted = s1 ? e1.get() : e2.get();
            const auto entry = chosen.find(slanted);
            if (entry == chosen.end()) {
                chosen.emplace(slanted, dimension);
            } else if (entry->second != nullptr && isRankedBelow(entry->second, dimension)) {
                entry->second = dimension;
            }
            continue;
        }
        auto entry1 = chosen.find(e1.get());
        auto entry2 = chosen.find(e2.get());
        if (entry1 == chosen.end() && entry2 == chosen.end()) {
            chosen.emplace(referenceLineLess(e1, e2) ? e1.get() : e2.get(), dimension);
        } else if (entry1 == chosen.end()) {
            chosen.emplace(e1.get(), dimension);
        } else if (entry2 == chosen.end()) {
            chosen.emplace(e2.get(), dimension);
        } else {
            FungibleConstraint* const d1 = entry1->second;
            FungibleConstraint* const d2 = entry2->second;
            const bool toSecond =
                (d1 == nullptr && d2 != nullptr) || (d1 != nullptr && d2 != nullptr && isRankedBelow(d2, d1));
            auto& target = toSecond ? entry2->second : entry1->second;
            if (target != nullptr && isRankedBelow(target, dimension)) {
                target = dimension;
            }
        }
    }

    for (const auto& [line, dimension] : chosen) {
        if (dimension != nullptr) {
            neededDimensions.insert(dimension);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The remover.

RedundantDimensionRemovalAlgorithm::RedundantDimensionRemovalAlgorithm(Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

RedundantDimensionRemovalAlgorithm::~RedundantDimensionRemovalAlgorithm() = default;

bool RedundantDimensionRemovalAlgorithm::execute()
{
    if (mContext.viewContexts.empty()) {
        return true;
    }
    neededDimensions.clear();
    walkAlongAxes();
    for (const auto& element : mContext.viewContexts) {
        selectAngularDimensions(element);
    }
    demoteUnneededRequirements();
    return true;
}

void RedundantDimensionRemovalAlgorithm::walkAlongAxes()
{
    mInterViewInfo.cacheViewData(mContext);
    RedundantDimensionAxisWalk walk(mContext, mInterViewInfo);
    walk.walkAlongAxes(neededDimensions);
}

void RedundantDimensionRemovalAlgorithm::demoteUnneededRequirements()
{
    if (mContext.recipe == nullptr) {
        return;
    }
    const std::int64_t amount = removerPriorityValue(*this);
    const BitSet<2>& footPrint = RedundantDimensionRemovalAlgorithmDef::footPrint();
    for (const auto& requirement : mContext.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        const auto& alternatives = requirement->fungibleConstraints();
        const bool needed = std::any_of(alternatives.begin(), alternatives.end(), [this](const auto& proposal) {
            return neededDimensions.count(proposal.get()) != 0;
        });
        if (needed) {
            continue;
        }
        for (const auto& proposal : alternatives) {
            if (!proposal || (proposal->type() != ConstraintType::LinearDimension &&
                              proposal->type() != ConstraintType::AngularDimension)) {
                continue;
            }
            moveToYellowZone(*proposal, footPrint);
            lowerPriority(*proposal, amount, footPrint);
        }
    }
}

// The create code of the built-in definition RedundantDimensionRemovalAlgorithmDef.
template struct AlgorithmFactory<RedundantDimensionRemovalAlgorithm>;

}  // namespace Vemo
