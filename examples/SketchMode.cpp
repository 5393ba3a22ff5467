// The example host's sketch mode: the constraint generators, the host dimension generators and the
// sketch modifiers registered through host definitions, and what they propose for one sketch.
#include "SketchMode.h"

#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "vemo/vemo.h"

#include "ExampleSupport.h"

namespace Example {

namespace {

using namespace Vemo;

// The sketch mode's own global interface class; a host makes one object of it before any engine.
class SketchModeHost : public GlobalInterface {
public:
    // This host has no work to do here; the object matters by existing, not by this call.
    void hostOperation() override {}
};

// The stages the host gives: the colinear line analysis and the datum analysis run while the engine
// initialises (the datums after the loops), the generators with the dimension generators of a recipe.
constexpr AlgorithmType kColinearLinesStage = static_cast<AlgorithmType>(6);
// The cast accepts any number, so the compiler does not notice a wrong stage; the value has to
// agree with the stages of the engine.
constexpr AlgorithmType kDatumStage = static_cast<AlgorithmType>(10);
// The stage that generatorNames() filters on, so what is registered with it can be listed there by
// name.
constexpr AlgorithmType kGeneratorStage = AlgorithmType::DimensionGenerator;
// The host's numbers for the algorithms without a number of their own. Every registered number must be
// free (the registry refuses a repeat): 121 belongs to the linear diameter dimension generator.
constexpr std::uint32_t kColinearLinesNum = 14;
constexpr std::uint32_t kDatumIdentifierNum = 36;
// The numbers identify and do not order: 36 is registered before 24 and 48.
constexpr std::uint32_t kFixedPointIdentifierNum = 24;
constexpr std::uint32_t kLoopDatumIdentifierNum = 48;
constexpr std::uint32_t kConcentricCirclesMergerNum = 120;
// The highest number that footprintNumbers() tests, so it still shows in the printed footprints.
constexpr std::uint32_t kEqualParameterNum = 127;

// A plate with two equal holes (one with a concentric circle inside), a hexagon drawn about a point, three
// single points on a diagonal and a single point in the middle of the plate's bottom edge.
const char* const kSampleSketch = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 0, "y": 60},
             "C1": {"x": 20, "y": 40}, "C2": {"x": 80, "y": 40}, "M": {"x": 50, "y": 0},
             "S1": {"x": 10, "y": 10}, "S2": {"x": 15, "y": 15}, "S3": {"x": 20, "y": 20},
             "X0": {"x": 150, "y": 30},
             "X1": {"x": 160, "y": 30}, "X2": {"x": 155, "y": 38.660254037844386},
             "X3": {"x": 145, "y": 38.660254037844386}, "X4": {"x": 140, "y": 30},
             "X5": {"x": 145, "y": 21.339745962155614}, "X6": {"x": 155, "y": 21.339745962155614}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H1": {"type": "SketchCircle", "center_point": "C1", "radius": 6},
             "H2": {"type": "SketchCircle", "center_point": "C2", "radius": 6},
             "H3": {"type": "SketchCircle", "center_point": "C1", "radius": 3},
             "G1": {"type": "SketchLine", "start_point": "X1", "end_point": "X2"},
             "G2": {"type": "SketchLine", "start_point": "X2", "end_point": "X3"},
             "G3": {"type": "SketchLine", "start_point": "X3", "end_point": "X4"},
             "G4": {"type": "SketchLine", "start_point": "X4", "end_point": "X5"},
             "G5": {"type": "SketchLine", "start_point": "X5", "end_point": "X6"},
             "G6": {"type": "SketchLine", "start_point": "X6", "end_point": "X1"}}
})";

// Registers the definition, at the stage given or else at its family's, with its enabled settings as the
// registered default.
template <class Def, class... Stage>
void registerDefinition(Stage... stage)
{
    // The one shared registry that generatorNames() reads as well; nothing is kept locally, so the
    // registrations outlast this call.
    auto& manager = AutoDimensionAlgoManager::getManager();
    // With an empty pack this is make_unique<Def>(), and the definition's own constructor settles
    // the stage; with one argument the stage is passed on. The registry takes over ownership.
    manager.registerAlgoDef(std::make_unique<Def>(stage...));
    // The settings type comes from the definition itself, so each definition is paired with its
    // own settings. That type must be constructible from TurnOn, or the template does not compile.
    manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(TurnOn{}));
    // Printed after both registrations, so if one of them throws, the list ends with the last
    // definition that got through.
    std::cout << "  " << Def::description() << " (algorithm " << Def::kAlgoNum << ")\n";
}

// The datum analysis that the spline and datum dimension generators read: the view's datum, its fixed
// point and the datum of every loop, in this order.
void registerDatumAnalysis()
{
    // The three share one stage, so their order rests on the order of these calls and not on the
    // stage. The number is given as the third template argument, and the stage is passed at run
    // time.
    registerDefinition<
        HostAlgorithmDef<DatumIdentifierAlgo, AlgoSettings<DatumIdentifierAlgoDef>, kDatumIdentifierNum>>(kDatumStage);
    registerDefinition<HostAlgorithmDef<FixedPointIdentifierAlgo, AlgoSettings<FixedPointIdentifierAlgoDef>,
                                        kFixedPointIdentifierNum>>(kDatumStage);
    registerDefinition<
        HostAlgorithmDef<LoopDatumIdentifierAlgo, AlgoSettings<LoopDatumIdentifierAlgoDef>, kLoopDatumIdentifierNum>>(
        kDatumStage);
}

// The dimension generators a host registers (ellipses, three-point and inter-loop angles, splines,
// concentric circles, datums, turned parts, offsets) and the merger of concentric-circles dimensions with
// circular dimensions.
void registerDimensionGenerators()
{
    // Called without an argument, like most here, so the definition brings its own stage.
    registerDefinition<HostAlgorithmDef<EllipticalDiameterDimGenAlgo, AlgoSettings<EllipticalDiameterDimGenAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<EllipticalRadiusDimGenAlgo, AlgoSettings<EllipticalRadiusDimGenAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<ThreePointAngularDimensionGeneratorAlgo,
                                        AlgoSettings<ThreePointAngularDimensionGeneratorAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<InterLoopAngularDimGenAlgo, AlgoSettings<InterLoopAngularDimGenAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<CVSplineDimGenAlgo, CVSplineDimGenAlgoSettings>>();
    registerDefinition<HostAlgorithmDef<FitPointSplineDimGenAlgo, FitPointSplineDimGenAlgoSettings>>();
    // The only definition in this function that is handed its stage. Its settings are a class of
    // their own instead of AlgoSettings over the definition.
    registerDefinition<HostAlgorithmDef<ConcentricCirclesDimensionGeneratorAlgo, ConcentricCirclesDimGenAlgoSettings>>(
        kGeneratorStage);
    registerDefinition<HostAlgorithmDef<DatumToFixedPointDimGenAlgo, DatumToFixedPointDimGenAlgoSettings>>();
    registerDefinition<HostAlgorithmDef<ViewDatumToLoopDatumDimGenAlgo, ViewDatumToLoopDatumDimGenAlgoSettings>>();
    // This generator holds the number 121, which the number chosen for the merger below has to
    // avoid.
    registerDefinition<HostAlgorithmDef<LinearDiameterDimensionGeneratorAlgo,
                                        AlgoSettings<LinearDiameterDimensionGeneratorAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<AxialOffsetDimGenAlgo, AlgoSettings<AxialOffsetDimGenAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<NonAxialOffsetDimGenAlgo, AlgoSettings<NonAxialOffsetDimGenAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<InterLoopOffsetDimGenAlgo, AlgoSettings<InterLoopOffsetDimGenAlgoDef>>>();
    // The reverse of the concentric circles generator above: here the number is supplied and the
    // stage is left to the definition.
    registerDefinition<
        HostAlgorithmDef<ConcentricCirclesDimAndCircularDimMergerAlgo,
                         AlgoSettings<ConcentricCirclesDimAndCircularDimMergerAlgoDef>, kConcentricCirclesMergerNum>>();
}

// The modifiers of sketch patterns: slots and rectangles get the proposals that define them raised, and
// coincident constraints that correct the geometry rise as the gap closes (they run after the generators).
void registerSketchModifiers()
{
    // No stage is given for the three modifiers. They raise proposals that already exist, so a
    // stage before the generators would leave them nothing to work on.
    registerDefinition<HostAlgorithmDef<SlotConstraintsPriorityIncreasingAlgo,
                                        AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>>();
    registerDefinition<HostAlgorithmDef<RectangularLoopConstraintPriorityIncreasingAlgo,
                                        RectangularLoopConstraintPriorityIncreasingAlgoSettings>>();
    registerDefinition<HostAlgorithmDef<GeometryCorrectionConstraintsPriorityModifierAlgo,
                                        AlgoSettings<GeometryCorrectionConstraintsPriorityModifierAlgoDef>>>();
}

// Every definition here gets an explicit stage: the first the stage of the colinear lines, the
// others that of the generators. Without the argument, the definition's own default would apply.
void registerConstraintGenerators()
{
    // Runs while the engine initialises, earlier than the generators, so the groups are there by
    // the time a recipe runs. runSketchMode() prints their number per view.
    registerDefinition<HostAlgorithmDef<ColinearLinesGeneratorAlgorithm,
                                        AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, kColinearLinesNum>>(
        kColinearLinesStage);
    registerDefinition<HostAlgorithmDef<AxialConstraintGeneratorAlgo, AlgoSettings<AxialConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<HostAlgorithmDef<InterLoopAxialPointConstraintGeneratorAlgo,
                                        InterLoopAxialPointConstraintGeneratorAlgoSettings>>(kGeneratorStage);
    registerDefinition<HostAlgorithmDef<InterLoopParallelConstraintGeneratorAlgo,
                                        AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>>(kGeneratorStage);
    registerDefinition<HostAlgorithmDef<InterLoopPerpendicularConstraintGeneratorAlgo,
                                        AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    // Like a few others in this list, this one names a settings class of its own;
    // registerDefinition() treats it the same, as it asks only for construction from TurnOn.
    registerDefinition<HostAlgorithmDef<EqualConstraintGeneratorAlgo, EqualConstraintGeneratorAlgoSettings>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<MidPointConstraintGeneratorAlgo, AlgoSettings<MidPointConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<HostAlgorithmDef<MissingOffsetCurveDimensionGeneratorAlgo,
                                        AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>>(kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<PolygonConstraintGeneratorAlgo, AlgoSettings<PolygonConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<
        HostAlgorithmDef<SymmetryConstraintGeneratorAlgo, AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>>(
        kGeneratorStage);
    registerDefinition<HostAlgorithmDef<TangentAndSmoothConstraintGeneratorAlgo,
                                        AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>>(kGeneratorStage);
    // Last of its stage, so that it binds what the generators before it proposed.
    registerDefinition<HostAlgorithmDef<EqualParameterGeneratorAlgo, AlgoSettings<EqualParameterGeneratorAlgoDef>,
                                        kEqualParameterNum>>(kGeneratorStage);
}

// Returns null for a type without a word, and a caller has to test for that before streaming the
// result. The words are string literals, so the pointers stay valid for the whole run.
const char* typeName(ConstraintType type)
{
    switch (type) {
    case ConstraintType::LinearDimension:
        return "linear dimension";
    case ConstraintType::CircularDimension:
        return "circular dimension";
    case ConstraintType::HoleAndThreadNote:
        return "hole note";
    case ConstraintType::AngularDimension:
        return "angular dimension";
    case ConstraintType::EllipticalDimension:
        return "elliptical dimension";
    case ConstraintType::OffsetDimension:
        return "offset dimension";
    case ConstraintType::ConcentricCirclesDimension:
        return "concentric circles dimension";
    case ConstraintType::ThreePointAngularDimension:
        return "three-point angular dimension";
    case ConstraintType::LinearDiameterDimension:
        return "linear diameter dimension";
    case ConstraintType::TangentConstraint:
        return "tangent";
    case ConstraintType::SmoothConstraint:
        return "smooth";
    case ConstraintType::SymmetryConstraint:
        return "symmetry";
    case ConstraintType::HorizontalConstraint:
        return "horizontal";
    case ConstraintType::VerticalConstraint:
        return "vertical";
    case ConstraintType::ParallelConstraint:
        return "parallel";
    case ConstraintType::PerpendicularConstraint:
        return "perpendicular";
    case ConstraintType::ConcentricConstraint:
        return "concentric";
    case ConstraintType::CollinearConstraint:
        return "collinear";
    case ConstraintType::EqualConstraint:
        return "equal";
    case ConstraintType::CoincidentConstraint:
        return "coincident";
    case ConstraintType::MidPointConstraint:
        return "midpoint";
    case ConstraintType::PolygonConstraint:
        return "polygon";
    case ConstraintType::OffsetCurveDimension:
        return "offset-curve dimension";
    // Leaves the fallback to describeConstraint(), which prints the number of the type instead.
    default:
        return nullptr;
    }
}

// The sketch's item ids of its points and curves.
class ItemNames {
public:
    // Builds a reverse lookup from the reader's maps, from object to id. It works by address, so
    // it names only geometry that is the very object the reader made; an equal copy would not be
    // found.
    explicit ItemNames(const JsonToViewConverter& reader)
    {
        for (const auto& [id, point] : reader.idToPointMap()) {
            mNames[point.get()] = id;
        }
        for (const auto& [id, curve] : reader.idToCurveMap()) {
            mNames[curve.get()] = id;
        }
    }

    // Gives three kinds of text: the sketch's id such as "L1", "#" with the numeric id for
    // geometry the reader's maps do not hold, and "-" for null.
    std::string of(const std::shared_ptr<IViewGeometry>& geometry) const
    {
        if (!geometry) {
            return "-";
        }
        const auto found = mNames.find(geometry.get());
        return found != mNames.end() ? found->second : "#" + std::to_string(geometry->id());
    }

private:
    // Keyed by the address of the IViewGeometry base, so points and curves share one map and both
    // sides of a lookup are converted to the same pointer type. The pointers own nothing: the
    // geometry has to live as long as the names are used.
    std::map<const IViewGeometry*, std::string> mNames;
};

// Names the geometry by sketch ids and gives no measured value, unlike describe(). An equal
// constraint on two circles, for example, reads "equal [H1 H2]".
std::string describeConstraint(const FungibleConstraint& proposal, const ItemNames& names)
{
    std::ostringstream text;
    const char* name = typeName(proposal.type());
    if (name != nullptr) {
        text << name;
    } else {
        text << "proposal of type " << static_cast<int>(proposal.type());
    }
    text << " [";
    bool first = true;
    for (const auto& geometry : proposal.getGeometries()) {
        // The separator goes before every item but the first, so there is no blank at the closing
        // bracket and an empty list prints "[]".
        text << (first ? "" : " ") << names.of(geometry);
        first = false;
    }
    text << "]";
    // The centre of a polygon is added on its own after the list; a polygon without one reads
    // "about -".
    if (const auto* polygon = dynamic_cast<const PolygonConstraint*>(&proposal)) {
        text << " about " << names.of(polygon->center());
    }
    return text.str();
}

// Prints every proposal of a requirement and not just the preferred one, in contrast to
// printRequirements().
void printConstraints(const DimensionRecipe& recipe, const ItemNames& names)
{
    const auto& requirements = recipe.getDimensions();
    std::cout << "  recipe \"" << recipe.name() << "\": " << requirements.size() << " requirement(s)\n";
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        // A null requirement is skipped but keeps its number: if the third of four is null, the
        // output shows 1, 2 and 4.
        if (!requirements[i]) {
            continue;
        }
        for (const auto& proposal : requirements[i]->fungibleConstraints()) {
            // Proposals that are alternatives of one requirement repeat its number. The width
            // applies to that number only.
            std::cout << "    " << std::setw(3) << i + 1 << ". " << describeConstraint(*proposal, names)
                      << "  priority " << proposal->priority() << ", algorithm "
                      << footprintNumbers(proposal->footPrintValue()) << "\n";
        }
    }
}

}  // namespace

// Returns 0 when all four steps succeed and 1 as soon as one fails, ready for use as an exit code.
// Without a path it runs on the built-in sample sketch.
int runSketchMode(const std::optional<std::filesystem::path>& sketchPath)
{
    // Declared outside the steps because each step leaves its result for the next. Locals are
    // destroyed in reverse order, so the engine goes first and the global interface last; moving
    // the host below the engine would turn that round.
    std::unique_ptr<SketchModeHost> host;
    JsonToViewConverter reader;
    std::shared_ptr<View> view;
    std::unique_ptr<DimensionEngine> engine;

    // The && chain stops at the first step that returns false, so a later step may rely on the
    // view and the engine being there.
    const bool ok =
        step("Create the global interface and register the host algorithms",
             [&] {
                 // The interface object comes first, then the registrations, and the engine only
                 // two steps later.
                 host = std::make_unique<SketchModeHost>();
                 registerDatumAnalysis();
                 registerConstraintGenerators();
                 registerDimensionGenerators();
                 registerSketchModifiers();
             }) &&
        step("Read the sketch",
             [&] {
                 // The sample is wrapped in std::string because a character pointer converts to a
                 // path as well; the explicit type selects the overload that reads JSON text.
                 view = sketchPath ? reader.execute(*sketchPath) : reader.execute(std::string(kSampleSketch));
                 if (!view) {
                     // Turns a null view into a failed step: step() prints the message and the
                     // engine is never built on a null view.
                     throw std::runtime_error(sketchPath ? "cannot open " + sketchPath->string()
                                                         : std::string("cannot read the sample sketch"));
                 }
                 std::cout << "  " << (sketchPath ? sketchPath->filename().string() : std::string("sample plate"))
                           << ": " << view->points().size() << " points, " << view->edges().size() << " curves, "
                           << reader.logs().size() << " record(s)\n";
                 // Records do not fail the step. As long as there is a view the run goes on, even
                 // with errors among them, so they are listed here.
                 for (const auto& record : reader.logs()) {
                     std::cout << "    " << levelName(record.level) << " " << record.type << " \"" << record.id
                               << "\": " << record.message << "\n";
                 }
             }) &&
        step("Initialize the engine",
             [&] {
                 // Kept in the outer pointer and not in a local, as the next step works on the
                 // same engine.
                 engine = std::make_unique<DimensionEngine>(view);
                 engine->initialize();
                 // Reads the results of initialize(), so this loop has to stay after that call.
                 for (const auto& viewData : engine->viewChainInfo().viewData) {
                     const auto& groups = viewData.getColinearLines();
                     // The group holder may be null, in which case the count is printed as 0.
                     std::cout << "  view " << viewData.view()->id() << ": " << viewData.getDimensionPoints().size()
                               << " dimension point(s), " << viewData.loops().size() << " loop(s), "
                               << (groups ? groups->getColinearLinesGroup().size() : 0) << " colinear group(s)\n";
                 }
             }) &&
        step("Propose the constraints and dimensions of a recipe", [&] {
            // createRecipe() returns an id, and recipe() looks up the recipe for it; the reference
            // has to be used while the engine lives, which the outer pointer ensures.
            DimensionRecipe& recipe = engine->recipe(engine->createRecipe("Constraints", false, false));
            // Comes before the run because the datum and spline generators read the datum.
            engine->setDatumData(recipe);
            // An interrupted run is reported but not treated as a failure: the recipe is printed
            // as it stands, and the step still succeeds.
            const bool complete = engine->executeForOneRecipe(recipe);
            std::cout << "  the run " << (complete ? "completed" : "was interrupted") << "\n";
            // The names are a temporary that lives until the call returns, and the reader behind
            // them outlives it.
            printConstraints(recipe, ItemNames(reader));
        });
    return ok ? 0 : 1;
}

}  // namespace Example
