// Dimension points, their back-links from view points, and the map from view points to dimension points.
#include "vemo/engine/model/DimensionPoint.h"

#include <iterator>
#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

NonFungibleDimensionPoint::NonFungibleDimensionPoint() = default;

NonFungibleDimensionPoint::NonFungibleDimensionPoint(const std::shared_ptr<IViewPoint>& point) : mFungiblePoints{point}
{}

NonFungibleDimensionPoint::NonFungibleDimensionPoint(const std::vector<std::shared_ptr<IViewPoint>>& points)
    : mFungiblePoints(points)
{}

NonFungibleDimensionPoint::NonFungibleDimensionPoint(const NonFungibleDimensionPoint& other) = default;

NonFungibleDimensionPoint::NonFungibleDimensionPoint(NonFungibleDimensionPoint&& other) noexcept
    : Object(std::move(other)),
      mIndex(other.mIndex),
      mFungiblePoints(std::exchange(other.mFungiblePoints, {}))
{}

NonFungibleDimensionPoint& NonFungibleDimensionPoint::operator=(const NonFungibleDimensionPoint& other) = default;

NonFungibleDimensionPoint& NonFungibleDimensionPoint::operator=(NonFungibleDimensionPoint&& other) noexcept
{
    if (this != &other) {
        Object::operator=(std::move(other));
        mIndex = other.mIndex;
        mFungiblePoints = std::exchange(other.mFungiblePoints, {});
    }
    return *this;
}

NonFungibleDimensionPoint::~NonFungibleDimensionPoint() = default;

void NonFungibleDimensionPoint::addFungiblePoint(const std::shared_ptr<IViewPoint>& point)
{
    mFungiblePoints.push_back(point);
}

KrGePoint3d NonFungibleDimensionPoint::projectedPoint() const
{
    if (mFungiblePoints.empty() || !mFungiblePoints.front()) {
        return KrGePoint3d::kOrigin;
    }
    return mFungiblePoints.front()->position();
}

std::shared_ptr<IView> NonFungibleDimensionPoint::view() const
{
    if (mFungiblePoints.empty() || !mFungiblePoints.front()) {
        return nullptr;
    }
    return mFungiblePoints.front()->view();
}

std::vector<std::shared_ptr<IViewCurve>> NonFungibleDimensionPoint::edges() const
{
    // Most places hold one view point: its list is the answer, with no second list built.
    if (mFungiblePoints.size() == 1) {
        return mFungiblePoints.front() ? mFungiblePoints.front()->curves() : std::vector<std::shared_ptr<IViewCurve>>();
    }
    std::vector<std::shared_ptr<IViewCurve>> result;
    for (const auto& point : mFungiblePoints) {
        if (!point) {
            continue;
        }
        std::vector<std::shared_ptr<IViewCurve>> curves = point->curves();
        if (result.empty()) {
            result = std::move(curves);
        } else {
            result.insert(result.end(), std::make_move_iterator(curves.begin()), std::make_move_iterator(curves.end()));
        }
    }
    return result;
}

bool NonFungibleDimensionPoint::isValid() const
{
    if (mFungiblePoints.empty()) {
        return false;
    }
    for (const auto& point : mFungiblePoints) {
        if (!point) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<NonFungibleDimensionPoint> NonFungibleDimensionPoint::get(const std::shared_ptr<IViewPoint>& point)
{
    if (!point || point->impl() == nullptr) {
        return nullptr;
    }
    return point->impl()->dimensionPoint.lock();
}

void NonFungibleDimensionPoint::set(const std::shared_ptr<IViewPoint>& point,
                                    const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint)
{
    if (!point || point->impl() == nullptr) {
        return;
    }
    point->impl()->dimensionPoint = dimensionPoint;
}

bool isValid(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    if (points.empty()) {
        return false;
    }
    for (const auto& point : points) {
        if (!point || !point->isValid()) {
            return false;
        }
    }
    return true;
}

FungibleToNonFungiblePointMap::FungibleToNonFungiblePointMap(
    const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
    : mPoints(points)
{
    for (const auto& dimensionPoint : points) {
        if (!dimensionPoint) {
            continue;
        }
        for (const auto& viewPoint : dimensionPoint->fungiblePoints()) {
            if (viewPoint) {
                mMap[viewPoint] = dimensionPoint;
            }
        }
    }
}

std::shared_ptr<NonFungibleDimensionPoint>
FungibleToNonFungiblePointMap::nonFungiblePoint(const std::shared_ptr<IViewPoint>& point) const
{
    auto it = mMap.find(point);
    return it == mMap.end() ? nullptr : it->second;
}

}  // namespace Vemo
