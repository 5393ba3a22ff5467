// Tests of the offset, polygon and pattern constraints: equality by sets of objects, the validity rules
// (the rectangular pattern's instance count without wrap-around), geometry, view and the copy rules.
#include "vemo/engine/model/PatternConstraints.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Parameter.h"

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using proposal_test::StubProposal;

using CurveList = std::vector<std::shared_ptr<IViewCurve>>;
using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;
using LineList = std::vector<std::shared_ptr<IViewLine>>;
using PointList = std::vector<std::shared_ptr<IViewPoint>>;

// Used as a pattern count to push the product of two counts beyond 32 bits.
constexpr unsigned kMaxCount = std::numeric_limits<unsigned>::max();

// Shared geometry for the tests: a zigzag of eight points, (0,0), (1,1), (2,0), (3,1) and so on,
// joined by seven lines in one view. The tests tell the objects apart by pointer; their
// coordinates play no part in the expected results.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::vector<std::shared_ptr<ViewPoint>> points;
    std::vector<std::shared_ptr<ViewLine>> lines;

    Sketch()
    {
        for (int i = 0; i < 8; ++i) {
            points.push_back(SketchFixtures::addPoint(view, i, i % 2));
        }
        // Line i runs from point i to point i + 1, so eight points give seven lines and the loop
        // has to stop at 7.
        for (int i = 0; i < 7; ++i) {
            lines.push_back(SketchFixtures::addLine(view, points[i], points[i + 1]));
        }
    }
    // The first n lines as geometry, starting at line `from`.
    GeometryList geometries(int from, int n) const
    {
        return GeometryList(lines.begin() + from, lines.begin() + from + n);
    }
};

// ---------------------------------------------------------------------------------------------
// OffsetConstraint

TEST(OffsetConstraintTest, EqualityBySetsOfBothChains)
{
    Sketch s;
    const auto& l = s.lines;
    struct Case {
        const char* name;
        CurveList parents;
        CurveList children;
        bool expected;
    };
    const CurveList parents{l[0], l[1]};
    const CurveList children{l[2], l[3]};
    // Order inside a chain is ignored, but the roles are not: the same four lines with parents and
    // children exchanged make a different constraint.
    const Case cases[] = {
        {"same chains", parents, children, true},
        {"same chains in another order", {l[1], l[0]}, {l[3], l[2]}, true},
        {"parent and child swapped", children, parents, false},
        {"other child", parents, {l[2], l[4]}, false},
        {"shorter child chain", parents, {l[2]}, false},
    };
    OffsetConstraint reference(parents, children);
    // The two distances, 3.0 here and 7.0 below, differ in every row. The rows that expect
    // equality therefore also show that the distance is not compared.
    reference.distance(3.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffsetConstraint other(c.parents, c.children);
        other.distance(7.0);
        EXPECT_EQ(reference.isEqual(other), c.expected);
        // Repeated with the sides exchanged, because a set comparison that tests inclusion one way
        // would miss an extra element on the other side.
        EXPECT_EQ(other.isEqual(reference), c.expected);
    }
    // Repetitions collapse: equal lengths and equal distinct sets compare equal.
    EXPECT_TRUE(OffsetConstraint({l[0], l[0], l[1]}, {l[2]}).isEqual(OffsetConstraint({l[0], l[1], l[1]}, {l[2]})));
    // The stub carries the same type value but is not an OffsetConstraint, so it must compare
    // unequal.
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::OffsetConstraint)));
}

TEST(OffsetConstraintTest, DistanceValidityGeometryAndView)
{
    Sketch s;
    const auto& l = s.lines;
    OffsetConstraint constraint({l[0], l[1]}, {l[2]});
    EXPECT_EQ(constraint.type(), ConstraintType::OffsetConstraint);
    // The distance is optional and starts unset, which is different from a distance of zero.
    // resetDistance() brings this state back.
    EXPECT_FALSE(constraint.distance().has_value());
    constraint.distance(2.5);
    ASSERT_TRUE(constraint.distance().has_value());
    EXPECT_DOUBLE_EQ(*constraint.distance(), 2.5);
    constraint.resetDistance();
    EXPECT_FALSE(constraint.distance().has_value());

    // The parents come first and then the children, each in the order given.
    EXPECT_EQ(constraint.getGeometries(), (GeometryList{l[0], l[1], l[2]}));
    EXPECT_EQ(constraint.view(), s.view);
    EXPECT_TRUE(constraint.isValid());
    // Validity here asks only that both chains have an entry. A null entry counts, unlike in the
    // pattern constraints below, where a null makes the constraint invalid.
    EXPECT_TRUE(OffsetConstraint({nullptr}, {nullptr}).isValid());
    EXPECT_FALSE(OffsetConstraint({}, {l[2]}).isValid());
    EXPECT_FALSE(OffsetConstraint({l[0]}, {}).isValid());
    // The view is taken from the parents. With no parent, or a null one, the answer is null even
    // though the child l[2] belongs to a view.
    EXPECT_EQ(OffsetConstraint({}, {l[2]}).view(), nullptr);
    EXPECT_EQ(OffsetConstraint({nullptr}, {l[2]}).view(), nullptr);
    EXPECT_FALSE(constraint.isLessThan(&constraint));

    // The copy helper takes a shared pointer, so a second constraint is made here, with a distance
    // set to see it survive cloning.
    const auto shared = std::make_shared<OffsetConstraint>(CurveList{l[0]}, CurveList{l[1]});
    shared->distance(4.0);
    proposal_test::expectConstraintCopies(shared);
    // clone() returns a base pointer, hence the cast. Comparing with an optional checks both that
    // a distance is present and that it is 4.0.
    EXPECT_EQ(std::static_pointer_cast<OffsetConstraint>(shared->clone())->distance(), std::optional<double>(4.0));
}

// ---------------------------------------------------------------------------------------------
// PolygonConstraint

TEST(PolygonConstraintTest, EqualityByTheSetOfSides)
{
    Sketch s;
    const auto& l = s.lines;
    const auto& p = s.points;
    // The base for all rows: sides l[0], l[1] and l[2]. Its corners and centre are there to be
    // varied without effect.
    const PolygonConstraint reference({p[0], p[1], p[2]}, {l[0], l[1], l[2]}, p[7]);
    struct Case {
        const char* name;
        PolygonConstraint other;
        bool expected;
    };
    // Only the distinct sides count. {l[0], l[1], l[2], l[2]} has four entries but three distinct
    // ones and equals the reference, so unlike for the offset chains, a difference in length alone
    // does not separate two polygons.
    const Case cases[] = {
        {"same sides, other corners and centre", PolygonConstraint({p[3], p[4], p[5]}, {l[2], l[0], l[1]}, p[6]), true},
        {"a side differs", PolygonConstraint({p[0], p[1], p[2]}, {l[0], l[1], l[3]}, p[7]), false},
        {"same distinct sides with a repeat", PolygonConstraint({p[0], p[1], p[2]}, {l[0], l[1], l[2], l[2]}, p[7]),
         true},
        {"fewer sides", PolygonConstraint({p[0], p[1], p[2]}, {l[0], l[1]}, p[7]), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reference.isEqual(c.other), c.expected);
        EXPECT_EQ(c.other.isEqual(reference), c.expected);
    }
    // Equal type values are not enough; the other proposal must really be a polygon constraint.
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::PolygonConstraint)));
}

TEST(PolygonConstraintTest, ValidityGeometryViewAndCopies)
{
    Sketch s;
    const auto& l = s.lines;
    const auto& p = s.points;
    struct Case {
        const char* name;
        PointList points;
        LineList lines;
        std::shared_ptr<IViewPoint> centre;
        bool expected;
    };
    // A polygon needs at least three corners and a centre. The second row shows that the sides are
    // not examined: an empty list of them is still valid.
    const Case cases[] = {
        {"three corners and a centre", {p[0], p[1], p[2]}, {l[0], l[1], l[2]}, p[7], true},
        {"no sides at all", {p[0], p[1], p[2]}, {}, p[7], true},
        {"two corners", {p[0], p[1]}, {l[0], l[1], l[2]}, p[7], false},
        {"no centre", {p[0], p[1], p[2]}, {l[0], l[1], l[2]}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonConstraint(c.points, c.lines, c.centre).isValid(), c.expected);
    }

    // Three corners with two sides do not close a polygon, which does not matter here: the
    // accessors return the lists as they were given.
    const auto polygon = std::make_shared<PolygonConstraint>(PointList{p[3], p[4], p[5]}, LineList{l[3], l[4]}, p[6]);
    EXPECT_EQ(polygon->type(), ConstraintType::PolygonConstraint);
    EXPECT_EQ(polygon->polygonPoints(), (PointList{p[3], p[4], p[5]}));
    EXPECT_EQ(polygon->polygonLines(), (LineList{l[3], l[4]}));
    EXPECT_EQ(polygon->center(), p[6]);
    // The sides alone are reported as geometry; corners and centre have their own accessors.
    EXPECT_EQ(polygon->getGeometries(), (GeometryList{l[3], l[4]}));
    EXPECT_EQ(polygon->view(), s.view);
    // The view is found through the corners. Without any, the answer is null, although both the
    // side and the centre lie in a view.
    EXPECT_EQ(PolygonConstraint({}, {l[0]}, p[6]).view(), nullptr);
    proposal_test::expectConstraintCopies(polygon);
}

// ---------------------------------------------------------------------------------------------
// RectangularPatternConstraint

RectangularPatternConstraint rectangular(const GeometryList& parents, const GeometryList& children, unsigned uCount,
                                         unsigned vCount, std::vector<int> suppressed = {})
{
    // Fixes what the calling tests do not vary: distances of 1.0 in u and 2.0 in v, and the flags
    // for u symmetry, v symmetry and extent distance all false.
    return RectangularPatternConstraint(parents, children, uCount, vCount, 1.0, 2.0, false, false, false,
                                        std::move(suppressed));
}

TEST(RectangularPatternConstraintTest, Validity)
{
    Sketch s;
    const auto one = s.geometries(0, 1);
    struct Case {
        const char* name;
        GeometryList parents;
        GeometryList children;
        unsigned uCount;
        unsigned vCount;
        std::vector<int> suppressed;
        bool expected;
    };
    // Parents and children together must divide evenly among the instances left, which is u count
    // times v count minus the number of suppressed entries. Six geometries fit 2 x 3 (6 / 6) and 1
    // x 3 (6 / 3), seven do not fit 2 x 3, and five fit it once one instance is suppressed (5 /
    // 5). With nothing left, or fewer than nothing, the pattern is invalid, so the subtraction
    // must not wrap either.
    const Case cases[] = {
        {"2 x 3 with 6 geometries", one, s.geometries(1, 5), 2, 3, {}, true},
        {"1 x 3 with 6 geometries", one, s.geometries(1, 5), 1, 3, {}, true},
        {"2 x 3 with 7 geometries", s.geometries(0, 2), s.geometries(2, 5), 2, 3, {}, false},
        {"2 x 3 with 5 geometries", one, s.geometries(1, 4), 2, 3, {}, false},
        {"2 x 3, one suppressed, 5 geometries", one, s.geometries(1, 4), 2, 3, {4}, true},
        {"2 x 3, all 6 suppressed", one, s.geometries(1, 5), 2, 3, {0, 1, 2, 3, 4, 5}, false},
        {"2 x 3, more suppressed than instances", one, s.geometries(1, 5), 2, 3, {0, 1, 2, 3, 4, 5, 6}, false},
        {"zero u count", one, s.geometries(1, 5), 0, 3, {}, false},
        {"zero v count", one, s.geometries(1, 5), 2, 0, {}, false},
        {"no parents", {}, s.geometries(1, 5), 2, 3, {}, false},
        {"no children", s.geometries(0, 6), {}, 2, 3, {}, false},
        {"a null parent", {nullptr}, s.geometries(1, 5), 2, 3, {}, false},
        {"a null child", one, {s.lines[1], nullptr, s.lines[2], s.lines[3], s.lines[4]}, 2, 3, {}, false},
        // The 32-bit product of these counts wraps to 1 (and 2 divides by it); counted exactly it is huge.
        {"counts whose 32-bit product wraps", one, s.geometries(1, 1), kMaxCount, kMaxCount, {}, false},
        {"counts whose 32-bit product wraps to zero", one, s.geometries(1, 1), 65536, 65536, {}, false},
        {"1 x 1 with 2 geometries", one, s.geometries(1, 1), 1, 1, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern is built afresh for each row, since counts, geometry and suppression are all
        // passed to the constructor.
        EXPECT_EQ(rectangular(c.parents, c.children, c.uCount, c.vCount, c.suppressed).isValid(), c.expected);
    }
}

TEST(RectangularPatternConstraintTest, EqualityByCountsAndTheUnionOfGeometry)
{
    Sketch s;
    const auto& l = s.lines;
    // Six geometries, one parent and five children, spread over 2 x 3 instances.
    const auto reference = rectangular({l[0]}, {l[1], l[2], l[3], l[4], l[5]}, 2, 3);
    struct Case {
        const char* name;
        RectangularPatternConstraint other;
        bool expected;
    };
    // Parents and children are merged before comparing, so {l[0], l[1]} with {l[2] to l[5]} equals
    // {l[0]} with {l[1] to l[5]}. The counts are compared one by one: 3 x 2 has the same product
    // as 2 x 3 but is another pattern. Distances, flags and suppressed entries have no influence.
    const Case cases[] = {
        {"same", rectangular({l[0]}, {l[1], l[2], l[3], l[4], l[5]}, 2, 3), true},
        {"parents and children regrouped", rectangular({l[1], l[0]}, {l[5], l[4], l[3], l[2]}, 2, 3), true},
        {"other distances, flags and suppression",
         RectangularPatternConstraint({l[0]}, {l[1], l[2], l[3], l[4], l[5]}, 2, 3, 9.0, 9.0, true, true, true, {1}),
         true},
        {"counts swapped", rectangular({l[0]}, {l[1], l[2], l[3], l[4], l[5]}, 3, 2), false},
        {"one geometry differs", rectangular({l[0]}, {l[1], l[2], l[3], l[4], l[6]}, 2, 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reference.isEqual(c.other), c.expected);
        EXPECT_EQ(c.other.isEqual(reference), c.expected);
    }
    // Again a stub with the matching type value, which must not pass for a real pattern.
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::RectangularPatternConstraint)));
}

TEST(RectangularPatternConstraintTest, FieldsGeometryViewAndCopiesShareParameters)
{
    Sketch s;
    const auto& l = s.lines;
    // Every argument has a value that can be recognised afterwards, and the flags alternate so
    // that two of them exchanged would show. The suppressed entry 7 lies beyond the two instances
    // of a 2 x 1 pattern; it is stored as given, and this test does not ask for validity.
    const auto pattern = std::make_shared<RectangularPatternConstraint>(
        GeometryList{l[0], l[1]}, GeometryList{l[2], l[3]}, 2, 1, 1.5, 2.5, true, false, true, std::vector<int>{7});
    EXPECT_EQ(pattern->type(), ConstraintType::RectangularPatternConstraint);
    EXPECT_EQ(pattern->uCount(), 2U);
    EXPECT_EQ(pattern->vCount(), 1U);
    EXPECT_DOUBLE_EQ(pattern->uDistance(), 1.5);
    EXPECT_DOUBLE_EQ(pattern->vDistance(), 2.5);
    EXPECT_TRUE(pattern->isUSymmetric());
    EXPECT_FALSE(pattern->isVSymmetric());
    EXPECT_TRUE(pattern->isExtentDistanceType());
    EXPECT_EQ(pattern->suppressedOccurrences(), std::vector<int>{7});
    // Directions, direction geometry and parameters are not constructor arguments. They start as
    // zero-length vectors and null pointers.
    EXPECT_TRUE(pattern->uDirection().isZeroLength());
    EXPECT_TRUE(pattern->vDirection().isZeroLength());
    EXPECT_EQ(pattern->uDirectionGeometry(), nullptr);
    EXPECT_EQ(pattern->vDirectionGeometry(), nullptr);
    EXPECT_EQ(pattern->uCountParameter(), nullptr);
    // Only the parents are reported, although validity and equality also look at the children. The
    // offset constraint differs here and returns both.
    EXPECT_EQ(pattern->getGeometries(), (GeometryList{l[0], l[1]}));
    EXPECT_EQ(pattern->view(), s.view);
    // As with the offset constraint, the view comes from the parents and there is no fallback to
    // the children.
    EXPECT_EQ(rectangular({}, {l[0]}, 1, 1).view(), nullptr);
    EXPECT_EQ(rectangular({nullptr}, {l[0]}, 1, 1).view(), nullptr);

    const auto table = ParameterTable::make();
    const auto uCount = Parameter::make(table);
    const auto vCount = Parameter::make(table);
    const auto uDistance = Parameter::make(table);
    const auto vDistance = Parameter::make(table);
    // The setters share their names with the getters. Four separate parameters are used so that a
    // clone which mixed up two of them would be caught.
    pattern->uCountParameter(uCount);
    pattern->vCountParameter(vCount);
    pattern->uDistanceParameter(uDistance);
    pattern->vDistanceParameter(vDistance);
    proposal_test::expectConstraintCopies(pattern);
    const auto clone = std::static_pointer_cast<RectangularPatternConstraint>(pattern->clone());
    // Pointer comparison: the clone refers to the same Parameter objects and does not get copies
    // of its own, so a change to a parameter is seen through both patterns.
    EXPECT_EQ(clone->uCountParameter(), uCount);
    EXPECT_EQ(clone->vCountParameter(), vCount);
    EXPECT_EQ(clone->uDistanceParameter(), uDistance);
    EXPECT_EQ(clone->vDistanceParameter(), vDistance);
    EXPECT_EQ(clone->suppressedOccurrences(), std::vector<int>{7});
    EXPECT_TRUE(clone->isExtentDistanceType());
}

// ---------------------------------------------------------------------------------------------
// CircularPatternConstraint

CircularPatternConstraint circular(std::shared_ptr<IViewPoint> centre, const GeometryList& parents,
                                   const GeometryList& children, unsigned count, double angle = 360.0)
{
    // Leaves symmetry off and nothing suppressed; the angle is a full turn of 360 degrees unless a
    // test passes another.
    return CircularPatternConstraint(std::move(centre), parents, children, count, angle, false, {});
}

TEST(CircularPatternConstraintTest, Validity)
{
    Sketch s;
    const auto& l = s.lines;
    // A reference to an element of s.points. It stays valid because the test does not change that
    // vector.
    const auto& centre = s.points[7];
    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> centre;
        GeometryList parents;
        GeometryList children;
        unsigned count;
        bool expected;
    };
    // Needs a centre, a count above zero, and parents and children that are present and free of
    // nulls. Unlike for the rectangular pattern, the count is not checked against the geometry:
    // three geometries with a count of 5 are valid.
    const Case cases[] = {
        {"complete", centre, {l[0]}, {l[1], l[2]}, 3, true},
        {"no divisibility test", centre, {l[0]}, {l[1], l[2]}, 5, true},
        {"count 0", centre, {l[0]}, {l[1], l[2]}, 0, false},
        {"no centre", nullptr, {l[0]}, {l[1], l[2]}, 3, false},
        {"no parents", centre, {}, {l[1], l[2]}, 3, false},
        {"no children", centre, {l[0]}, {}, 3, false},
        {"a null child", centre, {l[0]}, {l[1], nullptr}, 3, false},
        {"a null parent", centre, {nullptr}, {l[1], l[2]}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(circular(c.centre, c.parents, c.children, c.count).isValid(), c.expected);
    }
}

TEST(CircularPatternConstraintTest, EqualityByCentreCountAndTheUnionOfGeometry)
{
    Sketch s;
    const auto& l = s.lines;
    const auto& p = s.points;
    // Compared below by centre, count and the merged set {l[0], l[1], l[2]}.
    const auto reference = circular(p[7], {l[0]}, {l[1], l[2]}, 3, 360.0);
    struct Case {
        const char* name;
        CircularPatternConstraint other;
        bool expected;
    };
    // Angle, symmetry and suppression may differ freely. Moving l[1] and l[2] to the parents and
    // l[0] to the children keeps the merged set and so the equality, whereas another centre,
    // another count or l[3] in place of l[2] breaks it.
    const Case cases[] = {
        {"differs only in angle", circular(p[7], {l[0]}, {l[1], l[2]}, 3, 90.0), true},
        {"symmetry and suppression ignored", CircularPatternConstraint(p[7], {l[0]}, {l[1], l[2]}, 3, 360.0, true, {2}),
         true},
        {"regrouped", circular(p[7], {l[2], l[1]}, {l[0]}, 3), true},
        {"other centre", circular(p[6], {l[0]}, {l[1], l[2]}, 3), false},
        {"other count", circular(p[7], {l[0]}, {l[1], l[2]}, 4), false},
        {"other geometry", circular(p[7], {l[0]}, {l[1], l[3]}, 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reference.isEqual(c.other), c.expected);
        // Checked from the other side as well, so that no row depends on which pattern is asked.
        EXPECT_EQ(c.other.isEqual(reference), c.expected);
    }
    // The type value matches, the class does not, and the answer must be false.
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::CircularPatternConstraint)));
}

TEST(CircularPatternConstraintTest, FieldsGeometryViewAndCopiesShareParameters)
{
    Sketch s;
    const auto& l = s.lines;
    const auto& centre = s.points[7];
    const auto pattern = std::make_shared<CircularPatternConstraint>(
        centre, GeometryList{l[0]}, GeometryList{l[1], l[2]}, 3, 120.0, true, std::vector<int>{1});
    EXPECT_EQ(pattern->type(), ConstraintType::CircularPatternConstraint);
    EXPECT_EQ(pattern->center(), centre);
    EXPECT_EQ(pattern->count(), 3U);
    EXPECT_DOUBLE_EQ(pattern->angle(), 120.0);
    EXPECT_TRUE(pattern->isSymmetric());
    EXPECT_EQ(pattern->suppressedOccurrences(), std::vector<int>{1});
    // Count and angle exist as plain values from the start; the parameters for them are optional
    // and null until set.
    EXPECT_EQ(pattern->countParameter(), nullptr);
    EXPECT_EQ(pattern->angleParameter(), nullptr);
    // The parent alone, as for the rectangular pattern; the two children are left out.
    EXPECT_EQ(pattern->getGeometries(), GeometryList{l[0]});
    EXPECT_EQ(pattern->view(), s.view);
    // Here the view comes from the centre and not from the parents: without a centre it is null,
    // even though l[0] lies in a view.
    EXPECT_EQ(circular(nullptr, {l[0]}, {l[1]}, 2).view(), nullptr);

    const auto table = ParameterTable::make();
    const auto count = Parameter::make(table);
    const auto angle = Parameter::make(table);
    // Attached before the copy checks, so that the copies are made from a pattern that has both
    // parameters.
    pattern->countParameter(count);
    pattern->angleParameter(angle);
    proposal_test::expectConstraintCopies(pattern);
    const auto clone = std::static_pointer_cast<CircularPatternConstraint>(pattern->clone());
    // The same Parameter objects as in the original, compared by pointer: cloning the constraint
    // does not clone its parameters.
    EXPECT_EQ(clone->countParameter(), count);
    EXPECT_EQ(clone->angleParameter(), angle);
}

}  // namespace
}  // namespace Vemo
