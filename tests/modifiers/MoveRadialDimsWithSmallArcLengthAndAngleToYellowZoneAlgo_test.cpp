// Tests of the small arc mover: radial dimensions of arcs shorter than the recipe's small arc length or
// spanning less than its small arc angle go to the yellow zone.
#include "vemo/modifiers/MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"

#include "support/GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;

// A1: a quarter arc of radius 2 (length 3.14); A2: a quarter arc of radius 10 (length 15.7); A3: an arc of
// radius 10 spanning 30 degrees (length 5.24); K1: a full circle of radius 5.
const std::string& arcsJson()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for every later test. Angles are in radians: A3 ends at 0.5236, or 30 degrees, which
    // puts P6 at x = 50 + 10 cos 30 = 58.66 and y = 10 sin 30 = 5.
    static const std::string json = R"({
      "points": {"C1": {"x": 0, "y": 0}, "P1": {"x": 2, "y": 0}, "P2": {"x": 0, "y": 2},
                 "C2": {"x": 20, "y": 0}, "P3": {"x": 30, "y": 0}, "P4": {"x": 20, "y": 10},
                 "C3": {"x": 50, "y": 0}, "P5": {"x": 60, "y": 0}, "P6": {"x": 58.660254037844387, "y": 5},
                 "C4": {"x": 80, "y": 0}},
      "curves": {"A1": {"type": "SketchArc", "start_point": "P1", "end_point": "P2", "center_point": "C1",
                        "radius": 2, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 1.5707963267948966},
                 "A2": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C2",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 1.5707963267948966},
                 "A3": {"type": "SketchArc", "start_point": "P5", "end_point": "P6", "center_point": "C3",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 0.5235987755982988},
                 "K1": {"type": "SketchCircle", "center_point": "C4", "radius": 5}}
    })";
    return json;
}

// A host arc exempt from the small-arc rule.
class ExemptArc : public HostStubs::StubArc {
public:
    using StubArc::StubArc;
    // The only difference from the stub arc, so a test using this class isolates the effect of the
    // exemption.
    bool isExempt() const override { return true; }
};

// Runs the mover over the same three arcs under four pairs of limits. Being below either limit is
// enough to move a dimension, and the cases are chosen so that each limit is seen deciding on its
// own.
TEST(MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoTest, RadialDimensionsOfShortOrShallowArcsGoYellow)
{
    struct Case {
        const char* name;
        double smallLength;
        double smallAngle;
        // Indexed in step with the radial vector below, so the order must match the arc names in
        // the seeding loop.
        std::vector<bool> moves;  // A1, A2, A3
    };
    // With limits 5 and 45, A1 moves by length (2 x 1.571 = 3.14), A3 by angle (30 degrees, though
    // 5.24 long), and A2 by neither (15.7 long, 90 degrees). Length 3 releases A1, angle 20
    // releases A3. In the last case an angle limit of 0 can match nothing, so all three move by
    // length alone.
    const Case cases[] = {
        {"recipe defaults", 5.0, 45.0, {true, false, true}},
        {"length 3", 3.0, 45.0, {false, false, true}},  // A1 spans 90 degrees
        {"angle 20", 5.0, 20.0, {true, false, false}},  // A3 is 5.24 long
        {"length 20", 20.0, 0.0, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case, because zones and footprint bits set by one run would
        // otherwise carry over into the next.
        RecipeHarness harness = RecipeHarness::fromJson(arcsJson());
        harness.settings().smallArcLength = c.smallLength;
        // The limit is given in degrees, unlike the radians of the sketch arcs. Both limits have
        // to be in place before the run.
        harness.settings().smallArcAngle = c.smallAngle;
        const SketchDocument& doc = harness.document();
        std::vector<std::shared_ptr<CircularDimension>> radial;
        for (const char* arc : {"A1", "A2", "A3"}) {
            radial.push_back(std::make_shared<CircularDimension>(doc.curveAs<IViewCircArc>(arc)));
            harness.seed(radial.back(), bits({5}), 2000);
        }
        MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef modifier;
        const auto result = harness.run(modifier, GeneratorTestSupport::registeredDefault(
                                                      "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        for (std::size_t i = 0; i < radial.size(); ++i) {
            SCOPED_TRACE(harness.describe(radial[i]));
            EXPECT_EQ(radial[i]->isInZone(DimensionZone::Yellow), c.moves[i]);
            // Zone and footprint are checked together: a dimension that stays must not carry the
            // mover's bit either.
            EXPECT_EQ(
                radial[i]->hasFootPrintOf(MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef::footPrint()),
                c.moves[i]);
            // The mover changes the zone only, so the seeded priority holds whether or not the
            // dimension moved.
            EXPECT_EQ(radial[i]->priority(), 2000);
        }
    }
}

// Diametral dimensions, full circles (even when their dimension is marked radial) and arcs exempt from the
// rule are never moved.
TEST(MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoTest, DiametralClosedAndExemptStay)
{
    // Each pass changes one dimension from its natural kind. The first makes the arc's dimension
    // diametral, the second makes the full circle's radial, and the exempt arc is the same in
    // both.
    for (const bool markRadial : {false, true}) {
        SCOPED_TRACE(markRadial ? "marked radial" : "as made");
        RecipeHarness harness = RecipeHarness::fromJson(arcsJson());
        // Far above every length here, the full circle's 31.4 included, so no dimension can stay
        // merely for being long enough.
        harness.settings().smallArcLength = 1000.0;
        const SketchDocument& doc = harness.document();
        const auto circle = std::make_shared<CircularDimension>(doc.curveAs<IViewCircArc>("K1"));
        const auto arc = std::make_shared<CircularDimension>(doc.curveAs<IViewCircArc>("A1"));
        // These two assertions pin the starting state. Without them the flips below might change
        // nothing and the test would pass for the wrong reason.
        ASSERT_FALSE(circle->isRadial());
        ASSERT_TRUE(arc->isRadial());
        if (markRadial) {
            circle->setIsRadial(true);
        } else {
            arc->setIsRadial(false);
        }
        // The same shape as A1, a quarter arc of radius 2 and length 3.14, so nothing but the
        // exemption can keep its dimension in place. The parts own the curve through a unique
        // pointer and therefore have to be moved into the arc.
        HostStubs::CurveParts parts;
        parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis,
                                                      2.0, 0.0, 1.5707963267948966);
        const auto exempt = std::make_shared<CircularDimension>(std::make_shared<ExemptArc>(std::move(parts), nullptr));
        for (const auto& dimension : {circle, arc, exempt}) {
            // A seed that returned null would leave the dimension out of the recipe, and the
            // checks for not moving would then hold trivially.
            ASSERT_NE(harness.seed(dimension, bits({5}), 2000), nullptr);
        }
        MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef modifier;
        harness.run(modifier, GeneratorTestSupport::registeredDefault(
                                  "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo"));
        EXPECT_FALSE(circle->isInZone(DimensionZone::Yellow));
        EXPECT_FALSE(exempt->isInZone(DimensionZone::Yellow));
        // The short arc moves only while its dimension is radial.
        EXPECT_EQ(arc->isInZone(DimensionZone::Yellow), markRadial);
        // Exactly bit 5 means the mover left no mark of its own on what it skipped.
        EXPECT_EQ(circle->footPrintValue(), bits({5}));
        EXPECT_EQ(exempt->footPrintValue(), bits({5}));
    }
}

// Built from its public constructor; a context without a recipe does nothing.
TEST(MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness harness = RecipeHarness::fromJson(arcsJson());
    // The limits are left at the recipe defaults here, and A1 with its length of 3.14 falls under
    // the default 5.
    const auto small = std::make_shared<CircularDimension>(harness.document().curveAs<IViewCircArc>("A1"));
    harness.seed(small, bits({5}), 2000);
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    // Bit 46 is the mark this mover leaves, next to the seeded bit 5.
    EXPECT_EQ(harness.describe(small), "CircularDimension [A1] p2000 Green|Yellow fp{5,46}");
    MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
