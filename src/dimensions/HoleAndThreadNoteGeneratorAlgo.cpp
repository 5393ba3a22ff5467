// The hole and thread note generator and its definition's factory.
#include "vemo/dimensions/HoleAndThreadNoteGeneratorAlgo.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

// The priority of a run without a settings object: the registered default's.
constexpr std::int64_t kDefaultPriority = 3500;

// The view's circles and arcs that belong to one hole or thread feature.
struct FeatureCurves {
    std::vector<std::shared_ptr<IViewCurve>> curves;
};

bool isHoleOrThread(const std::shared_ptr<Feature>& feature)
{
    return std::dynamic_pointer_cast<HoleFeature>(feature) || std::dynamic_pointer_cast<ThreadFeature>(feature);
}

// The view's circles and arcs of hole and thread features, by feature. The features are kept in the order
// the view's curves first name them, not in the order of their addresses, so that one drawing always gives
// its notes in one order.
std::vector<FeatureCurves> curvesByFeature(const IView& view)
{
    std::vector<FeatureCurves> groups;
    std::unordered_map<const Feature*, std::size_t> indexOf;
    for (const auto& curve : view.edges()) {
        if (!curve || !isCircleOrArc(curve->curve())) {
            continue;
        }
        const std::shared_ptr<Feature> feature = curve->feature();
        if (!isHoleOrThread(feature)) {
            continue;
        }
        const auto [found, added] = indexOf.emplace(feature.get(), groups.size());
        if (added) {
            groups.push_back({});
        }
        groups[found->second].curves.push_back(curve);
    }
    return groups;
}

}  // namespace

HoleAndThreadNoteGeneratorAlgo::HoleAndThreadNoteGeneratorAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

HoleAndThreadNoteGeneratorAlgo::~HoleAndThreadNoteGeneratorAlgo() = default;

bool HoleAndThreadNoteGeneratorAlgo::canExecute() const
{
    return mContext.recipe != nullptr && mContext.recipe->settings().preferHoleAndThreadNoteOverDimension;
}

bool HoleAndThreadNoteGeneratorAlgo::execute()
{
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kDefaultPriority;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr || !element.viewData->view()) {
            continue;
        }
        // No limit test within a view: the recipe refuses what goes beyond its limit.
        for (auto& group : curvesByFeature(*element.viewData->view())) {
            auto note = std::make_shared<HoleAndThreadNote>(group.curves);
            note->setPriority(priority);
            note->setFootPrint(HoleAndThreadNoteGeneratorAlgoDef::footPrint());
            element.recipe->addDimension(note, nullptr);
        }
    }
    return true;
}

// The create code of the built-in definition HoleAndThreadNoteGeneratorAlgoDef.
template struct AlgorithmFactory<HoleAndThreadNoteGeneratorAlgo>;

}  // namespace Vemo
