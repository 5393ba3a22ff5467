// Tests of the hole and thread note: equality by the first edge's feature, notes without a first edge,
// ordering by centre, validity and the equivalent search that walks the recipe.
#include "vemo/engine/model/NoteDimensions.h"

#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using HostStubs::CurveParts;
using HostStubs::featureCircle;
using HostStubs::StubLine;
using proposal_test::StubProposal;

using CurveList = std::vector<std::shared_ptr<IViewCurve>>;

struct Holes {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    std::shared_ptr<Feature> holeA = std::make_shared<HoleFeature>();
    std::shared_ptr<Feature> threadB = std::make_shared<ThreadFeature>();

    std::shared_ptr<IViewCircArc> circle(double x, double y, double radius, std::shared_ptr<Feature> feature)
    {
        return featureCircle(SketchFixtures::addPoint(view, x, y), radius, std::move(feature));
    }
    // A line of the feature, from (x0, y0) to (x1, y1).
    std::shared_ptr<IViewCurve> line(double x0, double y0, double x1, double y1, std::shared_ptr<Feature> feature)
    {
        CurveParts parts;
        parts.start = SketchFixtures::addPoint(view, x0, y0);
        parts.end = SketchFixtures::addPoint(view, x1, y1);
        parts.curve = std::make_unique<KrGeLineSeg3d>(parts.start->position(), parts.end->position());
        parts.feature = std::move(feature);
        parts.view = view;
        return std::make_shared<StubLine>(std::move(parts));
    }
};

TEST(HoleAndThreadNoteTest, EqualityByTheFirstEdgesFeature)
{
    Holes h;
    const auto innerA = h.circle(0, 0, 2, h.holeA);
    const auto outerA = h.circle(0, 0, 3, h.holeA);
    const auto otherA = h.circle(9, 9, 1, h.holeA);
    const auto innerB = h.circle(5, 0, 2, h.threadB);
    const auto bare1 = h.circle(0, 5, 1, nullptr);
    const auto bare2 = h.circle(5, 5, 1, nullptr);
    struct Case {
        const char* name;
        CurveList first;
        CurveList second;
        bool expected;
    };
    const Case cases[] = {
        {"same feature, same curves", {innerA, outerA}, {innerA, outerA}, true},
        {"same feature, other curves", {innerA, outerA}, {otherA}, true},
        {"other feature", {innerA, outerA}, {innerB}, false},
        {"only later edges share the feature", {innerB, innerA}, {innerA}, false},
        {"first edges both without feature", {bare1}, {bare2}, true},
        {"feature against none", {innerA}, {bare1}, false},
        {"no edges at all", {}, {innerA}, false},
        {"both without edges", {}, {}, false},
        {"null first edge", {nullptr, innerA}, {innerA}, false},
        {"both with null first edges", {nullptr}, {nullptr}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HoleAndThreadNote first(c.first);
        const HoleAndThreadNote second(c.second);
        EXPECT_EQ(first.isEqual(second), c.expected);
        EXPECT_EQ(second.isEqual(first), c.expected);
    }
    EXPECT_FALSE(HoleAndThreadNote({innerA}).isEqual(StubProposal(ConstraintType::HoleAndThreadNote)));
}

TEST(HoleAndThreadNoteTest, FeatureAndViewComeFromTheFirstEdge)
{
    Holes h;
    const auto inner = h.circle(0, 0, 2, h.holeA);
    const auto thread = h.circle(0, 0, 3, h.threadB);
    const HoleAndThreadNote note({inner, thread});
    EXPECT_EQ(note.type(), ConstraintType::HoleAndThreadNote);
    EXPECT_EQ(note.feature(), h.holeA);
    EXPECT_EQ(note.view(), h.view);
    EXPECT_EQ(note.edges(), (CurveList{inner, thread}));
    EXPECT_EQ(note.getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{inner, thread}));

    for (const CurveList& edges : {CurveList{}, CurveList{nullptr, inner}}) {
        const HoleAndThreadNote empty(edges);
        EXPECT_EQ(empty.feature(), nullptr);
        EXPECT_EQ(empty.view(), nullptr);
    }
}

TEST(HoleAndThreadNoteTest, Validity)
{
    Holes h;
    const auto inner = h.circle(0, 0, 2, h.holeA);
    const auto outer = h.circle(0, 0, 3, h.holeA);
    struct Case {
        const char* name;
        CurveList edges;
        bool expected;
    };
    const Case cases[] = {
        {"one edge", {inner}, true},
        {"two edges", {inner, outer}, true},
        {"no edge", {}, false},
        {"a null edge later", {inner, nullptr}, false},
        {"a null first edge", {nullptr, outer}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HoleAndThreadNote(c.edges).isValid(), c.expected);
    }
}

TEST(HoleAndThreadNoteTest, OrderingByTheFirstArcsCentre)
{
    Holes h;
    const HoleAndThreadNote left({h.circle(-3, 4, 2, h.holeA)});
    const HoleAndThreadNote right({h.circle(3, 0, 1, h.threadB)});
    const HoleAndThreadNote lineFirst({h.line(-9, -9, -8, -9, h.holeA), h.circle(-9, -9, 1, h.holeA)});
    const HoleAndThreadNote noEdges(CurveList{});
    struct Case {
        const char* name;
        const HoleAndThreadNote* first;
        const HoleAndThreadNote* second;
        bool firstIsLess;
        bool secondIsLess;
    };
    const Case cases[] = {
        {"smaller centre x first", &left, &right, true, false},
        {"a first line never orders", &lineFirst, &right, false, false},
        {"a note without edges never orders", &noEdges, &left, false, false},
        {"itself", &left, &left, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first->isLessThan(c.second), c.firstIsLess);
        EXPECT_EQ(c.second->isLessThan(c.first), c.secondIsLess);
    }
    const StubProposal stub(ConstraintType::HoleAndThreadNote);
    EXPECT_FALSE(left.isLessThan(&stub));
    EXPECT_FALSE(left.isLessThan(nullptr));
}

TEST(HoleAndThreadNoteTest, EquivalentSearchWalksTheRecipe)
{
    Holes h;
    DimensionRecipe recipe("recipe", false, false, false);
    const auto p1 = SketchFixtures::addPoint(h.view, 0, 0);
    const auto p2 = SketchFixtures::addPoint(h.view, 10, 0);
    ASSERT_NE(recipe.addDimension(std::make_shared<LinearDimension>(p1, p2, LinearDimension::Horizontal), nullptr),
              nullptr);
    const auto noteA = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 0, 2, h.holeA)});
    const auto noteB = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(5, 0, 2, h.threadB)});
    ASSERT_NE(recipe.addDimension(noteA, nullptr), nullptr);
    ASSERT_NE(recipe.addDimension(noteB, nullptr), nullptr);
    ASSERT_EQ(recipe.getDimensions().size(), 3U);

    // The probe shares no curve with noteB, so only a walk over the recipe can find it.
    const HoleAndThreadNote probeB({h.circle(5, 0, 3, h.threadB)});
    EXPECT_EQ(probeB.findEquivalentConstraint(recipe), noteB);
    const HoleAndThreadNote probeA({h.circle(0, 0, 4, h.holeA), h.circle(0, 0, 5, h.holeA)});
    EXPECT_EQ(probeA.findEquivalentConstraint(recipe), noteA);

    const HoleAndThreadNote unknown({h.circle(7, 7, 1, std::make_shared<HoleFeature>())});
    EXPECT_EQ(unknown.findEquivalentConstraint(recipe), nullptr);
    EXPECT_EQ(HoleAndThreadNote(CurveList{}).findEquivalentConstraint(recipe), nullptr);

    // The recipe itself absorbs a second note of the same feature into the first.
    const auto duplicate = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(5, 0, 6, h.threadB)});
    EXPECT_EQ(recipe.addDimension(duplicate, nullptr), noteB->nonFungibleConstraint());
    EXPECT_EQ(recipe.getDimensions().size(), 3U);
}

TEST(HoleAndThreadNoteTest, EquivalentSearchTakesTheFirstMatchInListOrder)
{
    Holes h;
    DimensionRecipe recipe("recipe", false, false, false);
    const auto first = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 0, 2, h.holeA)});
    const auto requirement = recipe.addDimension(first, nullptr);
    ASSERT_NE(requirement, nullptr);
    // A second note of the same feature placed into the same requirement directly, bypassing absorption.
    const auto second = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 0, 3, h.holeA)});
    recipe.addDimension(std::make_shared<NonFungibleConstraint>(second));
    const HoleAndThreadNote probe({h.circle(0, 0, 4, h.holeA)});
    EXPECT_EQ(probe.findEquivalentConstraint(recipe), first);
}

// A proposal that is no note and counts how often it is asked for its type.
class TypeCountingProposal : public FungibleConstraint {
public:
    explicit TypeCountingProposal(int& count) : mCount(&count) {}

    bool isEqual(const FungibleConstraint& other) const override { return &other == this; }
    ConstraintType type() const override
    {
        ++*mCount;
        return ConstraintType::LinearDimension;
    }
    std::shared_ptr<IView> view() const override { return nullptr; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<TypeCountingProposal>(*this); }
    bool isValid() const override { return true; }
    bool isLessThan(const FungibleConstraint* /*other*/) const override { return false; }
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override { return {}; }

private:
    int* mCount;
};

// The documented search, written out: the first note of the walk over the requirements in order that
// finds the note equal.
std::shared_ptr<FungibleConstraint> walkFor(const DimensionRecipe& recipe, const HoleAndThreadNote& note)
{
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& candidate : requirement->fungibleConstraints()) {
            if (candidate && candidate->type() == ConstraintType::HoleAndThreadNote && candidate->isEqual(note)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

TEST(HoleAndThreadNoteTest, EquivalentSearchGivesTheWalksAnswerThroughEveryChangeOfTheRecipe)
{
    // Notes of several features, two of one feature, one without a feature, one without edges, a proposal
    // of another class claiming the note type (equal to everything), and a proposal that counts how often
    // the search asks for its type. After each change, every probe finds what the walk finds: first from
    // the recipe as the change left it, then once a new note has been added through the recipe.
    Holes h;
    const auto holeC = std::make_shared<HoleFeature>();
    const auto holeD = std::make_shared<HoleFeature>();
    const auto holeE = std::make_shared<HoleFeature>();
    DimensionRecipe recipe("recipe", false, false, false);
    const auto p1 = SketchFixtures::addPoint(h.view, 0, -10);
    const auto p2 = SketchFixtures::addPoint(h.view, 10, -10);
    ASSERT_NE(recipe.addDimension(std::make_shared<LinearDimension>(p1, p2, LinearDimension::Horizontal), nullptr),
              nullptr);
    const auto noteA1 = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 0, 2, h.holeA)});
    const auto requirementA1 = recipe.addDimension(noteA1, nullptr);
    int typeQuestions = 0;
    ASSERT_NE(recipe.addDimension(std::make_shared<TypeCountingProposal>(typeQuestions), nullptr), nullptr);
    const auto noteB1 = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(5, 0, 2, h.threadB)});
    const auto requirementB1 = recipe.addDimension(noteB1, nullptr);
    // A second note of feature A and a note without a feature, taken in as a ready-made requirement.
    const auto noteA2 = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(9, 0, 2, h.holeA)});
    const auto bare = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 9, 1, nullptr)});
    const auto requirementA2 = std::make_shared<NonFungibleConstraint>(noteA2);
    requirementA2->merge(std::make_shared<NonFungibleConstraint>(bare));
    recipe.addDimension(requirementA2);
    const auto claimsNote = std::make_shared<StubProposal>(ConstraintType::HoleAndThreadNote);
    const auto requirementStub = recipe.addDimension(claimsNote, nullptr);
    const auto noteC1 = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 20, 2, holeC)});
    const auto requirementC1 = std::make_shared<NonFungibleConstraint>(noteC1);
    recipe.addDimension(requirementC1);
    // The same note held a second time, further on.
    recipe.addDimension(std::make_shared<NonFungibleConstraint>(noteC1));
    ASSERT_NE(recipe.addDimension(std::make_shared<HoleAndThreadNote>(CurveList{}), nullptr), nullptr);

    const std::vector<std::shared_ptr<HoleAndThreadNote>> probes{
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 5, h.holeA)}),
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 6, h.threadB)}),
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 7, holeC)}),
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 8, holeD)}),
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 9, nullptr)}),
        std::make_shared<HoleAndThreadNote>(CurveList{}),
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(1, 1, 10, holeE)}),
    };
    int fresh = 0;
    const auto expectTheWalksAnswers = [&](const char* step) {
        SCOPED_TRACE(step);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(probes[i]->findEquivalentConstraint(recipe), walkFor(recipe, *probes[i]));
        }
        // A note of a new feature brings the recipe's note index up to date; the answers stay, and no
        // longer need the walk, which would ask every proposal for its type.
        const auto added = std::make_shared<HoleAndThreadNote>(
            CurveList{h.circle(100.0 + fresh++, 0, 1, std::make_shared<HoleFeature>())});
        ASSERT_NE(recipe.addDimension(added, nullptr), nullptr);
        std::vector<std::shared_ptr<FungibleConstraint>> expected;
        for (const auto& probe : probes) {
            expected.push_back(walkFor(recipe, *probe));
        }
        const int asked = typeQuestions;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(probes[i]->findEquivalentConstraint(recipe), expected[i]);
        }
        EXPECT_EQ(typeQuestions, asked);
    };

    expectTheWalksAnswers("as added");
    ASSERT_EQ(probes[0]->findEquivalentConstraint(recipe), noteA1);
    ASSERT_EQ(probes[2]->findEquivalentConstraint(recipe), claimsNote);
    ASSERT_EQ(probes[4]->findEquivalentConstraint(recipe), bare);

    // The second note of feature A ranks first after the sort.
    noteA2->setPriority(100);
    recipe.sortDimensions();
    ASSERT_EQ(walkFor(recipe, *probes[0]), noteA2);
    expectTheWalksAnswers("sorted");

    // Feature C's note moves before the proposal that claims the note type.
    ASSERT_TRUE(recipe.merge(requirementB1, requirementC1));
    ASSERT_EQ(walkFor(recipe, *probes[2]), noteC1);
    expectTheWalksAnswers("merged by the recipe");

    // A requirement outside the recipe takes the claiming proposal away.
    const auto outside = std::make_shared<NonFungibleConstraint>();
    outside->merge(requirementStub);
    ASSERT_EQ(walkFor(recipe, *probes[3]), nullptr);
    expectTheWalksAnswers("merged outside the recipe");

    // A held note is given the edges of feature D.
    *noteB1 = HoleAndThreadNote(CurveList{h.circle(3, 3, 3, holeD)});
    ASSERT_EQ(walkFor(recipe, *probes[3]), noteB1);
    expectTheWalksAnswers("a held note assigned");

    // A held requirement is given the claiming proposal back.
    *requirementA1 = *outside;
    ASSERT_EQ(walkFor(recipe, *probes[1]), claimsNote);
    expectTheWalksAnswers("a held requirement assigned");

    // A requirement's proposals taken over by moving it.
    const NonFungibleConstraint movedOut(std::move(*requirementA2));
    expectTheWalksAnswers("a held requirement moved from");

    recipe.clearConstraints();
    expectTheWalksAnswers("cleared");
    recipe.addDimension(std::make_shared<NonFungibleConstraint>(noteA2));
    expectTheWalksAnswers("a ready-made requirement");
    // A note of feature E joins that requirement.
    const auto noteE = std::make_shared<HoleAndThreadNote>(CurveList{h.circle(7, 7, 2, holeE)});
    ASSERT_EQ(recipe.addDimension(noteE, recipe.getDimensions().front()), recipe.getDimensions().front());
    ASSERT_EQ(walkFor(recipe, *probes[6]), noteE);
    expectTheWalksAnswers("a note added to an owner");
}

TEST(HoleAndThreadNoteTest, Copies)
{
    Holes h;
    proposal_test::expectDimensionCopies(
        std::make_shared<HoleAndThreadNote>(CurveList{h.circle(0, 0, 2, h.holeA), h.circle(0, 0, 3, h.holeA)}));
}

}  // namespace
}  // namespace Vemo
