// Tests of the proposal base: defaults, zone rules, saturating priorities, footprints, the ranking of
// proposals and the default equivalent search.
#include "vemo/engine/model/FungibleConstraint.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// Drives the abstract proposal base through two small concrete classes. One takes its type, view
// and tie-break from the test and serves the state and ranking tests; the other takes its geometry
// and an equality key and serves the equivalent search. Ranking is checked rule by rule: zone,
// priority, type, view, and last the proposal's own isLessThan. The search tests first put
// proposals into a recipe, then ask a fresh proposal that was not added for its equal there.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// The lowest value has no positive counterpart in 64 bits, so subtracting it cannot be done by
// negating it and adding.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A proposal whose type, view and tie-break the test chooses.
class StubProposal : public FungibleConstraint {
public:
    StubProposal(ConstraintType type, std::shared_ptr<IView> view, bool lessThanAnything = false)
        : mType(type),
          mView(std::move(view)),
          mLessThan(lessThanAnything)
    {}

    // Equality is identity here, so two separately made stubs differ even with the same type, view
    // and priority.
    bool isEqual(const FungibleConstraint& other) const override { return &other == this; }
    ConstraintType type() const override { return mType; }
    std::shared_ptr<IView> view() const override { return mView; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<StubProposal>(*this); }
    bool isValid() const override { return true; }
    // The answer ignores the other proposal. Two stubs that both say true would each rank below
    // the other, so a one-sided result shows that an earlier rule decided.
    bool isLessThan(const FungibleConstraint* /*other*/) const override { return mLessThan; }
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override { return {}; }

private:
    ConstraintType mType;
    std::shared_ptr<IView> mView;
    bool mLessThan;
};

std::shared_ptr<StubProposal> stub(ConstraintType type = ConstraintType::LinearDimension,
                                   std::shared_ptr<IView> view = nullptr, bool lessThan = false)
{
    return std::make_shared<StubProposal>(type, std::move(view), lessThan);
}

TEST(FungibleConstraintTest, NewProposalDefaults)
{
    const auto p = stub();
    // A new proposal starts at priority 1, not 0, and already carries the Green zone. Tests that
    // need another zone alone must remove Green first.
    EXPECT_EQ(p->priority(), 1);
    EXPECT_EQ(p->zone(), zoneBits(DimensionZone::Green));
    EXPECT_EQ(p->mostSignificantZone(), DimensionZone::Green);
    EXPECT_TRUE(p->footPrintValue().none());
    EXPECT_EQ(p->nonFungibleConstraint(), nullptr);
}

TEST(FungibleConstraintTest, ZoneTransitions)
{
    // Each step applies one operation and checks the raw set and its most significant zone.
    struct Step {
        bool set;
        DimensionZone zone;
        // The raw bits are Dominant 1, Green 2, Yellow 4 and Red 8. Significance does not follow
        // the numbers, since Dominant has the lowest bit.
        std::uint8_t expectedSet;
        DimensionZone expectedMostSignificant;
    };
    // A new proposal starts at {2}; zones 4 then 8 are ORed in, so the set is {2, 4, 8}.
    const Step steps[] = {
        {true, DimensionZone::Yellow, 2 | 4, DimensionZone::Yellow},
        {true, DimensionZone::Red, 2 | 4 | 8, DimensionZone::Red},
        {false, DimensionZone::Green, 4 | 8, DimensionZone::Red},
        {true, DimensionZone::Dominant, 1, DimensionZone::Dominant},
        {true, DimensionZone::Red, 1, DimensionZone::Dominant},
        {false, DimensionZone::Dominant, 0, DimensionZone::Green},
        {true, DimensionZone::Yellow, 4, DimensionZone::Yellow},
    };
    // One proposal goes through all the steps, so each row starts from the set the row before left
    // and the rows cannot be reordered. Setting Dominant replaces {4, 8} by {1}, and Red is then
    // ignored while Dominant is held. Removing Dominant leaves the empty set, whose most
    // significant zone is reported as Green.
    const auto p = stub();
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index++);
        if (step.set) {
            p->setZone(step.zone);
        } else {
            p->removeZone(step.zone);
        }
        EXPECT_EQ(p->zone(), step.expectedSet);
        EXPECT_EQ(p->mostSignificantZone(), step.expectedMostSignificant);
    }
    // The steps end with the set {4}. One shared zone is enough for a match: 4 overlaps 4 | 8, but
    // not 2 | 8.
    EXPECT_TRUE(p->isInZone(DimensionZone::Yellow | DimensionZone::Red));
    EXPECT_FALSE(p->isInZone(DimensionZone::Green | DimensionZone::Red));
}

TEST(FungibleConstraintTest, PrioritiesSaturateAtTheLimits)
{
    struct Case {
        std::int64_t start;
        bool increase;
        std::int64_t amount;
        std::int64_t expected;
    };
    // Amounts may be negative, so either operation can reach either limit. -1 minus kMin is
    // exactly kMax and needs no clamping, while 0 minus kMin is one above kMax and is clamped.
    // kMin plus kMax is -1, an ordinary sum of two extreme operands.
    const Case cases[] = {
        {kMax, true, 1, kMax}, {kMax - 1, true, 5, kMax}, {kMin, false, 1, kMin}, {kMin + 1, false, 5, kMin},
        {0, true, kMin, kMin}, {-1, false, kMin, kMax},   {0, false, kMin, kMax}, {10, true, -20, -10},
        {10, false, -20, 30},  {kMin, true, kMax, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.increase ? " + " : " - ") << c.amount);
        const auto p = stub();
        p->setPriority(c.start);
        if (c.increase) {
            p->increasePriority(c.amount);
        } else {
            p->decreasePriority(c.amount);
        }
        EXPECT_EQ(p->priority(), c.expected);
    }
}

TEST(FungibleConstraintTest, FootprintsAccumulateAcrossBothWords)
{
    const auto p = stub();
    p->setFootPrint(BitSet<2>::single(3));
    // With 64-bit words, bit 3 lies in the first word and bit 70 is bit 6 of the second. The
    // second call adds to the footprint and does not replace it.
    p->setFootPrint(BitSet<2>::single(70));

    EXPECT_TRUE(p->hasFootPrintOf(BitSet<2>::single(70)));
    // Any shared bit counts: the query {3, 90} matches through 3 although 90 was never set.
    EXPECT_TRUE(p->hasFootPrintOf(BitSet<2>::single(3) | BitSet<2>::single(90)));
    // Bit 64 is in the same word as 70 but is a different bit, so the comparison has to be by bit
    // and not by word.
    EXPECT_FALSE(p->hasFootPrintOf(BitSet<2>::single(64)));
    // An empty query shares no bit with anything, so it does not match even a proposal that has a
    // footprint.
    EXPECT_FALSE(p->hasFootPrintOf(BitSet<2>()));

    p->removeFootPrint(BitSet<2>::single(70));
    EXPECT_EQ(p->footPrintValue(), BitSet<2>::single(3));
}

TEST(FungibleConstraintTest, CopyTakesTheProposalStateAndTheOwner)
{
    const auto owner = std::make_shared<NonFungibleConstraint>();
    StubProposal original(ConstraintType::AngularDimension, nullptr);
    original.setPriority(42);
    original.setZone(DimensionZone::Red);
    original.setFootPrint(BitSet<2>::single(100));
    original.setNonFungibleConstraint(owner);

    StubProposal copy(original);
    EXPECT_EQ(copy.priority(), 42);
    // setZone added Red (8) to the initial Green (2), and the copy has both.
    EXPECT_EQ(copy.zone(), 2 | 8);
    EXPECT_EQ(copy.footPrintValue(), BitSet<2>::single(100));
    // The copy points to the same owner as the original; the owner itself is not duplicated.
    EXPECT_EQ(copy.nonFungibleConstraint(), owner);

    StubProposal assigned(ConstraintType::AngularDimension, nullptr);
    assigned = original;
    EXPECT_EQ(assigned.priority(), 42);
    EXPECT_EQ(assigned.nonFungibleConstraint(), owner);
}

TEST(FungibleConstraintTest, OwnerLinkIsWeak)
{
    const auto p = stub();
    {
        // This is the only strong reference to the owner, so it dies at the end of the block. A
        // strong link in the proposal would keep it alive and the last check would fail.
        const auto owner = std::make_shared<NonFungibleConstraint>();
        p->setNonFungibleConstraint(owner);
        EXPECT_EQ(p->nonFungibleConstraint(), owner);
    }
    EXPECT_EQ(p->nonFungibleConstraint(), nullptr);
}

TEST(FungibleConstraintTest, RankingRules)
{
    const auto base = SketchFixtures::makeView();
    const auto childA = SketchFixtures::makeView();
    const auto childB = SketchFixtures::makeView();
    // Both children hang under the same base, which gives the cases a base and child pair as well
    // as a pair of two children.
    SketchFixtures::addChildView(base, childA);
    SketchFixtures::addChildView(base, childB);

    struct Case {
        const char* name;
        std::shared_ptr<StubProposal> a;
        std::shared_ptr<StubProposal> b;
        bool aBelowB;
        bool bBelowA;
    };
    // Puts the proposal in exactly one zone. setZone adds to the initial Green, so Green is taken
    // out first; when Green is the zone asked for, it is simply put back. The proposal that was
    // passed in is changed and returned.
    const auto inZone = [](std::shared_ptr<StubProposal> p, DimensionZone z, std::int64_t priority) {
        p->removeZone(DimensionZone::Green);
        p->setZone(z);
        p->setPriority(priority);
        return p;
    };
    // The zone rows give the lower-ranked side priority 100 against 1, so they fail if priority is
    // looked at before zone. In the child-view row both stubs claim to be less, so only the view
    // rule can give a one-sided answer. In the two rows that fall through, just one stub claims
    // it, and the result follows that stub.
    const Case cases[] = {
        {"yellow below green whatever the priorities", inZone(stub(), DimensionZone::Yellow, 100),
         inZone(stub(), DimensionZone::Green, 1), true, false},
        {"red below yellow", inZone(stub(), DimensionZone::Red, 100), inZone(stub(), DimensionZone::Yellow, 1), true,
         false},
        {"green below dominant", inZone(stub(), DimensionZone::Green, 100), inZone(stub(), DimensionZone::Dominant, 1),
         true, false},
        {"within a zone the lower priority ranks below", inZone(stub(), DimensionZone::Green, 4),
         inZone(stub(), DimensionZone::Green, 5), true, false},
        {"equal zone and priority: the lower type ranks below", stub(ConstraintType::LinearDimension),
         stub(ConstraintType::CircularDimension), true, false},
        {"a child-view proposal ranks below a base-view one", stub(ConstraintType::LinearDimension, childA, true),
         stub(ConstraintType::LinearDimension, base, true), true, false},
        {"two child views fall through to isLessThan", stub(ConstraintType::LinearDimension, childA, true),
         stub(ConstraintType::LinearDimension, childB, false), true, false},
        {"one view missing falls through to isLessThan", stub(ConstraintType::LinearDimension, base, false),
         stub(ConstraintType::LinearDimension, nullptr, true), false, true},
        {"equal in every rule", stub(), stub(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isRankedBelow(c.a.get(), c.b.get()), c.aBelowB);
        // The swapped call checks that two proposals never rank below each other. The last row,
        // false both ways, is how a tie shows.
        EXPECT_EQ(isRankedBelow(c.b.get(), c.a.get()), c.bBelowA);
    }
}

TEST(FungibleConstraintTest, RankingOfNullAndIdenticalProposals)
{
    // This stub claims to be less than anything, itself included. The comparison with itself below
    // must therefore be answered without relying on isLessThan.
    const auto p = stub(ConstraintType::LinearDimension, nullptr, true);
    EXPECT_FALSE(isRankedBelow(nullptr, p.get()));
    // A null proposal ranks above a real one, and two nulls tie.
    EXPECT_TRUE(isRankedBelow(p.get(), nullptr));
    EXPECT_FALSE(isRankedBelow(nullptr, nullptr));
    EXPECT_FALSE(isRankedBelow(p.get(), p.get()));
}

TEST(FungibleConstraintTest, EqualityOperatorsUseIsEqual)
{
    const auto p = stub();
    const auto q = stub();
    EXPECT_TRUE(*p == *p);
    EXPECT_FALSE(*p == *q);
    EXPECT_TRUE(*p != *q);
}

TEST(FungibleConstraintTest, EquivalentSearchUsesTheRecipeIndex)
{
    const auto view = SketchFixtures::makeView();
    const auto a = SketchFixtures::addPoint(view, 0, 0);
    const auto b = SketchFixtures::addPoint(view, 5, 0);
    const auto c = SketchFixtures::addPoint(view, 9, 0);
    DimensionRecipe recipe("r", false, false, false);

    const auto held = std::make_shared<LinearDimension>(a, b, LinearDimension::Horizontal);
    // The ends are swapped against the held dimension. Horizontal dimensions from a to b and from
    // b to a count as equal, so the search has to find held, and it returns that very object.
    const auto fresh = std::make_shared<LinearDimension>(b, a, LinearDimension::Horizontal);
    EXPECT_EQ(fresh->findEquivalentConstraint(recipe), nullptr);

    recipe.addDimension(held, nullptr);
    EXPECT_EQ(fresh->findEquivalentConstraint(recipe), held);
    // Shares only point a with held, so nothing in the recipe lies on both of its points.
    const auto elsewhere = std::make_shared<LinearDimension>(a, c, LinearDimension::Horizontal);
    EXPECT_EQ(elsewhere->findEquivalentConstraint(recipe), nullptr);
    // Shares both points with held and differs only in direction, so common geometry alone does
    // not make an equivalent.
    const auto vertical = std::make_shared<LinearDimension>(a, b, LinearDimension::Vertical);
    EXPECT_EQ(vertical->findEquivalentConstraint(recipe), nullptr);
}

// A proposal on geometry the test sets, equal to every proposal of this class with the same key.
class KeyedProposal : public FungibleConstraint {
public:
    KeyedProposal(std::vector<std::shared_ptr<IViewGeometry>> geometries, int key)
        : mGeometries(std::move(geometries)),
          mKey(key)
    {}

    bool isEqual(const FungibleConstraint& other) const override
    {
        // The cast gives null for a proposal of another class, which then counts as unequal.
        // Geometry plays no part in this equality, so where a proposal is listed and what it
        // equals can be set apart in a test.
        const auto* that = dynamic_cast<const KeyedProposal*>(&other);
        return that != nullptr && that->mKey == mKey;
    }
    ConstraintType type() const override { return ConstraintType::LinearDimension; }
    std::shared_ptr<IView> view() const override { return nullptr; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<KeyedProposal>(*this); }
    bool isValid() const override { return true; }
    bool isLessThan(const FungibleConstraint* /*other*/) const override { return false; }
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override { return mGeometries; }
    void setGeometries(std::vector<std::shared_ptr<IViewGeometry>> geometries) { mGeometries = std::move(geometries); }
    void setKey(int key) { mKey = key; }

private:
    std::vector<std::shared_ptr<IViewGeometry>> mGeometries;
    int mKey;
};

TEST(FungibleConstraintTest, EquivalentSearchMeetsTheFirstGeometrysListFirst)
{
    // A hub with many proposals and a point with few; two held proposals on both equal a fresh one. The
    // hub's list comes first in the fresh proposal's geometry, so its order decides, although the point's
    // list is the shorter one.
    const auto view = SketchFixtures::makeView();
    const auto hub = SketchFixtures::addPoint(view, 0, 0);
    const auto point = SketchFixtures::addPoint(view, 5, 0);
    DimensionRecipe recipe("r", false, false, false);
    // The fillers have keys 100 to 129, so none of them equals a proposal with key 7 or 8. They
    // only make the hub's list long.
    for (int k = 0; k < 30; ++k) {
        recipe.addDimension(
            std::make_shared<KeyedProposal>(
                std::vector<std::shared_ptr<IViewGeometry>>{hub, SketchFixtures::addPoint(view, k, 9)}, 100 + k),
            nullptr);
    }
    // The point lists early before late; the hub, late before early (early joins the hub afterwards).
    const auto early = std::make_shared<KeyedProposal>(std::vector<std::shared_ptr<IViewGeometry>>{point}, 1);
    const auto late = std::make_shared<KeyedProposal>(std::vector<std::shared_ptr<IViewGeometry>>{hub, point}, 2);
    // Early and late have different keys, 1 and 2, while they are added, so they are not equal to
    // each other at that point. Both get key 7 only once the lists are built.
    ASSERT_NE(recipe.addDimension(early, nullptr), nullptr);
    ASSERT_NE(recipe.addDimension(late, nullptr), nullptr);
    early->setGeometries({hub, point});
    // Changing the geometry does not move a proposal that is already listed; adding it again does.
    // The hub's list now ends with late, early, while the point's list still begins with early.
    recipe.addDimension(std::make_shared<NonFungibleConstraint>(early));
    early->setKey(7);
    late->setKey(7);

    const KeyedProposal fromHub({hub, point}, 7);
    EXPECT_EQ(fromHub.findEquivalentConstraint(recipe), late);
    // Same geometry and key as the search before, with the point first. Only the order of the
    // geometries differs, and the answer changes from late to early.
    const KeyedProposal fromPoint({point, hub}, 7);
    EXPECT_EQ(fromPoint.findEquivalentConstraint(recipe), early);
    const KeyedProposal other({hub, point}, 8);
    EXPECT_EQ(other.findEquivalentConstraint(recipe), nullptr);
}

TEST(FungibleConstraintTest, GeometriesForConstraintAnalysisDefaultToTheGeometries)
{
    const auto view = SketchFixtures::makeView();
    const auto a = SketchFixtures::addPoint(view, 0, 0);
    const auto b = SketchFixtures::addPoint(view, 5, 0);
    const LinearDimension d(a, b, LinearDimension::Horizontal);
    // A linear dimension reports the same list for the analysis as for its geometry, in the same
    // order.
    EXPECT_EQ(d.getGeometriesForFCA(), d.getGeometries());
}

}  // namespace
}  // namespace Vemo
