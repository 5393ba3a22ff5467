// Parameter interval of a curve, bounded, half-bounded or unbounded.
#pragma once

class KrGeInterval {
public:
    // Unbounded. The tolerance only decides whether a value lies in the interval.
    constexpr explicit KrGeInterval(double tol = 1e-12) : mTol(tol) {}
    // Bounded; the bounds are put in order.
    constexpr KrGeInterval(double lower, double upper, double tol = 1e-12)
        : mLower(lower < upper ? lower : upper),
          mUpper(lower < upper ? upper : lower),
          mTol(tol),
          mBoundedBelow(true),
          mBoundedAbove(true)
    {}

    // Makes the interval bounded on both sides; keeps the tolerance.
    void set(double lower, double upper);
    // Bounds one side; the other side stays as it is.
    void setLower(double lower);
    void setUpper(double upper);

    constexpr bool isBounded() const { return mBoundedBelow && mBoundedAbove; }
    constexpr bool isBoundedBelow() const { return mBoundedBelow; }
    constexpr bool isBoundedAbove() const { return mBoundedAbove; }
    // An unbounded side reports 0.0.
    constexpr double lowerBound() const { return mBoundedBelow ? mLower : 0.0; }
    constexpr double upperBound() const { return mBoundedAbove ? mUpper : 0.0; }
    constexpr double tolerance() const { return mTol; }

    // The midpoint when bounded, the bound when half-bounded, 0.0 when unbounded.
    double element() const;
    // upper - lower when bounded, +infinity otherwise.
    double length() const;
    // The value lies in the interval within the tolerance.
    bool contains(double value) const;

private:
    double mLower = 0.0;
    double mUpper = 0.0;
    double mTol = 1e-12;
    bool mBoundedBelow = false;
    bool mBoundedAbove = false;
};
