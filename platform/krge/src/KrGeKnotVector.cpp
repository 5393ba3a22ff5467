// Knot vector editing and multiplicity.
#include "vemo/krge/KrGeKnotVector.h"

#include <algorithm>
#include <cmath>

// Keeps knots in the order given, without sorting, and answers an out-of-range read or count with
// zero.
KrGeKnotVector& KrGeKnotVector::append(double value)
{
    mKnots.push_back(value);
    return *this;
}

KrGeKnotVector& KrGeKnotVector::insertAt(int index, double value, int multiplicity)
{
    if (multiplicity < 1) {
        return *this;
    }
    // Out-of-range positions are clamped: -3 inserts at the front, and anything past the end
    // appends.
    const int at = std::max(0, std::min(index, length()));
    mKnots.insert(mKnots.begin() + at, static_cast<std::size_t>(multiplicity), value);
    return *this;
}

double KrGeKnotVector::operator[](int index) const
{
    if (index < 0 || index >= length()) {
        return 0.0;
    }
    return mKnots[static_cast<std::size_t>(index)];
}

int KrGeKnotVector::multiplicityAt(int index) const
{
    if (index < 0 || index >= length()) {
        return 0;
    }
    const double tol = mTol >= 0.0 ? mTol : 0.0;
    const double k = mKnots[static_cast<std::size_t>(index)];
    int count = 1;
    // Neighbours are compared with the knot at index, not with each other: for 0, 0.08, 0.16 and
    // tolerance 0.1, index 0 counts 2 but index 1 counts 3.
    for (int i = index - 1; i >= 0 && std::fabs(mKnots[static_cast<std::size_t>(i)] - k) <= tol; --i) {
        ++count;
    }
    for (int i = index + 1; i < length() && std::fabs(mKnots[static_cast<std::size_t>(i)] - k) <= tol; ++i) {
        ++count;
    }
    return count;
}
