// Tests of the elliptical dimension generators: the major and minor diameters and radii of every elliptical
// arc (and nothing for other curves), the fixed priority of the major diameter, the footprints, and the end
// of the run at the recipe's limit.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/EllipticalDiameterDimGenAlgo.h"
#include "vemo/dimensions/EllipticalRadiusDimGenAlgo.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using DiameterDef = HostAlgorithmDef<EllipticalDiameterDimGenAlgo, AlgoSettings<EllipticalDiameterDimGenAlgoDef>>;
using RadiusDef = HostAlgorithmDef<EllipticalRadiusDimGenAlgo, AlgoSettings<EllipticalRadiusDimGenAlgoDef>>;

// A full ellipse E1 about EC (0, 0) with radii 30 and 15, an elliptical arc EA about AC (100, 0) with radii
// 20 and 10 from AS (120, 0) to AE (100, 10), and a line, a circle and a spline the generators pass over.
const char* const kEllipses = R"({
  "points": {"EC": {"x": 0, "y": 0}, "AC": {"x": 100, "y": 0}, "AS": {"x": 120, "y": 0}, "AE": {"x": 100, "y": 10},
             "P1": {"x": 0, "y": 50}, "P2": {"x": 40, "y": 50}, "CC": {"x": 60, "y": 50},
             "S1": {"x": 0, "y": 80}, "S2": {"x": 30, "y": 80}},
  "curves": {"E1": {"type": "SketchEllipse", "center_point": "EC", "major_axis": {"x": 1},
                    "major_axis_radius": 30, "minor_axis_radius": 15},
             "EA": {"type": "SketchEllipticalArc", "start_point": "AS", "end_point": "AE", "center_point": "AC",
                    "major_axis": {"x": 1}, "major_axis_radius": 20, "minor_axis_radius": 10},
             "L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "C1": {"type": "SketchCircle", "center_point": "CC", "radius": 5},
             "SP": {"type": "SketchFittedSpline", "start_point": "S1", "end_point": "S2",
                    "fit_points": [{"x": 0, "y": 80}, {"x": 30, "y": 80}], "degree": 3, "periodic": false,
                    "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": 0, "y": 80}, {"x": 10, "y": 90}, {"x": 20, "y": 90}, {"x": 30, "y": 80}]}}
})";

TEST(EllipticalDimGenAlgoTest, DiametersOfEveryEllipticalArcWithTheMajorOneAt2500)
{
    RecipeHarness harness = RecipeHarness::fromJson(kEllipses);
    DiameterDef def;
    ASSERT_TRUE(
        harness.run(def, std::make_shared<AlgoSettings<EllipticalDiameterDimGenAlgoDef>>(100, 1e-6, 1e-4)).returned);
    EXPECT_EQ(GeneratorChecks::descriptions(harness), (std::vector<std::string>{
                                                          "EllipticalDimension MajorDiameter [E1] p2500 Green fp{69}",
                                                          "EllipticalDimension MinorDiameter [E1] p100 Green fp{69}",
                                                          "EllipticalDimension MajorDiameter [EA] p2500 Green fp{69}",
                                                          "EllipticalDimension MinorDiameter [EA] p100 Green fp{69}",
                                                      }));
    EXPECT_EQ(harness.requirements().size(), 4U);
}

TEST(EllipticalDimGenAlgoTest, RadiiOfEveryEllipticalArcAtTheSettingsPriority)
{
    RecipeHarness harness = RecipeHarness::fromJson(kEllipses);
    RadiusDef def;
    ASSERT_TRUE(
        harness.run(def, std::make_shared<AlgoSettings<EllipticalRadiusDimGenAlgoDef>>(70, 1e-6, 1e-4)).returned);
    EXPECT_EQ(GeneratorChecks::descriptions(harness), (std::vector<std::string>{
                                                          "EllipticalDimension MajorRadius [E1] p70 Green fp{68}",
                                                          "EllipticalDimension MinorRadius [E1] p70 Green fp{68}",
                                                          "EllipticalDimension MajorRadius [EA] p70 Green fp{68}",
                                                          "EllipticalDimension MinorRadius [EA] p70 Green fp{68}",
                                                      }));
}

TEST(EllipticalDimGenAlgoTest, TheRunEndsAtTheRecipeLimitAfterAnArc)
{
    struct Case {
        const char* name;
        unsigned limit;
        // Requirements in the recipe before the run.
        int seeded;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The recipe takes the first arc's two proposals, then is past its limit: the run ends.
        {"room for two",
         1,
         0,
         {"EllipticalDimension MajorDiameter [E1] p2500 Green fp{69}",
          "EllipticalDimension MinorDiameter [E1] p1 Green fp{69}"}},
        // Room for one: the minor diameter is refused and the run ends after the first arc.
        {"room for one", 0, 0, {"EllipticalDimension MajorDiameter [E1] p2500 Green fp{69}"}},
        // Already past the limit: the first arc's proposals are refused, and the run ends.
        {"past the limit", 0, 1, {"LinearDimension H [P1 P2] p1 Green fp{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kEllipses);
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        for (int i = 0; i < c.seeded; ++i) {
            harness.seed(std::make_shared<LinearDimension>(
                harness.document().point("P1"), harness.document().point("P2"), LinearDimension::Horizontal));
        }
        DiameterDef def;
        ASSERT_TRUE(harness.run(def).returned);
        EXPECT_EQ(GeneratorChecks::descriptions(harness), c.expected);
    }
}

TEST(EllipticalDimGenAlgoTest, NumbersFootprintsAndNames)
{
    EXPECT_EQ(EllipticalDiameterDimGenAlgo::kAlgoNum, 69U);
    EXPECT_EQ(EllipticalRadiusDimGenAlgo::kAlgoNum, 68U);
    EXPECT_EQ(EllipticalDiameterDimGenAlgo::footPrint(), BitSet<2>::single(69));
    EXPECT_EQ(EllipticalRadiusDimGenAlgo::footPrint(), BitSet<2>::single(68));
    EXPECT_TRUE(EllipticalDiameterDimGenAlgo::footPrint().test(69));
    EXPECT_TRUE(EllipticalRadiusDimGenAlgo::footPrint().test(68));
    EXPECT_EQ(&EllipticalDiameterDimGenAlgo::footPrint(), &EllipticalDiameterDimGenAlgo::footPrint());
    EXPECT_EQ(DiameterDef().name(), "EllipticalDiameterDimGenAlgo");
    EXPECT_EQ(RadiusDef().name(), "EllipticalRadiusDimGenAlgo");
    EXPECT_EQ(DiameterDef().getAlgoNum(), 69U);
    EXPECT_EQ(DiameterDef().type(), AlgorithmType::DimensionGenerator);
}

}  // namespace
}  // namespace Vemo
