// Tests of the fit-point spline generator: the baseline and chain layouts over the fit points grouped by x
// and by y with their alignment constraints, the reference point, the length and the constraint or angle of
// tangent handles, the loop datum it needs, and its settings keys.
#include "vemo/dimensions/FitPointSplineDimGenAlgo.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using FitPointSplineDef = HostAlgorithmDef<FitPointSplineDimGenAlgo, FitPointSplineDimGenAlgoSettings>;

// A spline FS through the fit points F0 (0, 0), F1 (0, 3) and F2 (4, 3), with the extra points and curves
// given (JSON members, each list starting with a comma).
std::string fitSpline(const std::string& points = "", const std::string& curves = "")
{
    // F0 and F1 share x = 0 while F1 and F2 share y = 3, so this one spline gives both a column
    // and a row with two members. The coordinates appear twice, as named points and in fit_points,
    // and must be changed together. The knot count follows from the curve: 4 control points +
    // degree 3 + 1 = 8.
    return R"({"points": {"F0": {"x": 0, "y": 0}, "F1": {"x": 0, "y": 3}, "F2": {"x": 4, "y": 3})" + points +
           R"(}, "curves": {"FS": {"type": "SketchFittedSpline", "start_point": "F0", "end_point": "F2",
               "fit_points": [{"x": 0, "y": 0}, {"x": 0, "y": 3}, {"x": 4, "y": 3}], "degree": 3,
               "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
               "control_points": [{"x": 0, "y": 0}, {"x": -1, "y": 3}, {"x": 1, "y": 4}, {"x": 4, "y": 3}]})" +
           curves + "}}";
}

// A tangent handle from the fit point F1 to H.
std::string handleTo(double x, double y)
{
    // The tangent is the handle's end minus F1 (0, 3), so only y needs a subtraction: handleTo(1,
    // 4) writes the vector (1, 1). The point HE is not defined here; the caller must add it with
    // the same coordinates, and must also put the comma before this member.
    return R"("H": {"type": "TangentHandle", "start_point": "F1", "end_point": "HE", "Tangent": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y - 3) + R"(}, "Curves": ["FS"], "FitPoint": "F1"})";
}

// HE lies level with F1 at y = 3, which makes the tangent (2, 0) and the handle horizontal.
const char* const kHorizontalHandle = R"(, "HE": {"x": 2, "y": 3})";
// From F1 (0, 3) to (1, 4) the handle rises at 45 degrees, so neither a horizontal nor a vertical
// constraint fits it.
const char* const kSlantedHandle = R"(, "HE": {"x": 1, "y": 4})";
const char* const kVerticalLinePoints = R"(, "V1": {"x": 10, "y": 0}, "V2": {"x": 10, "y": 5})";
const char* const kVerticalLine = R"(, "VL": {"type": "SketchLine", "start_point": "V1", "end_point": "V2"})";
// The direction of this line is (3, 5), so it is neither plumb nor parallel to the slanted handle.
const char* const kSlantedLinePoints = R"(, "S1": {"x": 10, "y": 0}, "S2": {"x": 13, "y": 5})";
const char* const kSlantedLine = R"(, "SL": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"})";

std::shared_ptr<FitPointSplineDimGenAlgoSettings>
settingsOf(SplineDimStrategy strategy, SplineDimRefPointStrategy reference = SplineDimRefPointStrategy::LoopDatum)
{
    // The two priorities differ so that the expected texts tell them apart: dimensions print p100
    // and constraints p7.
    return std::make_shared<FitPointSplineDimGenAlgoSettings>(100, 7, strategy, reference);
}

std::vector<std::string> run(RecipeHarness& harness, const std::shared_ptr<IAlgoSettings>& settings)
{
    FitPointSplineDef def;
    // A failed run is recorded but does not end the helper, so the caller still compares whatever
    // proposals were made. The comparisons are between vectors, which makes the order of proposals
    // part of each expectation.
    EXPECT_TRUE(harness.run(def, settings).returned);
    return GeneratorChecks::descriptions(harness);
}

// Baselines to the datum F0: constraints between the fit points that share a coordinate, and dimensions
// from every other fit point (of length 0 from F1 horizontally, which keeps F0 and F1 aligned).
const std::vector<std::string> kBaselineToF0 = {
    "VerticalConstraint [F0 F1] p7 Green fp{113}",  "LinearDimension H [F1 F0] p100 Green fp{113}",
    "LinearDimension H [F2 F0] p100 Green fp{113}", "HorizontalConstraint [F1 F2] p7 Green fp{113}",
    "LinearDimension V [F1 F0] p100 Green fp{113}", "LinearDimension V [F2 F0] p100 Green fp{113}",
};

TEST(FitPointSplineDimGenAlgoTest, EveryStrategyOnTheFitPoints)
{
    struct Case {
        const char* name;
        std::shared_ptr<FitPointSplineDimGenAlgoSettings> settings;
        std::vector<std::string> expected;
    };
    // Chain and baseline agree on the constraints but differ in the dimensions. Along x, baseline
    // measures F1 and F2 back to F0, the first with length 0. Chain steps from one column to the
    // next and pairs each member of x = 0 with F2 at x = 4, giving F0 F2 and F1 F2.
    const Case cases[] = {
        {"baseline", settingsOf(SplineDimStrategy::Baseline), kBaselineToF0},
        {"strategy 0 acts as baseline", settingsOf(SplineDimStrategy::AlignedAndAngular), kBaselineToF0},
        // From the column x = 0 to the column x = 4, and from the row y = 0 to the row y = 3.
        {"chain",
         settingsOf(SplineDimStrategy::Chain),
         {"VerticalConstraint [F0 F1] p7 Green fp{113}", "LinearDimension H [F0 F2] p100 Green fp{113}",
          "LinearDimension H [F1 F2] p100 Green fp{113}", "LinearDimension V [F0 F1] p100 Green fp{113}",
          "LinearDimension V [F0 F2] p100 Green fp{113}", "HorizontalConstraint [F1 F2] p7 Green fp{113}"}},
        // The start point F0 is the datum's point too.
        {"baseline to the start point",
         settingsOf(SplineDimStrategy::Baseline, SplineDimRefPointStrategy::SplineStartPoint), kBaselineToF0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new harness, so proposals from an earlier strategy cannot remain in the
        // recipe and change the result.
        RecipeHarness harness = RecipeHarness::fromJson(fitSpline());
        // The datum must be in place before the run. Without it the generator proposes nothing, as
        // the next test shows.
        GeneratorChecks::setLoopDatum(harness, "FS", "F0");
        EXPECT_EQ(run(harness, c.settings), c.expected);
    }
}

TEST(FitPointSplineDimGenAlgoTest, NothingWithoutReferencePointOrLoopDatum)
{
    {
        SCOPED_TRACE("a start point without dimension point");
        RecipeHarness harness = RecipeHarness::fromJson(fitSpline());
        GeneratorChecks::setLoopDatum(harness, "FS", "F0");
        // The loop datum is set just above, so the empty result comes from the start point having
        // lost its dimension point, not from a missing datum.
        NonFungibleDimensionPoint::set(harness.document().point("F0"), nullptr);
        EXPECT_EQ(run(harness, settingsOf(SplineDimStrategy::Chain, SplineDimRefPointStrategy::SplineStartPoint)),
                  std::vector<std::string>());
    }
    {
        SCOPED_TRACE("a loop without datum");
        // A horizontal handle is included on purpose: with a datum it would get a length and a
        // constraint, so the empty list shows that handles depend on the datum too.
        RecipeHarness harness =
            RecipeHarness::fromJson(fitSpline(kHorizontalHandle, std::string(", ") + handleTo(2, 3)));
        EXPECT_EQ(run(harness, settingsOf(SplineDimStrategy::Baseline)), std::vector<std::string>());
    }
}

TEST(FitPointSplineDimGenAlgoTest, TangentHandles)
{
    struct Case {
        const char* name;
        std::string json;
        // The proposals made for the handle, after those of the fit points.
        std::vector<std::string> handle;
    };
    // The expected lists hold only what a handle adds. The two reference lines differ in slope,
    // yet both serve for the angle, so a vertical line is not required when another line exists.
    const Case cases[] = {
        {"a horizontal handle: its length and a horizontal constraint",
         fitSpline(kHorizontalHandle, std::string(", ") + handleTo(2, 3)),
         {"LinearDimension A [F1 HE] p100 Green fp{113}", "HorizontalConstraint [H] p7 Green fp{113}"}},
        {"a slanted handle: its length and its angle to the view's vertical line",
         fitSpline(std::string(kSlantedHandle) + kVerticalLinePoints,
                   std::string(", ") + handleTo(1, 4) + kVerticalLine),
         {"LinearDimension A [F1 HE] p100 Green fp{113}", "AngularDimension [H VL] p100 Green fp{113}"}},
        {"a slanted handle and a slanted line: its angle to that line",
         fitSpline(std::string(kSlantedHandle) + kSlantedLinePoints, std::string(", ") + handleTo(1, 4) + kSlantedLine),
         {"LinearDimension A [F1 HE] p100 Green fp{113}", "AngularDimension [H SL] p100 Green fp{113}"}},
        // The handle is the only line: it is not its own reference, so it gets its length only.
        {"a slanted handle and no other line",
         fitSpline(kSlantedHandle, std::string(", ") + handleTo(1, 4)),
         {"LinearDimension A [F1 HE] p100 Green fp{113}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        GeneratorChecks::setLoopDatum(harness, "FS", "F0");
        // The handle is a curve of its own, so it is given the datum separately from the spline.
        GeneratorChecks::setLoopDatum(harness, "H", "F0");
        std::vector<std::string> proposals = run(harness, settingsOf(SplineDimStrategy::Baseline));
        // The horizontal handle brings an offset dimension to the vertical dimension from F1.
        proposals.erase(std::remove(proposals.begin(), proposals.end(), "OffsetDimension [H F0] p100 Green fp{113}"),
                        proposals.end());
        // This has to stop the test, because the iterator arithmetic below would run past the end
        // of a list shorter than six entries.
        ASSERT_GE(proposals.size(), kBaselineToF0.size());
        // Adding a handle must leave the proposals for the fit points unchanged and in front.
        EXPECT_EQ(std::vector<std::string>(proposals.begin(), proposals.begin() + kBaselineToF0.size()), kBaselineToF0);
        // Comparing the entire remainder also catches surplus proposals. With a horizontal handle
        // 8 entries are left after the filtering, 6 for the fit points and 2 for the handle.
        EXPECT_EQ(std::vector<std::string>(proposals.begin() + kBaselineToF0.size(), proposals.end()), c.handle);
    }
}

TEST(FitPointSplineDimGenAlgoTest, ControlPointSplinesAreLeftAlone)
{
    RecipeHarness harness = RecipeHarness::fromJson(R"({
      "points": {"Q0": {"x": 0, "y": 0}, "Q3": {"x": 40, "y": 0}},
      "curves": {"CS": {"type": "SketchControlPointSpline", "start_point": "Q0", "end_point": "Q3", "degree": 3,
                        "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                        "control_points": [{"x": 0, "y": 0}, {"x": 10, "y": 20}, {"x": 30, "y": 20},
                                           {"x": 40, "y": 0}]}}
    })");
    // With the datum set, its absence cannot be the reason for the empty result; the kind of
    // spline is.
    GeneratorChecks::setLoopDatum(harness, "CS", "Q0");
    EXPECT_EQ(run(harness, settingsOf(SplineDimStrategy::Baseline)), std::vector<std::string>());
}

TEST(FitPointSplineDimGenAlgoTest, SettingsOfAnotherClassActAsTheEnabledDefaults)
{
    RecipeHarness harness = RecipeHarness::fromJson(fitSpline());
    GeneratorChecks::setLoopDatum(harness, "FS", "F0");
    // Their own priority for the dimensions, the enabled default 1 for the constraints.
    const std::vector<std::string> expected = {
        "VerticalConstraint [F0 F1] p1 Green fp{113}", "LinearDimension H [F1 F0] p30 Green fp{113}",
        "LinearDimension H [F2 F0] p30 Green fp{113}", "HorizontalConstraint [F1 F2] p1 Green fp{113}",
        "LinearDimension V [F1 F0] p30 Green fp{113}", "LinearDimension V [F2 F0] p30 Green fp{113}",
    };
    // This settings class is the general template with the priority 30, not the generator's own
    // class, so it carries no constraint priority or strategy. The result has the same six pairs
    // as the baseline to F0, with p30 in place of p100 and p1 in place of p7.
    EXPECT_EQ(run(harness, std::make_shared<AlgoSettings<FitPointSplineDimGenAlgoDef>>(30, 1e-6, 1e-4)), expected);
}

TEST(FitPointSplineDimGenAlgoTest, SettingsConstructorsAndKeys)
{
    const FitPointSplineDimGenAlgoSettings on{TurnOn{}};
    const FitPointSplineDimGenAlgoSettings off{TurnOff{}};
    const FitPointSplineDimGenAlgoSettings byDefault;
    // Switching the algorithm on or off must not alter any other value, so all three ways of
    // construction are held to the same defaults.
    for (const auto* settings : {&on, &off, &byDefault}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->constraintPriority(), 1);
        EXPECT_EQ(settings->splineDimStrategy(), SplineDimStrategy::Baseline);
        EXPECT_EQ(settings->splineDimRefPointStrategy(), SplineDimRefPointStrategy::LoopDatum);
    }
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(on.algoDefDescription(), "FitPointSplineDimGenAlgo");

    // Each value differs from its default, so a field lost in writing or reading would show. The
    // negative priority is deliberate input: it must survive the round trip.
    FitPointSplineDimGenAlgoSettings values(5, -7, SplineDimStrategy::Chain,
                                            SplineDimRefPointStrategy::SplineStartPoint, 0.5, 0.25);
    // The order of the keys is checked along with their values. Enumerators are written as
    // numbers, Chain as 2 and SplineStartPoint as 1, and tolerances with six decimals.
    EXPECT_EQ(GeneratorChecks::keyValues(values.serialize()),
              (std::vector<std::pair<std::string, std::string>>{{"Enabled", "1"},
                                                                {"PriorityValue", "5"},
                                                                {"LinearTolerance", "0.500000"},
                                                                {"AngularTolerance", "0.250000"},
                                                                {"FitSplineConstraintPriority", "-7"},
                                                                {"FitPointSplineDimStrategy", "2"},
                                                                {"DimRefPointStrategy", "1"}}));
    // The target starts from the defaults, priority 1 with Baseline and LoopDatum, so the three
    // values checked below can only come from the text read.
    FitPointSplineDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(values.serialize());
    EXPECT_EQ(read.constraintPriority(), -7);
    EXPECT_EQ(read.splineDimStrategy(), SplineDimStrategy::Chain);
    EXPECT_EQ(read.splineDimRefPointStrategy(), SplineDimRefPointStrategy::SplineStartPoint);
    // 65536 is 2 to the power 16, so its low sixteen bits are 0, and the strategy becomes the
    // enumerator with value 0. The number is accepted without an exception, and the change from
    // Chain shows that it was stored.
    read.deserializeKeyValue("FitPointSplineDimStrategy", "65536");
    EXPECT_EQ(read.splineDimStrategy(), SplineDimStrategy::AlignedAndAngular);
    // A key that differs only in its prefix is ignored without an error, leaving the priority at
    // -7.
    read.deserializeKeyValue("CVSplineConstraintPriority", "3");
    EXPECT_EQ(read.constraintPriority(), -7);
    // Text without digits and a number too large for the type raise different exceptions, the same
    // pair that std::stoi throws. Callers that read stored settings have to expect both.
    EXPECT_THROW(read.deserializeKeyValue("FitSplineConstraintPriority", "x"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("FitSplineConstraintPriority", "99999999999999999999"), std::out_of_range);
}

TEST(FitPointSplineDimGenAlgoTest, NumberFootprintAndName)
{
    // This number is also the bit in the footprint, and it is what the expected texts above print
    // as fp{113}. Changing it means changing them as well.
    EXPECT_EQ(FitPointSplineDimGenAlgo::kAlgoNum, 113U);
    EXPECT_EQ(FitPointSplineDimGenAlgo::footPrint(), BitSet<2>::single(113));
    EXPECT_EQ(FitPointSplineDef().name(), "FitPointSplineDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
