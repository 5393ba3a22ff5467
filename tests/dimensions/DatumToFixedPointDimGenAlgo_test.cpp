// Tests of the datum-to-fixed-point generator: the alignment constraint and the dimension across it when the
// view's datum and the recipe's fixed point lie level or plumb, two dimensions otherwise, each with its offset
// dimension, nothing for a datum already held, and its settings keys.
#include "vemo/dimensions/DatumToFixedPointDimGenAlgo.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using DatumToFixedPointDef = HostAlgorithmDef<DatumToFixedPointDimGenAlgo, DatumToFixedPointDimGenAlgoSettings>;

// A rectangle 3 x 4: P1 (0, 0), P2 (3, 0), P3 (3, 4), P4 (0, 4); lines L1 P1-P2, L2 P2-P3, L3 P3-P4, L4 P4-P1.
const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 3, "y": 0}, "P3": {"x": 3, "y": 4}, "P4": {"x": 0, "y": 4}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Lone points: D (0, 0), its twin D2 at the same place (with the flags given), and F (x, y).
std::string lonePoints(double x, double y, const std::string& dFlags = "", const std::string& twin = "")
{
    return R"({"points": {"D": {"x": 0, "y": 0)" + dFlags + "}" + twin + R"(, "F": {"x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}}}";
}

std::vector<std::string> run(RecipeHarness& harness, const std::shared_ptr<IAlgoSettings>& settings)
{
    DatumToFixedPointDef def;
    EXPECT_TRUE(harness.run(def, settings).returned);
    return GeneratorChecks::descriptions(harness);
}

std::shared_ptr<DatumToFixedPointDimGenAlgoSettings> settings()
{
    return std::make_shared<DatumToFixedPointDimGenAlgoSettings>(100, 9);
}

TEST(DatumToFixedPointDimGenAlgoTest, FromTheDatumToTheFixedPoint)
{
    struct Case {
        const char* name;
        std::string json;
        const char* datum;
        const char* fixed;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"apart in both directions",
         kRectangle,
         "P1",
         "P3",
         {"LinearDimension H [P1 P3] p100 Green fp{103}", "OffsetDimension [L4 L2] p100 Green fp{103}",
          "LinearDimension V [P1 P3] p100 Green fp{103}", "OffsetDimension [L1 L3] p100 Green fp{103}"}},
        // Level: the constraint and a vertical dimension of length 0; the distance 3 gets no dimension.
        {"level",
         kRectangle,
         "P1",
         "P2",
         {"HorizontalConstraint [P1 P2] p9 Green fp{103}", "LinearDimension V [P1 P2] p100 Green fp{103}"}},
        {"level lone points",
         lonePoints(5, 0),
         "D",
         "F",
         {"HorizontalConstraint [D F] p9 Green fp{103}", "LinearDimension V [D F] p100 Green fp{103}"}},
        {"plumb lone points",
         lonePoints(0, 7),
         "D",
         "F",
         {"VerticalConstraint [D F] p9 Green fp{103}", "LinearDimension H [D F] p100 Green fp{103}"}},
        {"at one place", lonePoints(0, 0), "D", "F", {}},
        {"a datum held by a fixed point", lonePoints(3, 4, R"(, "fixed": true)"), "D", "F", {}},
        {"a datum held by a linked point", lonePoints(3, 4, R"(, "linked": true)"), "D", "F", {}},
        // Only one of the datum's two view points is fixed: the view is processed and both are dimensioned;
        // the dimensions from D2 join the one dimension point with D, so the recipe's equivalent dimensions
        // from D absorb them.
        {"a datum of a fixed and a free view point",
         lonePoints(3, 4, R"(, "fixed": true)", R"(, "D2": {"x": 0, "y": 0})"),
         "D",
         "F",
         {"LinearDimension H [D F] p100 Green fp{103}", "LinearDimension V [D F] p100 Green fp{103}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        GeneratorChecks::setViewDatum(harness, c.datum);
        GeneratorChecks::setFixedPoint(harness, c.fixed);
        EXPECT_EQ(run(harness, settings()), c.expected);
    }
}

TEST(DatumToFixedPointDimGenAlgoTest, NothingWithoutDatumOrFixedPoint)
{
    {
        RecipeHarness harness = RecipeHarness::fromJson(kRectangle);
        GeneratorChecks::setViewDatum(harness, "P1");
        harness.recipe().fixedPoint(nullptr);
        EXPECT_EQ(run(harness, settings()), std::vector<std::string>());
    }
    {
        RecipeHarness harness = RecipeHarness::fromJson(kRectangle);
        harness.recipe().resetDatum();
        GeneratorChecks::setFixedPoint(harness, "P3");
        EXPECT_EQ(run(harness, settings()), std::vector<std::string>());
    }
}

TEST(DatumToFixedPointDimGenAlgoTest, SettingsOfAnotherClassGivePriorityOne)
{
    RecipeHarness harness = RecipeHarness::fromJson(kRectangle);
    GeneratorChecks::setViewDatum(harness, "P1");
    GeneratorChecks::setFixedPoint(harness, "P2");
    EXPECT_EQ(run(harness, std::make_shared<AlgoSettings<DatumToFixedPointDimGenAlgoDef>>(100, 1e-6, 1e-4)),
              (std::vector<std::string>{"HorizontalConstraint [P1 P2] p1 Green fp{103}",
                                        "LinearDimension V [P1 P2] p1 Green fp{103}"}));
}

TEST(DatumToFixedPointDimGenAlgoTest, SettingsConstructorsAndKeys)
{
    const DatumToFixedPointDimGenAlgoSettings on{TurnOn{}};
    const DatumToFixedPointDimGenAlgoSettings off{TurnOff{}};
    const DatumToFixedPointDimGenAlgoSettings byDefault;
    for (const auto* s : {&on, &off, &byDefault}) {
        EXPECT_EQ(s->priorityValue(), 1);
        EXPECT_EQ(s->constraintPriority(), 1);
        EXPECT_EQ(s->linearTolerance(), 1e-6);
        EXPECT_EQ(s->angularTolerance(), 1e-4);
    }
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(on.algoDefDescription(), "DatumToFixedPointDimGenAlgo");

    DatumToFixedPointDimGenAlgoSettings values(3, -4, 0.5, 0.25);
    EXPECT_EQ(GeneratorChecks::keyValues(values.serialize()),
              (std::vector<std::pair<std::string, std::string>>{{"Enabled", "1"},
                                                                {"PriorityValue", "3"},
                                                                {"LinearTolerance", "0.500000"},
                                                                {"AngularTolerance", "0.250000"},
                                                                {"DatumToFixedPointConstraintPriority", "-4"}}));
    // Read with the unsigned conversion, a written negative value reads back.
    DatumToFixedPointDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(values.serialize());
    EXPECT_EQ(read.constraintPriority(), -4);
    read.deserializeKeyValue("ViewDatumToLoopDatumConstraintPriority", "8");
    EXPECT_EQ(read.constraintPriority(), -4);
    EXPECT_THROW(read.deserializeKeyValue("DatumToFixedPointConstraintPriority", "none"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("DatumToFixedPointConstraintPriority", "18446744073709551616"),
                 std::out_of_range);
}

TEST(DatumToFixedPointDimGenAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(DatumToFixedPointDimGenAlgo::kAlgoNum, 103U);
    EXPECT_EQ(DatumToFixedPointDimGenAlgo::footPrint(), BitSet<2>::single(103));
    EXPECT_EQ(DatumToFixedPointDef().name(), "DatumToFixedPointDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
