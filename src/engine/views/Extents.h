// Axis-aligned box of a set of geometry: the componentwise minimum and maximum point.
// Kept in a header of its own so that the view bookkeeping can hold one without include cycles.
#pragma once

#include <algorithm>
#include <limits>

#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class Extents {
public:
    // A fresh box is "inverted": its minimum lies above its maximum, so the first point added sets both.
    Extents()
        : mMinPoint(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()),
          mMaxPoint(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest())
    {}

    Extents(const Extents&) = default;
    Extents(Extents&&) = default;
    Extents& operator=(const Extents&) = default;
    Extents& operator=(Extents&&) = default;

    const KrGePoint3d& minPoint() const { return mMinPoint; }
    const KrGePoint3d& maxPoint() const { return mMaxPoint; }

    void addPoint(const KrGePoint3d& point)
    {
        mMinPoint.x = std::min(mMinPoint.x, point.x);
        mMinPoint.y = std::min(mMinPoint.y, point.y);
        mMinPoint.z = std::min(mMinPoint.z, point.z);
        mMaxPoint.x = std::max(mMaxPoint.x, point.x);
        mMaxPoint.y = std::max(mMaxPoint.y, point.y);
        mMaxPoint.z = std::max(mMaxPoint.z, point.z);
    }

    void addExt(const Extents& other)
    {
        mMinPoint.x = std::min(mMinPoint.x, other.mMinPoint.x);
        mMinPoint.y = std::min(mMinPoint.y, other.mMinPoint.y);
        mMinPoint.z = std::min(mMinPoint.z, other.mMinPoint.z);
        mMaxPoint.x = std::max(mMaxPoint.x, other.mMaxPoint.x);
        mMaxPoint.y = std::max(mMaxPoint.y, other.mMaxPoint.y);
        mMaxPoint.z = std::max(mMaxPoint.z, other.mMaxPoint.z);
    }

private:
    KrGePoint3d mMinPoint;
    KrGePoint3d mMaxPoint;
};

}  // namespace Vemo
