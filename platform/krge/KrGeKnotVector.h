// Knot vector of a spline, with the tolerance that decides which knots are equal.
#pragma once

#include <vector>

class KrGeKnotVector {
public:
    static constexpr double globalKnotTolerance = 1e-9;

    explicit KrGeKnotVector(double tol = globalKnotTolerance) : mTol(tol) {}

    KrGeKnotVector& append(double value);
    // Inserts value multiplicity times before index (clamped to 0..length);
    // a multiplicity below 1 inserts nothing.
    KrGeKnotVector& insertAt(int index, double value, int multiplicity = 1);
    int length() const { return static_cast<int>(mKnots.size()); }
    bool isEmpty() const { return mKnots.empty(); }
    // The knot at index; 0.0 for an index out of range.
    double operator[](int index) const;
    // Number of knots within the tolerance of knot[index] in its run of
    // equal knots; 0 for an index out of range.
    int multiplicityAt(int index) const;
    double tolerance() const { return mTol; }

private:
    std::vector<double> mKnots;
    double mTol = globalKnotTolerance;
};
