// Tests that the example host's samples with a chamfer and with a slanted edge read cleanly and give the
// chamfer, angular and aligned generators something to propose.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "vemo/dimensions/AlignedDimGenAlgo.h"
#include "vemo/dimensions/AngularDimGenAlgo.h"
#include "vemo/dimensions/ChamferDimGenAlgo.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RecipeHarness.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirements;

std::string sample(const char* name)
{
    std::ifstream in(std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "sketches" / name);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SlantedSamplesTest, TheChamferedPlateHasTwoEqualChamfers)
{
    RecipeHarness harness = RecipeHarness::fromJson(sample("chamfered_plate.json"));
    harness.settings().strategy = 1;
    ChamferDimGenAlgoDef def;
    ASSERT_TRUE(harness.run(def, std::make_shared<AlgoSettings<ChamferDimGenAlgoDef>>(1100, 5475.0, 0.0)).executed);
    // The legs of both chamfers share one requirement per direction; the top side between them spans the
    // plate's width.
    EXPECT_EQ(SlantedTest::requirementsOf(harness),
              (Requirements{
                  {"LinearDimension(H) [P4 P3] p1100 Green fp{27}", "LinearDimension(H) [P4 P2] p1100 Green fp{27}",
                   "LinearDimension(H) [P1 P5] p1100 Green fp{27}", "LinearDimension(H) [P6 P5] p1100 Green fp{27}"},
                  {"LinearDimension(V) [P6 P5] p1100 Green fp{27}", "LinearDimension(V) [P3 P4] p1100 Green fp{27}"},
                  {"LinearDimension(H) [P1 P2] p1100 Green fp{27}", "LinearDimension(H) [P6 P3] p1100 Green fp{27}"}}));
}

TEST(SlantedSamplesTest, TheSlantedBracketHasOneSlantedEdge)
{
    RecipeHarness harness = RecipeHarness::fromJson(sample("slanted_bracket.json"));
    AngularDimGenAlgoDef angular;
    AlignedDimGenAlgoDef aligned;
    const auto results =
        harness.runInOrder({{angular, std::make_shared<AlgoSettings<AngularDimGenAlgoDef>>(100, 1e-6, 1e-4)},
                            {aligned, std::make_shared<AlignedDimGenAlgoDefSettings>(100, 100, 1e-6, 1e-4)}});
    ASSERT_EQ(results.size(), 2U);
    // Both angles measure 135 degrees: the one at the slanted edge's start comes first.
    EXPECT_EQ(SlantedTest::requirementsOf(harness), (Requirements{{"AngularDimension [S1 L2] p100 Green fp{38}"},
                                                                  {"AngularDimension [S1 L3] p100 Green fp{38}"},
                                                                  {"LinearDimension(A) [P4 P3] p100 Green fp{39}"}}));
}

}  // namespace
}  // namespace Vemo
