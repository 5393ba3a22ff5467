// Tests of the geometry index: what gets listed, the queries by one geometry, by all of a set, by zone
// and type, and clearing.
#include "vemo/engine/model/GeomToConstraintsMap.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using ConstraintList = GeomToConstraintsMap::ConstraintList;
using GeometryList = GeomToConstraintsMap::GeometryList;

class GeomToConstraintsMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        a = SketchFixtures::addPoint(view, 0, 0);
        b = SketchFixtures::addPoint(view, 10, 0);
        c = SketchFixtures::addPoint(view, 10, 5);
        lonely = SketchFixtures::addPoint(view, 50, 50);
        line = SketchFixtures::addLine(view, a, b);
    }

    std::shared_ptr<LinearDimension> dim(const std::shared_ptr<ViewPoint>& s, const std::shared_ptr<ViewPoint>& e,
                                         LinearDimension::Direction direction = LinearDimension::Horizontal) const
    {
        return std::make_shared<LinearDimension>(s, e, direction);
    }

    std::shared_ptr<View> view;
    std::shared_ptr<ViewPoint> a, b, c, lonely;
    std::shared_ptr<ViewLine> line;
};

TEST_F(GeomToConstraintsMapTest, ValidProposalsAreListedUnderEachOfTheirGeometries)
{
    const auto ab = dim(a, b);
    const auto bc = dim(b, c, LinearDimension::Vertical);
    const auto offset = std::make_shared<OffsetDimension>(line, c);
    GeomToConstraintsMap index(ConstraintList{ab, bc, offset});

    EXPECT_EQ(index.getConstraints(a), ConstraintList{ab});
    EXPECT_EQ(index.getConstraints(b), (ConstraintList{ab, bc}));
    EXPECT_EQ(index.getConstraints(c), (ConstraintList{bc, offset}));
    EXPECT_EQ(index.getConstraints(line), ConstraintList{offset});
    EXPECT_TRUE(index.getConstraints(lonely).empty());
    EXPECT_TRUE(index.getConstraints(nullptr).empty());
}

TEST_F(GeomToConstraintsMapTest, InvalidAndNullProposalsAreNeverListed)
{
    const auto invalid = dim(a, a, LinearDimension::Aligned);
    ASSERT_FALSE(invalid->isValid());
    GeomToConstraintsMap index(ConstraintList{invalid, nullptr});
    index.addConstraint(nullptr);
    EXPECT_TRUE(index.getConstraints(a).empty());
}

TEST_F(GeomToConstraintsMapTest, AddingTwiceListsTwice)
{
    const auto ab = dim(a, b);
    GeomToConstraintsMap index(ConstraintList{});
    index.addConstraint(ab);
    index.addConstraint(ab);
    EXPECT_EQ(index.getConstraints(a), (ConstraintList{ab, ab}));
    // The common query counts it once.
    EXPECT_EQ(index.getCommonConstraints({a}), ConstraintList{ab});
}

TEST_F(GeomToConstraintsMapTest, ListingUsesTheDimensionPointsOfBothEnds)
{
    const auto aTwin = SketchFixtures::addPoint(view, 0, 0);
    const auto dimA = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{a, aTwin});
    const auto dimB = std::make_shared<NonFungibleDimensionPoint>(b);
    for (const auto& p : {a, aTwin}) {
        NonFungibleDimensionPoint::set(p, dimA);
    }
    NonFungibleDimensionPoint::set(b, dimB);
    const auto ab = dim(a, b);
    GeomToConstraintsMap index(ConstraintList{ab});
    EXPECT_EQ(index.getConstraints(aTwin), ConstraintList{ab});
}

TEST_F(GeomToConstraintsMapTest, CommonConstraints)
{
    const auto ab = dim(a, b);
    const auto abVertical = dim(b, a, LinearDimension::Vertical);
    const auto bc = dim(b, c, LinearDimension::Vertical);
    GeomToConstraintsMap index(ConstraintList{ab, abVertical, bc});

    struct Case {
        const char* name;
        GeometryList geometries;
        ConstraintList expected;
    };
    const Case cases[] = {
        {"both ends", {a, b}, {ab, abVertical}},
        {"the other order keeps the first geometry's order", {b, a}, {ab, abVertical}},
        {"one geometry", {b}, {ab, abVertical, bc}},
        {"a point and an unrelated point", {a, lonely}, {}},
        {"a point without proposals first", {lonely, a}, {}},
        {"no common proposal", {a, c}, {}},
        {"three geometries", {a, b, c}, {}},
        {"repeated geometry", {c, c}, {bc}},
        {"no geometries", {}, {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(index.getCommonConstraints(tc.geometries), tc.expected);
    }
}

TEST_F(GeomToConstraintsMapTest, CommonConstraintsOfLongLists)
{
    // A hub point with many dimensions to its spokes, each listed twice under the hub.
    const auto hub = SketchFixtures::addPoint(view, -100, -100);
    std::vector<std::shared_ptr<ViewPoint>> spokes;
    ConstraintList hubDimensions;
    GeomToConstraintsMap index(ConstraintList{});
    for (int k = 0; k < 40; ++k) {
        spokes.push_back(SketchFixtures::addPoint(view, k, 100));
        hubDimensions.push_back(dim(hub, spokes.back(), LinearDimension::Vertical));
        index.addConstraint(hubDimensions.back());
    }
    for (const auto& d : hubDimensions) {
        index.addConstraint(d);
    }
    // A second long list under one spoke, sharing one proposal with the hub.
    for (int k = 0; k < 30; ++k) {
        index.addConstraint(dim(spokes[7], SketchFixtures::addPoint(view, k, -5)));
    }

    EXPECT_EQ(index.getCommonConstraints({hub}), hubDimensions);
    EXPECT_EQ(index.getCommonConstraints({hub, spokes[5]}), ConstraintList{hubDimensions[5]});
    EXPECT_EQ(index.getCommonConstraints({spokes[5], hub}), ConstraintList{hubDimensions[5]});
    EXPECT_EQ(index.getCommonConstraints({hub, spokes[7]}), ConstraintList{hubDimensions[7]});
    EXPECT_EQ(index.getCommonConstraints({spokes[7], hub}), ConstraintList{hubDimensions[7]});
    EXPECT_TRUE(index.getCommonConstraints({hub, lonely}).empty());
}

TEST_F(GeomToConstraintsMapTest, ZoneAndTypeFiltersReadTheCurrentZone)
{
    const auto ab = dim(a, b);
    const auto offset = std::make_shared<OffsetDimension>(line, a);
    GeomToConstraintsMap index(ConstraintList{ab, offset});

    ab->setZone(DimensionZone::Red);
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red), ConstraintList{ab});
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green), (ConstraintList{ab, offset}));
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Yellow | DimensionZone::Red), ConstraintList{ab});

    ab->removeZone(DimensionZone::Green);
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green), ConstraintList{offset});
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red), ConstraintList{ab});

    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green, ConstraintType::OffsetDimension),
              ConstraintList{offset});
    EXPECT_TRUE(index.getConstraintsFromZone(a, DimensionZone::Green, ConstraintType::LinearDimension).empty());
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red, ConstraintType::LinearDimension), ConstraintList{ab});

    EXPECT_EQ(index.getCommonConstraintsFromZone({a, b}, DimensionZone::Red), ConstraintList{ab});
    EXPECT_TRUE(index.getCommonConstraintsFromZone({a, b}, DimensionZone::Green).empty());
    EXPECT_EQ(index.getCommonConstraintsFromZone({a, line}, DimensionZone::Green, ConstraintType::OffsetDimension),
              ConstraintList{offset});
    EXPECT_TRUE(
        index.getCommonConstraintsFromZone({a, line}, DimensionZone::Green, ConstraintType::LinearDimension).empty());
}

TEST_F(GeomToConstraintsMapTest, ClearEmptiesEveryQuery)
{
    const auto ab = dim(a, b);
    GeomToConstraintsMap index(ConstraintList{ab});
    index.clear();
    EXPECT_TRUE(index.getConstraints(a).empty());
    EXPECT_TRUE(index.getConstraintsFromZone(a, DimensionZone::Green).empty());
    EXPECT_TRUE(index.getCommonConstraints({a, b}).empty());
}

TEST_F(GeomToConstraintsMapTest, BuiltFromARecipeListsEveryProposalOfEveryRequirement)
{
    DimensionRecipe recipe("r", false, false, false);
    const auto ab = dim(a, b);
    const auto bc = dim(b, c, LinearDimension::Vertical);
    const auto requirement = recipe.addDimension(ab, nullptr);
    recipe.addDimension(bc, requirement);

    const GeomToConstraintsMap index(recipe);
    EXPECT_EQ(index.getConstraints(b), (ConstraintList{ab, bc}));
    EXPECT_EQ(index.getCommonConstraints({b, c}), ConstraintList{bc});
}

}  // namespace
}  // namespace Vemo
