// Tolerance pair of the geometry layer (equal point, equal vector) and the
// global tolerance every query uses by default.
#pragma once

// Equal point is an absolute distance in model units; equal vector is an
// angle in radians for parallel and perpendicular tests and a length for
// vector equality and zero length. A negative or NaN value acts as 0.
class KrGeTol {
public:
    constexpr KrGeTol() = default;
    constexpr KrGeTol(double equalPoint, double equalVector) : mPoint(equalPoint), mVector(equalVector) {}

    constexpr double equalPoint() const { return mPoint; }
    constexpr double equalVector() const { return mVector; }
    void setEqualPoint(double value) { mPoint = value; }
    void setEqualVector(double value) { mVector = value; }

private:
    double mPoint = 1e-10;
    double mVector = 1e-10;
};

// The global tolerance is constant-initialised, so statics of other
// translation units may read it during start-up. The engine never assigns it.
struct KrGeContext {
    static inline KrGeTol gTol{1e-10, 1e-10};
};
