// End-to-end runs of the engine with the whole built-in table: DimensionEngine::initialize, then the recipe
// run of every registered generator, modifier, the region filter and the redundant dimension removal, on
// every shared drawing and on every sample sketch, with the baseline and with the chain strategy. Each run
// is checked as a drafter checks a finished drawing (support/DraftingCheck.h): every point fixed once, no
// dimension redundant, equal holes sized once, the strategy followed. Where the pipeline leaves a point free
// or a dimension redundant, the case states that outcome. A program of its own, so that only the built-in
// table takes part.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"

#include "support/DraftingCheck.h"
#include "support/DrawingFixtures.h"
#include "support/ModifierDrawings.h"
#include "support/RecipeHarness.h"
#include "support/SlantedDrawingFixtures.h"

namespace Vemo {
namespace {

// ---------------------------------------------------------------------------------------------
// The drawings.

// A drawing to run: a JSON sketch or host stub views, with the names of its items.
struct Drawing {
    SketchDocument document;
    HostDrawing host;
    bool isHost = false;

    std::shared_ptr<IView> view() const { return isHost ? host.view() : document.view; }

    std::string pointName(const std::shared_ptr<IViewPoint>& point) const
    {
        if (isHost) {
            return host.nameOf(point);
        }
        for (const auto& [id, candidate] : document.points) {
            if (candidate == point) {
                return id;
            }
        }
        return "";
    }

    std::string curveName(const std::shared_ptr<IViewCurve>& curve) const
    {
        if (isHost) {
            return host.nameOf(curve);
        }
        for (const auto& [id, candidate] : document.curves) {
            if (candidate == curve) {
                return id;
            }
        }
        return "";
    }
};

Drawing sketch(SketchDocument document)
{
    Drawing drawing;
    drawing.document = std::move(document);
    return drawing;
}

Drawing hostDrawing(HostDrawing host)
{
    Drawing drawing;
    drawing.host = std::move(host);
    drawing.isHost = true;
    return drawing;
}

std::filesystem::path sampleSketchDirectory()
{
    return std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "sketches";
}

Drawing sampleSketch(const std::string& name)
{
    std::ifstream in(sampleSketchDirectory() / (name + ".json"));
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return sketch(SketchJsonFixtures::read(text.str()));
}

// The drawing of a case by its name: a fixture of the shared drawings, or "sample/<file stem>".
Drawing drawingNamed(const std::string& name)
{
    using Build = std::function<Drawing()>;
    static const std::vector<std::pair<std::string, Build>> builds = {
        {"rectangle", [] { return sketch(DrawingFixtures::rectangle()); }},
        {"chamferedRectangle", [] { return sketch(DrawingFixtures::chamferedRectangle()); }},
        {"filletedRectangle", [] { return sketch(DrawingFixtures::filletedRectangle()); }},
        {"straightSlot", [] { return sketch(DrawingFixtures::straightSlot()); }},
        {"circularSlot", [] { return sketch(DrawingFixtures::circularSlot()); }},
        {"lShape", [] { return sketch(DrawingFixtures::lShape()); }},
        {"plateWithTwoHoles", [] { return hostDrawing(DrawingFixtures::plateWithTwoHoles()); }},
        {"threeViewBlock", [] { return hostDrawing(DrawingFixtures::threeViewBlock()); }},
        {"trapezoid", [] { return sketch(SlantedDrawingFixtures::trapezoid()); }},
        {"rightTriangle", [] { return sketch(SlantedDrawingFixtures::rightTriangle()); }},
        {"rhombus", [] { return sketch(SlantedDrawingFixtures::rhombus()); }},
        {"tiltedRectangle", [] { return sketch(SlantedDrawingFixtures::tiltedRectangle()); }},
        {"tiltedRoundedRectangle", [] { return sketch(SlantedDrawingFixtures::tiltedRoundedRectangle()); }},
        {"tiltedRectangleWithOneRoundedCorner",
         [] { return sketch(SlantedDrawingFixtures::tiltedRectangleWithOneRoundedCorner()); }},
        {"tiltedSlot", [] { return sketch(SlantedDrawingFixtures::tiltedSlot()); }},
        {"fourChamfers", [] { return sketch(SlantedDrawingFixtures::fourChamfers()); }},
        {"unequalChamfers", [] { return sketch(SlantedDrawingFixtures::unequalChamfers()); }},
        {"chamferWithThirdCurve", [] { return sketch(SlantedDrawingFixtures::chamferWithThirdCurve()); }},
        {"chamferBetweenInclinedLines", [] { return sketch(SlantedDrawingFixtures::chamferBetweenInclinedLines()); }},
        {"chamferBesideSpline", [] { return sketch(SlantedDrawingFixtures::chamferBesideSpline()); }},
        {"lShapeWithChamfer", [] { return sketch(SlantedDrawingFixtures::lShapeWithChamfer()); }},
        {"rectangleWithTwoChamfers", [] { return sketch(SlantedDrawingFixtures::rectangleWithTwoChamfers(10, 5)); }},
        {"tiltedRectangleWithTwoChamfers",
         [] { return sketch(SlantedDrawingFixtures::tiltedRectangleWithTwoChamfers()); }},
        {"blockTopViewSeenAtAnAngle", [] { return hostDrawing(SlantedDrawingFixtures::blockTopViewSeenAtAnAngle()); }},
        {"filletedRectangleOfLinesAndArcs",
         [] { return hostDrawing(ModifierDrawings::filletedRectangle(ModifierDrawings::Source::LineOrArc)); }},
        {"pocketedPlate", [] { return hostDrawing(ModifierDrawings::pocketedPlate(5)); }},
    };
    const std::string samplePrefix = "sample/";
    if (name.compare(0, samplePrefix.size(), samplePrefix) == 0) {
        return sampleSketch(name.substr(samplePrefix.size()));
    }
    for (const auto& [known, build] : builds) {
        if (known == name) {
            return build();
        }
    }
    ADD_FAILURE() << "no drawing " << name;
    return Drawing();
}

// ---------------------------------------------------------------------------------------------
// A run and what the drafter finds.

// A proposal as the findings name it: its kind and geometry, for a linear dimension its direction (H, V or
// A for aligned) and length.
std::string shortName(const RecipeHarness& harness, const Drawing& drawing,
                      const std::shared_ptr<FungibleConstraint>& proposal)
{
    std::string text = harness.describe(proposal);
    if (drawing.isHost) {
        text = drawing.host.named(text);
    }
    text = text.substr(0, text.find(']') + 1);
    if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
        const auto direction = linear->directionType();
        std::ostringstream length;
        length << std::setprecision(6) << linear->measuringDistance();
        text += std::string(direction == LinearDimension::Horizontal ? " H"
                            : direction == LinearDimension::Vertical ? " V"
                                                                     : " A") +
                length.str();
    }
    return text;
}

DraftingCheck::Names namesOf(const RecipeHarness& harness, const Drawing& drawing)
{
    DraftingCheck::Names names;
    names.point = [&drawing](const std::shared_ptr<IViewPoint>& point) { return drawing.pointName(point); };
    names.curve = [&drawing](const std::shared_ptr<IViewCurve>& curve) { return drawing.curveName(curve); };
    names.proposal = [&harness, &drawing](const std::shared_ptr<FungibleConstraint>& proposal) {
        return shortName(harness, drawing, proposal);
    };
    return names;
}

struct Outcome {
    // The drafter's findings, then the strategy's.
    std::vector<std::string> findings;
    DraftingCheck::Result result;
};

// initialize (in the harness), then the recipe run with the built-in table, then the drafter's check.
Outcome runAndCheck(const Drawing& drawing, std::uint16_t strategy)
{
    const RecipeOptions options{strategy == 1 ? "Chain" : "Baseline", strategy == 2, false};
    // A harness on the document names the geometry by the sketch's item ids.
    RecipeHarness harness =
        drawing.isHost ? RecipeHarness(drawing.view(), options) : RecipeHarness(drawing.document, options);
    harness.settings().strategy = strategy;
    Outcome outcome;
    if (!harness.runPipeline()) {
        ADD_FAILURE() << "the run was interrupted";
        return outcome;
    }
    const DraftingCheck::Names names = namesOf(harness, drawing);
    outcome.result = DraftingCheck::check(harness.chainInfo(), harness.recipe());
    outcome.findings = DraftingCheck::findings(outcome.result, names);
    const auto strategyLines = DraftingCheck::strategyFindings(harness.chainInfo(), harness.recipe(), names);
    outcome.findings.insert(outcome.findings.end(), strategyLines.begin(), strategyLines.end());
    return outcome;
}

// ---------------------------------------------------------------------------------------------
// The drafter's check itself, on proposals seeded by hand.

using Seeds = std::function<std::vector<std::shared_ptr<FungibleConstraint>>(const Drawing&)>;

struct CheckCase {
    const char* name;
    const char* drawing;
    Seeds seeds;
    std::uint16_t strategy;
    std::vector<std::string> expected;
};

std::shared_ptr<FungibleConstraint> linear(const Drawing& drawing, const char* start, const char* end,
                                           LinearDimension::Direction direction)
{
    const auto point = [&drawing](const char* name) -> std::shared_ptr<IViewPoint> {
        return drawing.isHost ? drawing.host.point(name) : drawing.document.point(name);
    };
    return std::make_shared<LinearDimension>(point(start), point(end), direction);
}

std::shared_ptr<FungibleConstraint> angle(const Drawing& drawing, const char* first, const char* second)
{
    return std::make_shared<AngularDimension>(drawing.document.curveAs<IViewLine>(first),
                                              drawing.document.curveAs<IViewLine>(second));
}

std::shared_ptr<IViewCircArc> circle(const Drawing& drawing, const char* name)
{
    return std::dynamic_pointer_cast<IViewCircArc>(drawing.host.curve(name));
}

constexpr auto H = LinearDimension::Horizontal;
constexpr auto V = LinearDimension::Vertical;
constexpr auto A = LinearDimension::Aligned;

// The plate's width and height and both hole centres located from the corner P1 (H2 shares H1's y), then
// the proposals that size the holes.
std::vector<std::shared_ptr<FungibleConstraint>>
withHolesLocated(const Drawing& d, std::vector<std::shared_ptr<FungibleConstraint>> sizing)
{
    std::vector<std::shared_ptr<FungibleConstraint>> proposals{linear(d, "P1", "P2", H), linear(d, "P1", "P4", V),
                                                               linear(d, "P1", "H1", H), linear(d, "P1", "H1", V),
                                                               linear(d, "P1", "H2", H)};
    proposals.insert(proposals.end(), sizing.begin(), sizing.end());
    return proposals;
}

const std::vector<CheckCase>& checkCases()
{
    static const std::vector<CheckCase> table = {
        {"WidthAndHeightFixTheRectangle",
         "rectangle",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H),
                                                                     linear(d, "P1", "P4", V)};
         },
         2,
         {}},
        {"WithoutTheHeightTheTopIsFree",
         "rectangle",
         [](const Drawing& d) { return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H)}; },
         2,
         {"P4 y free", "P3 y free"}},
        // The last given of the dimensions that fix one thing twice is struck.
        {"TheWidthTwiceIsRedundant",
         "rectangle",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H), linear(d, "P1", "P4", V),
                                                                     linear(d, "P4", "P3", H)};
         },
         2,
         {"redundant LinearDimension [P4 P3] H60"}},
        // The L-shape's x: 0, 20, 60. A chain and the overall fix one coordinate twice.
        {"AChainAndItsOverallAreOneTooMany",
         "lShape",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P6", V), linear(d, "P2", "P3", V),
                                                                     linear(d, "P6", "P5", H), linear(d, "P5", "P3", H),
                                                                     linear(d, "P1", "P2", H)};
         },
         2,
         {"redundant LinearDimension [P1 P2] H60", "not from the datum LinearDimension [P5 P3] H40"}},
        {"AChainIsNoBaseline",
         "lShape",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P6", V), linear(d, "P2", "P3", V),
                                                                     linear(d, "P6", "P5", H),
                                                                     linear(d, "P5", "P3", H)};
         },
         2,
         {"not from the datum LinearDimension [P5 P3] H40"}},
        // The plate's hole centres H1 (30, 30) and H2 (70, 30), located from the corner.
        {"ABaselineIsNoChain",
         "plateWithTwoHoles",
         [](const Drawing& d) {
             return withHolesLocated(d, {std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{
                                            d.host.curve("C1"), d.host.curve("C2")})});
         },
         1,
         {"LinearDimension [P1 H2] H70 spans LinearDimension [P1 H1] H30"}},
        // The trapezoid's slanted side L2 from P2 (60, 0) to P3 (45, 30): its angle fixes P3's x.
        {"AnAngleFixesTheFarEndOfASlantedLine",
         "trapezoid",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H), linear(d, "P1", "P4", V),
                                                                     linear(d, "P1", "P4", H), angle(d, "L2", "L1")};
         },
         2,
         {}},
        {"AnAngleBesideBothEndsIsRedundant",
         "trapezoid",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H), linear(d, "P1", "P4", V),
                                                                     linear(d, "P1", "P4", H), linear(d, "P1", "P3", H),
                                                                     angle(d, "L2", "L1")};
         },
         2,
         {"redundant AngularDimension [L2 L1]"}},
        {"WithoutTheAngleTheFarEndIsFree",
         "trapezoid",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", H), linear(d, "P1", "P4", V),
                                                                     linear(d, "P1", "P4", H)};
         },
         2,
         {"P3 x free"}},
        // No side of the tilted rectangle is horizontal or vertical: its longest side keeps its direction.
        {"TheGreatestLineHoldsATiltedDrawing",
         "tiltedRectangle",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "P1", "P2", A), linear(d, "P2", "P3", A),
                                                                     angle(d, "L1", "L2"), angle(d, "L2", "L3"),
                                                                     angle(d, "L3", "L4")};
         },
         2,
         {}},
        // Hole centres H1 (30, 30) and H2 (70, 30) of radius 8; H2 shares H1's y.
        {"ANoteSizesEqualHolesOnce",
         "plateWithTwoHoles",
         [](const Drawing& d) {
             return withHolesLocated(d, {std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{
                                            d.host.curve("C1"), d.host.curve("C2")})});
         },
         2,
         {}},
        {"TwoDiametersSizeEqualHolesApart",
         "plateWithTwoHoles",
         [](const Drawing& d) {
             return withHolesLocated(d, {std::make_shared<CircularDimension>(circle(d, "C1")),
                                         std::make_shared<CircularDimension>(circle(d, "C2"))});
         },
         2,
         {"sized apart C1 C2"}},
        {"AHoleWithoutDiameterIsUnsized",
         "plateWithTwoHoles",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{
                 linear(d, "P1", "P2", H), linear(d, "P1", "P4", V), linear(d, "P1", "H1", H), linear(d, "P1", "H1", V),
                 std::make_shared<CircularDimension>(circle(d, "C1"))};
         },
         2,
         {"H2 x free", "unsized C2", "sized apart C1 C2"}},
        // The block's width shown in the top view fixes the front view's x as well; its depth in the right view.
        {"ADistanceShownInOneViewFixesEveryViewShowingIt",
         "threeViewBlock",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "T1", "T2", H), linear(d, "F1", "F4", V),
                                                                     linear(d, "R1", "R2", H)};
         },
         2,
         {}},
        {"AnUnshownDepthIsFreeInBothViewsThatShowIt",
         "threeViewBlock",
         [](const Drawing& d) {
             return std::vector<std::shared_ptr<FungibleConstraint>>{linear(d, "T1", "T2", H),
                                                                     linear(d, "F1", "F4", V)};
         },
         2,
         {"T4 y free", "T3 y free", "R2 x free", "R3 x free"}},
    };
    return table;
}

class DraftingCheckTest : public ::testing::TestWithParam<CheckCase> {};

std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
    return out << c.name;
}

TEST_P(DraftingCheckTest, FindsWhatADrafterFinds)
{
    const CheckCase& c = GetParam();
    const Drawing drawing = drawingNamed(c.drawing);
    RecipeHarness harness = drawing.isHost ? RecipeHarness(drawing.view()) : RecipeHarness(drawing.document);
    harness.settings().strategy = c.strategy;
    for (const auto& proposal : c.seeds(drawing)) {
        ASSERT_NE(harness.seed(proposal), nullptr);
    }
    const DraftingCheck::Names names = namesOf(harness, drawing);
    const auto result = DraftingCheck::check(harness.chainInfo(), harness.recipe());
    auto findings = DraftingCheck::findings(result, names);
    const auto strategyLines = DraftingCheck::strategyFindings(harness.chainInfo(), harness.recipe(), names);
    findings.insert(findings.end(), strategyLines.begin(), strategyLines.end());
    EXPECT_EQ(findings, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DraftingCheckTest, ::testing::ValuesIn(checkCases()),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(DraftingCheck, OnlyGreenPreferredProposalsAreShown)
{
    const Drawing drawing = drawingNamed("rectangle");
    RecipeHarness harness(drawing.document);
    const auto width = linear(drawing, "P1", "P2", H);
    const auto requirement = harness.seed(width);
    const auto other = linear(drawing, "P4", "P3", H);
    other->setZone(DimensionZone::Yellow);
    harness.seed(other, requirement);
    const auto height = linear(drawing, "P1", "P4", V);
    height->setZone(DimensionZone::Red);
    harness.seed(height);
    EXPECT_EQ(DraftingCheck::greenPreferred(harness.recipe()),
              (std::vector<std::shared_ptr<FungibleConstraint>>{width}));
}

// ---------------------------------------------------------------------------------------------
// The cases.

struct EndToEndCase {
    const char* drawing;
    // What the check finds with both strategies, then what it finds besides with the baseline strategy (2,
    // the default) and with the chain strategy (1). All empty: exactly dimensioned either way.
    std::vector<std::string> both;
    std::vector<std::string> baselineOnly;
    std::vector<std::string> chainOnly;

    std::vector<std::string> expected(std::uint16_t strategy) const
    {
        std::vector<std::string> lines = both;
        const auto& more = strategy == 1 ? chainOnly : baselineOnly;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
};

std::ostream& operator<<(std::ostream& out, const EndToEndCase& c)
{
    return out << c.drawing;
}

class BuiltInPipelineEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(BuiltInPipelineEndToEnd, TheShownDimensionsAreWhatTheTableGives)
{
    const EndToEndCase& c = GetParam();
    const Drawing drawing = drawingNamed(c.drawing);
    for (const std::uint16_t strategy : {2, 1}) {
        const Outcome outcome = runAndCheck(drawing, strategy);
        EXPECT_EQ(outcome.findings, c.expected(strategy)) << (strategy == 2 ? "baseline strategy" : "chain strategy");
        // Nothing the check cannot read is shown, and equal holes are sized once.
        EXPECT_TRUE(outcome.result.unread.empty());
        EXPECT_TRUE(outcome.result.sizedApart.empty());
    }
}

// Every shared drawing and every sample sketch with what the drafter finds. With the chain strategy most
// drawings keep their baseline form (the "spans" lines): the ordinate generator makes its dimensions from the
// origin in every recipe, and baseline dimensions that other generators made as well are not the baseline
// generators' alone; the strategy modifier leaves both green, they outrank the chain generators' links, and the
// redundant dimension removal keeps the better-ranked dimension of each point.
const std::vector<EndToEndCase>& cases()
{
    static const std::vector<EndToEndCase> table = {
        // Exactly dimensioned: the width and the height from the datum corner.
        {"rectangle", {}, {}, {}},
        // The chamfer's size is left free: its legs go to the yellow zone (MoveChamferDimsToYellowZoneAlgo) and the
        // dimensions to its ends across the wrong leg to the red zone (ChamferDimPriorityAlgo); only its angle stays.
        {"chamferedRectangle", {"P4 x free", "P3 y free"}, {}, {}},
        // The fillet's centre keeps its x and y dimensions though the radius and the two tangent sides fix it: the
        // removal walks linear dimensions only and never demotes a circular one.
        {"filletedRectangle", {"redundant LinearDimension [P1 C1] V30", "redundant CircularDimension [A1]"}, {}, {}},
        // The width between the straight sides and the end radius both stay; either fixes the other.
        {"straightSlot", {"redundant CircularDimension [A1]"}, {}, {}},
        // Every point of the slot lies on an arc about a dimensioned centre, yet each keeps linear dimensions of its
        // own beside the radii: the removal knows nothing of arcs.
        {"circularSlot",
         {"redundant LinearDimension [C1 P3] V60", "redundant LinearDimension [C1 C3] V50",
          "redundant LinearDimension [C1 P1] H40", "redundant LinearDimension [C1 P4] V40",
          "redundant CircularDimension [A1]", "redundant CircularDimension [A3]", "redundant CircularDimension [A4]"},
         {},
         {"LinearDimension [C1 C2] H50 spans LinearDimension [C1 P1] H40",
          "LinearDimension [C1 C3] V50 spans LinearDimension [C1 P4] V40"}},
        // Exactly dimensioned; with the chain strategy the overall dimensions stand in for the chain link left out.
        {"lShape", {}, {}, {}},
        // The second hole's x is carried only by the mirrored baseline dimension (P1 H2, 70) that the symmetry
        // merger put into the requirement shown as P1 H1 (30); the removal counts that requirement as needed through
        // it and demotes the direct H1 H2 link.
        {"plateWithTwoHoles", {"H2 x free"}, {}, {}},
        // Width, height and depth once each, across the three views.
        {"threeViewBlock", {}, {}, {}},
        // Exactly dimensioned: the mirrored angle of the other slanted side is one requirement with the shown one.
        {"trapezoid", {}, {}, {}},
        // The hypotenuse keeps an angle though both its ends are fixed: every slanted line keeps one angular
        // dimension, whatever fixes its ends.
        {"rightTriangle", {"redundant AngularDimension [L2 L3]"}, {}, {}},
        // The two diagonals and the angles of the slanted sides are all kept; linear and angular dimensions are
        // judged apart.
        {"rhombus", {"redundant LinearDimension [P1 P3] V2.4"}, {}, {}},
        // The right angle, shown once for all four corners, makes two of the corner dimensions redundant; the walk
        // counts no angle. The vertical ordinate dimensions start at the ordinate origin P4 (the point of the lowest
        // x), not at the datum corner's y.
        {"tiltedRectangle",
         {"redundant LinearDimension [P4 P1] H15", "redundant LinearDimension [P4 P2] V10"},
         {"not from the datum LinearDimension [P4 P2] V10"},
         {"LinearDimension [P4 P3] H40 spans LinearDimension [P4 P1] H15"}},
        // With the baseline strategy every dimension to a tangency point goes red and the radius, the right angle
        // and the two aligned sides size the shape. With the chain strategy the centre-to-centre dimensions stay
        // green (the strategy modifier counts them as chain dimensions) and fix it without the angle and the sides.
        {"tiltedRoundedRectangle",
         {},
         {},
         {"redundant AngularDimension [L1 L2]", "redundant LinearDimension [P4 P7] A50",
          "redundant LinearDimension [P2 P5] A25",
          "LinearDimension [C3 C1] H41 spans LinearDimension [C3 C2] H32, LinearDimension [C3 C4] H9",
          "LinearDimension [C3 C2] H32 spans LinearDimension [C3 C4] H9",
          "LinearDimension [C4 C2] V36 spans LinearDimension [C4 C1] V24, LinearDimension [C4 C3] V12",
          "LinearDimension [C4 C1] V24 spans LinearDimension [C4 C3] V12"}},
        // The rounded corner's centre keeps both its dimensions beside the radius; the vertical ordinate
        // dimensions start at P5, the point of the lowest x.
        {"tiltedRectangleWithOneRoundedCorner",
         {"redundant LinearDimension [P5 C1] V11", "redundant CircularDimension [A1]"},
         {"not from the datum LinearDimension [P5 C1] V11"},
         {"LinearDimension [P5 C1] H48 spans LinearDimension [P5 P4] H40, LinearDimension [P5 P1] H15",
          "LinearDimension [P5 P4] H40 spans LinearDimension [P5 P1] H15"}},
        // With the baseline strategy nothing but the radius is shown: dimensions to the tangency points go red, and
        // so do the centre-to-centre ones (counted as chain dimensions); the second arc is not located. The chain
        // strategy keeps the centre-to-centre dimensions.
        {"tiltedSlot", {}, {"P3 x free", "P3 y free", "C2 x free", "C2 y free", "P2 x free", "P2 y free"}, {}},
        // The chamfers' sizes and even the overall width and height are left free: the overall dimensions absorbed
        // the chamfer generator's span dimensions and went to the yellow zone with every chamfer dimension.
        {"fourChamfers",
         {"P8 y free", "P7 y free", "P1 x free", "P6 x free", "P6 y free", "P2 x free", "P5 x free", "P5 y free",
          "P3 x free", "P3 y free", "P4 x free", "P4 y free"},
         {},
         {}},
        // As with four chamfers: the chamfer sizes and the overall height are free.
        {"unequalChamfers", {"P6 y free", "P5 x free", "P5 y free", "P2 x free", "P3 y free", "P4 y free"}, {}, {}},
        // Exactly dimensioned: the chamfer's angle and the dimensions to its ends fix it.
        {"chamferWithThirdCurve", {}, {}, {}},
        // The chamfer's size between the inclined sides is free (its legs go yellow).
        {"chamferBetweenInclinedLines",
         {"P2 x free", "P2 y free", "P3 x free", "P3 y free"},
         {},
         {"LinearDimension [P5 P4] H40 spans LinearDimension [P5 P1] H15"}},
        // The chamfer's ends are fixed by linear dimensions, and its angle stays as well.
        {"chamferBesideSpline", {"redundant AngularDimension [L3 L2]"}, {}, {}},
        // The chamfer's size is free, as on the chamfered rectangle.
        {"lShapeWithChamfer", {"P4 x free", "P3 y free"}, {}, {}},
        // The chamfer sizes and the overall height (absorbed into a chamfer dimension) are free.
        {"rectangleWithTwoChamfers",
         {"P6 y free", "P2 x free", "P5 x free", "P5 y free", "P3 y free", "P4 y free"},
         {},
         {}},
        // The two chamfers' sizes are free; the vertical ordinate dimension starts at P5, the point of the
        // lowest x.
        {"tiltedRectangleWithTwoChamfers",
         {"P5 y free", "P6 x free", "P6 y free", "P1 x free", "P4 y free", "P2 x free", "P2 y free", "P3 x free",
          "P3 y free"},
         {"not from the datum LinearDimension [P5 P4] V30"},
         {}},
        // The foreshortened depth edges' dimensions go red (their drawn length is not the model length) and
        // nothing else gives the depth.
        {"blockTopViewSeenAtAnAngle", {"F4 y free", "F3 y free"}, {}, {}},
        // As the filleted sketch.
        {"filletedRectangleOfLinesAndArcs",
         {"redundant LinearDimension [P1 C1] V30", "redundant CircularDimension [A1]"},
         {},
         {}},
        // Exactly dimensioned. The pockets' spacing is a chain between the loops (the recipe's inter-loop strategy
        // 1), so with the baseline strategy it does not start at the datum.
        {"pocketedPlate", {}, {"not from the datum LinearDimension [Q2 R1] H20"}, {}},
        // Exactly dimensioned.
        {"sample/bracket_with_holes",
         {},
         {},
         {"LinearDimension [P6 P5] H20 spans LinearDimension [P6 H2] H10",
          "LinearDimension [P1 H1] H60 spans LinearDimension [P6 P5] H20, LinearDimension [P6 H2] H10",
          "LinearDimension [P2 P3] V20 spans LinearDimension [P2 H1] V10",
          "LinearDimension [P1 H2] V45 spans LinearDimension [P2 P3] V20, LinearDimension [P2 H1] V10"}},
        // The chamfers' sizes and the overall width (absorbed into a chamfer dimension) are free.
        {"sample/chamfered_plate",
         {"P6 y free", "P5 x free", "P4 x free", "P2 x free", "P3 x free", "P3 y free"},
         {},
         {}},
        // Exactly dimensioned by its points (ellipses and splines are checked through their points).
        {"sample/ellipse_and_splines",
         {},
         {},
         {"LinearDimension [EA1 F1] H80 spans LinearDimension [EA1 Q1] H50",
          "LinearDimension [EA1 F2] H100 spans LinearDimension [EA1 F1] H80, LinearDimension [EA1 Q1] H50"}},
        // As on the plate with two holes, the second hole and the slot's left end are located only by mirrored
        // baseline alternatives of the shown requirements; the slot's width and its end radius both stay.
        {"sample/plate_with_holes_and_slot",
         {"S4 x free", "SC1 x free", "S1 x free", "H2 x free", "redundant CircularDimension [SA1]"},
         {},
         {"LinearDimension [P1 SC2] H65 spans LinearDimension [P4 H1] H20",
          "LinearDimension [P1 H1] V40 spans LinearDimension [P1 S4] V15, LinearDimension [P1 S1] V25",
          "LinearDimension [P1 S1] V25 spans LinearDimension [P1 S4] V15"}},
        // The slanted side keeps its angle though both its ends are fixed.
        {"sample/slanted_bracket",
         {"redundant AngularDimension [S1 L2]"},
         {},
         {"LinearDimension [P5 P4] H60 spans LinearDimension [P1 H1] H25",
          "LinearDimension [P1 H1] V25 spans LinearDimension [P2 P3] V20"}},
        // The slot's width and its end radius both stay.
        {"sample/slotted_plate",
         {"redundant CircularDimension [SA1]"},
         {},
         {"LinearDimension [P4 HC] H85 spans LinearDimension [P1 SC1] H30, LinearDimension [P1 SC2] H60",
          "LinearDimension [P1 SC2] H60 spans LinearDimension [P1 SC1] H30",
          "LinearDimension [P2 HC] V45 spans LinearDimension [P1 S4] V24, LinearDimension [P1 SC1] V30",
          "LinearDimension [P1 SC1] V30 spans LinearDimension [P1 S4] V24"}},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Drawings, BuiltInPipelineEndToEnd, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EndToEndCase>& info) {
                             std::string name = info.param.drawing;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

TEST(BuiltInPipelineEndToEndCases, EverySampleSketchIsChecked)
{
    std::vector<std::string> listed;
    for (const auto& c : cases()) {
        const std::string name = c.drawing;
        if (name.compare(0, 7, "sample/") == 0) {
            listed.push_back(name.substr(7));
        }
    }
    std::vector<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(sampleSketchDirectory())) {
        if (entry.path().extension() == ".json") {
            present.push_back(entry.path().stem().string());
        }
    }
    std::sort(listed.begin(), listed.end());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(listed, present);
}

}  // namespace
}  // namespace Vemo
