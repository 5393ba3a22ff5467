// Axis-aligned box queries.
#include "vemo/krge/KrGeBoundBlock3d.h"

#include <algorithm>

void KrGeBoundBlock3d::getMinMaxPoints(KrGePoint3d& minPoint, KrGePoint3d& maxPoint) const
{
    minPoint = mMin;
    maxPoint = mMax;
}

KrGeBoundBlock3d& KrGeBoundBlock3d::swell(double margin)
{
    // An inverted box stays empty: without this test a large margin could push its corners past
    // each other and make it look like a real one. A negative margin shrinks the box and may empty
    // it: 0..1 swelled by -1 becomes 1..0.
    if (isEmpty()) {
        return *this;
    }
    mMin -= KrGeVector3d(margin, margin, margin);
    mMax += KrGeVector3d(margin, margin, margin);
    return *this;
}

KrGeBoundBlock3d& KrGeBoundBlock3d::extend(const KrGePoint3d& p)
{
    // A NaN coordinate leaves that axis as it was, since std::min and std::max return their first
    // argument when the comparison fails.
    mMin = KrGePoint3d(std::min(mMin.x, p.x), std::min(mMin.y, p.y), std::min(mMin.z, p.z));
    mMax = KrGePoint3d(std::max(mMax.x, p.x), std::max(mMax.y, p.y), std::max(mMax.z, p.z));
    return *this;
}

KrGeBoundBlock3d& KrGeBoundBlock3d::extend(const KrGeBoundBlock3d& block)
{
    // The corners of an empty block are no real points; taking them in would stretch this box.
    if (!block.isEmpty()) {
        extend(block.mMin);
        extend(block.mMax);
    }
    return *this;
}

bool KrGeBoundBlock3d::isDisjoint(const KrGeBoundBlock3d& b) const
{
    if (isEmpty() || b.isEmpty()) {
        return true;
    }
    // The comparisons are strict, so boxes that only share a face, an edge or a corner are not
    // disjoint.
    return b.mMin.x > mMax.x || b.mMax.x < mMin.x || b.mMin.y > mMax.y || b.mMax.y < mMin.y || b.mMin.z > mMax.z ||
           b.mMax.z < mMin.z;
}

bool KrGeBoundBlock3d::contains(const KrGePoint3d& p) const
{
    return p.x >= mMin.x && p.x <= mMax.x && p.y >= mMin.y && p.y <= mMax.y && p.z >= mMin.z && p.z <= mMax.z;
}

bool KrGeBoundBlock3d::isEmpty() const
{
    // Written as a negation so that a NaN bound counts as empty. A single point, min equal to max,
    // is not empty.
    return !(mMin.x <= mMax.x && mMin.y <= mMax.y && mMin.z <= mMax.z);
}
