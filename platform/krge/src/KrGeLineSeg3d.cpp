// The line segment.
#include "vemo/krge/KrGeLineSeg3d.h"

// Supplies the bounded linear base with two ends and their difference, so parameters 0 to 1 run
// from start to end; the default segment has both ends at one point.
KrGeLineSeg3d::KrGeLineSeg3d() : KrGeLinearEnt3d(KrGePoint3d(), KrGePoint3d(), KrGeVector3d(), true) {}

KrGeLineSeg3d::KrGeLineSeg3d(const KrGePoint3d& start, const KrGePoint3d& end)
    : KrGeLinearEnt3d(start, end, end - start, true)
{}

KrGe::EntityId KrGeLineSeg3d::type() const
{
    return KrGe::kLineSeg3d;
}

std::unique_ptr<KrGeEntity3d> KrGeLineSeg3d::copy() const
{
    return std::make_unique<KrGeLineSeg3d>(*this);
}

KrGePoint3d KrGeLineSeg3d::startPoint() const
{
    return mStart;
}

KrGePoint3d KrGeLineSeg3d::endPoint() const
{
    return mEnd;
}

KrGePoint3d KrGeLineSeg3d::midPoint() const
{
    return KrGePoint3d((mStart.x + mEnd.x) / 2.0, (mStart.y + mEnd.y) / 2.0, (mStart.z + mEnd.z) / 2.0);
}

double KrGeLineSeg3d::length() const
{
    // The vector is stored as end minus start, unnormalised, so its length is the segment's.
    return mVector.length();
}
