// Abstract linear entity (kind 21): the common part of the unbounded line
// and the line segment.
#pragma once

#include "vemo/krge/KrGeCurve3d.h"

class KrGeLinearEnt3d : public KrGeCurve3d {
public:
    // Unit vector, from start to end for a segment, along the given vector
    // for a line; zero for a zero-length entity.
    KrGeVector3d direction() const;
    // The start point of a segment, the base point of a line.
    KrGePoint3d pointOnLine() const;

    // Directions parallel (either sense); boundedness does not matter.
    bool isParallelTo(const KrGeLinearEnt3d& line, const KrGeTol& tol = KrGeContext::gTol) const;
    // Directions perpendicular; the entities need not meet.
    bool isPerpendicularTo(const KrGeLinearEnt3d& line, const KrGeTol& tol = KrGeContext::gTol) const;
    // The infinite carriers coincide: directions parallel under equal vector
    // and the other's pointOnLine within equal point of this carrier.
    bool isColinearTo(const KrGeLinearEnt3d& line, const KrGeTol& tol = KrGeContext::gTol) const;
    // True when the two entities, each bounded where it is, meet in one point
    // within equal point; parallel entities give false. On true, out is the
    // point on this entity; on false, out is left untouched.
    bool intersectWith(const KrGeLinearEnt3d& line, KrGePoint3d& out, const KrGeTol& tol = KrGeContext::gTol) const;

protected:
    // Bounded: the segment from start to end (parameters 0..1); unbounded:
    // the line start + t * vector.
    KrGeLinearEnt3d(const KrGePoint3d& start, const KrGePoint3d& end, const KrGeVector3d& vector, bool bounded);
    KrGeLinearEnt3d(const KrGeLinearEnt3d&) = default;
    KrGeLinearEnt3d& operator=(const KrGeLinearEnt3d&) = default;

    bool doIsKindOf(KrGe::EntityId id) const override;
    void doGetInterval(KrGeInterval& interval) const override;
    KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const override;
    KrGePoint3d doClosestPoint(const KrGePoint3d& point, double* param) const override;
    double doLength(double a, double b, double tol) const override;
    KrGeBoundBlock3d doBox() const override;
    void doSampleParams(int count, KrGeDoubleArray& params) const override;
    void doBreakParams(KrGeDoubleArray& params) const override;

    KrGePoint3d mStart;
    KrGePoint3d mEnd;      // exact end of a segment; start + vector for a line
    KrGeVector3d mVector;  // end - start, or the line's vector as given
    bool mBounded = true;
};
