// The rectangular loop constraint priority modifier: the offset dimension of each pair of parallel sides
// and one perpendicular constraint of a rectangle are raised unless the user's own constraints settle
// them, and the angular dimensions between a side and a diagonal of a centre rectangle are lowered; with
// its settings and their text form.
#include "vemo/modifiers/RectangularLoopConstraintPriorityIncreasingAlgo.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "modifiers/PatternModifierTestSupport.h"
#include "support/DrawingFixtures.h"

namespace Vemo {
namespace {

using namespace PatternModifierTest;
using ::testing::ElementsAreArray;

using RectangleSettings = RectangularLoopConstraintPriorityIncreasingAlgoSettings;
using RectangleDef = HostAlgorithmDef<RectangularLoopConstraintPriorityIncreasingAlgo, RectangleSettings>;

// A rectangle 60 x 40 with its two diagonals as construction lines.
const char* const kCentreRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 40}, "P4": {"x": 0, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "D1": {"type": "SketchLine", "start_point": "P1", "end_point": "P3", "construction_geom": true},
             "D2": {"type": "SketchLine", "start_point": "P2", "end_point": "P4", "construction_geom": true}}
})";

// A rectangle 50 x 50 turned by atan(3/4).
const char* const kRotatedRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 30}, "P3": {"x": 10, "y": 70}, "P4": {"x": -30, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// The change values of every run: offsets +100, perpendicular +200, angular -300.
std::shared_ptr<IAlgoSettings> changeSettings()
{
    return std::make_shared<RectangleSettings>(100, 200, 300);
}

using Seeder = std::function<std::vector<Seed>(const SketchDocument&)>;

std::shared_ptr<IViewLine> line(const SketchDocument& document, const std::string& id)
{
    return document.curveAs<IViewLine>(id);
}

std::shared_ptr<FungibleConstraint> offset(const SketchDocument& d, const std::string& a, const std::string& b)
{
    return std::make_shared<OffsetDimension>(line(d, a), line(d, b));
}

std::shared_ptr<FungibleConstraint> perpendicular(const SketchDocument& d, const std::string& a, const std::string& b)
{
    return std::make_shared<PerpendicularConstraint>(line(d, a), line(d, b));
}

std::shared_ptr<FungibleConstraint> parallel(const SketchDocument& d, const std::string& a, const std::string& b)
{
    return std::make_shared<ParallelConstraint>(line(d, a), line(d, b));
}

// The generated offset dimensions of both side pairs and perpendicular constraints of every corner of the
// rectangle of the fixtures (bottom L1, right L2, top L3, left L4), after what the case adds first.
std::vector<Seed> rectangleProposals(const SketchDocument& d, std::vector<Seed> first = {})
{
    for (const auto& proposal : {offset(d, "L1", "L3"), offset(d, "L4", "L2"), perpendicular(d, "L1", "L2"),
                                 perpendicular(d, "L4", "L3"), perpendicular(d, "L1", "L4")}) {
        first.push_back(generated(proposal));
    }
    return first;
}

const char* const kGeneratedUntouched[] = {
    "OffsetDimension [L1 L3] p10 Green fp{5}", "OffsetDimension [L4 L2] p10 Green fp{5}",
    "PerpendicularConstraint [L1 L2] p10 Green fp{5}", "PerpendicularConstraint [L4 L3] p10 Green fp{5}",
    "PerpendicularConstraint [L1 L4] p10 Green fp{5}"};

std::vector<std::string> lines(std::vector<std::string> first, std::vector<std::string> rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

struct RectangleCase {
    const char* name;
    std::string json;
    VemoCanonicalShapeType shape;
    Seeder seeds;
    std::vector<std::string> expected;
};

// View analysis lists the rectangle's sides as L1, L4, L3, L2: the side pairs are (L1, L3) and (L4, L2)
// and the corners are tried in the order (L1, L4), (L1, L3), (L1, L2), (L4, L3), (L4, L2), (L3, L2).
const std::vector<RectangleCase>& cases()
{
    static const std::vector<RectangleCase> kCases = {
        {"Rectangle",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) { return rectangleProposals(d); },
         {"OffsetDimension [L1 L3] p110 Green fp{5,101}", "OffsetDimension [L4 L2] p110 Green fp{5,101}",
          "PerpendicularConstraint [L1 L2] p10 Green fp{5}", "PerpendicularConstraint [L4 L3] p10 Green fp{5}",
          "PerpendicularConstraint [L1 L4] p210 Green fp{5,101}"}},
        // The linear dimension across the pair without an offset dimension refers to two of the four end
        // points only, so the update finds nothing to raise.
        {"APairWithoutOffsetDimension",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return std::vector<Seed>{generated(offset(d, "L1", "L3")),
                                      generated(std::make_shared<LinearDimension>(d.point("P1"), d.point("P2"),
                                                                                  LinearDimension::Horizontal)),
                                      generated(perpendicular(d, "L1", "L4"))};
         },
         {"OffsetDimension [L1 L3] p110 Green fp{5,101}", "LinearDimension [P1 P2] p10 Green fp{5}",
          "PerpendicularConstraint [L1 L4] p210 Green fp{5,101}"}},
        {"UserMadeBothPairsParallel", DrawingFixtures::rectangleJson(), VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return rectangleProposals(d, {user(parallel(d, "L1", "L3")), user(parallel(d, "L4", "L2"))});
         },
         lines({"ParallelConstraint [L1 L3] p10 Dominant fp{}", "ParallelConstraint [L4 L2] p10 Dominant fp{}",
                "OffsetDimension [L1 L3] p10 Green fp{5}", "OffsetDimension [L4 L2] p10 Green fp{5}",
                "PerpendicularConstraint [L1 L2] p10 Green fp{5}", "PerpendicularConstraint [L4 L3] p10 Green fp{5}",
                "PerpendicularConstraint [L1 L4] p210 Green fp{5,101}"},
               {})},
        {"UserMadeOnePairParallel",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) { return rectangleProposals(d, {user(parallel(d, "L1", "L3"))}); },
         {"ParallelConstraint [L1 L3] p10 Dominant fp{}", "OffsetDimension [L1 L3] p10 Green fp{5}",
          "OffsetDimension [L4 L2] p110 Green fp{5,101}", "PerpendicularConstraint [L1 L2] p10 Green fp{5}",
          "PerpendicularConstraint [L4 L3] p10 Green fp{5}", "PerpendicularConstraint [L1 L4] p210 Green fp{5,101}"}},
        // Every side held horizontal or vertical: both pairs parallel and every corner perpendicular.
        {"EverySideAxisConstrained", DrawingFixtures::rectangleJson(), VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return rectangleProposals(d, {user(std::make_shared<HorizontalConstraint>(line(d, "L1"))),
                                           user(std::make_shared<HorizontalConstraint>(line(d, "L3"))),
                                           user(std::make_shared<VerticalConstraint>(line(d, "L2"))),
                                           user(std::make_shared<VerticalConstraint>(line(d, "L4")))});
         },
         lines({"HorizontalConstraint [L1] p10 Dominant fp{}", "HorizontalConstraint [L3] p10 Dominant fp{}",
                "VerticalConstraint [L2] p10 Dominant fp{}", "VerticalConstraint [L4] p10 Dominant fp{}"},
               {std::begin(kGeneratedUntouched), std::end(kGeneratedUntouched)})},
        // A user perpendicular and no user parallels: offsets raised in pair order until the user's
        // perpendiculars and the raised offsets make three relations.
        {"UserPerpendicular",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) { return rectangleProposals(d, {user(perpendicular(d, "L2", "L3"))}); },
         {"PerpendicularConstraint [L2 L3] p10 Dominant fp{}", "OffsetDimension [L1 L3] p110 Green fp{5,101}",
          "OffsetDimension [L4 L2] p110 Green fp{5,101}", "PerpendicularConstraint [L1 L2] p10 Green fp{5}",
          "PerpendicularConstraint [L4 L3] p10 Green fp{5}", "PerpendicularConstraint [L1 L4] p10 Green fp{5}"}},
        // The bottom and the top are both perpendicular to the left side: parallel through one partner. The
        // other pair gets its offset raise; a perpendicular relation exists, so none is raised.
        {"UserPerpendicularsThroughOneSide",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return std::vector<Seed>{user(perpendicular(d, "L4", "L1")), user(perpendicular(d, "L3", "L4")),
                                      generated(offset(d, "L1", "L3")), generated(offset(d, "L4", "L2")),
                                      generated(perpendicular(d, "L1", "L2"))};
         },
         {"PerpendicularConstraint [L4 L1] p10 Dominant fp{}", "PerpendicularConstraint [L3 L4] p10 Dominant fp{}",
          "OffsetDimension [L1 L3] p10 Green fp{5}", "OffsetDimension [L4 L2] p110 Green fp{5,101}",
          "PerpendicularConstraint [L1 L2] p10 Green fp{5}"}},
        // Bottom perpendicular to the left side, top to the right one: the partners are parallel, so both
        // pairs count as the user's.
        {"UserPerpendicularsWithParallelPartners",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return std::vector<Seed>{user(perpendicular(d, "L1", "L4")), user(perpendicular(d, "L3", "L2")),
                                      generated(offset(d, "L1", "L3")), generated(offset(d, "L4", "L2"))};
         },
         {"PerpendicularConstraint [L1 L4] p10 Dominant fp{}", "PerpendicularConstraint [L3 L2] p10 Dominant fp{}",
          "OffsetDimension [L1 L3] p10 Green fp{5}", "OffsetDimension [L4 L2] p10 Green fp{5}"}},
        // The first offset dimension of any zone is raised, the user's own too.
        {"UserOffsetDimensionRaised",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             return std::vector<Seed>{user(offset(d, "L1", "L3")), generated(offset(d, "L4", "L2"))};
         },
         {"OffsetDimension [L1 L3] p110 Dominant fp{101}", "OffsetDimension [L4 L2] p110 Green fp{5,101}"}},
        {"CentreRectangle",
         kCentreRectangle,
         VemoCanonicalShapeType::CenterRectangle,
         [](const SketchDocument& d) {
             return rectangleProposals(d,
                                       {generated(std::make_shared<AngularDimension>(line(d, "L1"), line(d, "D1"))),
                                        generated(std::make_shared<AngularDimension>(line(d, "L1"), line(d, "L4")))});
         },
         {"AngularDimension [L1 D1] p-590 Green fp{5,101}", "AngularDimension [L1 L4] p10 Green fp{5}",
          "OffsetDimension [L1 L3] p110 Green fp{5,101}", "OffsetDimension [L4 L2] p110 Green fp{5,101}",
          "PerpendicularConstraint [L1 L2] p10 Green fp{5}", "PerpendicularConstraint [L4 L3] p10 Green fp{5}",
          "PerpendicularConstraint [L1 L4] p210 Green fp{5,101}"}},
        // Its sides come as L3, L4, L1, L2: the pairs (L3, L1) and (L4, L2), the first corner (L3, L4).
        {"RotatedRectangle",
         kRotatedRectangle,
         VemoCanonicalShapeType::ThreePointRectangle,
         [](const SketchDocument& d) {
             return std::vector<Seed>{generated(offset(d, "L1", "L3")), generated(offset(d, "L2", "L4")),
                                      generated(perpendicular(d, "L1", "L2")), generated(perpendicular(d, "L3", "L4"))};
         },
         {"OffsetDimension [L1 L3] p110 Green fp{5,101}", "OffsetDimension [L2 L4] p110 Green fp{5,101}",
          "PerpendicularConstraint [L1 L2] p10 Green fp{5}", "PerpendicularConstraint [L3 L4] p210 Green fp{5,101}"}},
        {"SlotUntouched",
         DrawingFixtures::straightSlotJson(),
         VemoCanonicalShapeType::OverallLinearSlot,
         [](const SketchDocument& d) { return std::vector<Seed>{generated(offset(d, "L1", "L2"))}; },
         {"OffsetDimension [L1 L2] p10 Green fp{5}"}},
    };
    return kCases;
}

TEST(RectangularLoopConstraintPriorityIncreasingAlgo, RaisesWhatDefinesARectangle)
{
    for (const RectangleCase& c : cases()) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        ASSERT_FALSE(harness.chainInfo().viewData.front().loops().empty());
        EXPECT_EQ(harness.chainInfo().viewData.front().loops().front()->getShapeType(), c.shape);
        seedAll(harness, c.seeds(harness.document()));
        EXPECT_THAT(runAndDescribe<RectangleDef>(harness, changeSettings()), ElementsAreArray(c.expected));
    }
}

// Two offset dimensions of one side pair, listed in the geometry index in the other order than in the
// recipe: the first in the recipe's order is raised.
TEST(RectangularLoopConstraintPriorityIncreasingAlgo, TheFirstOfSeveralIsTakenInTheRecipesOrder)
{
    RecipeHarness harness = RecipeHarness::fromJson(DrawingFixtures::rectangleJson());
    const SketchDocument& d = harness.document();
    const auto indexedFirst = offset(d, "L1", "L3");
    const auto recipeFirst = offset(d, "L3", "L1");
    const auto later = std::make_shared<NonFungibleConstraint>(indexedFirst);
    const auto earlier = std::make_shared<NonFungibleConstraint>(recipeFirst);
    harness.recipe().addDimension(later);
    harness.recipe().addDimension(earlier);
    ASSERT_TRUE(harness.recipe().merge(earlier, later));
    runAndDescribe<RectangleDef>(harness, changeSettings());
    EXPECT_EQ(recipeFirst->priority(), 101);
    EXPECT_EQ(indexedFirst->priority(), 1);
}

// Plain settings give the change values of TurnOn (1 each).
TEST(RectangularLoopConstraintPriorityIncreasingAlgo, PlainSettingsChangeByOne)
{
    RecipeHarness harness = RecipeHarness::fromJson(DrawingFixtures::rectangleJson());
    seedAll(harness, rectangleProposals(harness.document()));
    using PlainDef = HostAlgorithmDef<RectangularLoopConstraintPriorityIncreasingAlgo,
                                      AlgoSettings<RectangularLoopConstraintPriorityIncreasingAlgoDef>>;
    EXPECT_THAT(
        runAndDescribe<PlainDef>(
            harness,
            std::make_shared<AlgoSettings<RectangularLoopConstraintPriorityIncreasingAlgoDef>>(50, 1e-6, 1e-4)),
        ElementsAreArray({"OffsetDimension [L1 L3] p11 Green fp{5,101}", "OffsetDimension [L4 L2] p11 Green fp{5,101}",
                          "PerpendicularConstraint [L1 L2] p10 Green fp{5}",
                          "PerpendicularConstraint [L4 L3] p10 Green fp{5}",
                          "PerpendicularConstraint [L1 L4] p11 Green fp{5,101}"}));
}

TEST(RectangularLoopConstraintPriorityIncreasingAlgoSettings, DefaultsAndName)
{
    const RectangleSettings on{TurnOn{}};
    const RectangleSettings off{TurnOff{}};
    const RectangleSettings full;
    for (const auto* settings : {&on, &off, &full}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->offsetDimensionPriorityChange, 1);
        EXPECT_EQ(settings->perpendicularConstraintPriorityChange, 1);
        EXPECT_EQ(settings->angularDimensionPriorityChange, 1);
        EXPECT_DOUBLE_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_DOUBLE_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->algoDefDescription(), "RectangularLoopConstraintPriorityIncreasingAlgo");
    }
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(full.isEnabled());
    const RectangleSettings given(7, 8, 9, 1e-3, 1e-2);
    EXPECT_EQ(given.priorityValue(), 7);
    EXPECT_EQ(given.perpendicularConstraintPriorityChange, 8);
    EXPECT_EQ(given.angularDimensionPriorityChange, 9);
    EXPECT_DOUBLE_EQ(given.linearTolerance(), 1e-3);
}

TEST(RectangularLoopConstraintPriorityIncreasingAlgoSettings, TextForm)
{
    RectangleSettings settings(3, -40, 12);
    std::string text;
    settings.serializeData(text);
    EXPECT_EQ(text, "\t\t\t\t\t\t\"PriorityChangeForOffsetDimensionInRectangularLoop\": \"3\",\n"
                    "\t\t\t\t\t\t\"PriorityChangeForPerpendicularConstraintInRectangularLoop\": \"-40\",\n"
                    "\t\t\t\t\t\t\"PriorityChangeForAngularDimensionInCenterRectangularLoop\": \"12\",\n");

    RectangleSettings read{TurnOn{}};
    read.deserialize(settings.serialize());
    EXPECT_EQ(read.offsetDimensionPriorityChange, 3);
    EXPECT_EQ(read.perpendicularConstraintPriorityChange, -40);
    EXPECT_EQ(read.angularDimensionPriorityChange, 12);

    read.deserializeKeyValue("PriorityChangeForPerpendicularConstraintInRectangularLoop", "5");
    EXPECT_EQ(read.perpendicularConstraintPriorityChange, 5);
    read.deserializeKeyValue("priorityChangeForPerpendicularConstraintInRectangularLoop", "6");
    EXPECT_EQ(read.perpendicularConstraintPriorityChange, 5);
    EXPECT_THROW(read.deserializeKeyValue("PriorityChangeForPerpendicularConstraintInRectangularLoop", "many"),
                 std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("PriorityChangeForOffsetDimensionInRectangularLoop", "9223372036854775808"),
                 std::out_of_range);
    EXPECT_EQ(read.perpendicularConstraintPriorityChange, 5);
}

}  // namespace
}  // namespace Vemo
