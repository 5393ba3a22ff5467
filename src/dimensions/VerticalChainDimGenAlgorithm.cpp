// The vertical chain dimension generator and its definition's factory.
#include "vemo/dimensions/VerticalChainDimGenAlgorithm.h"

#include <cstdint>
#include <utility>

#include "vemo/dimensions/GenerateDimensions.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

// The priority of a run without a settings object: the registered default's.
constexpr std::int64_t kDefaultPriority = 100;

}  // namespace

VerticalChainDimGenAlgorithm::VerticalChainDimGenAlgorithm(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

VerticalChainDimGenAlgorithm::~VerticalChainDimGenAlgorithm() = default;

bool VerticalChainDimGenAlgorithm::execute()
{
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kDefaultPriority;
    // A chain reads no datum points, so the view's datum point plays no part.
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            break;
        }
        const Datum datum = element.recipe->settings().datum;
        generateDimensionsForView(element, datum, /*chain=*/true, /*horizontal=*/false,
                                  VerticalChainDimGenAlgorithmDef::footPrint(), KrGePoint3d::kOrigin,
                                  /*tangencyOnly=*/false, priority);
    }
    return true;
}

// The create code of the built-in definition VerticalChainDimGenAlgorithmDef.
template struct AlgorithmFactory<VerticalChainDimGenAlgorithm>;

}  // namespace Vemo
