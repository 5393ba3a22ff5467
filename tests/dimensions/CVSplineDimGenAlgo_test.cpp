// Tests of the control-point spline generator: the control polygon's aligned and angular dimensions, the
// baseline and chain layouts over the control points grouped by x and by y with their alignment
// constraints, the reference point, the loop datum it needs, and its settings keys.
#include "vemo/dimensions/CVSplineDimGenAlgo.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using CVSplineDef = HostAlgorithmDef<CVSplineDimGenAlgo, CVSplineDimGenAlgoSettings>;

// The id does double duty: it is the key of the sketch point in the JSON and the name by which
// curves, datum calls and the missing list refer to that point.
struct ControlPoint {
    std::string id;
    double x;
    double y;
};

// A control-point spline CS of degree |points| - 1 from the first to the last control point. With edges, the
// control edges CE1, CE2, ... join consecutive control points; the points listed in missing get no sketch
// point (and no edge runs to them).
std::string cvSpline(const std::vector<ControlPoint>& points, bool edges, const std::vector<std::string>& missing = {})
{
    // Compares ids exactly; with the default empty list each control point gets its sketch point.
    const auto isMissing = [&missing](const std::string& id) {
        for (const auto& m : missing) {
            if (m == id) {
                return true;
            }
        }
        return false;
    };
    // Two texts are built side by side: pointsText holds the named sketch points, controlText the
    // bare coordinates of the spline's control polygon. A point in missing drops out of the first
    // only.
    std::string pointsText;
    std::string controlText;
    for (const auto& p : points) {
        // std::to_string writes six decimals, so coordinates that differ by less than 1e-6 may
        // come out equal in the JSON.
        const std::string xy = "{\"x\": " + std::to_string(p.x) + ", \"y\": " + std::to_string(p.y) + "}";
        if (!isMissing(p.id)) {
            pointsText += (pointsText.empty() ? "\"" : ", \"") + p.id + "\": " + xy;
        }
        // Written for missing points as well, so the number of control points always fits the
        // degree and the knots computed below.
        controlText += (controlText.empty() ? "" : ", ") + xy;
    }
    // Needs at least one point: on an empty list the unsigned subtraction wraps around, and
    // front() and back() below have nothing to return.
    const std::size_t degree = points.size() - 1;
    std::string knots;
    // Makes a clamped knot vector with degree + 1 zeros followed by as many ones, so the spline is
    // one Bezier segment that starts at the first control point and ends at the last. Four points
    // give degree 3 and the knots 0, 0, 0, 0, 1, 1, 1, 1.
    for (std::size_t i = 0; i < 2 * (degree + 1); ++i) {
        // The std::string around the separator is needed because both operands of the plus would
        // otherwise be character pointers, which cannot be added.
        knots += std::string(knots.empty() ? "" : ", ") + (i <= degree ? "0" : "1");
    }
    // The object of CS is left open here, so that the control_edges key can still be added to it.
    // The first and last ids are written as its ends without a look at missing, which should
    // therefore name inner points only.
    std::string curves = "\"CS\": {\"type\": \"SketchControlPointSpline\", \"start_point\": \"" + points.front().id +
                         "\", \"end_point\": \"" + points.back().id + "\", \"degree\": " + std::to_string(degree) +
                         ", \"periodic\": false, \"rational\": false, \"knots\": [" + knots +
                         "], \"control_points\": [" + controlText + "]";
    std::string edgeItems;
    // Without edges the spline gets no control_edges key at all, and no ControlEdge curve is
    // written.
    if (edges) {
        std::string edgeIds;
        // Joins each point to its successor without consulting missing; the one case that leaves
        // out a point passes edges as false. The test i + 1 < size also avoids an unsigned
        // subtraction. Four points give CE1 to CE3, where CE2 joins the second and third.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const std::string id = "CE" + std::to_string(i + 1);
            edgeIds += (edgeIds.empty() ? "\"" : ", \"") + id + "\"";
            edgeItems += ", \"" + id + "\": {\"type\": \"ControlEdge\", \"start_point\": \"" + points[i].id +
                         "\", \"end_point\": \"" + points[i + 1].id + "\", \"construction_geom\": true}";
        }
        curves += ", \"control_edges\": [" + edgeIds + "]";
    }
    // The brace closes CS before the edges are appended, because they are its siblings among the
    // curves. Each edge item begins with its own comma, so an empty edgeItems still leaves valid
    // JSON.
    curves += "}" + edgeItems;
    return "{\"points\": {" + pointsText + "}, \"curves\": {" + curves + "}}";
}

// A symmetric trapezoid: its edges run by (10, 20), (20, 0) and (10, -20), so consecutive ones
// always meet at an angle.
const std::vector<ControlPoint> kPolygon = {{"Q0", 0, 0}, {"Q1", 10, 20}, {"Q2", 30, 20}, {"Q3", 40, 0}};
// A right angle: CE1 is vertical with Q0 and Q1 at x = 0, CE2 is horizontal with Q1 and Q2 at y =
// 4. This is what brings out alignment constraints and offset dimensions.
const std::vector<ControlPoint> kCorner = {{"Q0", 0, 0}, {"Q1", 0, 4}, {"Q2", 5, 4}};
// No two points share an x or a y, so each group holds one point and no alignment constraint is
// expected.
const std::vector<ControlPoint> kThreeColumns = {{"Q0", 0, 0}, {"Q1", 5, 3}, {"Q2", 9, 7}};

// Runs the generator once and returns the descriptions of what the harness then holds, in order.
// The callers compare whole vectors, so a change in the order of the proposals fails them too.
// EXPECT is used because a fatal ASSERT needs a function that returns void.
std::vector<std::string> run(RecipeHarness& harness, const std::shared_ptr<CVSplineDimGenAlgoSettings>& settings)
{
    CVSplineDef def;
    EXPECT_TRUE(harness.run(def, settings).returned);
    return GeneratorChecks::descriptions(harness);
}

// The two priorities differ so that the expected lines show which setting was used: dimensions
// carry 100 as p100, alignment constraints carry 7 as p7. The tolerances keep their defaults.
std::shared_ptr<CVSplineDimGenAlgoSettings>
settingsOf(SplineDimStrategy strategy, SplineDimRefPointStrategy reference = SplineDimRefPointStrategy::LoopDatum)
{
    return std::make_shared<CVSplineDimGenAlgoSettings>(100, 7, strategy, reference);
}

// The corner spline (0, 0), (0, 4), (5, 4) with baselines to Q0: constraints between the points that share
// a coordinate, and dimensions to Q0 (of length 0 from Q1 horizontally, which keeps the two aligned), each
// with its offset dimension where one exists; the second offset dimension of CE2 to Q0 is absorbed.
const std::vector<std::string> kCornerBaselineToQ0 = {
    "VerticalConstraint [Q0 Q1] p7 Green fp{114}",   "LinearDimension H [Q1 Q0] p100 Green fp{114}",
    "LinearDimension H [Q2 Q0] p100 Green fp{114}",  "OffsetDimension [CE1 Q2] p100 Green fp{114}",
    "HorizontalConstraint [Q1 Q2] p7 Green fp{114}", "LinearDimension V [Q1 Q0] p100 Green fp{114}",
    "OffsetDimension [CE2 Q0] p100 Green fp{114}",   "LinearDimension V [Q2 Q0] p100 Green fp{114}",
};

// The datum stays at Q0 throughout, so only the strategy and the sketch vary between the cases.
TEST(CVSplineDimGenAlgoTest, EveryStrategyOnControlPointsWithTheirDatum)
{
    struct Case {
        const char* name;
        std::string json;
        std::shared_ptr<CVSplineDimGenAlgoSettings> settings;
        std::vector<std::string> expected;
    };
    // An offset dimension accompanies a dimension where a perpendicular control edge passes
    // through one of its ends. On the corner, Q0 to Q1 measures 4, which is also the distance of
    // Q0 from CE2 at y = 4; Q1 to Q2 measures 5, the distance of Q2 from CE1 at x = 0. The chain
    // on the corner has the columns {Q0, Q1} and {Q2}, hence both Q0 to Q2 and Q1 to Q2
    // horizontally.
    const Case cases[] = {
        {"control polygon: aligned dimensions and angles between consecutive control edges",
         cvSpline(kPolygon, true),
         settingsOf(SplineDimStrategy::AlignedAndAngular),
         {"LinearDimension A [Q0 Q1] p100 Green fp{114}", "LinearDimension A [Q1 Q2] p100 Green fp{114}",
          "LinearDimension A [Q2 Q3] p100 Green fp{114}", "AngularDimension [CE1 CE2] p100 Green fp{114}",
          "AngularDimension [CE2 CE3] p100 Green fp{114}"}},
        // The aligned dimensions of the corner have offset dimensions to the line at their other end.
        {"control polygon of the corner",
         cvSpline(kCorner, true),
         settingsOf(SplineDimStrategy::AlignedAndAngular),
         {"LinearDimension A [Q0 Q1] p100 Green fp{114}", "OffsetDimension [CE2 Q0] p100 Green fp{114}",
          "LinearDimension A [Q1 Q2] p100 Green fp{114}", "OffsetDimension [CE1 Q2] p100 Green fp{114}",
          "AngularDimension [CE1 CE2] p100 Green fp{114}"}},
        // Q1 has no sketch point: the polygon breaks there.
        {"control polygon with a control point without dimension point",
         cvSpline(kPolygon, false, {"Q1"}),
         settingsOf(SplineDimStrategy::AlignedAndAngular),
         {"LinearDimension A [Q2 Q3] p100 Green fp{114}"}},
        {"baseline", cvSpline(kCorner, true), settingsOf(SplineDimStrategy::Baseline), kCornerBaselineToQ0},
        {"an unnamed strategy acts as baseline", cvSpline(kCorner, true), settingsOf(static_cast<SplineDimStrategy>(7)),
         kCornerBaselineToQ0},
        // The columns x = 0, 5, 9 (and the rows y = 0, 3, 7): dimensions from each to the next only.
        {"chain",
         cvSpline(kThreeColumns, true),
         settingsOf(SplineDimStrategy::Chain),
         {"LinearDimension H [Q0 Q1] p100 Green fp{114}", "LinearDimension H [Q1 Q2] p100 Green fp{114}",
          "LinearDimension V [Q0 Q1] p100 Green fp{114}", "LinearDimension V [Q1 Q2] p100 Green fp{114}"}},
        {"chain on the corner",
         cvSpline(kCorner, true),
         settingsOf(SplineDimStrategy::Chain),
         {"VerticalConstraint [Q0 Q1] p7 Green fp{114}", "LinearDimension H [Q0 Q2] p100 Green fp{114}",
          "OffsetDimension [CE1 Q2] p100 Green fp{114}", "LinearDimension H [Q1 Q2] p100 Green fp{114}",
          "LinearDimension V [Q0 Q1] p100 Green fp{114}", "OffsetDimension [CE2 Q0] p100 Green fp{114}",
          "LinearDimension V [Q0 Q2] p100 Green fp{114}", "HorizontalConstraint [Q1 Q2] p7 Green fp{114}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        // Has to come before the run: without a loop datum the generator proposes nothing, as
        // NothingWithoutTheLoopDatum shows.
        GeneratorChecks::setLoopDatum(harness, "CS", "Q0");
        EXPECT_EQ(run(harness, c.settings), c.expected);
    }
}

// Moving the datum away from the start point tells the two reference strategies apart, which
// coincide when the datum is Q0.
TEST(CVSplineDimGenAlgoTest, TheReferencePointOfTheBaselines)
{
    // The loop datum at Q2 (of the points level with it, Q1 gets a dimension of length 0); with the
    // start-point strategy the baselines run to Q0 instead.
    {
        RecipeHarness harness = RecipeHarness::fromJson(cvSpline(kCorner, true));
        GeneratorChecks::setLoopDatum(harness, "CS", "Q2");
        // The result equals that of a datum at Q0, so the datum's position does not matter to this
        // strategy.
        EXPECT_EQ(run(harness, settingsOf(SplineDimStrategy::Baseline, SplineDimRefPointStrategy::SplineStartPoint)),
                  kCornerBaselineToQ0);
    }
    {
        RecipeHarness harness = RecipeHarness::fromJson(cvSpline(kCorner, true));
        // Measured from Q2 at (5, 4), Q0 and Q1 both lie 5 away horizontally; vertically Q0 lies 4
        // away and Q1 lies 0 away.
        GeneratorChecks::setLoopDatum(harness, "CS", "Q2");
        EXPECT_EQ(
            run(harness, settingsOf(SplineDimStrategy::Baseline)),
            (std::vector<std::string>{
                "VerticalConstraint [Q0 Q1] p7 Green fp{114}", "LinearDimension H [Q0 Q2] p100 Green fp{114}",
                "OffsetDimension [CE1 Q2] p100 Green fp{114}", "LinearDimension H [Q1 Q2] p100 Green fp{114}",
                "LinearDimension V [Q0 Q2] p100 Green fp{114}", "OffsetDimension [CE2 Q0] p100 Green fp{114}",
                "HorizontalConstraint [Q1 Q2] p7 Green fp{114}", "LinearDimension V [Q1 Q2] p100 Green fp{114}"}));
    }
    // A start point without dimension point: no baseline dimension, the constraints stay.
    {
        RecipeHarness harness = RecipeHarness::fromJson(cvSpline(kCorner, true));
        GeneratorChecks::setLoopDatum(harness, "CS", "Q0");
        // Only the dimension point is taken away; the sketch point Q0 remains. The expected
        // vertical constraint still names Q0, so alignment needs the sketch point alone, while a
        // baseline needs the dimension point at its reference.
        NonFungibleDimensionPoint::set(harness.document().point("Q0"), nullptr);
        EXPECT_EQ(run(harness, settingsOf(SplineDimStrategy::Baseline, SplineDimRefPointStrategy::SplineStartPoint)),
                  (std::vector<std::string>{"VerticalConstraint [Q0 Q1] p7 Green fp{114}",
                                            "HorizontalConstraint [Q1 Q2] p7 Green fp{114}"}));
    }
}

// The same polygon gives five dimensions under AlignedAndAngular once a datum is set. The helper
// also expects the algorithm to return true, so a missing datum counts as nothing to do and not as
// a failure.
TEST(CVSplineDimGenAlgoTest, NothingWithoutTheLoopDatum)
{
    for (const auto strategy : {SplineDimStrategy::AlignedAndAngular, SplineDimStrategy::Baseline}) {
        RecipeHarness harness = RecipeHarness::fromJson(cvSpline(kPolygon, true));
        EXPECT_EQ(run(harness, settingsOf(strategy)), std::vector<std::string>());
    }
}

// The general settings passed in still count: their priority 30 appears as p30. Only the values
// they lack, such as the strategy, come from the defaults, which gives the five aligned, offset
// and angular proposals of the corner.
TEST(CVSplineDimGenAlgoTest, SettingsOfAnotherClassActAsTheEnabledDefaults)
{
    RecipeHarness harness = RecipeHarness::fromJson(cvSpline(kCorner, true));
    GeneratorChecks::setLoopDatum(harness, "CS", "Q0");
    CVSplineDef def;
    ASSERT_TRUE(harness.run(def, std::make_shared<AlgoSettings<CVSplineDimGenAlgoDef>>(30, 1e-6, 1e-4)).returned);
    EXPECT_EQ(GeneratorChecks::descriptions(harness),
              (std::vector<std::string>{
                  "LinearDimension A [Q0 Q1] p30 Green fp{114}", "OffsetDimension [CE2 Q0] p30 Green fp{114}",
                  "LinearDimension A [Q1 Q2] p30 Green fp{114}", "OffsetDimension [CE1 Q2] p30 Green fp{114}",
                  "AngularDimension [CE1 CE2] p30 Green fp{114}"}));
}

TEST(CVSplineDimGenAlgoTest, SettingsConstructorsAndKeys)
{
    const CVSplineDimGenAlgoSettings on{TurnOn{}};
    const CVSplineDimGenAlgoSettings off{TurnOff{}};
    const CVSplineDimGenAlgoSettings byDefault;
    // The three ways to construct the settings differ in the enabled flag only, and the default
    // constructor agrees with TurnOn.
    for (const auto* settings : {&on, &off, &byDefault}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->splineDimStrategy(), SplineDimStrategy::AlignedAndAngular);
        EXPECT_EQ(settings->constraintPriority(), 1);
        EXPECT_EQ(settings->splineDimRefPointStrategy(), SplineDimRefPointStrategy::LoopDatum);
    }
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(byDefault.isEnabled());
    EXPECT_EQ(on.algoDefDescription(), "CVSplineDimGenAlgo");

    // Apart from the enabled flag, each value differs from its default, so the round trip below
    // cannot succeed by leaving a default in place. The tolerances 0.5 and 0.25 survive the
    // six-decimal text exactly.
    CVSplineDimGenAlgoSettings values(5, -7, SplineDimStrategy::Chain, SplineDimRefPointStrategy::SplineStartPoint, 0.5,
                                      0.25);
    const CVSplineDimGenAlgoSettings copy = values;
    // The order of the keys is part of the expectation. Enumerators are written as their numbers,
    // Chain as 2 and SplineStartPoint as 1.
    EXPECT_EQ(GeneratorChecks::keyValues(values.serialize()),
              (std::vector<std::pair<std::string, std::string>>{{"Enabled", "1"},
                                                                {"PriorityValue", "5"},
                                                                {"LinearTolerance", "0.500000"},
                                                                {"AngularTolerance", "0.250000"},
                                                                {"CVSplineDimStrategy", "2"},
                                                                {"CVSplineConstraintPriority", "-7"},
                                                                {"DimRefPointStrategy", "1"}}));
    CVSplineDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(values.serialize());
    EXPECT_EQ(read.priorityValue(), 5);
    EXPECT_EQ(read.splineDimStrategy(), SplineDimStrategy::Chain);
    EXPECT_EQ(read.constraintPriority(), -7);
    EXPECT_EQ(read.splineDimRefPointStrategy(), SplineDimRefPointStrategy::SplineStartPoint);
    EXPECT_EQ(copy.constraintPriority(), -7);

    // Only the low 16 bits of the strategy are kept; other keys are ignored.
    read.deserializeKeyValue("CVSplineDimStrategy", "65538");
    // 65538 is 65536 + 2, so its low 16 bits give 2, the number of Chain.
    EXPECT_EQ(read.splineDimStrategy(), SplineDimStrategy::Chain);
    // Taken for this class's own key, the 0 would replace Chain.
    read.deserializeKeyValue("FitPointSplineDimStrategy", "0");
    EXPECT_EQ(read.splineDimStrategy(), SplineDimStrategy::Chain);
    // Text without digits and a number too large for a 64-bit integer raise different exceptions,
    // and both reach the caller.
    EXPECT_THROW(read.deserializeKeyValue("CVSplineConstraintPriority", "many"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("DimRefPointStrategy", "99999999999999999999999"), std::out_of_range);
    // The failed parse left the earlier value in place.
    EXPECT_EQ(read.constraintPriority(), -7);
}

// The algorithm number ties these together: it is the bit set in the footprint and the number
// shown as fp{114} in the expected lines above.
TEST(CVSplineDimGenAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(CVSplineDimGenAlgo::kAlgoNum, 114U);
    EXPECT_EQ(CVSplineDimGenAlgo::footPrint(), BitSet<2>::single(114));
    // With 64 bits to a word, bit 114 is bit 114 - 64 = 50 of the second word.
    EXPECT_EQ(CVSplineDimGenAlgo::footPrint().word(1), std::uint64_t{1} << 50);
    EXPECT_EQ(CVSplineDef().name(), "CVSplineDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
