// Interval bounds, element and membership.
#include "vemo/krge/KrGeInterval.h"

#include <cmath>

// Holds a range whose two ends can be bounded independently; set replaces both ends and keeps
// mTol, which widens only the membership test.
void KrGeInterval::set(double lower, double upper)
{
    *this = KrGeInterval(lower, upper, mTol);
}

void KrGeInterval::setLower(double lower)
{
    mLower = lower;
    mBoundedBelow = true;
    // The older bound gives way: setLower(8) on [0, 5] yields [8, 8].
    if (mBoundedAbove && mUpper < mLower) {
        mUpper = mLower;
    }
}

void KrGeInterval::setUpper(double upper)
{
    mUpper = upper;
    mBoundedAbove = true;
    if (mBoundedBelow && mLower > mUpper) {
        mLower = mUpper;
    }
}

double KrGeInterval::element() const
{
    if (isBounded()) {
        return 0.5 * (mLower + mUpper);
    }
    if (mBoundedBelow) {
        return mLower;
    }
    if (mBoundedAbove) {
        return mUpper;
    }
    return 0.0;
}

double KrGeInterval::length() const
{
    return isBounded() ? mUpper - mLower : HUGE_VAL;
}

bool KrGeInterval::contains(double value) const
{
    const double tol = mTol >= 0.0 ? mTol : 0.0;
    // NaN fails both comparisons below and would otherwise count as contained.
    if (std::isnan(value)) {
        return false;
    }
    if (mBoundedBelow && value < mLower - tol) {
        return false;
    }
    if (mBoundedAbove && value > mUpper + tol) {
        return false;
    }
    return true;
}
