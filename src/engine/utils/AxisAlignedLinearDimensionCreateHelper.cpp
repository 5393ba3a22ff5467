// The pairing of dimension points into interchangeable horizontal or vertical dimensions, and the offset
// dimensions that come with them when the recipe asks for them.
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

namespace {

// Two places closer than this along the axis are one place: nothing is measured between them.
constexpr double kSamePlaceTolerance = 1e-6;
// How far above its linear dimension an offset dimension is ranked.
constexpr std::int64_t kOffsetPriorityRaise = 100;

AxisAlignedLinearDimensionCreateHelper::SortedPoints
sortedViewPoints(const AutoDimensionViewDataDimGeneratorContext& context, int axis)
{
    if (context.viewData == nullptr) {
        return {};
    }
    return sortDimensionPoints(axis, context.viewData->getDimensionPoints());
}

// A dimension can only be drawn to a dimension point that holds a view point.
bool isUsable(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return point && !point->fungiblePoints().empty() && point->fungiblePoints().front();
}

AxisAlignedLinearDimensionCreateHelper::DimensionPoints
usablePoints(const AxisAlignedLinearDimensionCreateHelper::DimensionPoints& points)
{
    AxisAlignedLinearDimensionCreateHelper::DimensionPoints result;
    for (const auto& point : points) {
        if (isUsable(point)) {
            result.push_back(point);
        }
    }
    return result;
}

// A list searched for nearest entries at least this many times, and this long, is searched through a sorted
// copy; shorter work is a direct scan.
constexpr std::size_t kDirectSearchLimit = 16;

// The nearest entry of a list to a coordinate along one axis, with the answer of the direct scan (the
// earliest of equally near entries) in logarithmic time: the entries are sorted by their coordinate, equal
// coordinates in list order. A list holding a coordinate that is not finite is scanned directly, since the
// scan's answer there does not follow the order of the coordinates.
class NearestAlongAxis {
public:
    NearestAlongAxis(const AxisAlignedLinearDimensionCreateHelper::DimensionPoints& points, int axis)
    {
        mCoordinates.reserve(points.size());
        bool finite = true;
        for (const auto& point : points) {
            const double coordinate = point->projectedPoint()[axis];
            finite = finite && std::isfinite(coordinate);
            mCoordinates.push_back(coordinate);
        }
        if (!finite) {
            return;
        }
        mOrder.resize(mCoordinates.size());
        std::iota(mOrder.begin(), mOrder.end(), std::size_t{0});
        std::stable_sort(mOrder.begin(), mOrder.end(),
                         [this](std::size_t l, std::size_t r) { return mCoordinates[l] < mCoordinates[r]; });
        // The sorted positions of each run of equal coordinates; its first entry is the earliest of the list.
        const std::size_t n = mOrder.size();
        mRunStart.resize(n);
        mRunEnd.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            mRunStart[i] = i > 0 && sorted(i) == sorted(i - 1) ? mRunStart[i - 1] : i;
        }
        for (std::size_t i = n; i > 0; --i) {
            mRunEnd[i - 1] = i < n && sorted(i) == sorted(i - 1) ? mRunEnd[i] : i;
        }
    }

    std::uint64_t nearest(double c) const
    {
        const std::size_t n = mCoordinates.size();
        if (n < 2) {
            return 0;
        }
        if (mOrder.empty() || !std::isfinite(c)) {
            return scan(c);
        }
        // Entries before the split lie at or below c, the others above. On either side the distance
        // (rounded as the scan rounds it) only shrinks towards the split, so the nearest entries are the
        // runs next to it that reach the smallest distance.
        std::size_t lo = 0;
        std::size_t hi = n;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (sorted(mid) <= c) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        const std::size_t split = lo;
        double smallest = std::numeric_limits<double>::infinity();
        if (split > 0) {
            smallest = c - sorted(split - 1);
        }
        if (split < n) {
            smallest = std::min(smallest, sorted(split) - c);
        }
        std::size_t best = n;
        for (std::size_t i = split; i > 0 && c - sorted(i - 1) == smallest;) {
            const std::size_t first = mRunStart[i - 1];
            best = std::min(best, mOrder[first]);
            i = first;
        }
        for (std::size_t i = split; i < n && sorted(i) - c == smallest; i = mRunEnd[i]) {
            best = std::min(best, mOrder[i]);
        }
        return best;
    }

private:
    double sorted(std::size_t position) const { return mCoordinates[mOrder[position]]; }

    // The direct scan: a later entry replaces the kept one only when it is strictly nearer.
    std::uint64_t scan(double c) const
    {
        std::uint64_t best = 0;
        double bestDistance = std::fabs(mCoordinates.front() - c);
        for (std::size_t k = 1; k < mCoordinates.size(); ++k) {
            const double distance = std::fabs(mCoordinates[k] - c);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = k;
            }
        }
        return best;
    }

    std::vector<double> mCoordinates;
    // List indices in ascending coordinate; empty when the list is scanned directly.
    std::vector<std::size_t> mOrder;
    std::vector<std::size_t> mRunStart;
    std::vector<std::size_t> mRunEnd;
};

}  // namespace

AxisAlignedLinearDimensionCreateHelper::AxisAlignedLinearDimensionCreateHelper(
    AutoDimensionViewDataDimGeneratorContext& context, int axis, const BitSet<2>& footPrint, std::int64_t priority)
    : mContext(context),
      mAxis(axis),
      mDirection(axis != 0 ? LinearDimension::Vertical : LinearDimension::Horizontal),
      mSortedPoints(sortedViewPoints(context, axis)),
      mFootPrint(footPrint),
      mPriority(priority)
{}

AxisAlignedLinearDimensionCreateHelper::AxisAlignedLinearDimensionCreateHelper(
    const AxisAlignedLinearDimensionCreateHelper& other) = default;

AxisAlignedLinearDimensionCreateHelper::AxisAlignedLinearDimensionCreateHelper(
    AxisAlignedLinearDimensionCreateHelper&& other) noexcept
    : mContext(other.mContext),
      mAxis(other.mAxis),
      mDirection(other.mDirection),
      mSortedPoints(std::move(other.mSortedPoints)),
      mFootPrint(other.mFootPrint),
      mPriority(other.mPriority),
      mZone(other.mZone),
      mAllowSwapPoints(other.mAllowSwapPoints),
      mForceUseInputPointVector(other.mForceUseInputPointVector)
{
    other.mSortedPoints.clear();
}

AxisAlignedLinearDimensionCreateHelper::~AxisAlignedLinearDimensionCreateHelper() = default;

AxisAlignedLinearDimensionCreateHelper::DimensionPoints AxisAlignedLinearDimensionCreateHelper::getListNonFungiblePts(
    const std::shared_ptr<NonFungibleDimensionPoint>& point) const
{
    if (!point) {
        return {};
    }
    const auto group = mSortedPoints.find(point->projectedPoint()[mAxis]);
    if (group == mSortedPoints.end()) {
        return {point};
    }
    return group->second;
}

std::shared_ptr<NonFungibleConstraint>
AxisAlignedLinearDimensionCreateHelper::createAndAddLinearDimension(const std::shared_ptr<NonFungibleDimensionPoint>& a,
                                                                    const std::shared_ptr<NonFungibleDimensionPoint>& b)
{
    return createAndAddLinearDimensionImp(getListNonFungiblePts(a), getListNonFungiblePts(b));
}

std::shared_ptr<NonFungibleConstraint>
AxisAlignedLinearDimensionCreateHelper::createAndAddLinearDimension(const DimensionPoints& a, const DimensionPoints& b)
{
    if (a.empty() || b.empty()) {
        return nullptr;
    }
    if (mForceUseInputPointVector) {
        return createAndAddLinearDimensionImp(a, b);
    }
    return createAndAddLinearDimension(a.front(), b.front());
}

std::shared_ptr<NonFungibleConstraint>
AxisAlignedLinearDimensionCreateHelper::createAndAddLinearDimensionImp(const DimensionPoints& givenA,
                                                                       const DimensionPoints& givenB)
{
    if (mContext.recipe == nullptr) {
        return nullptr;
    }
    const DimensionPoints a = usablePoints(givenA);
    const DimensionPoints b = usablePoints(givenB);
    if (a.empty() || b.empty()) {
        return nullptr;
    }
    const double cA = a.front()->projectedPoint()[mAxis];
    const double cB = b.front()->projectedPoint()[mAxis];
    if (std::fabs(cA - cB) <= kSamePlaceTolerance) {
        return nullptr;
    }
    const bool swap = mAllowSwapPoints && cA > cB;

    // Many searches in a long list go through a sorted copy of it, so that pairing two long places stays
    // near linear; the answers are those of the direct scan.
    const int other = otherAxis();
    const bool sortB = a.size() >= kDirectSearchLimit && b.size() >= kDirectSearchLimit;
    const std::optional<NearestAlongAxis> nearestInB =
        sortB ? std::optional<NearestAlongAxis>(std::in_place, b, other) : std::nullopt;
    std::vector<bool> chosen(b.size(), false);
    DimensionRecipe::ConstraintList dimensions;
    for (const auto& pointA : a) {
        const std::uint64_t j = nearestInB ? nearestInB->nearest(pointA->projectedPoint()[other])
                                           : getIndexOfMinDistanceAlongOtherAxis(pointA, b);
        chosen[j] = true;
        dimensions.push_back(createLinearDimensionImp(pointA, b[j], swap));
    }
    const auto unchosen = static_cast<std::size_t>(std::count(chosen.begin(), chosen.end(), false));
    const bool sortA = unchosen >= kDirectSearchLimit && a.size() >= kDirectSearchLimit;
    const std::optional<NearestAlongAxis> nearestInA =
        sortA ? std::optional<NearestAlongAxis>(std::in_place, a, other) : std::nullopt;
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!chosen[j]) {
            const std::uint64_t i = nearestInA ? nearestInA->nearest(b[j]->projectedPoint()[other])
                                               : getIndexOfMinDistanceAlongOtherAxis(b[j], a);
            dimensions.push_back(createLinearDimensionImp(a[i], b[j], swap));
        }
    }
    return mContext.recipe->addAndMergeDimensions(dimensions);
}

std::shared_ptr<FungibleConstraint> AxisAlignedLinearDimensionCreateHelper::createLinearDimensionImp(
    const std::shared_ptr<NonFungibleDimensionPoint>& a, const std::shared_ptr<NonFungibleDimensionPoint>& b, bool swap)
{
    auto dimension = swap ? std::make_shared<LinearDimension>(b, a, mDirection)
                          : std::make_shared<LinearDimension>(a, b, mDirection);
    dimension->setPriority(mPriority);
    dimension->setFootPrint(mFootPrint);
    dimension->setZone(mZone);

    if (mContext.recipe != nullptr && mContext.recipe->settings().createOffsetDimensions) {
        if (auto offset = createFungibleOffsetDimension(dimension)) {
            // Raised with saturation, so a priority at the top of the range stays there.
            offset->setPriority(mPriority);
            offset->increasePriority(kOffsetPriorityRaise);
            offset->setFootPrint(mFootPrint);
            offset->setZone(mZone);
            mContext.recipe->addDimension(offset, nullptr);
        }
    }
    return dimension;
}

std::uint64_t AxisAlignedLinearDimensionCreateHelper::getIndexOfMinDistanceAlongOtherAxis(
    const std::shared_ptr<NonFungibleDimensionPoint>& point, const DimensionPoints& points) const
{
    if (points.size() < 2 || !point) {
        return 0;
    }
    const int other = otherAxis();
    const double c = point->projectedPoint()[other];
    std::uint64_t best = 0;
    double bestDistance = std::fabs(points.front()->projectedPoint()[other] - c);
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double distance = std::fabs(points[k]->projectedPoint()[other] - c);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

}  // namespace Vemo
