// Expectations on computed positions and vectors: each coordinate within the given tolerance of the
// expected one.
#pragma once

#include <gtest/gtest.h>

#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

// Any value with coordinates x, y and z.
template <class Coordinates>
void expectCoordinates(const Coordinates& actual, double x, double y, double z, double tolerance)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

inline void expectPoint(const KrGePoint3d& actual, double x, double y, double z, double tolerance)
{
    expectCoordinates(actual, x, y, z, tolerance);
}

inline void expectPoint(const KrGePoint3d& actual, const KrGePoint3d& expected, double tolerance)
{
    expectCoordinates(actual, expected.x, expected.y, expected.z, tolerance);
}

inline void expectVector(const KrGeVector3d& actual, double x, double y, double z, double tolerance)
{
    expectCoordinates(actual, x, y, z, tolerance);
}

inline void expectVector(const KrGeVector3d& actual, const KrGeVector3d& expected, double tolerance)
{
    expectCoordinates(actual, expected.x, expected.y, expected.z, tolerance);
}

}  // namespace Vemo
