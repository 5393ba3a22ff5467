// Abstract curve of the geometry layer. Public queries are non-virtual and
// carry the default tolerances; the protected hooks do the work. A subclass
// that implements only doGetInterval, doEval, type() and copy() gets every
// query through the generic numeric defaults of the other hooks.
#pragma once

#include <memory>

#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeEntity3d.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

struct KrGeCurve3dAccess;

class KrGeCurve3d : public KrGeEntity3d {
public:
    // The largest number of derivatives evalPoint delivers.
    static constexpr int kMaxDerivatives = 32;
    // The largest number of points getSamplePoints delivers.
    static constexpr int kMaxSamplePoints = 1 << 30;

    // Fills the interval's bounds; the interval object's tolerance is kept.
    void getInterval(KrGeInterval& interval) const;
    KrGePoint3d evalPoint(double param) const;
    // The array is replaced by exactly numDeriv vectors (numDeriv clamped to
    // 0..kMaxDerivatives): the 1st ... numDeriv-th derivative at param.
    KrGePoint3d evalPoint(double param, int numDeriv, KrGeVector3dArray& derivatives) const;

    // The parameter of closestPointTo(point).
    double paramOf(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    // distanceTo(point) <= equal point, on the bounded curve.
    bool isOn(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    // Nearest point of the bounded curve; of equally near points the one
    // with the lower parameter.
    KrGePoint3d closestPointTo(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    double distanceTo(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    // Least distance between the bounded curves; 0 when they come within
    // equal point of each other.
    double distanceTo(const KrGeCurve3d& curve, const KrGeTol& tol = KrGeContext::gTol) const;
    // Arc length between the parameters, independent of their order.
    double length(double fromParam, double toParam, double tol = KrGeContext::gTol.equalPoint()) const;
    // Replaces the array: count <= 0 gives none, 1 the start point, otherwise
    // count points from start to end at equal arc-length spacing. An
    // unbounded curve gives none.
    void getSamplePoints(int numSample, KrGePoint3dArray& points) const;
    // True with the point at the lower / upper bound when bounded there.
    bool hasStartPoint(KrGePoint3d& start) const;
    bool hasEndPoint(KrGePoint3d& end) const;
    // Bounded and start within equal point of end.
    bool isClosed(const KrGeTol& tol = KrGeContext::gTol) const;
    // Tight axis-aligned box of the bounded curve (both names give the same box).
    KrGeBoundBlock3d boundBlock() const;
    KrGeBoundBlock3d orthoBoundBlock() const;
    // copy() as a curve.
    std::unique_ptr<KrGeCurve3d> copyCurve() const;

protected:
    KrGeCurve3d() = default;
    KrGeCurve3d(const KrGeCurve3d&) = default;
    KrGeCurve3d& operator=(const KrGeCurve3d&) = default;

    bool doIsKindOf(KrGe::EntityId id) const override;

    // Required: the parameter interval.
    virtual void doGetInterval(KrGeInterval& interval) const = 0;
    // Required: the point at param; when derivatives is not null, appends the
    // 1st ... numDeriv-th derivative to it (an array that receives fewer is
    // padded with zero vectors). numDeriv is at most kMaxDerivatives.
    virtual KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const = 0;

    // Generic defaults (sampling and Newton, adaptive Gauss-Legendre,
    // derivative roots); the concrete classes override them with closed forms.
    // Nearest point of the bounded curve and its parameter.
    virtual KrGePoint3d doClosestPoint(const KrGePoint3d& point, double* param) const;
    // Arc length from a to b (a <= b), absolute error about tol.
    virtual double doLength(double a, double b, double tol) const;
    // Tight box of the bounded curve.
    virtual KrGeBoundBlock3d doBox() const;
    // Parameters of count >= 2 points from start to end at equal arc length.
    virtual void doSampleParams(int count, KrGeDoubleArray& params) const;
    // Increasing parameters that split the bounded interval into smooth
    // pieces (both bounds included); default: 16 equal pieces.
    virtual void doBreakParams(KrGeDoubleArray& params) const;
    // False for a curve whose data defines no geometry (an invalid spline):
    // it then has no start or end point, no samples and is not closed.
    virtual bool doIsEvaluable() const;

private:
    friend struct KrGeCurve3dAccess;
};
