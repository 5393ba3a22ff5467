// The pairing of dimension points into interchangeable horizontal or vertical dimensions, and the offset
// dimensions that come with them when the recipe asks for them.
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"

#include <cmath>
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

    std::vector<bool> chosen(b.size(), false);
    DimensionRecipe::ConstraintList dimensions;
    for (const auto& pointA : a) {
        const std::uint64_t j = getIndexOfMinDistanceAlongOtherAxis(pointA, b);
        chosen[j] = true;
        dimensions.push_back(createLinearDimensionImp(pointA, b[j], swap));
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (!chosen[j]) {
            const std::uint64_t i = getIndexOfMinDistanceAlongOtherAxis(b[j], a);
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
