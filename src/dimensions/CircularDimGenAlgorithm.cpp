// The circular dimension generator, its settings text and its definition's factory.
#include "vemo/dimensions/CircularDimGenAlgorithm.h"

#include <memory>
#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCurve3d.h"

namespace Vemo {

namespace {

constexpr const char* kDiametricPriorityKey = "PriorityValueForDiametricDim";

// A curve of a hole or thread feature is left to the hole and thread notes.
bool belongsToHoleOrThread(const IViewCurve& curve)
{
    const std::shared_ptr<Feature> feature = curve.feature();
    if (!feature) {
        return false;
    }
    // The casts test the object's actual type, so a class derived from either feature counts as
    // well. A curve with no feature has already returned false and therefore keeps its circular
    // dimension.
    return std::dynamic_pointer_cast<HoleFeature>(feature) || std::dynamic_pointer_cast<ThreadFeature>(feature);
}

}  // namespace

CircularDimAlgoSettings::CircularDimAlgoSettings(TurnOn on) : AlgoSettings(on) {}

CircularDimAlgoSettings::CircularDimAlgoSettings(TurnOff off) : AlgoSettings(off) {}

// The base priority serves as the radial one, because execute() passes priorityValue() on for open
// arcs. Only the priority of closed curves needs a field of its own.
CircularDimAlgoSettings::CircularDimAlgoSettings(std::int64_t priority, std::int64_t diametricPriority,
                                                 double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      priorityValueForDiametricDim(diametricPriority)
{}

void CircularDimAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kDiametricPriorityKey, SettingsText::fromInt64(priorityValueForDiametricDim), text);
}

// A key other than the diametric one changes nothing here, so the field keeps the value it was
// constructed with.
void CircularDimAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kDiametricPriorityKey) {
        priorityValueForDiametricDim = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

CircularDimGenAlgorithm::CircularDimGenAlgorithm(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

CircularDimGenAlgorithm::~CircularDimGenAlgorithm() = default;

// False is returned only when there are no view contexts at all. Reaching the dimension limit, or
// finding nothing to dimension, still counts as success.
bool CircularDimGenAlgorithm::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const auto settings = runSettingsAs<CircularDimAlgoSettings>(algoSettings());
    const std::int64_t radialPriority = settings->priorityValue();
    const std::int64_t diametricPriority = settings->priorityValueForDiametricDim;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // This leaves the whole run, not just the one view: if the second of three views is at its
        // limit, the third is not visited either.
        if (isDimensionLimitreached(element)) {
            return true;
        }
        generateForView(element, radialPriority, diametricPriority);
    }
    return true;
}

void CircularDimGenAlgorithm::generateForView(AutoDimensionViewDataDimGeneratorContext& element,
                                              std::int64_t radialPriority, std::int64_t diametricPriority)
{
    // A view without data, recipe or view object is passed over, and execute() carries on with the
    // next one.
    if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
        return;
    }
    const bool leaveHolesToNotes = element.recipe->settings().preferHoleAndThreadNoteOverDimension;
    for (const std::shared_ptr<IViewCurve>& curve : element.viewData->view()->edges()) {
        auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
        // The cast must come first, since a null arc has no curve to ask. The second test then
        // drops a view arc whose underlying geometry is not a circle or arc.
        if (!arc || !isCircleOrArc(arc->curve())) {
            continue;
        }
        if (leaveHolesToNotes && belongsToHoleOrThread(*arc)) {
            continue;
        }
        // The dimension's own closed test makes a closed curve diametral and an open one radial.
        const bool closed = arc->curve()->isClosed(KrGeContext::gTol);
        auto dimension = std::make_shared<CircularDimension>(arc);
        // With a base priority of 1 and a diametric priority of 5, a full circle gets 5 and a half
        // circle gets 1.
        dimension->setPriority(closed ? diametricPriority : radialPriority);
        dimension->setFootPrint(CircularDimGenAlgorithmDef::footPrint());
        element.recipe->addDimension(dimension, nullptr);
        // Testing after each added dimension stops the edge loop as soon as the limit is reached.
        // The return ends only this view; execute() makes its own test before the next.
        if (isDimensionLimitreached(element)) {
            return;
        }
    }
}

// The create code of the built-in definition CircularDimGenAlgorithmDef.
template struct AlgorithmFactory<CircularDimGenAlgorithm>;

}  // namespace Vemo
