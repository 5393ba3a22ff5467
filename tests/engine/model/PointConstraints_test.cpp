// Tests of the collinear, coincident, midpoint and symmetry constraints: equality by identity (sets and
// unordered pairs), validity, geometry, view and the copy rules.
#include "vemo/engine/model/PointConstraints.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using proposal_test::StubProposal;

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// Members initialise in declaration order, so the view must come before the points and the points
// before the lines built on them. The points lie on the x axis at 0, 5, 10 and 15. The lines a (0
// to 5) and b (10 to 15) share no point, while c (0 to 15) starts at the p1 of a and ends at the
// p4 of b.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewPoint> p1 = SketchFixtures::addPoint(view, 0, 0);
    std::shared_ptr<ViewPoint> p2 = SketchFixtures::addPoint(view, 5, 0);
    std::shared_ptr<ViewPoint> p3 = SketchFixtures::addPoint(view, 10, 0);
    std::shared_ptr<ViewPoint> p4 = SketchFixtures::addPoint(view, 15, 0);
    std::shared_ptr<ViewLine> a = SketchFixtures::addLine(view, p1, p2);
    std::shared_ptr<ViewLine> b = SketchFixtures::addLine(view, p3, p4);
    std::shared_ptr<ViewLine> c = SketchFixtures::addLine(view, p1, p4);
};

// ---------------------------------------------------------------------------------------------
// CollinearConstraint

TEST(CollinearConstraintTest, EqualityAsSets)
{
    Sketch s;
    // Each row holds two finished constraints by value, so a row can mix the two-line and
    // three-point forms, which have different constructors but one class.
    struct Case {
        const char* name;
        CollinearConstraint first;
        CollinearConstraint second;
        bool expected;
    };
    // Only the set of distinct members counts, not their order or number. For example, (p1, p1,
    // p2) and (p1, p2, p2) both reduce to {p1, p2} and are equal, although p1 appears twice in one
    // and once in the other.
    const Case cases[] = {
        {"two lines", CollinearConstraint(s.a, s.b), CollinearConstraint(s.a, s.b), true},
        {"two lines swapped", CollinearConstraint(s.a, s.b), CollinearConstraint(s.b, s.a), true},
        {"other line", CollinearConstraint(s.a, s.b), CollinearConstraint(s.a, s.c), false},
        {"three points rotated", CollinearConstraint(s.p1, s.p2, s.p3), CollinearConstraint(s.p3, s.p1, s.p2), true},
        {"other point", CollinearConstraint(s.p1, s.p2, s.p3), CollinearConstraint(s.p1, s.p2, s.p4), false},
        {"same distinct points, other repetitions", CollinearConstraint(s.p1, s.p1, s.p2),
         CollinearConstraint(s.p1, s.p2, s.p2), true},
        {"lines against points", CollinearConstraint(s.a, s.b), CollinearConstraint(s.p1, s.p2, s.p3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Asked from both sides, because a one-way subset test could pass in one direction and
        // fail in the other.
        EXPECT_EQ(c.first.isEqual(c.second), c.expected);
        EXPECT_EQ(c.second.isEqual(c.first), c.expected);
    }
    // The stub answers the same type value but is another class, so a matching type() alone must
    // not make two proposals equal.
    EXPECT_FALSE(CollinearConstraint(s.a, s.b).isEqual(StubProposal(ConstraintType::CollinearConstraint)));
}

TEST(CollinearConstraintTest, Validity)
{
    // The public constructors make two lines or three points; only a null entry makes them invalid.
    Sketch s;
    struct Case {
        const char* name;
        CollinearConstraint constraint;
        bool expected;
    };
    // Validity looks for null entries and not for sense: the same line given twice still counts as
    // valid. The null rows put the gap in different positions, so a check of the first entry alone
    // would not pass.
    const Case cases[] = {
        {"two lines", CollinearConstraint(s.a, s.b), true},
        {"the same line twice", CollinearConstraint(s.a, s.a), true},
        {"three points", CollinearConstraint(s.p1, s.p2, s.p3), true},
        {"a null line", CollinearConstraint(s.a, nullptr), false},
        {"a null first line", CollinearConstraint(nullptr, s.b), false},
        {"a null point", CollinearConstraint(s.p1, nullptr, s.p3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.constraint.isValid(), c.expected);
    }
}

TEST(CollinearConstraintTest, GeometryViewAndCopies)
{
    Sketch s;
    // The points are passed out of creation order, so the list checks below would notice sorting
    // or reordering.
    const auto constraint = std::make_shared<CollinearConstraint>(s.p3, s.p1, s.p2);
    EXPECT_EQ(constraint->type(), ConstraintType::CollinearConstraint);
    // Comparing these vectors compares the shared pointers one by one, so it demands the same
    // objects in the order given to the constructor, even though isEqual ignores order.
    EXPECT_EQ(constraint->geometries(), (GeometryList{s.p3, s.p1, s.p2}));
    EXPECT_EQ(constraint->getGeometries(), (GeometryList{s.p3, s.p1, s.p2}));
    EXPECT_EQ(constraint->view(), s.view);
    // The view is taken from the first entry. With that entry null the result is null, although p1
    // and p2 both belong to a view.
    EXPECT_EQ(CollinearConstraint(nullptr, s.p1, s.p2).view(), nullptr);
    // A constraint never precedes itself, as a strict ordering requires.
    EXPECT_FALSE(constraint->isLessThan(constraint.get()));
    proposal_test::expectConstraintCopies(constraint);
    // The two-line form goes through the same copy checks as the three-point form, since a copy
    // has to keep whichever kind of member it was built with.
    proposal_test::expectConstraintCopies(std::make_shared<CollinearConstraint>(s.a, s.b));
}

// ---------------------------------------------------------------------------------------------
// CoincidentConstraint and MidPointConstraint

TEST(CoincidentConstraintTest, EqualityAsAnUnorderedPair)
{
    Sketch s;
    // The second argument is converted explicitly to a curve or a point pointer, so that the call
    // itself states which kind of coincidence is built.
    const CoincidentConstraint onCurve(s.p1, std::shared_ptr<IViewCurve>(s.a));
    EXPECT_TRUE(onCurve.isEqual(CoincidentConstraint(s.p1, std::shared_ptr<IViewCurve>(s.a))));
    // This check and the next change one member at a time, first the curve and then the point, so
    // each member is shown to matter on its own.
    EXPECT_FALSE(onCurve.isEqual(CoincidentConstraint(s.p1, std::shared_ptr<IViewCurve>(s.b))));
    EXPECT_FALSE(onCurve.isEqual(CoincidentConstraint(s.p2, std::shared_ptr<IViewCurve>(s.a))));

    // With two points neither has a special role: p1 on p2 equals p2 on p1. Sharing just one of
    // the points, as (p2, p3) does, is not enough.
    const CoincidentConstraint onPoint(s.p1, std::shared_ptr<IViewPoint>(s.p2));
    EXPECT_TRUE(onPoint.isEqual(CoincidentConstraint(s.p2, std::shared_ptr<IViewPoint>(s.p1))));
    EXPECT_FALSE(onPoint.isEqual(CoincidentConstraint(s.p2, std::shared_ptr<IViewPoint>(s.p3))));

    // The same point and curve as a midpoint constraint is another statement.
    EXPECT_FALSE(onCurve.isEqual(MidPointConstraint(s.p1, s.a)));
    // The same question is put to the midpoint constraint, since isEqual runs on the left-hand
    // object and both classes must reject each other.
    EXPECT_FALSE(MidPointConstraint(s.p1, s.a).isEqual(onCurve));
    EXPECT_FALSE(onCurve.isEqual(StubProposal(ConstraintType::CoincidentConstraint)));
}

TEST(CoincidentConstraintTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto constraint = std::make_shared<CoincidentConstraint>(s.p2, std::shared_ptr<IViewCurve>(s.b));
    EXPECT_EQ(constraint->type(), ConstraintType::CoincidentConstraint);
    EXPECT_EQ(constraint->point(), s.p2);
    EXPECT_EQ(constraint->geometry(), s.b);
    // The point comes first and the curve or second point after it.
    EXPECT_EQ(constraint->getGeometries(), (GeometryList{s.p2, s.b}));
    EXPECT_EQ(constraint->view(), s.view);
    EXPECT_TRUE(constraint->isValid());
    // The view comes from the second member: without it there is none, even with a point.
    const CoincidentConstraint withoutGeometry(s.p2, std::shared_ptr<IViewCurve>());
    EXPECT_FALSE(withoutGeometry.isValid());
    EXPECT_EQ(withoutGeometry.view(), nullptr);
    EXPECT_FALSE(CoincidentConstraint(nullptr, std::shared_ptr<IViewCurve>(s.b)).isValid());
    // A missing point makes the constraint invalid but does not hide the view, which still comes
    // from the curve. A caller cannot take a non-null view as a sign of validity.
    EXPECT_EQ(CoincidentConstraint(nullptr, std::shared_ptr<IViewCurve>(s.b)).view(), s.view);
    proposal_test::expectConstraintCopies(constraint);
}

TEST(MidPointConstraintTest, EqualityGeometryViewValidityAndCopies)
{
    Sketch s;
    const auto constraint = std::make_shared<MidPointConstraint>(s.p2, s.c);
    EXPECT_EQ(constraint->type(), ConstraintType::MidPointConstraint);
    EXPECT_TRUE(constraint->isEqual(MidPointConstraint(s.p2, s.c)));
    // The constructor accepts the point and the line in either order, and equality treats both
    // orders as the same pair.
    EXPECT_TRUE(constraint->isEqual(MidPointConstraint(s.c, s.p2)));
    EXPECT_FALSE(constraint->isEqual(MidPointConstraint(s.p3, s.c)));
    // The accessors keep the order of construction, so geometry1 is the point here just because it
    // was passed first.
    EXPECT_EQ(constraint->geometry1(), s.p2);
    EXPECT_EQ(constraint->geometry2(), s.c);
    EXPECT_EQ(constraint->getGeometries(), (GeometryList{s.p2, s.c}));
    EXPECT_EQ(constraint->view(), s.view);
    // Validity does not ask whether the statement holds in the sketch: p2 lies at x = 5, while the
    // middle of c, from 0 to 15, is at 7.5.
    EXPECT_TRUE(constraint->isValid());
    EXPECT_FALSE(MidPointConstraint(s.p2, nullptr).isValid());
    EXPECT_FALSE(MidPointConstraint(nullptr, s.c).isValid());
    // Unlike the coincident constraint, a null first member leaves no view here, even though c has
    // one.
    EXPECT_EQ(MidPointConstraint(nullptr, s.c).view(), nullptr);
    EXPECT_FALSE(constraint->isLessThan(constraint.get()));
    proposal_test::expectConstraintCopies(constraint);
}

// ---------------------------------------------------------------------------------------------
// SymmetryConstraint

TEST(SymmetryConstraintTest, EqualityNeedsTheSameLine)
{
    Sketch s;
    const SymmetryConstraint reference(s.p1, s.p3, s.a);
    struct Case {
        const char* name;
        SymmetryConstraint other;
        bool expected;
    };
    // The two entities form an unordered pair, but the symmetry line has a role of its own.
    // Swapping p1 and p3 keeps equality, whereas replacing a with b breaks it with both entities
    // unchanged.
    const Case cases[] = {
        {"same", SymmetryConstraint(s.p1, s.p3, s.a), true},
        {"entities swapped", SymmetryConstraint(s.p3, s.p1, s.a), true},
        {"other symmetry line", SymmetryConstraint(s.p1, s.p3, s.b), false},
        {"other entity", SymmetryConstraint(s.p1, s.p4, s.a), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reference.isEqual(c.other), c.expected);
        EXPECT_EQ(c.other.isEqual(reference), c.expected);
    }
}

TEST(SymmetryConstraintTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    // The entities may be lines as well as points. All three arguments are lines here, so position
    // alone marks the third one, c, as the symmetry line.
    const auto constraint = std::make_shared<SymmetryConstraint>(s.a, s.b, s.c);
    EXPECT_EQ(constraint->type(), ConstraintType::SymmetryConstraint);
    EXPECT_EQ(constraint->symmetryLine(), s.c);
    EXPECT_EQ(constraint->getGeometries(), (GeometryList{s.a, s.b, s.c}));
    EXPECT_EQ(constraint->view(), s.view);
    EXPECT_TRUE(constraint->isValid());
    // One argument at a time is null, which shows that both entities and the line are required.
    EXPECT_FALSE(SymmetryConstraint(s.a, s.b, nullptr).isValid());
    EXPECT_FALSE(SymmetryConstraint(s.a, nullptr, s.c).isValid());
    EXPECT_FALSE(SymmetryConstraint(nullptr, s.b, s.c).isValid());
    // The first entity supplies the view, so neither the second entity nor the symmetry line
    // stands in when it is missing.
    EXPECT_EQ(SymmetryConstraint(nullptr, s.b, s.c).view(), nullptr);
    proposal_test::expectConstraintCopies(constraint);
}

}  // namespace
}  // namespace Vemo
