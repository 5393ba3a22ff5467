// Tests of the horizontal and vertical constraints: equality by identity (points in either order),
// validity of one line or two points, and the copy rules.
#include "vemo/engine/model/AxisConstraints.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using proposal_test::StubProposal;

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// Exposes the protected list constructor, to build the ill-formed constraints the public ones cannot.
class AnyAxisConstraint : public AxisConstraint {
public:
    // Passes the list on as it stands, so wrong counts, wrong kinds and null entries reach the
    // base class.
    explicit AnyAxisConstraint(const GeometryList& geometries) : AxisConstraint(geometries) {}

    // A fixed type, so two of these objects agree in type and any inequality between them has to
    // come from their geometry lists.
    ConstraintType type() const override { return ConstraintType::HorizontalConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<AnyAxisConstraint>(*this); }
};

// Members are initialised in the order of declaration, so the view must stay first and the points
// ahead of the curves built on them. The two lines share p2, and all three points lie on y = 0, so
// equal position or direction can't be mistaken for identity in the tests.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewPoint> p1 = SketchFixtures::addPoint(view, 0, 0);
    std::shared_ptr<ViewPoint> p2 = SketchFixtures::addPoint(view, 5, 0);
    std::shared_ptr<ViewPoint> p3 = SketchFixtures::addPoint(view, 9, 0);
    std::shared_ptr<ViewLine> line = SketchFixtures::addLine(view, p1, p2);
    std::shared_ptr<ViewLine> otherLine = SketchFixtures::addLine(view, p2, p3);
    std::shared_ptr<ViewCircArc> circle = SketchFixtures::addCircle(view, p3, 2);
};

TEST(AxisConstraintTest, Equality)
{
    Sketch s;
    struct Case {
        const char* name;
        std::shared_ptr<FungibleConstraint> a;
        std::shared_ptr<FungibleConstraint> b;
        bool expected;
    };
    // Equality needs the same kind of constraint on the same objects. The line runs from p1 to p2,
    // yet a constraint on the line differs from one on those two points, although both state the
    // same geometric condition. Two constraints with empty lists are unequal: having nothing in
    // common to compare doesn't count as a match.
    const Case cases[] = {
        {"same line", std::make_shared<HorizontalConstraint>(s.line), std::make_shared<HorizontalConstraint>(s.line),
         true},
        {"other line", std::make_shared<HorizontalConstraint>(s.line),
         std::make_shared<HorizontalConstraint>(s.otherLine), false},
        {"horizontal and vertical on one line", std::make_shared<HorizontalConstraint>(s.line),
         std::make_shared<VerticalConstraint>(s.line), false},
        {"points in order", std::make_shared<HorizontalConstraint>(s.p1, s.p2),
         std::make_shared<HorizontalConstraint>(s.p1, s.p2), true},
        {"points swapped", std::make_shared<HorizontalConstraint>(s.p1, s.p2),
         std::make_shared<HorizontalConstraint>(s.p2, s.p1), true},
        {"one point differs", std::make_shared<HorizontalConstraint>(s.p1, s.p2),
         std::make_shared<HorizontalConstraint>(s.p1, s.p3), false},
        {"vertical points swapped", std::make_shared<VerticalConstraint>(s.p1, s.p3),
         std::make_shared<VerticalConstraint>(s.p3, s.p1), true},
        {"same point twice", std::make_shared<VerticalConstraint>(s.p1, s.p1),
         std::make_shared<VerticalConstraint>(s.p1, s.p1), true},
        {"line against two points", std::make_shared<HorizontalConstraint>(s.line),
         std::make_shared<HorizontalConstraint>(s.p1, s.p2), false},
        {"both without geometry", std::make_shared<AnyAxisConstraint>(GeometryList{}),
         std::make_shared<AnyAxisConstraint>(GeometryList{}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->isEqual(*c.b), c.expected);
        // Equality has to be symmetric, so each pair is also asked the other way round.
        EXPECT_EQ(c.b->isEqual(*c.a), c.expected);
    }
    // The stub carries the matching type value but is not an axis constraint, so it has no
    // geometry to match.
    EXPECT_FALSE(HorizontalConstraint(s.line).isEqual(StubProposal(ConstraintType::HorizontalConstraint)));
}

TEST(AxisConstraintTest, Validity)
{
    Sketch s;
    struct Case {
        const char* name;
        GeometryList geometries;
        bool expected;
    };
    // Two forms are valid: exactly one line, or exactly two points. Validity looks at the number,
    // the kind and the presence of the geometries, not at whether they make sense together, so the
    // same point given twice passes. Mixed pairs are tried in both orders because the first entry
    // alone must not decide.
    const Case cases[] = {
        {"one line", {s.line}, true},
        {"two points", {s.p1, s.p2}, true},
        {"the same point twice", {s.p1, s.p1}, true},
        {"empty", {}, false},
        {"one point", {s.p1}, false},
        {"one circular arc", {s.circle}, false},
        {"a line and a point", {s.line, s.p1}, false},
        {"a point and a line", {s.p1, s.line}, false},
        {"two lines", {s.line, s.otherLine}, false},
        {"three points", {s.p1, s.p2, s.p3}, false},
        {"a null line", {nullptr}, false},
        {"a null point", {s.p1, nullptr}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnyAxisConstraint(c.geometries).isValid(), c.expected);
    }
    EXPECT_TRUE(VerticalConstraint(s.line).isValid());
    // The typed null pointer selects the one-line constructor, which stores the null instead of
    // rejecting it; isValid() is what reports it.
    EXPECT_FALSE(VerticalConstraint(std::shared_ptr<IViewLine>()).isValid());
    EXPECT_FALSE(HorizontalConstraint(s.p1, nullptr).isValid());
}

TEST(AxisConstraintTest, GeometryViewAndType)
{
    Sketch s;
    const HorizontalConstraint onLine(s.line);
    // The points are given in reverse order of creation, so the list checks below show that the
    // constructor's order is kept. Equality ignores that order, but the stored list doesn't change
    // it.
    const VerticalConstraint onPoints(s.p2, s.p1);
    EXPECT_EQ(onLine.type(), ConstraintType::HorizontalConstraint);
    EXPECT_EQ(onPoints.type(), ConstraintType::VerticalConstraint);
    EXPECT_EQ(onLine.getGeometries(), GeometryList{s.line});
    EXPECT_EQ(onPoints.getGeometries(), (GeometryList{s.p2, s.p1}));
    EXPECT_EQ(onPoints.geometries(), (GeometryList{s.p2, s.p1}));
    EXPECT_EQ(onLine.getGeometriesForFCA(), onLine.getGeometries());
    EXPECT_EQ(onLine.view(), s.view);
    EXPECT_EQ(onPoints.view(), s.view);
    EXPECT_EQ(AnyAxisConstraint(GeometryList{}).view(), nullptr);
    // The view is read from the first geometry, so a null first point yields null although p1 has
    // a view. An empty list gives the same answer.
    EXPECT_EQ(VerticalConstraint(nullptr, s.p1).view(), nullptr);
    // Axis constraints define no order: unlike kinds and an object against itself both give false.
    EXPECT_FALSE(onLine.isLessThan(&onPoints));
    EXPECT_FALSE(onLine.isLessThan(&onLine));
}

TEST(AxisConstraintTest, CopiesKeepEveryField)
{
    Sketch s;
    proposal_test::expectConstraintCopies(std::make_shared<HorizontalConstraint>(s.line));
    proposal_test::expectConstraintCopies(std::make_shared<HorizontalConstraint>(s.p1, s.p2));
    proposal_test::expectConstraintCopies(std::make_shared<VerticalConstraint>(s.line));
    proposal_test::expectConstraintCopies(std::make_shared<VerticalConstraint>(s.p2, s.p3));

    // There are no move members: a move copies and leaves the source as it was.
    HorizontalConstraint source(s.p1, s.p2);
    // The rvalue binds to the copy constructor, so the list and its shared pointers are
    // duplicated. Adding move members would empty the source and break the checks that follow.
    const HorizontalConstraint moved(std::move(source));
    EXPECT_EQ(source.geometries(), (GeometryList{s.p1, s.p2}));
    EXPECT_EQ(moved.geometries(), (GeometryList{s.p1, s.p2}));
    VerticalConstraint target(s.line);
    VerticalConstraint other(s.p3, s.p2);
    // The assignment also replaces a one-line list by a two-point list, so the whole list is taken
    // over, not entry by entry.
    target = std::move(other);
    EXPECT_EQ(target.geometries(), (GeometryList{s.p3, s.p2}));
    EXPECT_EQ(other.geometries(), (GeometryList{s.p3, s.p2}));
}

TEST(AxisConstraintTest, RecipeAbsorbsTheSameConstraintWithSwappedPoints)
{
    Sketch s;
    DimensionRecipe recipe("recipe", false, false, true);
    const auto first = std::make_shared<HorizontalConstraint>(s.p1, s.p2);
    const auto requirement = recipe.addDimension(first, nullptr);
    // The later checks compare against this pointer, and a null requirement would make them
    // meaningless.
    ASSERT_NE(requirement, nullptr);
    const HorizontalConstraint swapped(s.p2, s.p1);
    // Compared as a pointer: the look-up returns the object already held by the recipe, not the
    // swapped one that asks.
    EXPECT_EQ(swapped.findEquivalentConstraint(recipe), first);
    EXPECT_EQ(VerticalConstraint(s.p1, s.p2).findEquivalentConstraint(recipe), nullptr);
    // A new but equal constraint gets the existing requirement back, and the count below stays at
    // 1. A vertical constraint on the same points has no such match.
    EXPECT_EQ(recipe.addDimension(std::make_shared<HorizontalConstraint>(s.p2, s.p1), nullptr), requirement);
    EXPECT_EQ(recipe.getDimensions().size(), 1U);
}

}  // namespace
}  // namespace Vemo
