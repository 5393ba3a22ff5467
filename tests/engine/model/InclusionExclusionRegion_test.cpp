// Tests of the region data type: one cellmap per add at the region's resolution, the four lists, and
// what copies and moves do with them.
#include "vemo/engine/model/InclusionExclusionRegion.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/trell/CellmapUtils.h"

namespace Vemo {
namespace {

using AddFunction = bool (InclusionExclusionRegion::*)(const std::vector<Trell::AliveCell>&);
using ListFunction = const InclusionExclusionRegion::CellmapList& (InclusionExclusionRegion::*)() const;

// Gives every position the same value, Cell(1), so the lists built here differ only in where the
// cells lie and how many there are.
std::vector<Trell::AliveCell> cellsAt(std::initializer_list<std::pair<double, double>> positions)
{
    std::vector<Trell::AliveCell> cells;
    for (const auto& [x, y] : positions) {
        Trell::CellmapUtils::addAliveCell(cells, x, y, Trell::Cell(1));
    }
    return cells;
}

TEST(InclusionExclusionRegionTest, NewRegionIsEmptyAtItsResolution)
{
    const InclusionExclusionRegion region(Trell::Resolution(0.5));
    EXPECT_EQ(region.resolution(), 0.5);
    EXPECT_FALSE(region.anyRegionPresent());
    EXPECT_TRUE(region.softInclusionRegion().empty());
    EXPECT_TRUE(region.hardInclusionRegion().empty());
    EXPECT_TRUE(region.softExclusionRegion().empty());
    EXPECT_TRUE(region.hardExclusionRegion().empty());
}

// Runs one body over four add and list pairs through member function pointers, so a mix-up between
// two lists, such as a soft add landing in the hard list, fails under the name of its case.
TEST(InclusionExclusionRegionTest, EachAddAppendsOneMapToItsOwnList)
{
    struct Case {
        const char* name;
        AddFunction add;
        ListFunction list;
    };
    const Case cases[] = {
        {"soft inclusion", &InclusionExclusionRegion::addSoftInclusionRegion,
         &InclusionExclusionRegion::softInclusionRegion},
        {"hard inclusion", &InclusionExclusionRegion::addHardInclusionRegion,
         &InclusionExclusionRegion::hardInclusionRegion},
        {"soft exclusion", &InclusionExclusionRegion::addSoftExclusionRegion,
         &InclusionExclusionRegion::softExclusionRegion},
        {"hard exclusion", &InclusionExclusionRegion::addHardExclusionRegion,
         &InclusionExclusionRegion::hardExclusionRegion},
    };
    // Needed beside the table because each case also has to look at the three lists it did not add
    // to.
    const ListFunction allLists[] = {
        &InclusionExclusionRegion::softInclusionRegion, &InclusionExclusionRegion::hardInclusionRegion,
        &InclusionExclusionRegion::softExclusionRegion, &InclusionExclusionRegion::hardExclusionRegion};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new region for each case keeps maps of an earlier case out of the lists that must stay
        // empty.
        InclusionExclusionRegion region(Trell::Resolution(2.0));
        // At cell size 2.0 the two positions are two cells apart in x and one in y, so they cannot
        // fall into one cell and the map must count 2 alive cells.
        EXPECT_TRUE((region.*c.add)(cellsAt({{0, 0}, {4, 2}})));
        EXPECT_TRUE((region.*c.add)({}));
        EXPECT_TRUE(region.anyRegionPresent());

        const auto& maps = (region.*c.list)();
        // Fatal checks, because the lines below index and dereference both entries.
        ASSERT_EQ(maps.size(), 2U);
        ASSERT_NE(maps[0], nullptr);
        ASSERT_NE(maps[1], nullptr);
        EXPECT_EQ(maps[0]->resolution().cellSize, 2.0);
        EXPECT_EQ(maps[0]->aliveCount(), 2U);
        // An empty cell list still adds a map.
        EXPECT_EQ(maps[1]->aliveCount(), 0U);
        for (ListFunction other : allLists) {
            if (other != c.list) {
                EXPECT_TRUE((region.*other)().empty());
            }
        }
    }
}

// Copying is shallow for the maps but not for the lists, and a move must leave the source with no
// maps at all.
TEST(InclusionExclusionRegionTest, CopiesShareTheMapsAndMovesEmptyTheSource)
{
    InclusionExclusionRegion region(Trell::Resolution(1.0));
    region.addSoftExclusionRegion(cellsAt({{1, 1}}));
    region.addHardInclusionRegion(cellsAt({{2, 2}}));

    InclusionExclusionRegion copy(region);
    // The list elements are pointers, so equal lists mean the very same map objects, not maps with
    // equal content.
    EXPECT_EQ(copy.softExclusionRegion(), region.softExclusionRegion());
    EXPECT_EQ(copy.hardInclusionRegion(), region.hardInclusionRegion());
    // The copy now holds two soft exclusion maps while the source keeps one.
    copy.addSoftExclusionRegion(cellsAt({{3, 3}}));
    EXPECT_EQ(region.softExclusionRegion().size(), 1U);

    // Starts at 9.0 so that reading 1.0 afterwards proves assignment replaces the resolution too.
    InclusionExclusionRegion assigned(Trell::Resolution(9.0));
    assigned = region;
    EXPECT_EQ(assigned.resolution(), 1.0);
    EXPECT_EQ(assigned.softExclusionRegion(), region.softExclusionRegion());

    // Taken before the move, since the source list has no front element afterwards.
    const auto shared = region.softExclusionRegion().front();
    InclusionExclusionRegion moved(std::move(region));
    EXPECT_EQ(moved.softExclusionRegion().front(), shared);
    EXPECT_FALSE(region.anyRegionPresent());  // NOLINT(bugprone-use-after-move)

    InclusionExclusionRegion moveAssigned(Trell::Resolution(3.0));
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned.softExclusionRegion().front(), shared);
    EXPECT_EQ(moveAssigned.resolution(), 1.0);
    EXPECT_FALSE(moved.anyRegionPresent());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace Vemo
