// The per-recipe harness of the generator, modifier and remover tests.
#include "support/RecipeHarness.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/TestHost.h"

namespace Vemo {

namespace {

// Matches the type against the listed enumerators only. The switch has no default, so a value
// outside the list falls through to the null return, and describe then prints the number instead.
// A type added to the enum needs a case here to print by name.
const char* constraintTypeName(ConstraintType type)
{
    switch (type) {
    case ConstraintType::LinearDimension:
        return "LinearDimension";
    case ConstraintType::CircularDimension:
        return "CircularDimension";
    case ConstraintType::HoleAndThreadNote:
        return "HoleAndThreadNote";
    case ConstraintType::AngularDimension:
        return "AngularDimension";
    case ConstraintType::EllipticalDimension:
        return "EllipticalDimension";
    case ConstraintType::TangentDistanceDimension:
        return "TangentDistanceDimension";
    case ConstraintType::HorizontalConstraint:
        return "HorizontalConstraint";
    case ConstraintType::VerticalConstraint:
        return "VerticalConstraint";
    case ConstraintType::ParallelConstraint:
        return "ParallelConstraint";
    case ConstraintType::PerpendicularConstraint:
        return "PerpendicularConstraint";
    case ConstraintType::ConcentricConstraint:
        return "ConcentricConstraint";
    case ConstraintType::CollinearConstraint:
        return "CollinearConstraint";
    case ConstraintType::EqualConstraint:
        return "EqualConstraint";
    case ConstraintType::SmoothConstraint:
        return "SmoothConstraint";
    case ConstraintType::TangentConstraint:
        return "TangentConstraint";
    case ConstraintType::SymmetryConstraint:
        return "SymmetryConstraint";
    case ConstraintType::CoincidentConstraint:
        return "CoincidentConstraint";
    case ConstraintType::MidPointConstraint:
        return "MidPointConstraint";
    case ConstraintType::RectangularPatternConstraint:
        return "RectangularPatternConstraint";
    case ConstraintType::CircularPatternConstraint:
        return "CircularPatternConstraint";
    case ConstraintType::PolygonConstraint:
        return "PolygonConstraint";
    case ConstraintType::OffsetConstraint:
        return "OffsetConstraint";
    case ConstraintType::OffsetDimension:
        return "OffsetDimension";
    case ConstraintType::OffsetCurveDimension:
        return "OffsetCurveDimension";
    case ConstraintType::ConcentricCirclesDimension:
        return "ConcentricCirclesDimension";
    case ConstraintType::ThreePointAngularDimension:
        return "ThreePointAngularDimension";
    case ConstraintType::LinearDiameterDimension:
        return "LinearDiameterDimension";
    }
    return nullptr;
}

// Tests the set against each zone of the table in turn, so the table's order, not the order in
// which zones were added, fixes the printed order: a set holding Red and Green prints "Green|Red".
// Bits that match no table entry print nothing, and a set made only of such bits also gives
// "none".
std::string zoneNames(std::uint8_t zones)
{
    static const std::pair<DimensionZone, const char*> kNames[] = {
        {DimensionZone::Dominant, "Dominant"},
        {DimensionZone::Green, "Green"},
        {DimensionZone::Yellow, "Yellow"},
        {DimensionZone::Red, "Red"},
    };
    std::string text;
    for (const auto& [zone, name] : kNames) {
        if ((zones & zoneBits(zone)) != 0) {
            text += text.empty() ? "" : "|";
            text += name;
        }
    }
    return text.empty() ? "none" : text;
}

// Walks the bits upwards, so equal footprints give equal text whatever order their bits were set
// in: bits 70 and 3 print "fp{3,70}", and an empty footprint prints "fp{}".
std::string footPrintBits(const BitSet<2>& footPrint)
{
    std::string text = "fp{";
    bool first = true;
    for (std::size_t bit = 0; bit < BitSet<2>::kBitCount; ++bit) {
        if (footPrint.test(bit)) {
            text += first ? "" : ",";
            text += std::to_string(bit);
            first = false;
        }
    }
    return text + "}";
}

}  // namespace

// Leaves the document and the name map empty, so descriptions fall back to the numeric id of each
// geometry.
RecipeHarness::RecipeHarness(std::shared_ptr<IView> view, RecipeOptions options) : mView(std::move(view))
{
    start(options);
}

// Names are keyed by geometry address, so the loops read mDocument; the parameter has already been
// moved from. The harness keeps the document beside the map, which keeps the keyed objects in
// place for as long as the names are used.
RecipeHarness::RecipeHarness(SketchDocument document, RecipeOptions options) : mDocument(std::move(document))
{
    for (const auto& [id, point] : mDocument.points) {
        mNames[point.get()] = id;
    }
    for (const auto& [id, curve] : mDocument.curves) {
        mNames[curve.get()] = id;
    }
    // Must be set before start, which replaces a null view by an empty sketch; otherwise the
    // engine would be built on that instead of the document's view.
    mView = mDocument.view;
    start(options);
}

// The order matters: the global interface has to exist before an engine is built, and the engine
// is initialised before the recipe is created and given its datum data.
void RecipeHarness::start(const RecipeOptions& options)
{
    TestHost::globalInterface();
    if (!mView) {
        // Stored in the member, not just passed on, so that view() returns the very sketch the
        // engine works on.
        mView = std::make_shared<View>();
    }
    mEngine = std::make_unique<DimensionEngine>(mView);
    mEngine->initialize();
    // mRecipe is a plain pointer to a recipe that the engine holds, so it is usable only while
    // mEngine lives. Moving the harness moves the owning pointer and not the engine itself, so the
    // recipe stays at the same address for the new harness. The harness moved from has no engine
    // left and must not be used.
    mRecipe = &mEngine->recipe(mEngine->createRecipe(options.name, options.isBaseline, options.isOrdinate));
    mEngine->setDatumData(*mRecipe);
}

RecipeHarness RecipeHarness::fromJson(const std::string& json, RecipeOptions options)
{
    return RecipeHarness(SketchJsonFixtures::read(json), std::move(options));
}

// The moves and the destructor are defaulted here because the header only forward-declares
// DimensionEngine, and destroying a unique_ptr needs the complete type.
RecipeHarness::RecipeHarness(RecipeHarness&&) noexcept = default;
RecipeHarness& RecipeHarness::operator=(RecipeHarness&&) noexcept = default;
RecipeHarness::~RecipeHarness() = default;

AutoDimensionViewChainInfo& RecipeHarness::chainInfo()
{
    // The engine gives its chain info out only as const, yet every algorithm takes it non-const. The chain
    // info is a non-const object the engine owns (and this harness owns the non-const engine), so casting
    // the constness of the reference away and letting an algorithm write through it is defined; it is how
    // the engine itself hands the chain info to the algorithms it creates.
    return const_cast<AutoDimensionViewChainInfo&>(mEngine->viewChainInfo());
}

// The algorithm object lives for this one call; what it did stays behind in the recipe. The
// settings object is shared and not copied here, so a caller who keeps a pointer holds the same
// object the definition receives.
RecipeHarness::RunResult RecipeHarness::run(IAutoDimensionAlgorithmDef& definition,
                                            std::shared_ptr<IAlgoSettings> settings)
{
    if (!settings) {
        settings = definition.createAlgorithmSettings(TurnOn{});
    }
    RunResult result;
    std::unique_ptr<IAutoDimensionAlgorithm> algorithm =
        definition.createAlgorithm(chainInfo(), *mRecipe, std::move(settings));
    // A definition that creates no algorithm and an algorithm that declines to run look the same
    // to the caller: both flags stay false. When executed is true and returned is false, execute
    // ran and itself reported false.
    if (algorithm && algorithm->temp_canExecute()) {
        result.executed = true;
        result.returned = algorithm->execute();
    }
    return result;
}

// Each step sees the recipe as the earlier steps left it. A step that does not execute does not
// end the list, so the result at index i belongs to the step at index i.
std::vector<RecipeHarness::RunResult> RecipeHarness::runInOrder(const std::vector<Step>& steps)
{
    std::vector<RunResult> results;
    for (const Step& step : steps) {
        results.push_back(run(*step.definition, step.settings));
    }
    return results;
}

bool RecipeHarness::runPipeline()
{
    return mEngine->executeForOneRecipe(*mRecipe);
}

std::shared_ptr<NonFungibleConstraint> RecipeHarness::seed(const std::shared_ptr<FungibleConstraint>& proposal,
                                                           std::shared_ptr<NonFungibleConstraint> owner)
{
    return mRecipe->addDimension(proposal, std::move(owner));
}

// Writes the footprint and priority onto the caller's own object, replacing what it held, and does
// so before the add so that the recipe already sees the stamped values.
std::shared_ptr<NonFungibleConstraint> RecipeHarness::seed(const std::shared_ptr<FungibleConstraint>& proposal,
                                                           const BitSet<2>& footPrint, std::int64_t priority,
                                                           std::shared_ptr<NonFungibleConstraint> owner)
{
    // A null proposal skips the stamping and still goes to addDimension, which decides what to
    // return.
    if (proposal) {
        proposal->setFootPrint(footPrint);
        proposal->setPriority(priority);
    }
    return seed(proposal, std::move(owner));
}

// Builds a new list on each call. The shared pointers in it stay valid after a later run drops
// proposals from the recipe, so a list taken before a run can be compared with one taken after it.
// Null requirements are skipped, but a null proposal inside a requirement is kept.
std::vector<std::shared_ptr<FungibleConstraint>> RecipeHarness::proposals() const
{
    std::vector<std::shared_ptr<FungibleConstraint>> all;
    for (const auto& requirement : requirements()) {
        if (requirement) {
            const auto& held = requirement->fungibleConstraints();
            all.insert(all.end(), held.begin(), held.end());
        }
    }
    return all;
}

std::vector<std::shared_ptr<FungibleConstraint>> RecipeHarness::proposals(ConstraintType type) const
{
    std::vector<std::shared_ptr<FungibleConstraint>> ofType;
    for (const auto& proposal : proposals()) {
        // Null entries are dropped here, unlike in the untyped overload, because the type cannot
        // be read from them.
        if (proposal && proposal->type() == type) {
            ofType.push_back(proposal);
        }
    }
    return ofType;
}

// Searches by pointer identity, not by isEqual: an equal proposal that is a different object does
// not count. The first requirement holding the pointer is returned.
std::shared_ptr<NonFungibleConstraint>
RecipeHarness::requirementOf(const std::shared_ptr<FungibleConstraint>& proposal) const
{
    if (!proposal) {
        return nullptr;
    }
    for (const auto& requirement : requirements()) {
        if (!requirement) {
            continue;
        }
        const auto& held = requirement->fungibleConstraints();
        if (std::find(held.begin(), held.end(), proposal) != held.end()) {
            return requirement;
        }
    }
    return nullptr;
}

// Geometry missing from the map, such as any that was not read with the document, is printed by
// its numeric id.
std::string RecipeHarness::nameOf(const std::shared_ptr<IViewGeometry>& geometry) const
{
    if (!geometry) {
        return "-";
    }
    const auto found = mNames.find(geometry.get());
    return found != mNames.end() ? found->second : std::to_string(geometry->id());
}

std::string RecipeHarness::describe(const std::shared_ptr<FungibleConstraint>& proposal) const
{
    if (!proposal) {
        return "null";
    }
    std::ostringstream text;
    // An unnamed type still gets a readable line, with its numeric value in place of the name.
    if (const char* name = constraintTypeName(proposal->type())) {
        text << name;
    } else {
        text << "ConstraintType(" << static_cast<std::int32_t>(proposal->type()) << ")";
    }
    text << " [";
    bool first = true;
    for (const auto& geometry : proposal->getGeometries()) {
        text << (first ? "" : " ") << nameOf(geometry);
        first = false;
    }
    // The "] " closing the geometry list is relied on elsewhere: RemoverFixture::state cuts the
    // line there to keep only the priority, zones and footprint. Changing this layout means
    // changing that method too.
    text << "] p" << proposal->priority() << " " << zoneNames(proposal->zone()) << " "
         << footPrintBits(proposal->footPrintValue());
    return text.str();
}

std::vector<std::string> RecipeHarness::descriptions() const
{
    std::vector<std::string> lines;
    for (const auto& proposal : proposals()) {
        lines.push_back(describe(proposal));
    }
    return lines;
}

}  // namespace Vemo
