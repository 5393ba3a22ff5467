// AxisAlignedLinearDimensionCreateHelper: makes the horizontal or vertical linear dimensions between two
// places of one view, every nearly level (or plumb) pair of their dimension points an alternative of one
// requirement.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"

namespace Vemo {

struct AutoDimensionViewDataDimGeneratorContext;
struct NonFungibleConstraint;
struct NonFungibleDimensionPoint;

class AxisAlignedLinearDimensionCreateHelper {
public:
    using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using SortedPoints = std::map<double, DimensionPoints, DoubleComparator>;

    // Axis 0 makes horizontal dimensions (measured along x), any other value vertical ones (along y). The
    // view data's dimension points are grouped by their coordinate on the axis once, here; the context
    // must outlive the helper.
    AxisAlignedLinearDimensionCreateHelper(AutoDimensionViewDataDimGeneratorContext& context, int axis,
                                           const BitSet<2>& footPrint, std::int64_t priority);
    AxisAlignedLinearDimensionCreateHelper(const AxisAlignedLinearDimensionCreateHelper& other);
    // Takes the grouped points over; the source keeps none.
    AxisAlignedLinearDimensionCreateHelper(AxisAlignedLinearDimensionCreateHelper&& other) noexcept;
    AxisAlignedLinearDimensionCreateHelper& operator=(const AxisAlignedLinearDimensionCreateHelper&) = delete;
    AxisAlignedLinearDimensionCreateHelper& operator=(AxisAlignedLinearDimensionCreateHelper&&) = delete;
    ~AxisAlignedLinearDimensionCreateHelper();

    AutoDimensionViewDataDimGeneratorContext& context() const { return mContext; }
    int axis() const { return mAxis; }
    bool isHorizontal() const { return mAxis == 0; }
    bool isVertical() const { return mAxis == 1; }

    // What every proposal made from now on receives (the zone is ORed into the new proposal's zone).
    void setFootPrint(const BitSet<2>& footPrint) { mFootPrint = footPrint; }
    void setPriority(std::int64_t priority) { mPriority = priority; }
    void setZone(DimensionZone zone) { mZone = zone; }
    // Set (the default): every dimension starts at the side of the smaller coordinate.
    void allowSwapPoints(bool allow) { mAllowSwapPoints = allow; }
    // Set: the list form pairs the given lists as they are instead of widening their first points.
    void forceUseInputPointVector(bool force) { mForceUseInputPointVector = force; }

    // The view's dimension points at the point's coordinate on the axis (within 1e-6), or the point alone
    // when the view has none there; empty for a null point.
    DimensionPoints getListNonFungiblePts(const std::shared_ptr<NonFungibleDimensionPoint>& point) const;

    // The dimensions between the places of a and b, each widened to its coordinate group; returns the
    // requirement that holds them, empty when nothing was added.
    std::shared_ptr<NonFungibleConstraint>
    createAndAddLinearDimension(const std::shared_ptr<NonFungibleDimensionPoint>& a,
                                const std::shared_ptr<NonFungibleDimensionPoint>& b);
    // Empty when a list is empty; with the force flag the lists as given, else the places of their first points.
    std::shared_ptr<NonFungibleConstraint> createAndAddLinearDimension(const DimensionPoints& a,
                                                                       const DimensionPoints& b);

private:
    // Pairs every point of a with its nearest of b along the other axis, then every unchosen point of b with
    // its nearest of a, and adds the dimensions as alternatives of one requirement.
    std::shared_ptr<NonFungibleConstraint> createAndAddLinearDimensionImp(const DimensionPoints& a,
                                                                          const DimensionPoints& b);
    // One dimension (not yet added); its offset dimension, when the recipe asks for one, is added at once.
    std::shared_ptr<FungibleConstraint> createLinearDimensionImp(const std::shared_ptr<NonFungibleDimensionPoint>& a,
                                                                 const std::shared_ptr<NonFungibleDimensionPoint>& b,
                                                                 bool swap);
    // The index of the entry nearest to the point along the other axis; the earliest of equals; 0 for a
    // list of fewer than two entries.
    std::uint64_t getIndexOfMinDistanceAlongOtherAxis(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                      const DimensionPoints& points) const;

    int otherAxis() const { return mAxis == 0 ? 1 : 0; }

    AutoDimensionViewDataDimGeneratorContext& mContext;
    std::int32_t mAxis;
    LinearDimension::Direction mDirection;
    SortedPoints mSortedPoints;
    BitSet<2> mFootPrint;
    std::int64_t mPriority;
    DimensionZone mZone = DimensionZone::Green;
    bool mAllowSwapPoints = true;
    bool mForceUseInputPointVector = false;
};

}  // namespace Vemo
