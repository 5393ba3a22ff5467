// Tests of the equal constraint: its type, its getGeometriesForFCA list (end points first for lines), and
// its copies.
#include "vemo/engine/model/EqualConstraint.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// Builds one small sketch per test, and the tests pair its curves in equal constraints and compare
// the resulting lists by pointer. The members initialise in declaration order, so the view has to
// come before the points and the points before the curves that use them. The top line runs from p4
// to p3, against the direction of the bottom one, so an expected list also shows that end points
// follow a line's own direction.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewPoint> p1 = SketchFixtures::addPoint(view, 0, 0);
    std::shared_ptr<ViewPoint> p2 = SketchFixtures::addPoint(view, 4, 0);
    std::shared_ptr<ViewPoint> p3 = SketchFixtures::addPoint(view, 0, 3);
    std::shared_ptr<ViewPoint> p4 = SketchFixtures::addPoint(view, 4, 3);
    std::shared_ptr<ViewLine> bottom = SketchFixtures::addLine(view, p1, p2);
    std::shared_ptr<ViewLine> top = SketchFixtures::addLine(view, p4, p3);
    std::shared_ptr<ViewCircArc> circle1 = SketchFixtures::addCircle(view, p1, 1);
    std::shared_ptr<ViewCircArc> circle2 = SketchFixtures::addCircle(view, p4, 1);
};

TEST(EqualConstraintTest, TypeEqualityValidityAndView)
{
    Sketch s;
    const EqualConstraint constraint(s.bottom, s.top);
    EXPECT_EQ(constraint.type(), ConstraintType::EqualConstraint);
    EXPECT_EQ(constraint.getGeometries(), (GeometryList{s.bottom, s.top}));
    EXPECT_EQ(constraint.view(), s.view);
    EXPECT_TRUE(constraint.isValid());
    EXPECT_FALSE(EqualConstraint(nullptr, s.top).isValid());
    // The pair is unordered for equality: (bottom, top) equals (top, bottom).
    EXPECT_TRUE(constraint.isEqual(EqualConstraint(s.top, s.bottom)));
    EXPECT_FALSE(constraint.isEqual(EqualConstraint(s.bottom, s.circle1)));
    EXPECT_FALSE(constraint.isLessThan(&constraint));
}

TEST(EqualConstraintTest, GeometriesForFCA)
{
    Sketch s;
    struct Case {
        const char* name;
        std::shared_ptr<IViewCurve> edge1;
        std::shared_ptr<IViewCurve> edge2;
        GeometryList expected;
    };
    // The lists here have two shapes: six entries when the first curve is a line, two otherwise.
    // For top with no second curve that gives p4, p3, two nulls for the missing end points, then
    // top and null, so the curves stay at positions 4 and 5.
    const Case cases[] = {
        {"two lines: end points, then the lines", s.bottom, s.top, {s.p1, s.p2, s.p4, s.p3, s.bottom, s.top}},
        {"two circles: the curves", s.circle1, s.circle2, {s.circle1, s.circle2}},
        {"a circle first: the curves", s.circle1, s.bottom, {s.circle1, s.bottom}},
        // The first curve decides; the circle has no end points, which leaves two empty entries.
        {"a line first and a circle", s.bottom, s.circle2, {s.p1, s.p2, nullptr, nullptr, s.bottom, s.circle2}},
        {"a line and no second curve", s.top, nullptr, {s.p4, s.p3, nullptr, nullptr, s.top, nullptr}},
        {"no first curve", nullptr, s.top, {nullptr, s.top}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EqualConstraint(c.edge1, c.edge2).getGeometriesForFCA(), c.expected);
    }
}

TEST(EqualConstraintTest, Copies)
{
    Sketch s;
    const auto constraint = std::make_shared<EqualConstraint>(s.circle1, s.circle2);
    proposal_test::expectConstraintCopies(constraint);
    // Lists compare by pointer, so this holds only if the clone refers to the same circles and not
    // to duplicates.
    EXPECT_EQ(constraint->clone()->getGeometriesForFCA(), constraint->getGeometriesForFCA());
}

}  // namespace
}  // namespace Vemo
