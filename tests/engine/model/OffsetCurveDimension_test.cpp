// Tests of the offset-curve dimension: everything comes from its offset constraint while that exists,
// empty answers once it is gone, equality by the constraint object and the copy and move rules.
#include "vemo/engine/model/OffsetCurveDimension.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/PatternConstraints.h"

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using proposal_test::StubProposal;

// Keeps the view alive for the length of a test and puts all geometry of that test into it, so
// that the constraint and the dimension can be asked for the same view.
struct Offsets {
    std::shared_ptr<View> view = SketchFixtures::makeView();

    std::shared_ptr<ViewLine> line(double x0, double y0, double x1, double y1)
    {
        return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x0, y0),
                                       SketchFixtures::addPoint(view, x1, y1));
    }
    // Builds a parent line along y = 0 and a child line along y = 2, both from x = 0 to x = 10.
    // Each call adds its own lines and returns a constraint owned by the caller alone, so
    // resetting that pointer destroys it.
    std::shared_ptr<OffsetConstraint> constraint()
    {
        return std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{line(0, 0, 10, 0)},
                                                  std::vector<std::shared_ptr<IViewCurve>>{line(0, 2, 10, 2)});
    }
};

TEST(OffsetCurveDimensionTest, AnswersThroughTheConstraint)
{
    Offsets o;
    const auto constraint = o.constraint();
    const OffsetCurveDimension dimension(constraint);
    EXPECT_EQ(dimension.type(), ConstraintType::OffsetCurveDimension);
    EXPECT_EQ(dimension.getOffsetConstraint().lock(), constraint);
    EXPECT_TRUE(dimension.isValid());
    EXPECT_EQ(dimension.view(), o.view);
    EXPECT_EQ(dimension.getGeometries(), constraint->getGeometries());
    // One parent line plus one child line.
    EXPECT_EQ(dimension.getGeometries().size(), 2U);
    // Nothing may order before itself, as a strict ordering requires.
    EXPECT_FALSE(dimension.isLessThan(&dimension));
}

TEST(OffsetCurveDimensionTest, EmptyOnceTheConstraintIsGone)
{
    Offsets o;
    auto constraint = o.constraint();
    const OffsetCurveDimension dimension(constraint);
    // This was the last owner. The dimension holds a weak link and does not keep the constraint
    // alive, so from here on it has nothing to answer from.
    constraint.reset();
    EXPECT_FALSE(dimension.isValid());
    EXPECT_TRUE(dimension.getGeometries().empty());
    EXPECT_EQ(dimension.view(), nullptr);
    // A link that was empty from the start counts the same as one that expired.
    EXPECT_FALSE(OffsetCurveDimension(std::weak_ptr<OffsetConstraint>()).isValid());
}

TEST(OffsetCurveDimensionTest, EqualityByTheConstraintObject)
{
    Offsets o;
    const auto first = o.constraint();
    const auto second = o.constraint();
    // These two are not const because they are reset below. The dimensions must be built first,
    // while the constraints still exist, so that they hold links that expire.
    auto gone1 = o.constraint();
    auto gone2 = o.constraint();
    const OffsetCurveDimension onGone1(gone1);
    const OffsetCurveDimension onGone2(gone2);
    gone1.reset();
    gone2.reset();
    struct Case {
        const char* name;
        OffsetCurveDimension a;
        OffsetCurveDimension b;
        bool expected;
    };
    // The third row is the surprising one: the two dimensions were built on different constraints,
    // yet compare equal once both are gone. One live side is enough to make them differ.
    const Case cases[] = {
        {"same constraint", OffsetCurveDimension(first), OffsetCurveDimension(first), true},
        {"different constraints", OffsetCurveDimension(first), OffsetCurveDimension(second), false},
        {"two expired links", onGone1, onGone2, true},
        {"expired against live", onGone1, OffsetCurveDimension(first), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.isEqual(c.b), c.expected);
        // Checked in both directions, since equality has to be symmetric even when only one side
        // has expired.
        EXPECT_EQ(c.b.isEqual(c.a), c.expected);
    }
    // The stub is given the same type value but is another class, so a matching type alone must
    // not make two proposals equal.
    EXPECT_FALSE(OffsetCurveDimension(first).isEqual(StubProposal(ConstraintType::OffsetCurveDimension)));
}

TEST(OffsetCurveDimensionTest, CopiesAndMoves)
{
    Offsets o;
    const auto constraint = o.constraint();
    proposal_test::expectDimensionCopies(std::make_shared<OffsetCurveDimension>(constraint));

    OffsetCurveDimension source(constraint);
    // A value other than the link is set before the move, to show that the move carries it along
    // too.
    source.setPriority(9);
    const OffsetCurveDimension moved(std::move(source));
    EXPECT_EQ(moved.getOffsetConstraint().lock(), constraint);
    EXPECT_EQ(moved.priority(), 9);

    // The target starts with an empty link and is not set as driven, so both results below must
    // have come from the move assignment.
    OffsetCurveDimension target(std::weak_ptr<OffsetConstraint>{});
    OffsetCurveDimension other(constraint);
    other.driven(true);
    target = std::move(other);
    EXPECT_EQ(target.getOffsetConstraint().lock(), constraint);
    EXPECT_TRUE(target.driven());
}

}  // namespace
}  // namespace Vemo
