// The symmetric recipe setting and its definition's factory.
#include "vemo/analysis/SymmetricRecipeSettingAlgo.h"

#include <utility>

#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

// The symmetry mask names each mirror axis of the map with one of these bits.
constexpr unsigned char kMirrorAxes = 1 | 2;

}  // namespace

SymmetricRecipeSettingAlgo::SymmetricRecipeSettingAlgo(Context context) : ISettingsAlgorithm(std::move(context)) {}

SymmetricRecipeSettingAlgo::~SymmetricRecipeSettingAlgo() = default;

bool SymmetricRecipeSettingAlgo::execute()
{
    AutoDimensionViewData* baseView = nullptr;
    for (const SettingsAlgoContext& element : mContext.viewContexts) {
        if (element.viewData != nullptr && element.viewData->view() && !element.viewData->view()->parentView()) {
            baseView = element.viewData;
            break;
        }
    }
    if (baseView == nullptr || mContext.chainInfo == nullptr) {
        return true;
    }

    // The masked map of the base view, from the view's one raster.
    const std::shared_ptr<Trell::Cellmap> map = viewRasterOf(*baseView).viewMap;
    unsigned char mask = 0;
    std::shared_ptr<Trell::Cellmap> mirrored;
    Trell::CellmapUtils::isSymmetric(map, mask, mirrored, false);
    if (mask != 0 && (mask & ~kMirrorAxes) == 0) {
        mContext.chainInfo->defaultRecipe = VemoRecipes::Symmetric;
    }
    return true;
}

// The create code of the built-in definition SymmetricRecipeSettingAlgoDef.
template struct AlgorithmFactory<SymmetricRecipeSettingAlgo>;

}  // namespace Vemo
