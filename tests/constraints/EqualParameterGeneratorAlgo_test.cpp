// The equal parameter generator: dimensions of one value (distances, angles, radial radii, diametral
// radii, each kind apart) share one parameter, the one a member has or a new "Vemo_Param"; dimensions in
// the red zone are left out, and dimensions that have a parameter keep it.
#include "vemo/constraints/EqualParameterGeneratorAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

// The test host's number for the generator, which has none of its own.
constexpr std::uint32_t kEqualParameterNum = 121;
using EqualParameterDef =
    HostAlgorithmDef<EqualParameterGeneratorAlgo, AlgoSettings<EqualParameterGeneratorAlgoDef>, kEqualParameterNum>;

// Corners of a 20 by 20 square (with a point 0.0000005 and one 0.00001 further along x), a vertical line,
// two pairs of lines at 90 degrees, two open arcs and two circles of radius 5.
const char* const kSketch = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 20, "y": 0}, "P3": {"x": 0, "y": 20}, "P4": {"x": 20, "y": 20},
             "P5": {"x": 20.0000005, "y": 40}, "P6": {"x": 20.00001, "y": 60}, "P7": {"x": 0, "y": 40},
             "P8": {"x": 0, "y": 60},
             "V1": {"x": -10, "y": 0}, "V2": {"x": -10, "y": 10}, "Q": {"x": 10, "y": 5},
             "G1": {"x": 100, "y": 0}, "G2": {"x": 110, "y": 0}, "G3": {"x": 100, "y": 10},
             "N1": {"x": 130, "y": 0}, "N2": {"x": 140, "y": 0}, "N3": {"x": 130, "y": 10},
             "AC1": {"x": 200, "y": 0}, "AS1": {"x": 205, "y": 0}, "AE1": {"x": 200, "y": 5},
             "AC2": {"x": 220, "y": 0}, "AS2": {"x": 225, "y": 0}, "AE2": {"x": 220, "y": 5},
             "CC1": {"x": 300, "y": 0}, "CC2": {"x": 320, "y": 0}},
  "curves": {"V": {"type": "SketchLine", "start_point": "V1", "end_point": "V2"},
             "G": {"type": "SketchLine", "start_point": "G1", "end_point": "G2"},
             "K": {"type": "SketchLine", "start_point": "G1", "end_point": "G3"},
             "GN": {"type": "SketchLine", "start_point": "N1", "end_point": "N2"},
             "KN": {"type": "SketchLine", "start_point": "N1", "end_point": "N3"},
             "A1": {"type": "SketchArc", "start_point": "AS1", "end_point": "AE1", "center_point": "AC1", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "AS2", "end_point": "AE2", "center_point": "AC2", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "H1": {"type": "SketchCircle", "center_point": "CC1", "radius": 5},
             "H2": {"type": "SketchCircle", "center_point": "CC2", "radius": 5}}
})";

using Maker = std::function<std::shared_ptr<FungibleDimension>(const SketchDocument&)>;

// Gives a function rather than a dimension, because the case table is built before any document
// exists; the points are looked up when a test calls it with its own document. The names are
// captured as pointers, which is fine for the string literals used here but would dangle for text
// that is freed before the call.
Maker linear(const char* start, const char* end, LinearDimension::Direction direction)
{
    return [=](const SketchDocument& document) {
        return std::make_shared<LinearDimension>(document.point(start), document.point(end), direction);
    };
}

// Distance from the vertical line V at x = -10. For Q at x = 10 it is 20, the same as the span
// from P1 to P2, which lets an offset and a linear dimension meet in one group. The point is
// converted first, so that make_shared forwards exactly an IViewPoint pointer.
Maker offsetFromV(const char* point)
{
    return [=](const SketchDocument& document) {
        return std::make_shared<OffsetDimension>(document.curveAs<IViewLine>("V"),
                                                 std::shared_ptr<IViewPoint>(document.point(point)));
    };
}

// The pairs G, K and GN, KN each run along x and along y from a common point, so both angles are
// 90 degrees, or 1.5707963267948966 radians.
Maker angular(const char* first, const char* second)
{
    return [=](const SketchDocument& document) {
        return std::make_shared<AngularDimension>(document.curveAs<IViewLine>(first),
                                                  document.curveAs<IViewLine>(second));
    };
}

// Serves open arcs and full circles alike, as both are read as IViewCircArc. The cases expect A1
// and A2 to share a parameter while H1, of the same radius 5, stays out of their group.
Maker circular(const char* arc)
{
    return [=](const SketchDocument& document) {
        return std::make_shared<CircularDimension>(document.curveAs<IViewCircArc>(arc));
    };
}

// The rows of the table fill the flags by position: a lone true is red, "false, true" is a preset
// parameter, and "false, false, true" is an alternative. A new flag belongs at the end, or the
// existing rows change their meaning.
struct Seed {
    Maker make;
    bool red = false;
    // Bound to a parameter of the recipe's table before the run.
    bool hasParameter = false;
    // Seeded as an alternative of the requirement seeded last rather than as a requirement of its own.
    bool alternative = false;
};

struct ParameterCase {
    const char* name;
    // Seeded in this order. The groups below run parallel to it, so both lists need the same
    // length.
    std::vector<Seed> seeds;
    // Per seed after the run: the number of its parameter group (0: none), equal numbers sharing one
    // parameter object.
    std::vector<int> groups;
    // Parameters the run made, and the value of each, in table order.
    std::vector<double> newParameterValues;
};

// A parameter is made only where at least two dimensions can share it. In
// RedZoneDimensionIsLeftOut the red one drops out, the other is left alone, and neither gets a
// parameter. The tolerance cases set 20 against 20.0000005, a difference of 5e-7 that still makes
// one group, and against 20.00001, a difference of 1e-5 that does not. Circles are valued at their
// radius, so H1 and H2 give 5, not 10.
const ParameterCase kCases[] = {
    {"FourDistancesOfTwenty",
     {{linear("P1", "P2", LinearDimension::Horizontal)},
      {linear("P3", "P4", LinearDimension::Horizontal)},
      {linear("P7", "P5", LinearDimension::Horizontal)},
      {linear("P1", "P3", LinearDimension::Vertical)}},
     {1, 1, 1, 1},
     {20.0}},
    {"LinearAndOffsetDistancesShare",
     {{linear("P1", "P2", LinearDimension::Horizontal)}, {offsetFromV("Q")}},
     {1, 1},
     {20.0}},
    {"RedZoneDimensionIsLeftOut",
     {{linear("P1", "P2", LinearDimension::Horizontal)}, {linear("P3", "P4", LinearDimension::Horizontal), true}},
     {0, 0},
     {}},
    {"RadialPairAndALoneDiametral", {{circular("A1")}, {circular("A2")}, {circular("H1")}}, {1, 1, 0}, {5.0}},
    {"DiametralPairValuedAtTheRadius", {{circular("H1")}, {circular("H2")}}, {1, 1}, {5.0}},
    {"AParameterAlreadyThereIsShared",
     {{linear("P1", "P2", LinearDimension::Horizontal)},
      {linear("P3", "P4", LinearDimension::Horizontal), false, true},
      {linear("P7", "P5", LinearDimension::Horizontal)}},
     {1, 1, 1},
     {}},
    {"WithinTheValueToleranceOneGroup",
     {{linear("P1", "P2", LinearDimension::Horizontal)}, {linear("P7", "P5", LinearDimension::Horizontal)}},
     {1, 1},
     {20.0}},
    {"OutsideTheValueToleranceTwoGroups",
     {{linear("P1", "P2", LinearDimension::Horizontal)}, {linear("P8", "P6", LinearDimension::Horizontal)}},
     {0, 0},
     {}},
    {"AnglesShareByAngle", {{angular("G", "K")}, {angular("GN", "KN")}}, {1, 1}, {1.5707963267948966}},
    {"AlternativesOfOneRequirementCount",
     {{linear("P1", "P2", LinearDimension::Horizontal)},
      {linear("P3", "P4", LinearDimension::Horizontal), false, false, true}},
     {1, 1},
     {20.0}},
    {"NoDimensions", {}, {}, {}},
};

TEST(EqualParameterGeneratorAlgo, BindsDimensionsOfOneValue)
{
    for (const ParameterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new harness per case, so its parameter table and requirements hold nothing from the
        // case before.
        RecipeHarness harness = harnessFor(kSketch);
        const auto& table = harness.recipe().parameterTable();
        std::vector<std::shared_ptr<FungibleDimension>> dimensions;
        // Stays null unless a seed asks for a parameter. It holds one object only, so a case may
        // preset at most one dimension for the checks below to be right.
        std::shared_ptr<Parameter> preset;
        for (const Seed& seed : c.seeds) {
            auto dimension = seed.make(harness.document());
            if (seed.red) {
                dimension->setZone(DimensionZone::Red);
            }
            if (seed.hasParameter) {
                // Making a parameter also enters it in the table, which is why the size is taken
                // only after the seeding.
                preset = Parameter::make(table);
                dimension->setParameter(preset);
            }
            // An alternative joins the requirement at the back of the list, so it cannot be the
            // first seed of a case: back() on an empty list is undefined.
            harness.seed(dimension, seed.alternative ? harness.requirements().back() : nullptr);
            dimensions.push_back(dimension);
        }
        // Marks where the run's own parameters begin. With one preset parameter this is 1, and
        // since that case expects no new values the size must still be 1 afterwards.
        const std::size_t before = table->parameters().size();

        // Also expects the run to execute and return true, even for the case without dimensions.
        runAndDescribe<EqualParameterDef>(harness);

        // Has to hold before the loop indexes the table. As an ASSERT it ends the whole test, so
        // the cases after a failing one are not run.
        ASSERT_EQ(table->parameters().size(), before + c.newParameterValues.size());
        for (std::size_t k = 0; k < c.newParameterValues.size(); ++k) {
            // New parameters are expected behind the earlier ones, in the order of the case's
            // values.
            const auto& made = table->parameters()[before + k];
            EXPECT_EQ(made->name(), L"Vemo_Param");
            // The value is that of one member, not a mean: for 20 and 20.0000005 the mean
            // 20.00000025 would fail against 20.
            EXPECT_DOUBLE_EQ(made->value(), c.newParameterValues[k]);
        }
        ASSERT_EQ(dimensions.size(), c.groups.size());
        for (std::size_t i = 0; i < dimensions.size(); ++i) {
            SCOPED_TRACE(i);
            // Group 0 means no parameter at all, so the sharing checks below do not apply.
            if (c.groups[i] == 0) {
                EXPECT_EQ(dimensions[i]->parameter(), nullptr);
                continue;
            }
            ASSERT_NE(dimensions[i]->parameter(), nullptr);
            // With a preset, the grouped dimensions must hold that very object; another parameter
            // of the same value is not enough.
            if (preset) {
                EXPECT_EQ(dimensions[i]->parameter(), preset);
            }
            // Comparing shared pointers compares identity, so members of a group must point to one
            // parameter object.
            for (std::size_t j = 0; j < dimensions.size(); ++j) {
                if (c.groups[j] == c.groups[i]) {
                    EXPECT_EQ(dimensions[j]->parameter(), dimensions[i]->parameter());
                }
            }
        }
    }
}

// A dimension keeps the parameter it has, also when the group's first parameter differs.
TEST(EqualParameterGeneratorAlgo, DimensionsKeepTheirOwnParameters)
{
    // Three horizontal spans of 20, 20 and 20.0000005, which are one group by value.
    RecipeHarness harness = harnessFor(kSketch);
    const auto& table = harness.recipe().parameterTable();
    auto first = std::make_shared<LinearDimension>(harness.document().point("P1"), harness.document().point("P2"),
                                                   LinearDimension::Horizontal);
    auto second = std::make_shared<LinearDimension>(harness.document().point("P3"), harness.document().point("P4"),
                                                    LinearDimension::Horizontal);
    auto third = std::make_shared<LinearDimension>(harness.document().point("P7"), harness.document().point("P5"),
                                                   LinearDimension::Horizontal);
    // Both are in the table before the run, which accounts for the final size of 2: the run may
    // add none.
    const auto p = Parameter::make(table);
    const auto q = Parameter::make(table);
    first->setParameter(p);
    second->setParameter(q);
    // The order of seeding matters: it makes p, the parameter of the first dimension, the one that
    // comes first in the group.
    for (const auto& dimension : {first, second, third}) {
        harness.seed(dimension);
    }
    runAndDescribe<EqualParameterDef>(harness);
    EXPECT_EQ(first->parameter(), p);
    EXPECT_EQ(second->parameter(), q);
    // The dimension that had none takes the group's first parameter, while the second keeps q
    // although it has the same value.
    EXPECT_EQ(third->parameter(), p);
    EXPECT_EQ(table->parameters().size(), 2u);
}

// Nothing but parameters changes: no priority, zone, footprint or requirement.
TEST(EqualParameterGeneratorAlgo, ChangesNoProposal)
{
    RecipeHarness harness = harnessFor(kSketch);
    // Two spans of 20, like those that are given a shared parameter in the cases above, so the
    // generator has work to do in this run.
    harness.seed(std::make_shared<LinearDimension>(harness.document().point("P1"), harness.document().point("P2"),
                                                   LinearDimension::Horizontal));
    harness.seed(std::make_shared<LinearDimension>(harness.document().point("P3"), harness.document().point("P4"),
                                                   LinearDimension::Horizontal));
    // Taken before the run, since the call below returns the descriptions as they are after it.
    // The lists are compared in order, so a reordering of the proposals would fail as well.
    const std::vector<std::string> before = harness.descriptions();
    EXPECT_EQ(runAndDescribe<EqualParameterDef>(harness), before);
}

}  // namespace
}  // namespace Vemo
