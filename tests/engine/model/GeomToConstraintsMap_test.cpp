// Tests of the geometry index: what gets listed, the queries by one geometry, by all of a set, by zone
// and type, and clearing.
#include "vemo/engine/model/GeomToConstraintsMap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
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

// A proposal on whatever geometry the test gives it, which may change between two listings.
class GeometryStub : public FungibleConstraint {
public:
    explicit GeometryStub(GeometryList geometries) : mGeometries(std::move(geometries)) {}

    // Identity equality keeps the stubs distinct even when they lie on the same points, so an
    // expected list names exact objects.
    bool isEqual(const FungibleConstraint& other) const override { return &other == this; }
    ConstraintType type() const override { return ConstraintType::LinearDimension; }
    std::shared_ptr<IView> view() const override { return nullptr; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<GeometryStub>(*this); }
    bool isValid() const override { return true; }
    bool isLessThan(const FungibleConstraint* /*other*/) const override { return false; }
    GeometryList getGeometries() const override { return mGeometries; }
    // The index is not told about the change. Entries made earlier stay under the old geometry,
    // and the new geometry counts only after the proposal is added again.
    void setGeometries(GeometryList geometries) { mGeometries = std::move(geometries); }

private:
    GeometryList mGeometries;
};

// The common proposals as the index documents them, read off the lists one by one: the proposals of the
// first geometry's list, each once in the order of its first entry, that every other list holds.
ConstraintList commonByDefinition(const GeomToConstraintsMap& index, const GeometryList& geometries)
{
    ConstraintList result;
    // front() on an empty vector is undefined, so a query without geometries is answered here with
    // an empty list.
    if (geometries.empty()) {
        return result;
    }
    // Walking the first geometry's list is what fixes the order of the result; the other lists
    // only decide who stays.
    for (const auto& candidate : index.getConstraints(geometries.front())) {
        // A proposal that was added twice has two entries in the list. Only its first entry
        // counts, so it appears once, at that place.
        if (std::find(result.begin(), result.end(), candidate) != result.end()) {
            continue;
        }
        bool everywhere = true;
        // The loop also visits the first geometry, which holds the candidate by construction, and
        // a repeated geometry just repeats a check that passed or failed before.
        for (const auto& geometry : geometries) {
            const auto& listed = index.getConstraints(geometry);
            everywhere = everywhere && std::find(listed.begin(), listed.end(), candidate) != listed.end();
        }
        if (everywhere) {
            result.push_back(candidate);
        }
    }
    return result;
}

// Gives the tests three connected points, a line from a to b, and a point named lonely that no
// proposal uses unless a test puts one on it.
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

    // The offset dimension is listed under the line and c, but not under the line's end points a
    // and b. Listing goes by the proposal's own geometries and does not descend into them.
    EXPECT_EQ(index.getConstraints(a), ConstraintList{ab});
    // Within one list the proposals stand in the order in which they were added.
    EXPECT_EQ(index.getConstraints(b), (ConstraintList{ab, bc}));
    EXPECT_EQ(index.getConstraints(c), (ConstraintList{bc, offset}));
    EXPECT_EQ(index.getConstraints(line), ConstraintList{offset});
    EXPECT_TRUE(index.getConstraints(lonely).empty());
    // An unknown geometry and a null one both give an empty list, so callers need no check before
    // they ask.
    EXPECT_TRUE(index.getConstraints(nullptr).empty());
}

TEST_F(GeomToConstraintsMapTest, InvalidAndNullProposalsAreNeverListed)
{
    const auto invalid = dim(a, a, LinearDimension::Aligned);
    // Confirms the premise: an aligned dimension from a point to itself is invalid. Without this,
    // an empty list below would prove nothing about the filtering.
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
    // The raw list keeps both entries, so a caller that wants each proposal once must use the
    // common query or remove repeats itself.
    EXPECT_EQ(index.getConstraints(a), (ConstraintList{ab, ab}));
    // The common query counts it once.
    EXPECT_EQ(index.getCommonConstraints({a}), ConstraintList{ab});
}

TEST_F(GeomToConstraintsMapTest, ListingUsesTheDimensionPointsOfBothEnds)
{
    const auto aTwin = SketchFixtures::addPoint(view, 0, 0);
    // The point and its twin share one position and one dimension point. The dimension below names
    // only a, and is still expected under the twin.
    const auto dimA = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{a, aTwin});
    const auto dimB = std::make_shared<NonFungibleDimensionPoint>(b);
    // Each member has to be linked to the group, and this happens before the dimension is listed,
    // since the index entry is made at that moment.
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
    // The lists are a: ab, abVertical; b: ab, abVertical, bc; c: bc. So {a, b} leaves the first
    // two, {a, c} leaves nothing although b links the two points, and {c, c} gives bc once.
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
    // The second round doubles the hub's list to 80 entries and each spoke's dimension to two. The
    // query for the hub alone must still give 40, in the order of the first round.
    for (const auto& d : hubDimensions) {
        index.addConstraint(d);
    }
    // A second long list under one spoke, sharing one proposal with the hub.
    for (int k = 0; k < 30; ++k) {
        // These dimensions start at spoke 7 and not at the hub, so the two long lists have only
        // hubDimensions[7] in common.
        index.addConstraint(dim(spokes[7], SketchFixtures::addPoint(view, k, -5)));
    }

    EXPECT_EQ(index.getCommonConstraints({hub}), hubDimensions);
    // Asked in both orders, a long list against a very short one must give the same single
    // proposal, whichever of them comes first.
    EXPECT_EQ(index.getCommonConstraints({hub, spokes[5]}), ConstraintList{hubDimensions[5]});
    EXPECT_EQ(index.getCommonConstraints({spokes[5], hub}), ConstraintList{hubDimensions[5]});
    EXPECT_EQ(index.getCommonConstraints({hub, spokes[7]}), ConstraintList{hubDimensions[7]});
    EXPECT_EQ(index.getCommonConstraints({spokes[7], hub}), ConstraintList{hubDimensions[7]});
    EXPECT_TRUE(index.getCommonConstraints({hub, lonely}).empty());
}

TEST_F(GeomToConstraintsMapTest, CommonConstraintsKeepTheFirstGeometrysOrderWhenAnotherListIsShorter)
{
    // p is first listed under b alone, then q under a and b, then p again under a and b: a lists q before
    // p, b lists p before q. Fillers make b's list the longer one.
    const auto p = std::make_shared<GeometryStub>(GeometryList{b});
    const auto q = std::make_shared<GeometryStub>(GeometryList{a, b});
    GeomToConstraintsMap index(ConstraintList{});
    index.addConstraint(p);
    index.addConstraint(q);
    p->setGeometries({a, b});
    index.addConstraint(p);
    ConstraintList fillers;
    for (int k = 0; k < 30; ++k) {
        fillers.push_back(std::make_shared<GeometryStub>(GeometryList{b, SketchFixtures::addPoint(view, k, 20)}));
        index.addConstraint(fillers.back());
    }
    // Checks the setup itself: if a's list did not reverse the order of p and q, the cases below
    // could not tell one order from the other.
    ASSERT_EQ(index.getConstraints(a), (ConstraintList{q, p}));

    struct Case {
        const char* name;
        GeometryList geometries;
        ConstraintList expected;
    };
    // For {b, a} a walk over the shorter list, a's, meets q before p, yet the answer must be p, q
    // as in b's list. In the last row the final entry of b's list is the last filler, whose second
    // geometry is a point that only it uses.
    const Case cases[] = {
        {"the shortest list first", {a, b}, {q, p}},
        {"the longest list first", {b, a}, {p, q}},
        {"the longest list first and again later", {b, a, b}, {p, q}},
        {"a filler's own point last", {b, index.getConstraints(b).back()->getGeometries().back()}, {fillers.back()}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(index.getCommonConstraints(tc.geometries), tc.expected);
        // Also compares with the plain reading of the lists, which checks that helper against the
        // results written by hand before the random test relies on it.
        EXPECT_EQ(index.getCommonConstraints(tc.geometries), commonByDefinition(index, tc.geometries));
    }
}

TEST_F(GeomToConstraintsMapTest, CommonConstraintsOfManyGeometries)
{
    // Twenty points; proposals on all of them, on all but one, and on all of them plus one more.
    GeometryList points;
    for (int k = 0; k < 20; ++k) {
        points.push_back(SketchFixtures::addPoint(view, k, 30));
    }
    GeometryList allButLast(points.begin(), points.end() - 1);
    GeometryList allAndMore = points;
    allAndMore.push_back(lonely);
    const auto onAll = std::make_shared<GeometryStub>(points);
    const auto onFewer = std::make_shared<GeometryStub>(allButLast);
    const auto onMore = std::make_shared<GeometryStub>(allAndMore);
    GeometryList reversed(points.rbegin(), points.rend());
    const auto onAllReversed = std::make_shared<GeometryStub>(reversed);
    // The order here is the expected order in every result. The first 19 points list all four
    // proposals, the last point lists all but onFewer, and the extra point lists onMore alone.
    GeomToConstraintsMap index(ConstraintList{onMore, onFewer, onAll, onAllReversed});

    // The query has 21 entries for 20 different points. The repeated point must not cost a
    // proposal its place, although each proposal is listed only once under it.
    GeometryList repeated = points;
    repeated.push_back(points.front());
    struct Case {
        const char* name;
        GeometryList geometries;
        ConstraintList expected;
    };
    const Case cases[] = {
        {"every point", points, {onMore, onAll, onAllReversed}},
        {"every point in reverse", reversed, {onMore, onAll, onAllReversed}},
        {"every point, one twice", repeated, {onMore, onAll, onAllReversed}},
        {"all but the last", allButLast, {onMore, onFewer, onAll, onAllReversed}},
        {"every point and one more", allAndMore, {onMore}},
        {"every point and an unknown one",
         [&] {
             GeometryList list = points;
             list.push_back(c);
             return list;
         }(),
         {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(index.getCommonConstraints(tc.geometries), tc.expected);
    }
}

TEST_F(GeomToConstraintsMapTest, CommonConstraintsMatchTheListsOnAManyTimesSharedIndex)
{
    // Proposals on one to four of twelve points, a few hubs among them carrying most proposals; some
    // proposals are listed again on new geometry, some list one point twice. Every query of one to five
    // points answers what the lists themselves say.
    std::mt19937 random(20240611U);
    // The standard fixes the numbers this generator gives for a seed, and the remainder is
    // computed the same way everywhere, so a failing query comes back on each run. n must not be
    // zero.
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    GeometryList points;
    for (int k = 0; k < 12; ++k) {
        points.push_back(SketchFixtures::addPoint(view, k, -30));
    }
    // One pick in three goes straight to the first three points, and the rest are spread over all
    // twelve. Each of the first three is thus hit with a chance of 1/9 + 1/18 = 1/6, so together
    // they take about half of all picks.
    const auto somePoint = [&]() { return pick(3) == 0 ? points[pick(3)] : points[pick(points.size())]; };
    const auto someGeometries = [&]() {
        GeometryList geometries;
        // One to four picks, which may hit the same point more than once.
        const std::size_t count = 1 + pick(4);
        for (std::size_t i = 0; i < count; ++i) {
            geometries.push_back(somePoint());
        }
        return geometries;
    };
    std::vector<std::shared_ptr<GeometryStub>> proposals;
    GeomToConstraintsMap index(ConstraintList{});
    for (int k = 0; k < 200; ++k) {
        // The check for an empty vector must come first, because pick(0) would divide by zero.
        // About one turn in five lists an older proposal again on new points, and its earlier
        // entries stay where they were.
        if (!proposals.empty() && pick(5) == 0) {
            const auto& again = proposals[pick(proposals.size())];
            again->setGeometries(someGeometries());
            index.addConstraint(again);
            continue;
        }
        proposals.push_back(std::make_shared<GeometryStub>(someGeometries()));
        index.addConstraint(proposals.back());
    }
    std::size_t nonEmpty = 0;
    for (int query = 0; query < 600; ++query) {
        GeometryList geometries;
        const std::size_t count = 1 + pick(5);
        for (std::size_t i = 0; i < count; ++i) {
            geometries.push_back(somePoint());
        }
        // The expected answer is read from the index's own single lists, so this test checks that
        // the two kinds of query agree, not that the lists themselves are right.
        const auto expected = commonByDefinition(index, geometries);
        nonEmpty += expected.empty() ? 0 : 1;
        // Stops at the first mismatch and prints the query's number, so one wrong answer does not
        // produce hundreds of messages.
        ASSERT_EQ(index.getCommonConstraints(geometries), expected) << "query " << query;
    }
    // The queries are not all trivially empty.
    EXPECT_GT(nonEmpty, 150U);
}

TEST_F(GeomToConstraintsMapTest, ZoneAndTypeFiltersReadTheCurrentZone)
{
    const auto ab = dim(a, b);
    const auto offset = std::make_shared<OffsetDimension>(line, a);
    GeomToConstraintsMap index(ConstraintList{ab, offset});

    // The zone changes after the index was built, and the queries below see it without a new
    // listing. Red joins Green, so ab now answers to both zones.
    ab->setZone(DimensionZone::Red);
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red), ConstraintList{ab});
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green), (ConstraintList{ab, offset}));
    // A combined zone matches a proposal that is in either part: ab is in Red but not in Yellow,
    // and that is enough.
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Yellow | DimensionZone::Red), ConstraintList{ab});

    // Now ab is in Red alone, so it leaves the Green result at once while its entry under the
    // point remains.
    ab->removeZone(DimensionZone::Green);
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green), ConstraintList{offset});
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red), ConstraintList{ab});

    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Green, ConstraintType::OffsetDimension),
              ConstraintList{offset});
    // The zone and the type must both fit: ab has the type but not the zone, and the offset
    // dimension has the zone but not the type.
    EXPECT_TRUE(index.getConstraintsFromZone(a, DimensionZone::Green, ConstraintType::LinearDimension).empty());
    EXPECT_EQ(index.getConstraintsFromZone(a, DimensionZone::Red, ConstraintType::LinearDimension), ConstraintList{ab});

    // The filters apply on top of the common query: ab is the only proposal on both a and b, so
    // asking for Green there leaves nothing.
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

    // The index fills again as before.
    const auto bc = dim(b, c, LinearDimension::Vertical);
    // Refilled in the opposite order, bc before ab. The final check on b would show ab first if
    // anything of the earlier listing had survived the clear.
    index.addConstraint(bc);
    index.addConstraint(ab);
    EXPECT_EQ(index.getCommonConstraints({b, a}), ConstraintList{ab});
    EXPECT_EQ(index.getCommonConstraints({b}), (ConstraintList{bc, ab}));
}

TEST_F(GeomToConstraintsMapTest, BuiltFromARecipeListsEveryProposalOfEveryRequirement)
{
    DimensionRecipe recipe("r", false, false, false);
    const auto ab = dim(a, b);
    const auto bc = dim(b, c, LinearDimension::Vertical);
    const auto requirement = recipe.addDimension(ab, nullptr);
    // Passing the requirement that the first call returned puts bc beside ab in the same
    // requirement. The index must therefore list all proposals of a requirement and not just its
    // first one.
    recipe.addDimension(bc, requirement);

    const GeomToConstraintsMap index(recipe);
    EXPECT_EQ(index.getConstraints(b), (ConstraintList{ab, bc}));
    EXPECT_EQ(index.getCommonConstraints({b, c}), ConstraintList{bc});
}

}  // namespace
}  // namespace Vemo
