// Tests of recipes: the requirement limit, absorption of equivalent proposals, merging, the final sort,
// per-view data, user edits, clearing and validity.
#include "vemo/engine/model/DimensionRecipe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using ConstraintList = std::vector<std::shared_ptr<FungibleConstraint>>;
using RequirementList = std::vector<std::shared_ptr<NonFungibleConstraint>>;

// Host data that counts how often it was assigned into.
class CountingData : public AppData {
public:
    explicit CountingData(int value) : value(value) {}
    // Only the value is passed on, so a clone starts with a count of 0.
    std::shared_ptr<AppData> clone() const override { return std::make_shared<CountingData>(value); }
    void assign(const std::shared_ptr<AppData>& other) override
    {
        // The cast is unchecked: the argument must be a non-null CountingData, which is the one
        // kind of host data these tests attach.
        value = std::static_pointer_cast<CountingData>(other)->value;
        ++assignments;
    }
    void remapReferences(const ObjectMap& /*copies*/) override {}
    void save(OStream& /*stream*/) const override {}
    void load(IStream& /*stream*/, const EngineDeserializer* /*deserializer*/) override {}

    int value;
    int assignments = 0;
};

class DimensionRecipeTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        for (int i = 0; i < 12; ++i) {
            // Gives (0, 0), (10, 1), (20, 2) up to (110, 11). No two points share a coordinate, so
            // different index pairs give different dimensions, even where the spans are equal, as
            // with pairs 0, 1 and 2, 3.
            points.push_back(SketchFixtures::addPoint(view, 10.0 * i, 1.0 * i));
        }
    }

    // A horizontal dimension between points i and j, with a priority and a zone added to green.
    std::shared_ptr<LinearDimension> dim(int i, int j, std::int64_t priority = 1,
                                         LinearDimension::Direction direction = LinearDimension::Horizontal) const
    {
        // The indices are used unchecked and must stay within 0 to 11. Every call makes a new
        // object, so two calls with the same arguments give equivalent but not identical
        // proposals.
        auto d = std::make_shared<LinearDimension>(points[i], points[j], direction);
        d->setPriority(priority);
        return d;
    }

    static std::shared_ptr<LinearDimension> inZone(std::shared_ptr<LinearDimension> d, DimensionZone zone)
    {
        // Changes the given object and hands the same pointer back, so the call can be wrapped
        // around the creation of a dimension.
        d->setZone(zone);
        return d;
    }

    std::shared_ptr<NonFungibleDimensionPoint> dimensionPoint(int i) const
    {
        // Each call makes a new object. Tests that compare pointers must therefore keep the result
        // and not call this again for the same index.
        return std::make_shared<NonFungibleDimensionPoint>(points[i]);
    }

    // The test framework builds a new fixture for each test, so limits and settings changed in one
    // test do not reach the next.
    DimensionRecipe recipe{"recipe", true, false, false};
    std::shared_ptr<View> view;
    std::vector<std::shared_ptr<ViewPoint>> points;
};

TEST_F(DimensionRecipeTest, NewRecipe)
{
    const DimensionRecipe r("name", true, true, false);
    EXPECT_EQ(r.name(), "name");
    EXPECT_TRUE(r.isBaseline());
    EXPECT_TRUE(r.isOrdinate());
    EXPECT_FALSE(r.isConstraintGen());
    EXPECT_TRUE(r.getDimensions().empty());
    ASSERT_NE(r.parameterTable(), nullptr);
    EXPECT_TRUE(r.parameterTable()->parameters().empty());
    EXPECT_EQ(r.fixedPoint(), nullptr);
    EXPECT_FALSE(r.userDatum().has_value());
    EXPECT_TRUE(r.userEditedConstraints().empty());
    // This default is far above what the tests add, so those about refusal lower the limit first.
    EXPECT_EQ(r.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated, 1000U);
    // A recipe without requirements is valid, whereas one that holds a requirement without
    // proposals is not.
    EXPECT_TRUE(r.isValid());
}

TEST_F(DimensionRecipeTest, SimpleWriters)
{
    recipe.setConstraintGen(true);
    EXPECT_TRUE(recipe.isConstraintGen());
    const auto fixed = dimensionPoint(0);
    // The same name writes when given an argument and reads when given none. The user datum works
    // the same way, with nullopt to remove it.
    recipe.fixedPoint(fixed);
    EXPECT_EQ(recipe.fixedPoint(), fixed);
    recipe.userDatum(KrGePoint3d(1, 2, 3));
    ASSERT_TRUE(recipe.userDatum().has_value());
    EXPECT_EQ(*recipe.userDatum(), KrGePoint3d(1, 2, 3));
    recipe.userDatum(std::nullopt);
    EXPECT_FALSE(recipe.userDatum().has_value());
    recipe.settings().strategy = 1;
    // The const overload has to show what was written through the reference from the non-const
    // one.
    EXPECT_EQ(static_cast<const DimensionRecipe&>(recipe).settings().strategy, 1U);
}

TEST_F(DimensionRecipeTest, NewProposalBecomesALinkedIndexedRequirement)
{
    const auto d = dim(0, 1);
    // With no owner given, the proposal gets a requirement of its own. The expectations below
    // cover every link that has to be made: recipe to requirement, requirement to proposal, both
    // ways back, and the index from geometry to proposal.
    const auto requirement = recipe.addDimension(d, nullptr);

    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(recipe.getDimensions(), RequirementList{requirement});
    EXPECT_EQ(requirement->fungibleConstraints(), ConstraintList{d});
    EXPECT_EQ(requirement->recipe(), &recipe);
    EXPECT_EQ(d->nonFungibleConstraint(), requirement);
    EXPECT_EQ(recipe.geomToConstraintsMap().getConstraints(points[0]), ConstraintList{d});
}

TEST_F(DimensionRecipeTest, ProposalWithAnOwnerJoinsIt)
{
    const auto first = dim(0, 1);
    const auto second = dim(2, 3);
    const auto requirement = recipe.addDimension(first, nullptr);
    // With an owner given, no new requirement is made. The proposal goes to the end of the owner's
    // list and the owner itself is returned.
    EXPECT_EQ(recipe.addDimension(second, requirement), requirement);

    EXPECT_EQ(recipe.getDimensions().size(), 1U);
    EXPECT_EQ(requirement->fungibleConstraints(), (ConstraintList{first, second}));
    EXPECT_EQ(second->nonFungibleConstraint(), requirement);
    // A proposal that joins must be indexed under its own geometry too, not just the one that
    // founded the requirement.
    EXPECT_EQ(recipe.geomToConstraintsMap().getConstraints(points[2]), ConstraintList{second});
}

TEST_F(DimensionRecipeTest, LimitAllowsOneRequirementMoreThanTheSetting)
{
    // The number already held is compared with the limit before adding, and only a number above it
    // refuses. With limit 1, the calls made at 0 and 1 held requirements pass, and the call made
    // at 2 is refused.
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
    const auto first = recipe.addDimension(dim(0, 1), nullptr);
    const auto second = recipe.addDimension(dim(2, 3), nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(recipe.addDimension(dim(4, 5), nullptr), nullptr);

    // With an owner the third call is refused as well and appends nothing.
    const auto refused = dim(6, 7);
    EXPECT_EQ(recipe.addDimension(refused, first), nullptr);
    EXPECT_EQ(first->fungibleConstraints().size(), 1U);
    // The refusal comes before any linking, so the proposal is left without an owner.
    EXPECT_EQ(refused->nonFungibleConstraint(), nullptr);
    EXPECT_EQ(recipe.getDimensions().size(), 2U);

    // A limit of 0 still takes the first requirement.
    DimensionRecipe zero("zero", false, false, false);
    zero.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_NE(zero.addDimension(dim(0, 1), nullptr), nullptr);
    // One requirement is held now and 1 is above 0, so this call is refused.
    EXPECT_EQ(zero.addDimension(dim(2, 3), nullptr), nullptr);
}

TEST_F(DimensionRecipeTest, NullProposalIsRefused)
{
    EXPECT_EQ(recipe.addDimension(std::shared_ptr<FungibleConstraint>(), nullptr), nullptr);
    // A refused null must not leave an empty requirement behind, as that would make the recipe
    // invalid.
    EXPECT_TRUE(recipe.getDimensions().empty());
}

TEST_F(DimensionRecipeTest, EquivalentProposalIsAbsorbed)
{
    struct Case {
        const char* name;
        std::int64_t heldPriority;
        std::int64_t newPriority;
        DimensionZone heldZone;
        DimensionZone newZone;
        std::int64_t expectedPriority;
        std::uint8_t expectedZone;
    };
    // Zones are bits: dominant 1, green 2, yellow 4, red 8. A dimension starts green, so held
    // green and new yellow unite to 2 | 4 = 6. If either side is dominant, the result is exactly 1
    // and the other bits are dropped. The priority becomes the higher of the two, so 3 and 8 give
    // 8, while 9 and -4 give 9.
    const Case cases[] = {
        {"new higher priority, zones united", 3, 8, DimensionZone::Green, DimensionZone::Yellow, 8, 2 | 4},
        {"held higher priority kept", 9, -4, DimensionZone::Red, DimensionZone::Red, 9, 2 | 8},
        {"new dominant makes exactly dominant", 1, 1, DimensionZone::Yellow, DimensionZone::Dominant, 1, 1},
        {"held dominant stays exactly dominant", 1, 1, DimensionZone::Dominant, DimensionZone::Red, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionRecipe r("r", false, false, false);
        const auto held = inZone(dim(0, 1, c.heldPriority), c.heldZone);
        held->setFootPrint(BitSet<2>::single(3));
        const auto requirement = r.addDimension(held, nullptr);
        const auto other = r.addDimension(dim(4, 5), nullptr);

        // The end points are swapped compared with the held dimension, which must not matter for
        // equivalence.
        const auto fresh = inZone(dim(1, 0, c.newPriority), c.newZone);
        // The two foot prints share no bit, so the union expected below shows that neither side
        // was overwritten.
        fresh->setFootPrint(BitSet<2>::single(90));
        // Absorption goes before the owner passed in: the result is the requirement that already
        // holds the equivalent, and the named owner gains nothing.
        EXPECT_EQ(r.addDimension(fresh, other), requirement);

        EXPECT_EQ(r.getDimensions().size(), 2U);
        EXPECT_EQ(requirement->fungibleConstraints(), ConstraintList{held});
        EXPECT_EQ(other->fungibleConstraints().size(), 1U);
        EXPECT_EQ(held->footPrintValue(), BitSet<2>::single(3) | BitSet<2>::single(90));
        EXPECT_EQ(held->priority(), c.expectedPriority);
        EXPECT_EQ(held->zone(), c.expectedZone);
        // The absorbed object is not linked to anything. Callers have to go on with the returned
        // requirement, not with the object they passed in.
        EXPECT_EQ(fresh->nonFungibleConstraint(), nullptr);
    }
}

TEST_F(DimensionRecipeTest, AbsorptionMergesTheHostData)
{
    struct Case {
        const char* name;
        bool heldHasData;
        bool newHasData;
    };
    const Case cases[] = {
        {"both: the held data takes over the new content", true, true},
        {"only the new one: shared", false, true},
        {"only the held one: unchanged", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionRecipe r("r", false, false, false);
        const auto held = dim(0, 1);
        const auto fresh = dim(0, 1);
        const auto heldData = std::make_shared<CountingData>(1);
        const auto newData = std::make_shared<CountingData>(2);
        if (c.heldHasData) {
            held->appData() = heldData;
        }
        if (c.newHasData) {
            fresh->appData() = newData;
        }
        r.addDimension(held, nullptr);
        r.addDimension(fresh, nullptr);

        if (c.heldHasData) {
            // The held proposal keeps its own data object and only the content changes, through a
            // single assign that turns 1 into 2. Anyone sharing that object sees the new value.
            EXPECT_EQ(held->appData(), heldData);
            EXPECT_EQ(heldData->value, c.newHasData ? 2 : 1);
            EXPECT_EQ(heldData->assignments, c.newHasData ? 1 : 0);
        } else {
            // With nothing to assign into, the held proposal takes over the pointer, so both
            // proposals now share one data object.
            EXPECT_EQ(held->appData(), newData);
        }
    }
}

TEST_F(DimensionRecipeTest, AddingTheHeldObjectAgainChangesNothing)
{
    const auto d = dim(0, 1, 5);
    d->appData() = std::make_shared<CountingData>(1);
    const auto requirement = recipe.addDimension(d, nullptr);
    EXPECT_EQ(recipe.addDimension(d, nullptr), requirement);
    EXPECT_EQ(recipe.getDimensions().size(), 1U);
    EXPECT_EQ(requirement->fungibleConstraints().size(), 1U);
    // A proposal is equivalent to itself, so without a check for identity its host data would be
    // assigned into itself and the count would be 1.
    EXPECT_EQ(std::static_pointer_cast<CountingData>(d->appData())->assignments, 0);
}

TEST_F(DimensionRecipeTest, ReadyMadeRequirementIsTakenAsItIs)
{
    // With limit 0 and one requirement held, a further proposal would be refused. The ready-made
    // requirement below gets in all the same, because that overload does not apply the limit.
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    recipe.addDimension(dim(0, 1), nullptr);
    // Equivalent to the dimension already held. Added as a proposal it would be absorbed, but
    // inside a ready-made requirement it stays, which is why the index later lists two entries for
    // the first point.
    const auto first = dim(0, 1);
    const auto second = dim(2, 3);
    auto requirement = std::make_shared<NonFungibleConstraint>(first);
    // Gives the requirement two proposals, so that the back-links are checked for both and not
    // just for the first.
    requirement->merge(std::make_shared<NonFungibleConstraint>(second));

    recipe.addDimension(requirement);

    EXPECT_EQ(recipe.getDimensions().size(), 2U);
    EXPECT_EQ(recipe.getDimensions().back(), requirement);
    EXPECT_EQ(requirement->recipe(), &recipe);
    EXPECT_EQ(first->nonFungibleConstraint(), requirement);
    EXPECT_EQ(second->nonFungibleConstraint(), requirement);
    EXPECT_EQ(recipe.geomToConstraintsMap().getConstraints(points[0]).size(), 2U);
    // A null requirement is ignored and the list keeps its size.
    recipe.addDimension(std::shared_ptr<NonFungibleConstraint>());
    EXPECT_EQ(recipe.getDimensions().size(), 2U);
}

TEST_F(DimensionRecipeTest, AddAndMergeNewProposalsMakesOneRequirement)
{
    const auto a = dim(0, 1);
    const auto b = dim(2, 3);
    const auto c = dim(4, 5);
    // The first proposal founds the requirement and the others join it in the order of the list.
    const auto requirement = recipe.addAndMergeDimensions({a, b, c});
    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(recipe.getDimensions(), RequirementList{requirement});
    EXPECT_EQ(requirement->fungibleConstraints(), (ConstraintList{a, b, c}));
    EXPECT_EQ(recipe.addAndMergeDimensions({}), nullptr);
}

TEST_F(DimensionRecipeTest, AddAndMergeJoinsTheRequirementsThatAbsorbTheProposals)
{
    const auto held1 = dim(0, 1);
    const auto held2 = dim(2, 3);
    const auto held3 = dim(4, 5);
    const auto before = recipe.addDimension(dim(6, 7), nullptr);
    const auto r1 = recipe.addDimension(held1, nullptr);
    const auto r2 = recipe.addDimension(held2, nullptr);
    const auto between = recipe.addDimension(dim(8, 9), nullptr);
    const auto r3 = recipe.addDimension(held3, nullptr);

    // Each swapped pair is absorbed by a different held requirement. These three are then merged
    // into the one that took the first proposal.
    const auto result = recipe.addAndMergeDimensions({dim(1, 0), dim(3, 2), dim(5, 4)});

    EXPECT_EQ(result, r1);
    // The held objects are gathered here, not the new ones passed in, since those were absorbed.
    EXPECT_EQ(r1->fungibleConstraints(), (ConstraintList{held1, held2, held3}));
    EXPECT_EQ(held2->nonFungibleConstraint(), r1);
    EXPECT_EQ(held3->nonFungibleConstraint(), r1);
    // Only the emptied requirements leave the list. The two uninvolved ones keep their places
    // around the result.
    EXPECT_EQ(recipe.getDimensions(), (RequirementList{before, r1, between}));
    EXPECT_TRUE(r2->fungibleConstraints().empty());
    EXPECT_TRUE(r3->fungibleConstraints().empty());
}

TEST_F(DimensionRecipeTest, AddAndMergeStopsWhenTheFirstProposalIsRefused)
{
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    recipe.addDimension(dim(0, 1), nullptr);
    const auto second = dim(4, 5);
    EXPECT_EQ(recipe.addAndMergeDimensions({dim(2, 3), second}), nullptr);
    // Once the first proposal is refused there is no requirement to join, so the second must not
    // found one of its own.
    EXPECT_EQ(second->nonFungibleConstraint(), nullptr);
    EXPECT_EQ(recipe.getDimensions().size(), 1U);
}

TEST_F(DimensionRecipeTest, MergeMovesTheProposalsAndRemovesTheRequirement)
{
    const auto a1 = dim(0, 1);
    const auto b1 = dim(2, 3);
    const auto b2 = dim(4, 5);
    const auto first = recipe.addDimension(dim(8, 9), nullptr);
    const auto a = recipe.addDimension(a1, nullptr);
    const auto b = recipe.addDimension(b1, nullptr);
    // Gives the requirement that is merged away two proposals, so the test sees that all of them
    // move and that their order is kept.
    recipe.addDimension(b2, b);
    const auto last = recipe.addDimension(dim(10, 11), nullptr);

    EXPECT_TRUE(recipe.merge(a, b));

    // The first argument survives with its own proposals in front, followed by those of the
    // second.
    EXPECT_EQ(a->fungibleConstraints(), (ConstraintList{a1, b1, b2}));
    EXPECT_EQ(b1->nonFungibleConstraint(), a);
    EXPECT_EQ(b2->nonFungibleConstraint(), a);
    EXPECT_TRUE(b->fungibleConstraints().empty());
    EXPECT_EQ(recipe.getDimensions(), (RequirementList{first, a, last}));
    // The index still lists the moved proposals under their geometry.
    EXPECT_EQ(recipe.geomToConstraintsMap().getConstraints(points[2]), ConstraintList{b1});
}

TEST_F(DimensionRecipeTest, MergeRefusals)
{
    const auto a = recipe.addDimension(dim(0, 1), nullptr);
    const auto b = recipe.addDimension(dim(2, 3), nullptr);
    // Made directly and not added, so the recipe does not hold it.
    const auto outsider = std::make_shared<NonFungibleConstraint>(dim(4, 5));

    // Merging a requirement with itself has to be refused: it would be both the one that receives
    // the proposals and the one that is emptied and removed.
    EXPECT_FALSE(recipe.merge(a, a));
    EXPECT_FALSE(recipe.merge(a, nullptr));
    EXPECT_FALSE(recipe.merge(nullptr, b));
    EXPECT_FALSE(recipe.merge(a, outsider));
    // A requirement outside the recipe cannot take the recipe's proposals away.
    EXPECT_FALSE(recipe.merge(outsider, b));
    // A refused merge must leave the list and the proposals as they were, so a caller may go on
    // after false without undoing anything.
    EXPECT_EQ(recipe.getDimensions(), (RequirementList{a, b}));
    EXPECT_EQ(outsider->fungibleConstraints().size(), 1U);

    // An absorbed requirement is no longer in the recipe.
    EXPECT_TRUE(recipe.merge(a, b));
    EXPECT_FALSE(recipe.merge(a, b));
    EXPECT_FALSE(recipe.merge(b, a));
    EXPECT_EQ(a->fungibleConstraints().size(), 2U);
}

TEST_F(DimensionRecipeTest, MergeOfTwoDominantRequirementsIsRefused)
{
    const auto a = recipe.addDimension(inZone(dim(0, 1), DimensionZone::Dominant), nullptr);
    const auto b = recipe.addDimension(inZone(dim(2, 3), DimensionZone::Dominant), nullptr);
    const auto plain = recipe.addDimension(dim(4, 5), nullptr);
    EXPECT_FALSE(recipe.merge(a, b));
    EXPECT_EQ(recipe.getDimensions().size(), 3U);
    EXPECT_EQ(a->fungibleConstraints().size(), 1U);
    // Only one side dominant: allowed either way.
    EXPECT_TRUE(recipe.merge(plain, b));
    // Dominance is judged by what a requirement holds now. This one has just taken in a dominant
    // proposal, so both sides are dominant and the merge is refused.
    EXPECT_FALSE(recipe.merge(a, plain));
}

TEST_F(DimensionRecipeTest, SortPutsTheBestRequirementsFirst)
{
    // Zone order 1, 2, 4, 8; within a zone the higher priority; ties keep insertion order; empty last.
    const auto red = recipe.addDimension(inZone(dim(0, 1, 50), DimensionZone::Red), nullptr);
    const auto greenLow = recipe.addDimension(dim(1, 2, 1), nullptr);
    const auto empty = std::make_shared<NonFungibleConstraint>();
    recipe.addDimension(empty);
    // Its priority of 90 does not lift it above the green one with priority 1, because the zone is
    // compared before the priority.
    const auto yellow = recipe.addDimension(inZone(dim(2, 3, 90), DimensionZone::Yellow), nullptr);
    // Two requirements that rank equal (the same span): they keep their insertion order.
    const auto greenHighFirst = std::make_shared<NonFungibleConstraint>(dim(3, 4, 7));
    recipe.addDimension(greenHighFirst);
    const auto dominant = recipe.addDimension(inZone(dim(4, 5, -3), DimensionZone::Dominant), nullptr);
    // Equivalent to the earlier dimension between points 3 and 4. It is wrapped in a requirement
    // first, since adding it as a proposal would absorb it and leave no tie to test.
    const auto greenHighSecond = std::make_shared<NonFungibleConstraint>(dim(4, 3, 7));
    recipe.addDimension(greenHighSecond);
    // A requirement is ranked by its preferred proposal: this one holds a red and a green alternative.
    const auto mixed = recipe.addDimension(inZone(dim(6, 7, 100), DimensionZone::Red), nullptr);
    // The green alternative with priority 2 decides the rank, not the red one with priority 100.
    // The requirement therefore lands between the green ones with priorities 7 and 1.
    recipe.addDimension(dim(7, 8, 2), mixed);

    recipe.sortDimensions();

    // The dominant one leads in spite of its priority of -3. The empty requirement has no proposal
    // to be ranked by and goes behind even the red one.
    const RequirementList expected{dominant, greenHighFirst, greenHighSecond, mixed, greenLow, yellow, red, empty};
    EXPECT_EQ(recipe.getDimensions(), expected);
}

TEST_F(DimensionRecipeTest, DatumAndInitialDatum)
{
    const auto d1 = dimensionPoint(0);
    const auto d2 = dimensionPoint(1);
    // Starts with a known value, so the test can see that a failed lookup returns false and leaves
    // the output untouched.
    std::shared_ptr<NonFungibleDimensionPoint> out = d2;

    EXPECT_FALSE(recipe.datum(view, out));
    EXPECT_EQ(out, d2);

    recipe.setDatum(view, d1);
    EXPECT_TRUE(recipe.datum(view, out));
    EXPECT_EQ(out, d1);
    // The first datum set for a view is also recorded as its initial datum, without a separate
    // call.
    EXPECT_TRUE(recipe.initialDatumUsedToGenerateRecipe(view, out));
    EXPECT_EQ(out, d1);

    // A later datum replaces the datum but not the initial one.
    recipe.setDatum(view, d2);
    EXPECT_TRUE(recipe.datum(view, out));
    EXPECT_EQ(out, d2);
    EXPECT_TRUE(recipe.initialDatumUsedToGenerateRecipe(view, out));
    EXPECT_EQ(out, d1);

    // Null removes the datum of the view, so the lookup fails again, but the initial datum stays.
    recipe.setDatum(view, nullptr);
    EXPECT_FALSE(recipe.datum(view, out));
    EXPECT_TRUE(recipe.initialDatumUsedToGenerateRecipe(view, out));

    // An initial datum that is already present is not overwritten, so the first one is still
    // found. To change it, set null first and then the new point, as the lines below do.
    recipe.setInitialDatumUsedToGenerateRecipe(view, d2);
    EXPECT_TRUE(recipe.initialDatumUsedToGenerateRecipe(view, out));
    EXPECT_EQ(out, d1);
    recipe.setInitialDatumUsedToGenerateRecipe(view, nullptr);
    EXPECT_FALSE(recipe.initialDatumUsedToGenerateRecipe(view, out));
    recipe.setInitialDatumUsedToGenerateRecipe(view, d2);
    EXPECT_TRUE(recipe.initialDatumUsedToGenerateRecipe(view, out));
    EXPECT_EQ(out, d2);

    recipe.setDatum(view, d1);
    // Drops the datum that was just set, so the view answers false again.
    recipe.resetDatum();
    EXPECT_FALSE(recipe.datum(view, out));
    // Views are told apart by identity.
    const auto otherView = SketchFixtures::makeView();
    recipe.setDatum(otherView, d1);
    EXPECT_FALSE(recipe.datum(view, out));
    EXPECT_TRUE(recipe.datum(otherView, out));
}

TEST_F(DimensionRecipeTest, OrdinateOriginKeepsANullEntry)
{
    const auto origin = dimensionPoint(0);
    EXPECT_EQ(recipe.ordinateOrigin(view), nullptr);
    recipe.setOrdinateOrigin(view, origin);
    EXPECT_EQ(recipe.ordinateOrigin(view), origin);
    recipe.setOrdinateOrigin(view, nullptr);
    // The origin is returned directly and not through an output argument, so a caller cannot tell
    // a view that was never set from one set to null.
    EXPECT_EQ(recipe.ordinateOrigin(view), nullptr);
}

TEST_F(DimensionRecipeTest, RegionsAreCopiedInAndOut)
{
    EXPECT_FALSE(recipe.inclusionExclusionRegions(view).has_value());
    // The resolution serves as a mark here: 0.5 and later 2.0 show which of the stored regions is
    // returned.
    recipe.setInclusionExclusionRegions(view, InclusionExclusionRegion(Trell::Resolution(0.5)));
    auto stored = recipe.inclusionExclusionRegions(view);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->resolution(), 0.5);

    // A second set for the same view replaces the region instead of adding to it.
    recipe.setInclusionExclusionRegions(view, InclusionExclusionRegion(Trell::Resolution(2.0)));
    EXPECT_EQ(recipe.inclusionExclusionRegions(view)->resolution(), 2.0);

    recipe.resetRegions();
    EXPECT_FALSE(recipe.inclusionExclusionRegions(view).has_value());
}

TEST_F(DimensionRecipeTest, DeletedRecordsMatchLiveProposalsUntilCleared)
{
    const auto live = dim(0, 1, 4);
    recipe.addDimension(live, nullptr);
    recipe.recordUserDeletedConstraint(live);
    // Recording the same proposal twice keeps two records, but the query for live matches below
    // still lists the proposal once.
    recipe.recordUserDeletedConstraint(live);
    // A null is not recorded: after the clearing, two records are found and not three.
    recipe.recordUserDeletedConstraint(nullptr);

    EXPECT_EQ(recipe.userDeletedConstraints(), ConstraintList{live});
    EXPECT_TRUE(recipe.userDeletedConstraintsNotPresentInCurrentRecipe().empty());

    // The records survive the clearing while the live proposal goes. Both records therefore change
    // sides, from matching the recipe to missing from it.
    recipe.clearConstraints();
    EXPECT_TRUE(recipe.userDeletedConstraints().empty());
    const auto missing = recipe.userDeletedConstraintsNotPresentInCurrentRecipe();
    ASSERT_EQ(missing.size(), 2U);
    for (const auto& record : missing) {
        // A record is a detached copy: another object, equal to the proposal and with its priority
        // of 4, but without an owner.
        EXPECT_NE(record, live);
        EXPECT_TRUE(*record == *live);
        EXPECT_EQ(record->nonFungibleConstraint(), nullptr);
        EXPECT_EQ(record->priority(), 4);
    }
}

TEST_F(DimensionRecipeTest, EditedRecordsShareTheProposal)
{
    const auto d = dim(0, 1);
    recipe.recordUserEditedConstraint(d);
    // Unlike a deletion, an edit is recorded as the very same object. The proposal does not have
    // to be in the recipe for that.
    EXPECT_EQ(recipe.userEditedConstraints(), ConstraintList{d});
}

TEST_F(DimensionRecipeTest, ClearConstraintsKeepsDatumsAndSettings)
{
    const auto datum = dimensionPoint(0);
    recipe.setDatum(view, datum);
    recipe.settings().strategy = 7;
    // Puts a parameter into the recipe's table, so that the clearing below has something to remove
    // there.
    Parameter::make(recipe.parameterTable());
    recipe.addDimension(dim(0, 1), nullptr);

    recipe.clearViewData();

    // Requirements, parameters and the geometry index are emptied together, since the index would
    // otherwise still list proposals that the recipe no longer holds. Datums and settings remain.
    EXPECT_TRUE(recipe.getDimensions().empty());
    EXPECT_TRUE(recipe.parameterTable()->parameters().empty());
    EXPECT_TRUE(recipe.geomToConstraintsMap().getConstraints(points[0]).empty());
    std::shared_ptr<NonFungibleDimensionPoint> out;
    EXPECT_TRUE(recipe.datum(view, out));
    EXPECT_EQ(recipe.settings().strategy, 7U);
}

TEST_F(DimensionRecipeTest, Validity)
{
    EXPECT_TRUE(recipe.isValid());
    recipe.addDimension(dim(0, 1), nullptr);
    EXPECT_TRUE(recipe.isValid());
    // The overload for ready-made requirements does not refuse an empty one, and a single one of
    // these makes the whole recipe invalid.
    recipe.addDimension(std::make_shared<NonFungibleConstraint>());
    EXPECT_FALSE(recipe.isValid());
}

TEST_F(DimensionRecipeTest, SettingOfAMissingDefinitionIsEmpty)
{
    EXPECT_EQ(recipe.getSetting(nullptr), nullptr);
}

TEST_F(DimensionRecipeTest, MoveConstructionRepointsTheRequirements)
{
    const auto d = dim(0, 1);
    const auto requirement = recipe.addDimension(d, nullptr);
    // Kept from before the move, to show that the table itself is handed over and not rebuilt.
    const auto table = recipe.parameterTable();

    DimensionRecipe moved(std::move(recipe));

    EXPECT_EQ(moved.name(), "recipe");
    EXPECT_TRUE(moved.isBaseline());
    EXPECT_EQ(moved.getDimensions(), RequirementList{requirement});
    // Requirements link back to their recipe, and a move gives the recipe a new address. Without
    // the repointing they would still lead to the moved-from object.
    EXPECT_EQ(requirement->recipe(), &moved);
    EXPECT_EQ(moved.parameterTable(), table);
    EXPECT_EQ(moved.geomToConstraintsMap().getConstraints(points[0]), ConstraintList{d});
    // The moved-from recipe still answers, with an empty index.
    EXPECT_TRUE(recipe.geomToConstraintsMap().getConstraints(points[0]).empty());  // NOLINT(bugprone-use-after-move)
    // The moved-from recipe must stay usable and take in new proposals.
    EXPECT_NE(recipe.addDimension(dim(2, 3), nullptr), nullptr);
}

TEST_F(DimensionRecipeTest, RequirementsOutlivingTheirRecipeAnswerNoRecipe)
{
    struct Case {
        const char* name;
        // Fills the recipe and gives the requirement the host keeps.
        std::function<std::shared_ptr<NonFungibleConstraint>(DimensionRecipe&)> keep;
    };
    const Case cases[] = {
        {"still held by the recipe", [this](DimensionRecipe& r) { return r.addDimension(dim(0, 1), nullptr); }},
        {"cleared out of the recipe before",
         [this](DimensionRecipe& r) {
             auto requirement = r.addDimension(dim(0, 1), nullptr);
             // Clearing takes the requirement out of the list but leaves its back-link, so until
             // the recipe is destroyed it still answers that recipe.
             r.clearConstraints();
             return requirement;
         }},
        {"merged away before",
         [this](DimensionRecipe& r) {
             const auto kept = r.addDimension(dim(0, 1), nullptr);
             auto mergedAway = r.addDimension(dim(2, 3), nullptr);
             EXPECT_TRUE(r.merge(kept, mergedAway));
             return mergedAway;
         }},
        {"a copy of a held requirement",
         [this](DimensionRecipe& r) {
             // The copy carries the back-link along although the recipe never held it, so the
             // recipe cannot find it through its own list when it ends.
             return std::make_shared<NonFungibleConstraint>(*r.addDimension(dim(0, 1), nullptr));
         }},
        {"a ready-made requirement appended",
         [this](DimensionRecipe& r) {
             auto requirement = std::make_shared<NonFungibleConstraint>(dim(4, 5));
             r.addDimension(requirement);
             return requirement;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner scope so that the requirement outlives the recipe made in
        // there.
        std::shared_ptr<NonFungibleConstraint> kept;
        {
            DimensionRecipe doomed("doomed", false, false, false);
            kept = c.keep(doomed);
            ASSERT_NE(kept, nullptr);
            // Holds in every case while the recipe lives, whether or not it still lists the
            // requirement. Without this check, the null after the scope could come from a link
            // that was never set.
            EXPECT_EQ(kept->recipe(), &doomed);
        }
        // The link has to turn null when the recipe is destroyed. A plain pointer left as it was
        // would dangle here.
        EXPECT_EQ(kept->recipe(), nullptr);
    }
}

TEST_F(DimensionRecipeTest, BackLinksFollowAMoveAndExpireWithTheRecipeMovedInto)
{
    const auto requirement = recipe.addDimension(dim(0, 1), nullptr);
    // Held by a unique pointer so that the test can destroy this recipe while the moved-from one
    // lives on.
    auto moved = std::make_unique<DimensionRecipe>(std::move(recipe));
    // The moved-from recipe links what it takes in afterwards to itself.
    const auto later = recipe.addDimension(dim(2, 3), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(requirement->recipe(), moved.get());
    EXPECT_EQ(later->recipe(), &recipe);

    moved.reset();
    // Destroying the recipe moved into ends only the links that followed the move. The requirement
    // added to the moved-from recipe keeps its link, so the two recipes must not share one
    // lifetime mark.
    EXPECT_EQ(requirement->recipe(), nullptr);
    EXPECT_EQ(later->recipe(), &recipe);
}

}  // namespace
}  // namespace Vemo
