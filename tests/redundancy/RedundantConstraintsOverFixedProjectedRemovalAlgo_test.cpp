// Tests of the removal of proposals over fixed or projected geometry: a proposal all of whose geometries the
// host holds in place (fixed or linked, or lines and open arcs whose defining points are) goes to the red zone
// with bit 78, of any type and zone; a proposal touching anything free stays.
#include "vemo/redundancy/RedundantConstraintsOverFixedProjectedRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsOverFixedProjectedRemovalAlgo;
using RemoverDef = RedundantConstraintsOverFixedProjectedRemovalAlgoDef;

// Fixed points F1, F2, F3 (the centre of the arc A1 from F1 to F2 and of the circle K1), the linked point
// LK, the free point Q; the lines LFF (fixed to fixed), LFL (fixed to linked), LFQ (fixed to free), the fixed
// line LX between free points, the elliptical arc EA about F3 from F1 to F2 and the linked circle K2 about Q.
const std::string kGeometry = R"(
  "points": {"F1": {"x": 10, "y": 0, "fixed": true}, "F2": {"x": 0, "y": 10, "fixed": true},
             "F3": {"x": 0, "y": 0, "fixed": true}, "LK": {"x": 20, "y": 20, "linked": true},
             "Q": {"x": 30, "y": 0}, "Q2": {"x": 40, "y": 0}},
  "curves": {"LFF": {"type": "SketchLine", "start_point": "F1", "end_point": "F2"},
             "LFL": {"type": "SketchLine", "start_point": "F1", "end_point": "LK"},
             "LFQ": {"type": "SketchLine", "start_point": "F1", "end_point": "Q"},
             "LX": {"type": "SketchLine", "start_point": "Q", "end_point": "Q2", "fixed": true},
             "A1": {"type": "SketchArc", "start_point": "F1", "end_point": "F2", "center_point": "F3", "radius": 10,
                    "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "K1": {"type": "SketchCircle", "center_point": "F3", "radius": 4},
             "K2": {"type": "SketchCircle", "center_point": "Q", "radius": 4, "linked": true},
             "EA": {"type": "SketchEllipticalArc", "start_point": "F1", "end_point": "F2", "center_point": "F3",
                    "major_axis": {"x": 1}, "major_axis_radius": 10, "minor_axis_radius": 10}})";

TEST(RedundantConstraintsOverFixedProjectedRemovalAlgo, DemotesWhatOnlyRefersToGeometryHeldInPlace)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::string dimensions;
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a dimension between two fixed points",
         "",
         R"("D": {"type": "SketchLinearDimension", "entity_one": "F1", "entity_two": "F2",
                  "orientation": "HorizontalDimensionOrientation"})",
         {},
         {"D p1 Green|Red fp{78}"}},
        {"a dimension between a fixed and a free point stays",
         "",
         R"("D": {"type": "SketchLinearDimension", "entity_one": "F1", "entity_two": "Q",
                  "orientation": "HorizontalDimensionOrientation"})",
         {},
         {}},
        {"lines held by their end points, fixed or linked; one free end fails",
         R"("H1": {"type": "HorizontalConstraint", "line": "LFF"},
            "H2": {"type": "HorizontalConstraint", "line": "LFL"},
            "H3": {"type": "HorizontalConstraint", "line": "LFQ"},
            "H4": {"type": "HorizontalConstraint", "line": "LX"})",
         "",
         {},
         {"H1 p1 Green|Red fp{78}", "H2 p1 Green|Red fp{78}", "H4 p1 Green|Red fp{78}"}},
        {"an open arc held by its three points; a full circle with a fixed centre fails; a linked circle passes",
         "",
         R"("R1": {"type": "SketchRadialDimension", "curve": "A1"},
            "R2": {"type": "SketchRadialDimension", "curve": "K1"},
            "R3": {"type": "SketchRadialDimension", "curve": "K2"})",
         {},
         {"R1 p1 Green|Red fp{78}", "R3 p1 Green|Red fp{78}"}},
        {"an elliptical arc with fixed points that is not flagged itself fails",
         R"("T": {"type": "TangentConstraint", "curve_one": "EA", "curve_two": "LFF"},
            "Q1": {"type": "EqualConstraint", "curve_one": "A1", "curve_two": "LFF"})",
         "",
         {},
         {"Q1 p1 Green|Red fp{78}"}},
        {"a proposal without geometry passes",
         R"("PG": {"type": "PolygonConstraint", "points": ["Q", "Q2", "LK"], "center_point": "F3"})",
         "",
         {},
         {"PG p1 Green|Red fp{78}"}},
        {"a Dominant proposal keeps zone 1 and gains the bit",
         R"("H1": {"type": "HorizontalConstraint", "line": "LFF"})",
         "",
         {"H1"},
         {"H1 p1 Dominant fp{78}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kGeometry, c.constraints, c.dimensions));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(RedundantConstraintsOverFixedProjectedRemovalAlgo, AChainOfThreeViewsGivesTheResultOfOneView)
{
    const std::string json = RemoverFixture::sketch(kGeometry, R"("H1": {"type": "HorizontalConstraint", "line": "LFF"},
                                                                  "H3": {"type": "HorizontalConstraint", "line": "LFQ"})");
    for (const std::size_t childViews : {0U, 2U}) {
        SCOPED_TRACE(childViews);
        RemoverFixture fixture(json, childViews);
        EXPECT_EQ(fixture.viewCount(), childViews + 1);
        fixture.run<Remover, RemoverDef>();
        EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"H1 p1 Green|Red fp{78}"}));
    }
}

TEST(RedundantConstraintsOverFixedProjectedRemovalAlgo, TheGeometryTest)
{
    const SketchDocument document = SketchJsonFixtures::read("{" + kGeometry + "}");
    EXPECT_FALSE(isFixedOrProjected(nullptr));
    EXPECT_TRUE(isFixedOrProjected(document.point("F1")));
    EXPECT_TRUE(isFixedOrProjected(document.point("LK")));
    EXPECT_FALSE(isFixedOrProjected(document.point("Q")));
    EXPECT_TRUE(isFixedOrProjected(document.curve("LFF")));
    EXPECT_FALSE(isFixedOrProjected(document.curve("LFQ")));
    EXPECT_TRUE(isFixedOrProjected(document.curve("A1")));
    EXPECT_FALSE(isFixedOrProjected(document.curve("K1")));
    EXPECT_FALSE(isFixedOrProjected(document.curve("EA")));

    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    EXPECT_EQ(Remover::footPrint().word(1), 0x4000U);
}

}  // namespace
}  // namespace Vemo
