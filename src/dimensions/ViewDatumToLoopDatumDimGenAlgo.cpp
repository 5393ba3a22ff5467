// Dimensions and constraints that locate each loop's datum point in its view.
#include "vemo/dimensions/ViewDatumToLoopDatumDimGenAlgo.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "vemo/dimensions/AxisGroupDimsInternal.h"
#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

// Walks the views of the chain in order, collects the datum points of the loops that qualify,
// groups them once by x and once by y, and hands both groupings to the shared pass in
// AxisGroupDims. Priorities come from the generator's own settings and are read once per run,
// while the layout is read from each view's recipe. The first view that lacks its data, recipe or
// datum ends the run, and nothing done for earlier views is undone here.
constexpr const char* kConstraintPriorityKey = "ViewDatumToLoopDatumConstraintPriority";

// The priorities of a run whose settings are not of the generator's own class.
constexpr std::int64_t kFallbackPriority = 1;

// The recipe's interLoopStrategy that lays the dimensions out as a chain.
constexpr std::uint16_t kChainStrategy = 1;

// A loop whose datum takes part: not a single point, not a lone point, not a lone tangent handle.
bool contributesDatum(const Loop& loop)
{
    if (loop.getShapeType() == VemoCanonicalShapeType::SinglePoint) {
        return false;
    }
    // Both conditions must hold: a loop with one point and one curve passes here and goes on to
    // the curve test below.
    if (loop.points().size() == 1 && loop.curves().empty()) {
        return false;
    }
    // Only a loop of exactly one curve can be excluded here; a tangent handle among two or more
    // curves does not matter. The cast yields null for a curve that is not a line, so such a loop
    // still takes part.
    if (loop.curves().size() == 1) {
        const auto line = std::dynamic_pointer_cast<IViewLine>(loop.curves().front());
        if (line && line->isTangentHandle()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

ViewDatumToLoopDatumDimGenAlgoSettings::ViewDatumToLoopDatumDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

ViewDatumToLoopDatumDimGenAlgoSettings::ViewDatumToLoopDatumDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

ViewDatumToLoopDatumDimGenAlgoSettings::ViewDatumToLoopDatumDimGenAlgoSettings(std::int64_t priority,
                                                                               std::int64_t constraintPriority,
                                                                               double linearTolerance,
                                                                               double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mConstraintPriority(constraintPriority)
{}

void ViewDatumToLoopDatumDimGenAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kConstraintPriorityKey, SettingsText::fromInt64(mConstraintPriority), text);
}

void ViewDatumToLoopDatumDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kConstraintPriorityKey) {
        // A stored "-5" converts to 18446744073709551611, and the cast turns that back into -5. If
        // the conversion throws, the assignment never happens and the earlier value stays.
        mConstraintPriority = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

// ---------------------------------------------------------------------------------------------
// Generator

const BitSet<2>& ViewDatumToLoopDatumDimGenAlgo::footPrint()
{
    // A function-local static is initialised once, even with concurrent first calls, and the
    // returned reference stays valid for later callers.
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

ViewDatumToLoopDatumDimGenAlgo::ViewDatumToLoopDatumDimGenAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

ViewDatumToLoopDatumDimGenAlgo::~ViewDatumToLoopDatumDimGenAlgo() = default;

// DimensionEngine::runDefinitions does not read this result, so an early false ends this generator
// only and the definitions after it still run.
bool ViewDatumToLoopDatumDimGenAlgo::execute()
{
    std::int64_t priority = kFallbackPriority;
    std::int64_t constraintPriority = kFallbackPriority;
    // Both priorities are replaced together or not at all, so a run never mixes a configured value
    // with a fallback.
    if (const auto own = GeneratorRun::ownSettingsOf<ViewDatumToLoopDatumDimGenAlgoSettings>(*this)) {
        priority = own->priorityValue();
        constraintPriority = own->constraintPriority();
    }
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            return false;
        }
        // Declared inside the loop so that a datum found for one view cannot carry over to the
        // next.
        std::shared_ptr<NonFungibleDimensionPoint> viewDatum;
        if (!element.recipe->datum(element.viewData->view(), viewDatum) || !viewDatum) {
            return false;
        }
        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> loopDatums;
        for (const auto& loop : element.viewData->loops()) {
            // The null test must come first because contributesDatum takes a reference. Unlike a
            // missing view datum, a missing loop datum only skips that loop.
            if (loop && contributesDatum(*loop) && loop->datum()) {
                loopDatums.push_back(loop->datum());
            }
        }
        // With groups at x = 10, 30 and 60 and the view datum at 0, a chain measures 20 and 30
        // between the groups, while a baseline measures 10, 30 and 60 from the datum.
        const bool chain = element.recipe->settings().interLoopStrategy == kChainStrategy;
        // The axis given to sortDimensionPoints and the one given to the pass must agree, since
        // the pass reads the group keys as coordinates on that axis.
        createAxisConstraintsAndDimensions(element, sortDimensionPoints(0, loopDatums), 0, viewDatum, chain, priority,
                                           constraintPriority, tol);
        createAxisConstraintsAndDimensions(element, sortDimensionPoints(1, loopDatums), 1, viewDatum, chain, priority,
                                           constraintPriority, tol);
    }
    // Also reached when the chain holds no views.
    return true;
}

// Forwards its arguments unchanged and adds only this generator's footprint, which the shared pass
// cannot know by itself.
void ViewDatumToLoopDatumDimGenAlgo::createAxisConstraintsAndDimensions(
    AutoDimensionViewDataDimGeneratorContext& element, const Grouping& groups, int axis,
    const std::shared_ptr<NonFungibleDimensionPoint>& viewDatum, bool chain, std::int64_t priority,
    std::int64_t constraintPriority, const KrGeTol& tol)
{
    AxisGroupDims::createAxisConstraintsAndDimensions(element, groups, axis, viewDatum, chain, priority,
                                                      constraintPriority, tol, footPrint());
}

}  // namespace Vemo
