// Tests of chamfer recognition: the cut corner of a rectangle, the length rule, the choice among several
// pairs of neighbours, the search through a point map, and the dimension points at a chamfer's ends.
#include "vemo/engine/utils/ChamferUtils.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "support/AnalysisFixtures.h"
#include "support/GeometryExpectations.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Curves = std::vector<std::shared_ptr<IViewCurve>>;
using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

constexpr double kTol = 1e-9;

// A 10 by 10 square whose corner at (10, 10) is cut by a 45-degree line of length 1, drawn counter-
// clockwise from the origin: bottom, right side, cut, top, left side.
struct CutSquare {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    AutoDimensionViewData data{view};
    std::vector<std::shared_ptr<ViewPoint>> corners;
    std::vector<std::shared_ptr<ViewLine>> sides;

    CutSquare()
    {
        const double a = 1 / std::sqrt(2.0);
        for (const auto& xy : {std::pair<double, double>{0, 0}, {10, 0}, {10, 10 - a}, {10 - a, 10}, {0, 10}}) {
            corners.push_back(SketchFixtures::addPoint(view, xy.first, xy.second));
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            sides.push_back(SketchFixtures::addLine(view, corners[i], corners[(i + 1) % corners.size()]));
        }
        AnalysisFixtures::addDimensionPoints(data);
    }

    const std::shared_ptr<ViewLine>& cut() const { return sides[2]; }
};

void expectGroup(const std::optional<Curves>& group, const std::shared_ptr<IViewCurve>& first,
                 const std::shared_ptr<IViewCurve>& chamfer, const std::shared_ptr<IViewCurve>& second)
{
    ASSERT_TRUE(group.has_value());
    ASSERT_EQ(group->size(), 3u);
    EXPECT_EQ((*group)[0], first);
    EXPECT_EQ((*group)[1], chamfer);
    EXPECT_EQ((*group)[2], second);
}

TEST(ChamferUtilsTest, CutCornerOfASquare)
{
    CutSquare square;
    expectGroup(getChamferEdgeGroup(square.cut(), nullptr), square.sides[1], square.cut(), square.sides[3]);
    // A side's neighbours are perpendicular to it.
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(getChamferEdgeGroup(square.sides[i], nullptr).has_value());
    }
    EXPECT_FALSE(getChamferEdgeGroup(nullptr, nullptr).has_value());

    const auto groups = getChamferEdgeGroups(square.view->edges(), square.data.getDimensionPoints());
    ASSERT_EQ(groups.size(), 1u);
    expectGroup(groups.front(), square.sides[1], square.cut(), square.sides[3]);
}

TEST(ChamferUtilsTest, ChamferLineNoLongerThanTheShorterNeighbour)
{
    // Two perpendicular sides of length 2 joined by a 45-degree line of the given length.
    struct Case {
        const char* name;
        double cutLength;
        bool expected;
    };
    const Case cases[] = {
        {"shorter than the sides", 1.0, true},
        {"as long as the sides", 2.0, true},
        {"longer by half the tolerance", 2.0 + 0.5e-6, true},
        {"longer by twice the tolerance", 2.0 + 2e-6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        AutoDimensionViewData data(view);
        const double d = c.cutLength / std::sqrt(2.0);
        auto below = SketchFixtures::addPoint(view, 0, -2);
        auto cutStart = SketchFixtures::addPoint(view, 0, 0);
        auto cutEnd = SketchFixtures::addPoint(view, d, d);
        auto beyond = SketchFixtures::addPoint(view, d + 2, d);
        auto first = SketchFixtures::addLine(view, below, cutStart);
        auto cut = SketchFixtures::addLine(view, cutStart, cutEnd);
        auto second = SketchFixtures::addLine(view, cutEnd, beyond);
        AnalysisFixtures::addDimensionPoints(data);

        const auto group = getChamferEdgeGroup(cut, nullptr);
        EXPECT_EQ(group.has_value(), c.expected);
        if (c.expected) {
            expectGroup(group, first, cut, second);
        }
    }
}

TEST(ChamferUtilsTest, NeighboursThatCrossEachOthersLineAreSetAside)
{
    // The cut from (0, 0) to (1, 1) meets a horizontal line at its end. At its start it meets a line
    // running up through y = 1 (added first, so met first) and a line running down; only the second
    // stops short of the horizontal line's carrier. With "alsoUp" a second upward line replaces the
    // downward one and no pair is left.
    for (bool alsoUp : {false, true}) {
        SCOPED_TRACE(alsoUp);
        auto view = SketchFixtures::makeView();
        AutoDimensionViewData data(view);
        auto origin = SketchFixtures::addPoint(view, 0, 0);
        SketchFixtures::addLine(view, origin, SketchFixtures::addPoint(view, 0, 5));
        auto other = SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, alsoUp ? 3 : -5), origin);
        auto cutEnd = SketchFixtures::addPoint(view, 1, 1);
        auto cut = SketchFixtures::addLine(view, origin, cutEnd);
        auto across = SketchFixtures::addLine(view, cutEnd, SketchFixtures::addPoint(view, 6, 1));
        AnalysisFixtures::addDimensionPoints(data);

        const auto group = getChamferEdgeGroup(cut, nullptr);
        if (alsoUp) {
            EXPECT_FALSE(group.has_value());
        } else {
            expectGroup(group, other, cut, across);
        }
    }
}

TEST(ChamferUtilsTest, GroupsFoundThroughThePointMap)
{
    // Dimension points made without linking the view points to them: only the map reaches them.
    auto unlinkedView = SketchFixtures::makeView();
    const double a = 1 / std::sqrt(2.0);
    std::vector<std::shared_ptr<ViewPoint>> corners;
    for (const auto& xy : {std::pair<double, double>{0, 0}, {10, 0}, {10, 10 - a}, {10 - a, 10}, {0, 10}}) {
        corners.push_back(SketchFixtures::addPoint(unlinkedView, xy.first, xy.second));
    }
    Curves sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        sides.push_back(SketchFixtures::addLine(unlinkedView, corners[i], corners[(i + 1) % corners.size()]));
    }
    DimensionPoints points;
    for (const auto& corner : corners) {
        points.push_back(std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(corner)));
    }

    EXPECT_FALSE(getChamferEdgeGroup(sides[2], nullptr).has_value());
    const FungibleToNonFungiblePointMap map(points);
    expectGroup(getChamferEdgeGroup(sides[2], &map), sides[1], sides[2], sides[3]);

    const auto groups = getChamferEdgeGroups(sides, points);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()[1], sides[2]);

    // Without the cut's end points in the list the map finds no neighbours.
    const DimensionPoints withoutCutEnds{points[0], points[1], points[4]};
    EXPECT_TRUE(getChamferEdgeGroups(sides, withoutCutEnds).empty());
}

TEST(ChamferUtilsTest, ChamferPoints)
{
    CutSquare square;
    const auto at = [&square](std::size_t i) { return NonFungibleDimensionPoint::get(square.corners[i]); };
    const double a = 1 / std::sqrt(2.0);

    struct Case {
        const char* name;
        std::size_t corner;
        bool expected;
        std::size_t otherEnd;
        KrGeVector3d direction;
    };
    const Case cases[] = {
        // The right side runs from (10, 0) to the cut's start: start minus end.
        {"the cut's start", 2, true, 3, KrGeVector3d(0, -(10 - a), 0)},
        // The top runs from the cut's end to (0, 10).
        {"the cut's end", 3, true, 2, KrGeVector3d(10 - a, 0, 0)},
        {"a plain corner", 0, false, 0, KrGeVector3d()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KrGeVector3d direction(7, 7, 7);
        std::shared_ptr<NonFungibleDimensionPoint> otherEnd;
        EXPECT_EQ(isChamferPoint(at(c.corner), direction, otherEnd), c.expected);
        if (c.expected) {
            EXPECT_EQ(otherEnd, at(c.otherEnd));
            expectVector(direction, c.direction, kTol);
        } else {
            EXPECT_EQ(otherEnd, nullptr);
            EXPECT_EQ(direction.x, 7);
        }
    }
    KrGeVector3d direction;
    std::shared_ptr<NonFungibleDimensionPoint> otherEnd;
    EXPECT_FALSE(isChamferPoint(nullptr, direction, otherEnd));
}

}  // namespace
}  // namespace Vemo
