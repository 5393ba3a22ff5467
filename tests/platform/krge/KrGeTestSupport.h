// Test helpers of the geometry layer: builders for knot vectors and arrays,
// an independent Cox-de Boor evaluator, and a guard that restores the
// global tolerance.
#pragma once

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/krge/KrGe.h"

namespace krgetest {

constexpr double kPi = 3.14159265358979323846;

inline KrGeKnotVector knots(const std::vector<double>& values)
{
    KrGeKnotVector kv;
    for (double v : values) {
        kv.append(v);
    }
    return kv;
}

inline KrGePoint3dArray points(const std::vector<KrGePoint3d>& values)
{
    return KrGePoint3dArray(values);
}

inline KrGeDoubleArray doubles(const std::vector<double>& values)
{
    return KrGeDoubleArray(values);
}

// B-spline basis N_{i,p}(u) by the recursive definition, right-continuous;
// at the last knot the last non-empty span is taken.
inline double coxDeBoor(const std::vector<double>& u, int i, int p, double t)
{
    if (p == 0) {
        const double last = u.back();
        if (t >= last) {
            // The basis function of the last non-empty span is 1 at the end.
            int lastSpan = static_cast<int>(u.size()) - 2;
            while (lastSpan > 0 && !(u[lastSpan] < u[lastSpan + 1])) {
                --lastSpan;
            }
            return i == lastSpan ? 1.0 : 0.0;
        }
        return (u[i] <= t && t < u[i + 1]) ? 1.0 : 0.0;
    }
    double left = 0.0;
    double right = 0.0;
    const double d1 = u[i + p] - u[i];
    const double d2 = u[i + p + 1] - u[i + 1];
    if (d1 > 0.0) {
        left = (t - u[i]) / d1 * coxDeBoor(u, i, p - 1, t);
    }
    if (d2 > 0.0) {
        right = (u[i + p + 1] - t) / d2 * coxDeBoor(u, i + 1, p - 1, t);
    }
    return left + right;
}

// Rational B-spline point by the basis functions above (weights empty: 1).
inline KrGePoint3d referencePoint(int p, const std::vector<double>& u, const std::vector<KrGePoint3d>& cps,
                                  const std::vector<double>& w, double t)
{
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    double sw = 0.0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const double wi = w.empty() ? 1.0 : w[i];
        const double n = coxDeBoor(u, static_cast<int>(i), p, t) * wi;
        sx += n * cps[i].x;
        sy += n * cps[i].y;
        sz += n * cps[i].z;
        sw += n;
    }
    return KrGePoint3d(sx / sw, sy / sw, sz / sw);
}

// Restores KrGeContext::gTol when the test ends.
class GlobalTolGuard {
public:
    GlobalTolGuard() : mSaved(KrGeContext::gTol) {}
    ~GlobalTolGuard() { KrGeContext::gTol = mSaved; }
    GlobalTolGuard(const GlobalTolGuard&) = delete;
    GlobalTolGuard& operator=(const GlobalTolGuard&) = delete;

private:
    KrGeTol mSaved;
};

inline ::testing::AssertionResult pointNear(const KrGePoint3d& a, const KrGePoint3d& b, double tol)
{
    const double d = a.distanceTo(b);
    if (d <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << "): distance " << d << " > " << tol;
}

inline ::testing::AssertionResult vectorNear(const KrGeVector3d& a, const KrGeVector3d& b, double tol)
{
    const double d = (a - b).length();
    if (d <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << "): distance " << d << " > " << tol;
}

}  // namespace krgetest
