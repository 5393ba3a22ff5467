// Intersection points of two curves, computed when the object is made.
#pragma once

#include <vector>

#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

class KrGeCurveCurveInt3d {
public:
    // A zero plane normal means a true 3-D intersection: the places where
    // the bounded curves come within equal point of each other. A non-zero
    // normal intersects the projections of the curves along it. Points closer
    // than equal point are merged (a tangent contact within the tolerance is
    // one point); an overlapping stretch is reported by its two end points.
    // The curves are only read while the object is made.
    KrGeCurveCurveInt3d(const KrGeCurve3d& curve1, const KrGeCurve3d& curve2,
                        const KrGeVector3d& planeNormal = KrGeVector3d::kIdentity,
                        const KrGeTol& tol = KrGeContext::gTol);

    int numIntPoints() const { return static_cast<int>(mHits.size()); }
    // The point on curve 1, ordered by its parameter on curve 1; the origin
    // for an index out of range.
    KrGePoint3d intPoint(int index) const;
    // The parameters on curve 1 and curve 2; left untouched for an index out of range.
    void getIntParams(int index, double& param1, double& param2) const;

private:
    struct Hit {
        double param1;
        double param2;
        KrGePoint3d point1;
    };
    std::vector<Hit> mHits;
};
