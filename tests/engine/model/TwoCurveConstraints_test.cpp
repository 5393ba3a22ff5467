// Tests of the constraints between two curves: type per class, equality as an unordered pair of the same
// objects within one type, validity, and the copy rules.
#include "vemo/engine/model/TwoCurveConstraints.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"

#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using proposal_test::StubProposal;

using CurvePtr = std::shared_ptr<IViewCurve>;
using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;
using Maker = std::function<std::shared_ptr<TwoCurveConstraint>(CurvePtr, CurvePtr)>;

// Turns a constraint class into a value that a table can hold. The lambda's result converts to the
// common base pointer, so the tests can loop over all kinds without being templates.
template <class C>
Maker maker()
{
    return [](CurvePtr a, CurvePtr b) { return std::make_shared<C>(std::move(a), std::move(b)); };
}

// One row per constraint class: a label for failure messages, the way to build it, and the type it
// must report.
struct Kind {
    const char* name;
    Maker make;
    ConstraintType type;
};

// The loops below run over this table, so a class added here gets the equality, validity and view
// checks without further code. The copy test lists its classes by hand.
const Kind kKinds[] = {
    {"parallel", maker<ParallelConstraint>(), ConstraintType::ParallelConstraint},
    {"perpendicular", maker<PerpendicularConstraint>(), ConstraintType::PerpendicularConstraint},
    {"smooth", maker<SmoothConstraint>(), ConstraintType::SmoothConstraint},
    {"tangent", maker<TangentConstraint>(), ConstraintType::TangentConstraint},
};

// Three horizontal lines of length 10 at y = 0, 2 and 4. The view has to be declared before them,
// because members are initialised in order of declaration and line() uses the view.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<ViewLine> a = line(0, 0, 10, 0);
    std::shared_ptr<ViewLine> b = line(0, 2, 10, 2);
    std::shared_ptr<ViewLine> c = line(0, 4, 10, 4);

    // Each line gets two new end points, so no two lines share a point object.
    std::shared_ptr<ViewLine> line(double x0, double y0, double x1, double y1)
    {
        return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x0, y0),
                                       SketchFixtures::addPoint(view, x1, y1));
    }
};

// Runs each case for each kind and in both directions, since equality must not depend on which
// side asks.
TEST(TwoCurveConstraintTest, EqualityWithinEachKind)
{
    Sketch s;
    struct Case {
        const char* name;
        CurvePtr first[2];
        CurvePtr second[2];
        bool expected;
    };
    // The last case catches a one-sided comparison: both curves of {a, a} occur in {a, b}, yet b
    // has no partner, so the pairs differ.
    const Case cases[] = {
        {"same order", {s.a, s.b}, {s.a, s.b}, true},
        {"swapped", {s.a, s.b}, {s.b, s.a}, true},
        {"one curve differs", {s.a, s.b}, {s.a, s.c}, false},
        {"same curve twice against a pair", {s.a, s.a}, {s.a, s.b}, false},
    };
    for (const auto& kind : kKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            const auto first = kind.make(c.first[0], c.first[1]);
            const auto second = kind.make(c.second[0], c.second[1]);
            EXPECT_EQ(first->type(), kind.type);
            EXPECT_EQ(first->isEqual(*second), c.expected);
            EXPECT_EQ(second->isEqual(*first), c.expected);
        }
        // The stub is built with the same type value but belongs to another class, so a matching
        // type alone must not be enough.
        EXPECT_FALSE(kind.make(s.a, s.b)->isEqual(StubProposal(kind.type)));
    }
}

TEST(TwoCurveConstraintTest, DifferentKindsOnTheSameCurvesAreNotEqual)
{
    Sketch s;
    for (const auto& first : kKinds) {
        for (const auto& second : kKinds) {
            SCOPED_TRACE(std::string(first.name) + " against " + second.name);
            // Of the 16 combinations only the four that pair a kind with itself may be equal, as
            // the curves are the same throughout.
            EXPECT_EQ(first.make(s.a, s.b)->isEqual(*second.make(s.a, s.b)), first.type == second.type);
        }
    }
}

TEST(TwoCurveConstraintTest, ValidityGeometryAndView)
{
    Sketch s;
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Built as (b, a), so the checks below would notice if the constructor put the curves into
        // some fixed order.
        const auto constraint = kind.make(s.b, s.a);
        EXPECT_TRUE(constraint->isValid());
        EXPECT_EQ(constraint->edge1(), s.b);
        EXPECT_EQ(constraint->edge2(), s.a);
        EXPECT_EQ(constraint->getGeometries(), (GeometryList{s.b, s.a}));
        EXPECT_EQ(constraint->getGeometriesForFCA(), constraint->getGeometries());
        EXPECT_EQ(constraint->view(), s.view);
        // Swapped pairs count as equal, so neither may sort before the other; here one direction
        // is checked.
        EXPECT_FALSE(constraint->isLessThan(kind.make(s.a, s.b).get()));
        EXPECT_FALSE(kind.make(s.a, nullptr)->isValid());
        EXPECT_FALSE(kind.make(nullptr, s.a)->isValid());
        // With no first curve there is no view, even though the second curve could have supplied
        // one.
        EXPECT_EQ(kind.make(nullptr, s.a)->view(), nullptr);
    }
}

TEST(TwoCurveConstraintTest, CopiesKeepEveryField)
{
    Sketch s;
    proposal_test::expectConstraintCopies(std::make_shared<ParallelConstraint>(s.a, s.b));
    proposal_test::expectConstraintCopies(std::make_shared<PerpendicularConstraint>(s.a, s.c));
    proposal_test::expectConstraintCopies(std::make_shared<SmoothConstraint>(s.b, s.c));
    proposal_test::expectConstraintCopies(std::make_shared<TangentConstraint>(s.c, s.a));

    // There are no move members: a move copies and leaves the source as it was.
    ParallelConstraint source(s.a, s.b);
    const ParallelConstraint moved(std::move(source));
    // Reading the source after the move is intended: since the move falls back to copying, its
    // curves must still be there.
    EXPECT_EQ(source.edge1(), s.a);
    EXPECT_EQ(moved.edge2(), s.b);
    TangentConstraint target(s.a, s.b);
    TangentConstraint other(s.c, s.b);
    target = std::move(other);
    EXPECT_EQ(target.edge1(), s.c);
    EXPECT_EQ(other.edge1(), s.c);
}

// Constraints built on the spot serve as search keys without being added. The swapped pair finds
// the stored object itself, while another kind on the same curves finds nothing.
TEST(TwoCurveConstraintTest, RecipeAbsorbsTheSwappedPairOfTheSameKindOnly)
{
    Sketch s;
    DimensionRecipe recipe("recipe", false, false, true);
    const auto parallel = std::make_shared<ParallelConstraint>(s.a, s.b);
    const auto requirement = recipe.addDimension(parallel, nullptr);
    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(ParallelConstraint(s.b, s.a).findEquivalentConstraint(recipe), parallel);
    EXPECT_EQ(PerpendicularConstraint(s.a, s.b).findEquivalentConstraint(recipe), nullptr);
    // An equal constraint adds nothing and returns the requirement that already covers it.
    EXPECT_EQ(recipe.addDimension(std::make_shared<ParallelConstraint>(s.b, s.a), nullptr), requirement);
    EXPECT_NE(recipe.addDimension(std::make_shared<PerpendicularConstraint>(s.a, s.b), nullptr), requirement);
    // Three calls to addDimension leave two requirements, one parallel and one perpendicular.
    EXPECT_EQ(recipe.getDimensions().size(), 2U);
}

}  // namespace
}  // namespace Vemo
