// Tests of the circular dimension generator: the proposals it makes on small sketches, the hole and
// thread curves it leaves to the notes, equivalents already in the recipe, the recipe limit, and its
// settings with their key "PriorityValueForDiametricDim".
#include "vemo/dimensions/CircularDimGenAlgorithm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "GeneratorTestSupport.h"
#include "support/DrawingFixtures.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"
#include "support/SettingsTextExpectations.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::printed;
using settings_text::expectBase;
using settings_text::keyLine;
using settings_text::textWithOwnKey;

// The registered default of the built-in table.
std::shared_ptr<IAlgoSettings> registeredDefault()
{
    // Argument order matters: the base priority 2000 goes to arcs, the second value 3000 to full
    // circles, then the linear and angular tolerances. Each call makes a new object, so a run can
    // take it over without affecting another test.
    return std::make_shared<CircularDimAlgoSettings>(2000, 3000, 1e-6, 1e-4);
}

// A circle of radius 5 about C1 and a quarter arc A1 of radius 5 about O from S to E.
const char* const kCircleAndArc = R"({
  "points": {"C1": {"x": 0, "y": 0}, "O": {"x": 20, "y": 0}, "S": {"x": 25, "y": 0}, "E": {"x": 20, "y": 5}},
  "curves": {"C": {"type": "SketchCircle", "center_point": "C1", "radius": 5},
             "A1": {"type": "SketchArc", "start_point": "S", "end_point": "E", "center_point": "O", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966}}
})";

// A 40 by 20 rectangle.
const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 20}, "P4": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// A plate with two equal holes H1 and H2.
const char* const kPlateWithTwoHoles = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30}, "P4": {"x": 0, "y": 30},
             "M1": {"x": 15, "y": 15}, "M2": {"x": 45, "y": 15}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H1": {"type": "SketchCircle", "center_point": "M1", "radius": 4},
             "H2": {"type": "SketchCircle", "center_point": "M2", "radius": 4}}
})";

// An ellipse.
const char* const kEllipse = R"({
  "points": {"C": {"x": 0, "y": 0}},
  "curves": {"E1": {"type": "SketchEllipse", "center_point": "C", "major_axis": {"x": 1}, "major_axis_radius": 8,
                    "minor_axis_radius": 4}}
})";

// A full circle takes the diametric priority 3000 and an arc the base priority 2000. Lines and
// ellipses yield nothing. The two holes have equal radii but stay separate requirements, so equal
// size alone doesn't group dimensions.
TEST(CircularDimGenAlgorithmTest, ProposesADimensionPerCircleAndArc)
{
    struct Case {
        const char* name;
        const char* json;
        // The outer list holds the requirements in order, and an inner list holds the
        // interchangeable dimensions of one requirement. An empty outer list means that nothing
        // may be proposed.
        Grouped expected;
    };
    const Case cases[] = {
        {"a circle and a quarter arc",
         kCircleAndArc,
         {{"CircularDimension [C] p3000 Green fp{5}"}, {"CircularDimension [A1] p2000 Green fp{5}"}}},
        {"a plate with two holes",
         kPlateWithTwoHoles,
         {{"CircularDimension [H1] p3000 Green fp{5}"}, {"CircularDimension [H2] p3000 Green fp{5}"}}},
        {"lines only", kRectangle, {}},
        {"an ellipse", kEllipse, {}},
    };
    CircularDimGenAlgorithmDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generator_test::expectProposedOnJson(def, c.json, registeredDefault(), c.expected);
    }
}

// The arcs expected here are at the base priority 2000, one requirement per arc, even where a slot
// has several. The chamfered and L-shaped outlines consist of straight sides and give nothing.
TEST(CircularDimGenAlgorithmTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // The plate's holes carry a hole feature and are left to the notes.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle, {}},
        {Drawing::ChamferedRectangle, {}},
        {Drawing::FilletedRectangle, {{"CircularDimension [A1] p2000 Green fp{5}"}}},
        {Drawing::StraightSlot,
         {{"CircularDimension [A1] p2000 Green fp{5}"}, {"CircularDimension [A2] p2000 Green fp{5}"}}},
        {Drawing::CircularSlot,
         {{"CircularDimension [A1] p2000 Green fp{5}"},
          {"CircularDimension [A2] p2000 Green fp{5}"},
          {"CircularDimension [A3] p2000 Green fp{5}"},
          {"CircularDimension [A4] p2000 Green fp{5}"}}},
        {Drawing::LShape, {}},
        {Drawing::PlateWithTwoHoles, {}},
        {Drawing::ThreeViewBlock, {}},
    };
    generator_test::expectOnDrawings<CircularDimGenAlgorithmDef>(cases, registeredDefault());
}

// Looks at the dimension objects themselves, because the printed form used elsewhere shows the
// priority but not whether a dimension is radial or diametral.
TEST(CircularDimGenAlgorithmTest, CirclesAreDiametralAndArcsRadial)
{
    RecipeHarness harness = RecipeHarness::fromJson(kCircleAndArc);
    // Runs the algorithm class directly instead of through its definition, so the settings passed
    // in must already be of the class that has the diametric priority.
    ASSERT_TRUE(generator_test::runConstructed<CircularDimGenAlgorithm>(harness, registeredDefault()));
    const auto dimensions = harness.proposals(ConstraintType::CircularDimension);
    // Stops the test here on a wrong count, since the next two lines index the list. The circle
    // comes first and the arc second, as the curves are listed in the sketch.
    ASSERT_EQ(dimensions.size(), 2U);
    const auto& circle = static_cast<const CircularDimension&>(*dimensions[0]);
    const auto& arc = static_cast<const CircularDimension&>(*dimensions[1]);
    EXPECT_EQ(circle.edge(), harness.document().curve("C"));
    EXPECT_FALSE(circle.isRadial());
    EXPECT_EQ(arc.edge(), harness.document().curve("A1"));
    EXPECT_TRUE(arc.isRadial());
}

// A view of host arcs (and a host line) that a test builds freely, run without analysis: the generator
// only walks the view's curves.
struct HostArcs {
    std::shared_ptr<HostStubs::StubView> view = std::make_shared<HostStubs::StubView>();
    // Built by run() and kept as a member, because the context elements hold plain pointers into
    // its view data and the chain has to outlive the algorithm.
    std::unique_ptr<AutoDimensionViewChainInfo> chain;
    // Lives in the fixture so that a test can change its settings or seed it before run() and read
    // its dimensions afterwards.
    DimensionRecipe recipe{"Recipe", false, false, false};

    // The curves refer to the view and the view lists them: the list is dropped so that both go.
    ~HostArcs() { view->edgeList.clear(); }

    // Adds an arc object to the view with whatever geometry and feature the caller chooses. A null
    // geometry, or one that is no circle, is accepted on purpose, so that the object kind and the
    // geometry kind can disagree.
    std::shared_ptr<IViewCurve> arc(std::unique_ptr<KrGeCurve3d> geometry, std::shared_ptr<Feature> feature)
    {
        HostStubs::CurveParts parts;
        parts.curve = std::move(geometry);
        parts.feature = std::move(feature);
        parts.view = view;
        // The id is the position the curve is about to take, so it has to be read before the push:
        // the first curve gets 0, the second 1.
        parts.id = view->edgeList.size();
        auto curve = std::make_shared<HostStubs::StubArc>(std::move(parts), nullptr);
        view->edgeList.push_back(curve);
        return curve;
    }
    // Makes a full circle of radius 5 about the origin. Repeated calls give curves with identical
    // geometry that are still distinct objects, which the limit test relies on to get several
    // dimensions.
    std::shared_ptr<IViewCurve> circle(std::shared_ptr<Feature> feature)
    {
        return arc(std::make_unique<KrGeCircArc3d>(KrGePoint3d::kOrigin, KrGeVector3d::kZAxis, 5.0),
                   std::move(feature));
    }

    // Call this after the curves are added and the recipe is configured. The result is what
    // execute() returns, which says nothing about how many dimensions were made; those are read
    // from the recipe.
    bool run(std::shared_ptr<IAlgoSettings> settings = registeredDefault())
    {
        chain = std::make_unique<AutoDimensionViewChainInfo>(view);
        std::vector<AutoDimensionViewDataDimGeneratorContext> elements;
        // The loop variable has to be a reference: its address goes into the context, and the
        // address of a copy would dangle after the iteration.
        for (auto& viewData : chain->viewData) {
            elements.push_back(makeViewContextElement<AutoDimensionViewDataDimGeneratorContext>(&viewData, &recipe));
        }
        CircularDimGenAlgorithm algorithm(CircularDimGenAlgorithm::Context(std::move(elements), chain.get(), &recipe));
        // The settings have to be in place before execute(), since the priorities of the proposals
        // come from them.
        algorithm.algoSettings(std::move(settings));
        return algorithm.execute();
    }
};

// A feature that is neither a hole nor a thread. Its curves keep their dimension even when notes
// are preferred, which shows that merely having a feature isn't enough to leave a curve out.
class OtherFeature : public Feature {};

// A curve is left out only when both conditions hold: its feature is a hole or a thread, and the
// recipe prefers notes. Changing either one brings the dimension back, as the last four cases
// show.
TEST(CircularDimGenAlgorithmTest, HoleAndThreadCurvesAreLeftToTheNotesWhenTheRecipePrefersThem)
{
    struct Case {
        const char* name;
        std::shared_ptr<Feature> feature;
        bool preferNotes;
        std::size_t expected;
    };
    const Case cases[] = {
        {"hole, notes preferred", std::make_shared<HoleFeature>(), true, 0},
        {"thread, notes preferred", std::make_shared<ThreadFeature>(), true, 0},
        {"hole, dimensions preferred", std::make_shared<HoleFeature>(), false, 1},
        {"thread, dimensions preferred", std::make_shared<ThreadFeature>(), false, 1},
        {"another kind of feature", std::make_shared<OtherFeature>(), true, 1},
        {"no feature", nullptr, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostArcs host;
        host.circle(c.feature);
        host.recipe.settings().preferHoleAndThreadNoteOverDimension = c.preferNotes;
        // The run succeeds even when the only circle is left to the notes, so an empty result
        // isn't reported as a failure.
        EXPECT_TRUE(host.run());
        EXPECT_EQ(host.recipe.getDimensions().size(), c.expected);
    }
}

// The decision is made per curve, not per view: with a thread on C1 and another kind of feature on
// C2, only C2 gets a dimension although notes are preferred.
TEST(CircularDimGenAlgorithmTest, ThePlatesHolesAsTheirFeaturesAndTheRecipeDecide)
{
    struct Case {
        const char* name;
        std::shared_ptr<Feature> first;
        std::shared_ptr<Feature> second;
        bool preferNotes;
        Grouped expected;
    };
    // One feature object is given to both circles, so two curves may refer to the same hole and
    // still get a dimension each.
    const auto hole = std::make_shared<HoleFeature>();
    const Case cases[] = {
        {"no features",
         nullptr,
         nullptr,
         true,
         {{"CircularDimension [C1] p3000 Green fp{5}"}, {"CircularDimension [C2] p3000 Green fp{5}"}}},
        {"a thread and another feature",
         std::make_shared<ThreadFeature>(),
         std::make_shared<OtherFeature>(),
         true,
         {{"CircularDimension [C2] p3000 Green fp{5}"}}},
        {"hole features, dimensions preferred",
         hole,
         hole,
         false,
         {{"CircularDimension [C1] p3000 Green fp{5}"}, {"CircularDimension [C2] p3000 Green fp{5}"}}},
    };
    CircularDimGenAlgorithmDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostDrawing plate = DrawingFixtures::plateWithTwoHoles(c.first, c.second);
        RecipeHarness harness(plate.view());
        harness.settings().preferHoleAndThreadNoteOverDimension = c.preferNotes;
        harness.run(def, registeredDefault());
        EXPECT_EQ(grouped(harness, plate), c.expected) << printed(grouped(harness, plate));
    }
}

// Two tests have to pass before a curve gets a dimension: the object must be an arc, and its
// geometry must be circular. The entries below fail one or the other, and the last is a null curve
// that must be passed over without being dereferenced.
TEST(CircularDimGenAlgorithmTest, CurvesThatAreNoCircularArcsGetNothing)
{
    HostArcs host;
    // An arc object whose geometry is a line, one whose geometry is an ellipse, one without geometry.
    host.arc(std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(10, 0, 0)), nullptr);
    host.arc(
        std::make_unique<KrGeEllipArc3d>(KrGePoint3d::kOrigin, KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 8.0, 4.0),
        nullptr);
    host.arc(nullptr, nullptr);
    // A line with the geometry of a circle is no arc object.
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d::kOrigin, KrGeVector3d::kZAxis, 5.0);
    parts.view = host.view;
    host.view->edgeList.push_back(std::make_shared<HostStubs::StubLine>(std::move(parts)));
    host.view->edgeList.push_back(nullptr);
    EXPECT_TRUE(host.run());
    EXPECT_TRUE(host.recipe.getDimensions().empty());
}

// The merged dimension keeps the higher of the two priorities and the footprints of both
// generators. Against the new proposal's 3000, an existing 5000 stays 5000, while an existing 10
// rises to 3000.
TEST(CircularDimGenAlgorithmTest, AnEquivalentAlreadyInTheRecipeAbsorbsTheProposal)
{
    struct Case {
        const char* name;
        std::int64_t existingPriority;
        std::int64_t expectedPriority;
    };
    const Case cases[] = {
        {"the existing proposal ranks higher", 5000, 5000},
        {"the new proposal ranks higher", 10, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostArcs host;
        // The helper returns the general curve type, but a circular dimension is built on a
        // circular arc, hence the cast. Using the very curve that the view lists is what makes the
        // two dimensions equivalent.
        const auto circle = std::dynamic_pointer_cast<IViewCircArc>(host.circle(nullptr));
        auto existing = std::make_shared<CircularDimension>(circle);
        existing->setPriority(c.existingPriority);
        // Marks the proposal as made by a different generator, so that the checks below can tell
        // an added footprint from a replaced one.
        existing->setFootPrint(VerticalChainDimGenAlgorithmDef::footPrint());
        host.recipe.addDimension(existing, nullptr);
        EXPECT_TRUE(host.run());
        ASSERT_EQ(host.recipe.getDimensions().size(), 1U);
        const auto& held = host.recipe.getDimensions().front()->fungibleConstraints();
        ASSERT_EQ(held.size(), 1U);
        // Compares pointers: the object already in the recipe must survive and be updated in
        // place, so that others holding it see the new priority.
        EXPECT_EQ(held.front(), existing);
        EXPECT_EQ(existing->priority(), c.expectedPriority);
        EXPECT_TRUE(existing->hasFootPrintOf(CircularDimGenAlgorithmDef::footPrint()));
        EXPECT_TRUE(existing->hasFootPrintOf(VerticalChainDimGenAlgorithmDef::footPrint()));
    }
}

// An empty view list is the one case here that gives false. A view without curves still counts as
// a completed run and gives true with no dimensions.
TEST(CircularDimGenAlgorithmTest, ReturnsFalseOnlyForAContextWithoutViews)
{
    DimensionRecipe recipe("Recipe", false, false, false);
    CircularDimGenAlgorithm empty(CircularDimGenAlgorithm::Context({}, nullptr, &recipe));
    empty.algoSettings(registeredDefault());
    EXPECT_FALSE(empty.execute());

    HostArcs withoutArcs;
    EXPECT_TRUE(withoutArcs.run());
    EXPECT_TRUE(withoutArcs.recipe.getDimensions().empty());
}

TEST(CircularDimGenAlgorithmTest, StopsOnceTheRecipeIsPastItsLimit)
{
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
    };
    // The recipe may still add while it holds exactly the limit: with limit n the pass ends after the
    // requirement that makes n + 1.
    const Case cases[] = {{"limit 0", 0, 1}, {"limit 1", 1, 2}, {"limit 3", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostArcs host;
        for (int i = 0; i < 3; ++i) {
            host.circle(nullptr);
        }
        host.recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        // Stopping early at the limit is still a successful run.
        EXPECT_TRUE(host.run());
        EXPECT_EQ(host.recipe.getDimensions().size(), c.expected);
    }
}

// The first circle brings the recipe to 1, which is exactly the limit, so the second is still
// added and makes 2. That is past the limit, and the child's circle, which would be the third,
// must not be reached.
TEST(CircularDimGenAlgorithmTest, ANextViewIsNotStartedPastTheLimit)
{
    // A base view with two circles and a child view with one: with limit 1 the base view ends the run.
    auto base = SketchFixtures::makeView();
    SketchFixtures::addCircle(base, SketchFixtures::addPoint(base, 0, 0), 5);
    SketchFixtures::addCircle(base, SketchFixtures::addPoint(base, 20, 0), 5);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addCircle(child, SketchFixtures::addPoint(child, 0, 0), 5);
    SketchFixtures::addChildView(base, child);

    RecipeHarness harness(base);
    // Confirms that the child really is part of the chain. Without a second view the checks below
    // would hold trivially.
    ASSERT_EQ(harness.chainInfo().viewData.size(), 2U);
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
    CircularDimGenAlgorithmDef def;
    EXPECT_TRUE(harness.run(def, registeredDefault()).returned);
    ASSERT_EQ(harness.requirements().size(), 2U);
    // The count alone can't show which view the dimensions came from, so the view of each proposal
    // is checked too.
    for (const auto& proposal : harness.proposals()) {
        EXPECT_EQ(proposal->view(), std::shared_ptr<IView>(base));
    }
    SketchFixtures::clearChildViews(base);
}

// Plain settings have no diametric priority, so the definition converts them: the base priority
// 700 is kept for the arc, while the circle gets the enabled default 1 and so ranks below the arc.
TEST(CircularDimGenAlgorithmTest, PlainSettingsGiveTheTurnOnDiametricPriority)
{
    RecipeHarness harness = RecipeHarness::fromJson(kCircleAndArc);
    CircularDimGenAlgorithmDef def;
    harness.run(def, std::make_shared<AlgoSettings<CircularDimGenAlgorithmDef>>(700, 1e-6, 1e-4));
    EXPECT_EQ(grouped(harness),
              (Grouped{{"CircularDimension [C] p1 Green fp{5}"}, {"CircularDimension [A1] p700 Green fp{5}"}}));
}

// ---------------------------------------------------------------------------------------------
// The settings and their key.

TEST(CircularDimAlgoSettingsTest, NameConstructorsAndDefaults)
{
    EXPECT_EQ(CircularDimAlgoSettings().algoDefDescription(), "CircularDimGenAlgorithm");
    expectBase(CircularDimAlgoSettings(), true, 1, 1e-6, 1e-4);
    EXPECT_EQ(CircularDimAlgoSettings(TurnOn{}).priorityValueForDiametricDim, 1);
    const CircularDimAlgoSettings off{TurnOff{}};
    expectBase(off, false, 1, 1e-6, 1e-4);
    EXPECT_EQ(off.priorityValueForDiametricDim, 1);
    // The four values differ from one another and from the defaults, so that swapped or ignored
    // constructor arguments would show.
    const CircularDimAlgoSettings values(2000, 3000, 0.5, 0.25);
    expectBase(values, true, 2000, 0.5, 0.25);
    EXPECT_EQ(values.priorityValueForDiametricDim, 3000);
}

// The class's own key follows the base entries, and tolerances are written with six decimals, so
// 1e-4 becomes 0.000100. Priorities are written signed.
TEST(CircularDimAlgoSettingsTest, WritesItsKeyLast)
{
    EXPECT_EQ(CircularDimAlgoSettings(TurnOn{}).serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityValueForDiametricDim", "1"));
    EXPECT_EQ(CircularDimAlgoSettings(2000, 3000, 1e-6, 1e-4).serialize(),
              textWithOwnKey("1", "2000", "0.000001", "0.000100", "PriorityValueForDiametricDim", "3000"));
    EXPECT_EQ(CircularDimAlgoSettings(1, -20).serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityValueForDiametricDim", "-20"));
}

TEST(CircularDimAlgoSettingsTest, ReadsItsOwnKeyOnly)
{
    CircularDimAlgoSettings circular;
    circular.deserialize("{\n" + keyLine("PriorityValueForDiametricDim", "-20", true) + "}\n");
    EXPECT_EQ(circular.priorityValueForDiametricDim, -20);
    // The number is read as unsigned 64-bit and then stored as signed, so the largest unsigned
    // value, 2^64 - 1, becomes -1. The same wrap-around lets the text -20 above come back as -20.
    circular.deserialize(keyLine("PriorityValueForDiametricDim", "18446744073709551615"));
    EXPECT_EQ(circular.priorityValueForDiametricDim, -1);

    // Starts from 5 rather than the default 1, so the final check tells an ignored key from a
    // field that was reset.
    CircularDimAlgoSettings other(1, 5);
    other.deserialize(keyLine("PriorityValueForActualOverallPriority", "9") + keyLine("Strategy", "9"));
    EXPECT_EQ(other.priorityValueForDiametricDim, 5);

    // What serializeData writes reads back, a negative value included.
    CircularDimAlgoSettings written(1, -77);
    // The reader starts with a diametric priority of 1, so the -77 checked below can only have
    // come from the text.
    CircularDimAlgoSettings read{TurnOn{}};
    read.deserialize(written.serialize());
    EXPECT_EQ(read.priorityValueForDiametricDim, -77);
}

// A value that can't be parsed must leave the old one in place. The second number is 2^64, one
// more than the unsigned 64-bit range holds, so it raises the range error instead of wrapping
// around.
TEST(CircularDimAlgoSettingsTest, BadValuesThrowAndKeepTheField)
{
    const settings_text::BadValueCase cases[] = {
        {"diametric, not a number", std::make_shared<CircularDimAlgoSettings>(1, 5),
         keyLine("PriorityValueForDiametricDim", "abc"), false, "invalid stoull argument"},
        {"diametric, too large", std::make_shared<CircularDimAlgoSettings>(1, 5),
         keyLine("PriorityValueForDiametricDim", "18446744073709551616"), true, "stoull argument out of range"},
    };
    for (const auto& c : cases) {
        settings_text::expectRefused(c);
    }
}

// The conversion every definition applies to settings of another class.
TEST(CircularDimAlgoSettingsTest, ConversionFromOtherSettingsKeepsBaseValuesAndGivesTurnOnExtras)
{
    // A stand-alone definition with nothing but a description, enough to make a settings class
    // unrelated to the circular one.
    struct OtherDef {
        static std::string description() { return "OtherAlgo"; }
    };
    auto other = std::make_shared<AlgoSettings<OtherDef>>(-9, 0.5, 0.25);
    // Disabled so that the conversion has to carry over the flag as well; the converted class
    // would otherwise be enabled by default.
    other->disable();
    const auto circular = cloneSettingsAs<CircularDimGenAlgorithmDef::SettingsType>(other);
    // Checks the dynamic type and ends the test on a mismatch, since the static cast below is
    // valid only for this class.
    ASSERT_EQ(typeid(*circular), typeid(CircularDimAlgoSettings));
    expectBase(*circular, false, -9, 0.5, 0.25);
    EXPECT_EQ(static_cast<const CircularDimAlgoSettings&>(*circular).priorityValueForDiametricDim, 1);

    // Null settings convert to null and not to a default object, so a caller has to handle the
    // missing settings itself.
    EXPECT_EQ(cloneSettingsAs<CircularDimGenAlgorithmDef::SettingsType>(nullptr), nullptr);
}

}  // namespace
}  // namespace Vemo
