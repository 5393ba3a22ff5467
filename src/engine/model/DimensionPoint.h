// NonFungibleDimensionPoint: one place of a view that dimensions are drawn to, grouping the view points
// that lie there; FungibleToNonFungiblePointMap: from view points to the dimension points holding them.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vemo/engine/model/Object.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class IView;
class IViewCurve;
class IViewPoint;

struct NonFungibleDimensionPoint : public Object {
public:
    explicit NonFungibleDimensionPoint(const std::shared_ptr<IViewPoint>& point);
    explicit NonFungibleDimensionPoint(const std::vector<std::shared_ptr<IViewPoint>>& points);
    NonFungibleDimensionPoint(const NonFungibleDimensionPoint& other);
    NonFungibleDimensionPoint(NonFungibleDimensionPoint&& other) noexcept;
    NonFungibleDimensionPoint& operator=(const NonFungibleDimensionPoint& other);
    NonFungibleDimensionPoint& operator=(NonFungibleDimensionPoint&& other) noexcept;
    ~NonFungibleDimensionPoint() override;

    std::uint64_t index() const { return mIndex; }
    void setIndex(std::uint64_t index) { mIndex = index; }

    const std::vector<std::shared_ptr<IViewPoint>>& fungiblePoints() const { return mFungiblePoints; }
    void addFungiblePoint(const std::shared_ptr<IViewPoint>& point);

    // Position of the first view point (the origin when there is none).
    KrGePoint3d projectedPoint() const;
    // View of the first view point (empty when there is none).
    std::shared_ptr<IView> view() const;
    // The curves of every view point, one view point after another, repeats included.
    std::vector<std::shared_ptr<IViewCurve>> edges() const;
    // Holds at least one view point and no null one.
    bool isValid() const;

    // The view point's back-link to its dimension point, empty when unset, gone or not reachable.
    static std::shared_ptr<NonFungibleDimensionPoint> get(const std::shared_ptr<IViewPoint>& point);
    static void set(const std::shared_ptr<IViewPoint>& point,
                    const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint);

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    NonFungibleDimensionPoint();

    std::uint64_t mIndex = 0;
    std::vector<std::shared_ptr<IViewPoint>> mFungiblePoints;
};

// False for an empty list and for a list holding a null or invalid dimension point.
bool isValid(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);

// Answers, for a view point, which dimension point of one list holds it. Keeps a reference to the list,
// which must outlive the map; building it from a temporary list is refused at compile time.
struct FungibleToNonFungiblePointMap {
public:
    explicit FungibleToNonFungiblePointMap(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);
    FungibleToNonFungiblePointMap(std::vector<std::shared_ptr<NonFungibleDimensionPoint>>&&) = delete;
    FungibleToNonFungiblePointMap(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>&&) = delete;
    FungibleToNonFungiblePointMap(const FungibleToNonFungiblePointMap& other) = default;
    FungibleToNonFungiblePointMap(FungibleToNonFungiblePointMap&& other) = default;

    // The dimension point holding the view point (the last of the list when several do), or empty.
    std::shared_ptr<NonFungibleDimensionPoint> nonFungiblePoint(const std::shared_ptr<IViewPoint>& point) const;
    const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& nonFungiblePoints() const { return mPoints; }

private:
    const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& mPoints;
    std::unordered_map<std::shared_ptr<IViewPoint>, std::shared_ptr<NonFungibleDimensionPoint>> mMap;
};

}  // namespace Vemo
