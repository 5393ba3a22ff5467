// Tests of requirements: the preferred proposal, merging, copies and clones, and validity of lists.
#include "vemo/engine/model/NonFungibleConstraint.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// GoogleTest makes a new fixture object for each test, so proposals and points changed by one test
// do not reach the next.
class NonFungibleConstraintTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        for (int i = 0; i < 6; ++i) {
            // Point i is at (10 i, 3 i), so the six points are distinct and a horizontal dimension
            // from point 0 to point 1 measures 10. The indices given to dim must stay within 0 to
            // 5, as they are not checked.
            points.push_back(SketchFixtures::addPoint(view, 10.0 * i, 3.0 * i));
        }
    }

    // A horizontal dimension between points i and j.
    std::shared_ptr<LinearDimension> dim(int i, int j, std::int64_t priority = 1) const
    {
        // Each call makes a new object, even for the same two points, so tests can tell equal
        // proposals apart by their pointers.
        auto d = std::make_shared<LinearDimension>(points[i], points[j], LinearDimension::Horizontal);
        d->setPriority(priority);
        return d;
    }

    std::shared_ptr<View> view;
    std::vector<std::shared_ptr<ViewPoint>> points;
};

TEST_F(NonFungibleConstraintTest, RequirementFromOneProposalLeavesItsOwnerLinkEmpty)
{
    const auto d = dim(0, 1);
    NonFungibleConstraint requirement(d);
    ASSERT_EQ(requirement.fungibleConstraints().size(), 1U);
    EXPECT_EQ(requirement.fungibleConstraints().front(), d);
    // Constructing a requirement stores the proposal without setting the proposal's link back to
    // it. Clones differ in this: clone() links each new proposal to the new requirement.
    EXPECT_EQ(d->nonFungibleConstraint(), nullptr);
    EXPECT_EQ(requirement.recipe(), nullptr);
}

TEST_F(NonFungibleConstraintTest, HighPriorityDimPicksTheHighestRankedAndTheFirstOfEquals)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> priorities;
        std::size_t expected;
    };
    // The expected value is an index into the priorities. In {2, 2, 9, 9} the first 9, at index 2,
    // beats both 2s, and the equal 9 after it does not replace it.
    const Case cases[] = {
        {"single", {1}, 0},
        {"highest priority wins", {1, 7, 3}, 1},
        {"first of equals wins", {5, 5, 5}, 0},
        {"later higher after equals", {2, 2, 9, 9}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<FungibleConstraint>> proposals;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            // Equal lengths (all horizontal between the same two points) so that only priority decides.
            proposals.push_back(dim(0, 1, c.priorities[i]));
        }
        NonFungibleConstraint source(proposals.front());
        for (std::size_t i = 1; i < proposals.size(); ++i) {
            // Merging one at a time appends the proposals in the order of the priorities, which
            // the cases about the first of equals depend on.
            source.merge(std::make_shared<NonFungibleConstraint>(proposals[i]));
        }
        EXPECT_EQ(source.getHighPriorityDim(), proposals[c.expected]);
    }
    // Without proposals there is nothing to prefer, and the answer is null.
    EXPECT_EQ(NonFungibleConstraint().getHighPriorityDim(), nullptr);
}

TEST_F(NonFungibleConstraintTest, ZoneOutranksPriorityInThePreferredProposal)
{
    // The red proposal has the higher priority, 100 against 1, and also comes first in the list.
    // The other can win only if the zone is compared before both.
    const auto red = dim(0, 1, 100);
    red->setZone(DimensionZone::Red);
    const auto green = dim(0, 1, 1);
    NonFungibleConstraint requirement(red);
    requirement.merge(std::make_shared<NonFungibleConstraint>(green));
    EXPECT_EQ(requirement.getHighPriorityDim(), green);
}

TEST_F(NonFungibleConstraintTest, MergeAppendsTheOthersProposalsAndEmptiesIt)
{
    const auto a1 = dim(0, 1);
    const auto a2 = dim(1, 2);
    const auto b1 = dim(2, 3);
    const auto b2 = dim(3, 4);
    auto a = std::make_shared<NonFungibleConstraint>(a1);
    auto aExtra = std::make_shared<NonFungibleConstraint>(a2);
    a->merge(aExtra);
    auto b = std::make_shared<NonFungibleConstraint>(b1);
    b->merge(std::make_shared<NonFungibleConstraint>(b2));

    // Here a holds a1 and a2 and b holds b1 and b2, so the check covers both the order within each
    // list and that the other's proposals go to the end.
    a->merge(b);

    const std::vector<std::shared_ptr<FungibleConstraint>> expected{a1, a2, b1, b2};
    EXPECT_EQ(a->fungibleConstraints(), expected);
    EXPECT_TRUE(b->fungibleConstraints().empty());
    EXPECT_TRUE(aExtra->fungibleConstraints().empty());
}

TEST_F(NonFungibleConstraintTest, MergeWithItselfOrNullChangesNothing)
{
    auto a = std::make_shared<NonFungibleConstraint>(dim(0, 1));
    // Merging appends the other's proposals and then empties the other. Done to the same object
    // this would duplicate or lose the proposal, so the size has to stay exactly 1.
    a->merge(a);
    EXPECT_EQ(a->fungibleConstraints().size(), 1U);
    a->merge(nullptr);
    EXPECT_EQ(a->fungibleConstraints().size(), 1U);
}

TEST_F(NonFungibleConstraintTest, CopyAndMoveShareTheProposals)
{
    const auto d = dim(0, 1);
    NonFungibleConstraint source(d);

    NonFungibleConstraint copy(source);
    EXPECT_EQ(copy.fungibleConstraints(), source.fungibleConstraints());

    NonFungibleConstraint moved(std::move(source));
    EXPECT_EQ(moved.fungibleConstraints().front(), d);
    // The moved-from requirement is still usable and has to report an empty list.
    EXPECT_TRUE(source.fungibleConstraints().empty());  // NOLINT(bugprone-use-after-move)

    NonFungibleConstraint assigned;
    assigned = copy;
    EXPECT_EQ(assigned.fungibleConstraints().front(), d);
    NonFungibleConstraint moveAssigned;
    // Comes last because it empties copy, which the assignment above still reads.
    moveAssigned = std::move(copy);
    EXPECT_EQ(moveAssigned.fungibleConstraints().front(), d);
    EXPECT_TRUE(copy.fungibleConstraints().empty());  // NOLINT(bugprone-use-after-move)
}

TEST_F(NonFungibleConstraintTest, CloneOfADimensionRequirementMakesNewLinkedProposals)
{
    const auto d1 = dim(0, 1, 4);
    // The zone and the priorities 4 and 6 are set explicitly, so that a clone which kept only its
    // initial values would be noticed.
    d1->setZone(DimensionZone::Yellow);
    const auto d2 = dim(2, 3, 6);
    const auto source = std::make_shared<NonFungibleDimension>(d1);
    source->merge(std::make_shared<NonFungibleDimension>(d2));

    FungibleConstraintCloneMap clones;
    const auto copy = source->clone(clones);

    ASSERT_NE(copy, nullptr);
    // Dereferencing makes typeid look at the object itself, so this shows that cloning a
    // NonFungibleDimension gives a plain NonFungibleConstraint and not the derived class.
    EXPECT_EQ(typeid(*copy), typeid(NonFungibleConstraint));
    EXPECT_EQ(copy->recipe(), nullptr);
    ASSERT_EQ(copy->fungibleConstraints().size(), 2U);
    ASSERT_EQ(clones.size(), 2U);
    const std::shared_ptr<FungibleConstraint> originals[] = {d1, d2};
    for (std::size_t i = 0; i < 2; ++i) {
        // The clones stand in the order of the originals. Each one is a different object with an
        // equal value, is entered in the map under its original, and names the new requirement as
        // its owner.
        const auto& clone = copy->fungibleConstraints()[i];
        EXPECT_NE(clone, originals[i]);
        EXPECT_EQ(clones.at(originals[i]), clone);
        EXPECT_TRUE(*clone == *originals[i]);
        EXPECT_EQ(clone->priority(), originals[i]->priority());
        EXPECT_EQ(clone->zone(), originals[i]->zone());
        EXPECT_EQ(clone->nonFungibleConstraint(), copy);
    }
}

TEST_F(NonFungibleConstraintTest, CloningTwoRequirementsSharingAProposalKeepsTheFirstCloneInTheMap)
{
    const auto shared = dim(0, 1);
    const auto first = std::make_shared<NonFungibleConstraint>(shared);
    const auto second = std::make_shared<NonFungibleConstraint>(shared);

    FungibleConstraintCloneMap clones;
    const auto firstCopy = first->clone(clones);
    // The shared proposal is already in the map, yet the second requirement gets a clone of its
    // own and the entry stays as it was. Looking up the original afterwards therefore leads only
    // to the proposal of the first copy.
    const auto secondCopy = second->clone(clones);

    ASSERT_EQ(clones.size(), 1U);
    EXPECT_EQ(clones.at(shared), firstCopy->fungibleConstraints().front());
    EXPECT_NE(secondCopy->fungibleConstraints().front(), firstCopy->fungibleConstraints().front());
}

TEST_F(NonFungibleConstraintTest, CloneWithoutAMapAlsoLinksTheClones)
{
    const auto source = std::make_shared<NonFungibleConstraint>(dim(0, 1));
    const auto copy = source->clone();
    ASSERT_EQ(copy->fungibleConstraints().size(), 1U);
    // The map only records which clone belongs to which original; the link to the owner does not
    // depend on it.
    EXPECT_EQ(copy->fungibleConstraints().front()->nonFungibleConstraint(), copy);
}

TEST_F(NonFungibleConstraintTest, Validity)
{
    const auto valid = std::make_shared<NonFungibleConstraint>(dim(0, 1));
    const auto empty = std::make_shared<NonFungibleConstraint>();
    const auto holdsNull = std::make_shared<NonFungibleConstraint>(nullptr);
    // An aligned dimension between one point and itself has no direction.
    const auto holdsInvalid = std::make_shared<NonFungibleConstraint>(
        std::make_shared<LinearDimension>(points[0], points[0], LinearDimension::Aligned));

    EXPECT_TRUE(valid->isValid());
    EXPECT_FALSE(empty->isValid());
    EXPECT_FALSE(holdsNull->isValid());
    EXPECT_FALSE(holdsInvalid->isValid());

    struct Case {
        const char* name;
        std::vector<std::shared_ptr<NonFungibleConstraint>> list;
        bool expected;
    };
    // An empty list is valid, while a requirement with no proposals is not. The bad entry comes
    // second in two of the lists, so the check must not stop at the first valid requirement, and a
    // null entry has to be caught before it is dereferenced.
    const Case cases[] = {
        {"empty list", {}, true},
        {"valid requirements", {valid, valid}, true},
        {"an empty requirement", {valid, empty}, false},
        {"a null requirement", {nullptr}, false},
        {"a null proposal", {holdsNull}, false},
        {"an invalid proposal", {valid, holdsInvalid}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValid(c.list), c.expected);
    }
}

}  // namespace
}  // namespace Vemo
