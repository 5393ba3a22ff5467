// Tests of the removal of proposals over offset constraints: relations between a parent curve and its own
// child, the child's radius dimension, dimensions within the chains (red) or from the child chain outwards
// (yellow) and relations among child entities are demoted with bit 80; near misses stay untouched.
#include "vemo/redundancy/RedundantConstraintsOverOffsetConstraintRemovalAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsOverOffsetConstraintRemovalAlgo;
using RemoverDef = RedundantConstraintsOverOffsetConstraintRemovalAlgoDef;

// The parent chain PL1 (A to B), PL2 (B to C) and its offset CL1 (A2 to B2), CL2 (B2 to C2); the circle PK
// about O and its offset CK; the lone point Z.
const std::string kChains = R"(
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 10, "y": 0}, "C": {"x": 10, "y": 10},
             "A2": {"x": 0, "y": 2}, "B2": {"x": 8, "y": 2}, "C2": {"x": 8, "y": 10},
             "O": {"x": 50, "y": 0}, "Z": {"x": 100, "y": 100}},
  "curves": {"PL1": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
             "PL2": {"type": "SketchLine", "start_point": "B", "end_point": "C"},
             "CL1": {"type": "SketchLine", "start_point": "A2", "end_point": "B2"},
             "CL2": {"type": "SketchLine", "start_point": "B2", "end_point": "C2"},
             "PK": {"type": "SketchCircle", "center_point": "O", "radius": 5},
             "CK": {"type": "SketchCircle", "center_point": "O", "radius": 7}})";

// Parents and children correspond by position in the two lists: PL1 goes with CL1, and PL2 with
// CL2.
const std::string kLineOffset =
    R"("OF": {"type": "OffsetConstraint", "parent_curves": ["PL1", "PL2"], "child_curves": ["CL1", "CL2"]})";
// With a single child curve this constraint is not demoted itself, so the radius cases can leave
// OF without the Dominant mark and still expect no entry for it.
const std::string kCircleOffset =
    R"("OF": {"type": "OffsetConstraint", "parent_curves": ["PK"], "child_curves": ["CK"]})";

// Returns one JSON member without a trailing comma, so callers join several with ", ". The
// arguments from and to become entity_one and entity_two in that order.
std::string linear(const char* id, const char* from, const char* to)
{
    // The first piece is made a std::string because two plain character pointers cannot be added;
    // every later + then appends to a string.
    return std::string("\"") + id + R"(": {"type": "SketchLinearDimension", "entity_one": ")" + from +
           R"(", "entity_two": ")" + to + R"(", "orientation": "VerticalDimensionOrientation"})";
}

TEST(RedundantConstraintsOverOffsetConstraintRemovalAlgo, DemotesWhatTheOffsetImplies)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::string dimensions;
        // Ids marked Dominant before the run. Most cases with kLineOffset list OF here, since an
        // offset constraint with two child curves would otherwise be demoted too and add its own
        // entry to the expected changes.
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    // The radius cases show that one of the pair survives: RC is demoted by default, but when RC
    // is Dominant, RP goes instead. Among the linear dimensions, D1 joins parent point A to child
    // point A2 and turns red, D2 runs from A2 to the outside point Z and turns yellow, and D3 runs
    // from parent point A to Z and is left alone.
    const Case cases[] = {
        {"a parallel constraint between corresponding curves; one between other positions stays",
         kLineOffset + R"(, "P1": {"type": "ParallelConstraint", "line_one": "PL1", "line_two": "CL1"},
                            "P2": {"type": "ParallelConstraint", "line_one": "PL1", "line_two": "CL2"})",
         "",
         {"OF"},
         {"P1 p1 Green|Red fp{80}"}},
        {"a coincident constraint from a child end point to a point outside the chains stays",
         kLineOffset + R"(, "X": {"type": "CoincidentConstraint", "point": "A2", "entity": "Z"})",
         "",
         {"OF"},
         {}},
        {"a Dominant equal constraint between corresponding curves keeps zone 1 and gains the bit",
         kLineOffset + R"(, "Q": {"type": "EqualConstraint", "curve_one": "CL2", "curve_two": "PL2"})",
         "",
         {"OF", "Q"},
         {"Q p1 Dominant fp{80}"}},
        {"the child circle's radius dimension",
         kCircleOffset,
         R"("RP": {"type": "SketchRadialDimension", "curve": "PK"},
            "RC": {"type": "SketchRadialDimension", "curve": "CK"})",
         {},
         {"RC p1 Green|Red fp{80}"}},
        {"the parent's radius dimension when the child's is Dominant",
         kCircleOffset,
         R"("RP": {"type": "SketchRadialDimension", "curve": "PK"},
            "RC": {"type": "SketchRadialDimension", "curve": "CK"})",
         {"RC"},
         {"RP p1 Green|Red fp{80}"}},
        {"dimensions within the chains go red, from the child chain outwards yellow",
         kLineOffset,
         linear("D1", "A", "A2") + ", " + linear("D2", "A2", "Z") + ", " + linear("D3", "A", "Z"),
         {"OF"},
         {"D1 p1 Green|Red fp{80}", "D2 p1 Green|Yellow fp{80}"}},
        {"an angular dimension between two child lines",
         kLineOffset,
         R"("AD": {"type": "SketchAngularDimension", "line_one": "CL1", "line_two": "CL2"})",
         {"OF"},
         {"AD p1 Green|Red fp{80}"}},
        {"an offset constraint with two child curves is itself common to them",
         kLineOffset,
         "",
         {},
         {"OF p1 Green|Red fp{80}"}},
        {"a Dominant offset constraint is never changed", kLineOffset, "", {"OF"}, {}},
        {"the offset curve dimension that gives the offset its distance stays",
         kLineOffset,
         R"("OD": {"type": "SketchOffsetCurvesDimension", "offset_constraint": "OF"})",
         {"OF"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kChains, c.constraints, c.dimensions));
        // The marks must be in place before the run, because they decide whether a proposal
        // changes zone and, for the two radius dimensions, which one is demoted.
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        // Compares the whole list, in order, so an unexpected extra change fails the case just as
        // a missing one does.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantConstraintsOverOffsetConstraintRemovalAlgo, PassesOverPositionsAndEntriesItCannotRead)
{
    // The parent circle at a position the child chain does not reach: no child to compare, no exception.
    RemoverFixture shortChild(RemoverFixture::sketch(
        kChains, R"("OF": {"type": "OffsetConstraint", "parent_curves": ["PL1", "PK"], "child_curves": ["CL1"]})",
        R"("RP": {"type": "SketchRadialDimension", "curve": "PK"},
           "RC": {"type": "SketchRadialDimension", "curve": "CK"})"));
    // PK stands at position 1, while the child list ends at position 0, so neither radius
    // dimension has a partner to be judged against. CK is in the sketch but not in the offset,
    // which is why RC stays as well. OF itself stays because it has only one child curve.
    EXPECT_TRUE((shortChild.run<Remover, RemoverDef>().returned));
    EXPECT_TRUE(shortChild.changes().empty());

    // Empty entries in both chains are skipped.
    RemoverFixture withHoles(
        RemoverFixture::sketch(kChains, R"("P1": {"type": "ParallelConstraint", "line_one": "PL1", "line_two": "CL1"})",
                               R"("AD": {"type": "SketchAngularDimension", "line_one": "CL1", "line_two": "CL2"})"));
    const auto& document = withHoles.document();
    // Built directly so that the lists can hold null entries. Position 0 still pairs PL1 with CL1,
    // which demotes P1. CL2 sits at position 2, beyond the end of the parent list, yet it counts
    // as a child curve, so the angular dimension between CL1 and CL2 is demoted too.
    auto offset = std::make_shared<OffsetConstraint>(
        std::vector<std::shared_ptr<IViewCurve>>{document.curve("PL1"), nullptr},
        std::vector<std::shared_ptr<IViewCurve>>{document.curve("CL1"), nullptr, document.curve("CL2")});
    // The constraint must be added under its id before makeDominant can name it. The curves it
    // holds come from the fixture's own document, so they are the same objects that P1 and AD
    // refer to.
    withHoles.add("OF", offset);
    withHoles.makeDominant("OF");
    EXPECT_TRUE((withHoles.run<Remover, RemoverDef>().returned));
    // OF is Dominant and has no entry here; the null entries neither stop the run nor shift the
    // positions of the curves around them.
    EXPECT_EQ(withHoles.changes(), (std::vector<std::string>{"P1 p1 Green|Red fp{80}", "AD p1 Green|Red fp{80}"}));
    withHoles.expectNothingDeleted();
}

TEST(RedundantConstraintsOverOffsetConstraintRemovalAlgo, AChainOfThreeViewsGivesTheResultOfOneView)
{
    // The number counts the views added below the first, so 0 gives a single view and 2 gives a
    // chain of three.
    for (const std::size_t childViews : {0U, 2U}) {
        SCOPED_TRACE(childViews);
        RemoverFixture fixture(
            RemoverFixture::sketch(kChains, kLineOffset, linear("D1", "A", "A2") + ", " + linear("D2", "A2", "Z")),
            childViews);
        fixture.run<Remover, RemoverDef>();
        // The same list is expected for both chain lengths: demoting a proposal again in a further
        // view leaves its priority at 1 and its zone as it was. OF is listed because it is not
        // made Dominant here.
        EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"OF p1 Green|Red fp{80}", "D1 p1 Green|Red fp{80}",
                                                               "D2 p1 Green|Yellow fp{80}"}));
    }
    // A default context gives the algorithm nothing to work on, and execute reports this by
    // returning false.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // 0x10000 is bit 16 of word 1, which is bit 64 + 16 = 80 of the whole footprint.
    EXPECT_EQ(Remover::footPrint().word(1), 0x10000U);
}

}  // namespace
}  // namespace Vemo
