// Tests of the concentric constraint: its type, the shared two-curve rules and its copies.
#include "vemo/engine/model/ConcentricConstraint.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/EqualConstraint.h"

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// All three circles share one centre point object, so each pair is truly concentric. Differences
// the tests find must come from the curves themselves and not from the centre.
struct Circles {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewPoint> centre = SketchFixtures::addPoint(view, 1, 1);
    std::shared_ptr<ViewCircArc> inner = SketchFixtures::addCircle(view, centre, 2);
    std::shared_ptr<ViewCircArc> middle = SketchFixtures::addCircle(view, centre, 3);
    std::shared_ptr<ViewCircArc> outer = SketchFixtures::addCircle(view, centre, 4);
};

TEST(ConcentricConstraintTest, TypeEqualityValidityGeometryAndView)
{
    Circles c;
    const ConcentricConstraint constraint(c.outer, c.inner);
    EXPECT_EQ(constraint.type(), ConstraintType::ConcentricConstraint);
    EXPECT_EQ(constraint.edge1(), c.outer);
    EXPECT_EQ(constraint.edge2(), c.inner);
    EXPECT_EQ(constraint.getGeometries(), (GeometryList{c.outer, c.inner}));
    EXPECT_EQ(constraint.getGeometriesForFCA(), constraint.getGeometries());
    EXPECT_EQ(constraint.view(), c.view);
    EXPECT_TRUE(constraint.isValid());
    EXPECT_FALSE(ConcentricConstraint(c.outer, nullptr).isValid());
    EXPECT_FALSE(constraint.isLessThan(&constraint));

    EXPECT_TRUE(constraint.isEqual(ConcentricConstraint(c.inner, c.outer)));
    // One shared curve isn't enough, even though middle has the same centre as outer.
    EXPECT_FALSE(constraint.isEqual(ConcentricConstraint(c.inner, c.middle)));
    // An equal constraint on the same circles states something else.
    EXPECT_FALSE(constraint.isEqual(EqualConstraint(c.outer, c.inner)));
    // Asked from both sides, because each class has to reject the other kind on its own.
    EXPECT_FALSE(EqualConstraint(c.outer, c.inner).isEqual(constraint));
}

TEST(ConcentricConstraintTest, CopiesAndAssignmentsCopyBothCurves)
{
    Circles c;
    proposal_test::expectConstraintCopies(std::make_shared<ConcentricConstraint>(c.inner, c.outer));

    // Both edges differ from those of the source (inner against outer, middle against inner), so
    // an assignment that misses one of them would show.
    ConcentricConstraint target(c.inner, c.middle);
    ConcentricConstraint source(c.outer, c.inner);
    target = std::move(source);
    EXPECT_EQ(target.edge1(), c.outer);
    EXPECT_EQ(target.edge2(), c.inner);
    // The source is read after std::move on purpose: the assignment copies, so it still holds both
    // circles.
    EXPECT_EQ(source.edge1(), c.outer);
    EXPECT_EQ(source.edge2(), c.inner);
}

TEST(ConcentricConstraintTest, RecipeAbsorbsTheSwappedPair)
{
    Circles c;
    DimensionRecipe recipe("recipe", false, false, true);
    const auto first = std::make_shared<ConcentricConstraint>(c.inner, c.outer);
    const auto requirement = recipe.addDimension(first, nullptr);
    // Guards the comparison below, where a null pointer on both sides would pass unnoticed.
    ASSERT_NE(requirement, nullptr);
    // The pair in reverse order equals the stored one, so the recipe hands back the first
    // requirement and adds no second dimension.
    EXPECT_EQ(recipe.addDimension(std::make_shared<ConcentricConstraint>(c.outer, c.inner), nullptr), requirement);
    EXPECT_EQ(recipe.getDimensions().size(), 1U);
}

}  // namespace
}  // namespace Vemo
