// Tests of the cell size chosen for the extents of a view.
#include "vemo/trell/ResolutionUtil.h"

#include <cmath>

#include <gtest/gtest.h>

using Trell::ResolutionUtil;

// Checks the cell size against a table of extents: the larger side is divided by 512, 128 or 1024
// depending on the size, and 1.0 is expected where no positive finite side exists.
TEST(ResolutionUtil, LargerExtentOverCellCount)
{
    struct Case {
        const char* name;
        // The lower corner comes first, then the upper, x before y: {{-30, 10}, {-20, 266}} spans
        // 10 by 256, so the result is 256 / 512 = 0.5.
        double extents[2][2];
        Trell::CellSize size;
        double expected;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"wide", {{0, 0}, {100, 50}}, Trell::kCellSizeStandard, 100.0 / 512},
        {"tall, off the origin", {{-30, 10}, {-20, 266}}, Trell::kCellSizeStandard, 256.0 / 512},
        {"coarse", {{0, 0}, {100, 50}}, Trell::kCellSizeCoarse, 100.0 / 128},
        {"fine", {{0, 0}, {100, 50}}, Trell::kCellSizeFine, 100.0 / 1024},
        {"other value acts as standard", {{0, 0}, {100, 50}}, Trell::CellSize(7), 100.0 / 512},
        {"a line along x", {{0, 3}, {64, 3}}, Trell::kCellSizeStandard, 64.0 / 512},
        {"inverted extents (no curves)", {{1e300, 1e300}, {-1e300, -1e300}}, Trell::kCellSizeStandard, 1.0},
        {"a single point", {{2, 2}, {2, 2}}, Trell::kCellSizeStandard, 1.0},
        {"NaN extents", {{nan, nan}, {nan, nan}}, Trell::kCellSizeStandard, 1.0},
        {"infinite extents", {{-INFINITY, 0}, {INFINITY, 1}}, Trell::kCellSizeStandard, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ResolutionUtil::calculateResolution(c.extents, c.size), c.expected) << c.name;
    // Proportional to the larger extent.
    const double small[2][2] = {{0, 0}, {10, 3}};
    const double large[2][2] = {{0, 0}, {30, 9}};
    // The widths 10 and 30 are the larger extents here, so the expected ratio is 30 / 10 = 3.
    EXPECT_DOUBLE_EQ(ResolutionUtil::calculateResolution(large, Trell::kCellSizeStandard),
                     3 * ResolutionUtil::calculateResolution(small, Trell::kCellSizeStandard));
}
