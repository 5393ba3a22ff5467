// The horizontal baseline dimension generator and its definition's factory.
#include "vemo/dimensions/HorizontalBaseLineDimGenAlgorithm.h"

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

HorizontalBaseLineDimGenAlgorithm::HorizontalBaseLineDimGenAlgorithm(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

HorizontalBaseLineDimGenAlgorithm::~HorizontalBaseLineDimGenAlgorithm() = default;

bool HorizontalBaseLineDimGenAlgorithm::execute()
{
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kDefaultPriority;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            break;
        }
        const Datum datum = element.recipe->settings().datum;
        generateDimensionsForView(element, datum, /*chain=*/false, /*horizontal=*/true,
                                  HorizontalBaseLineDimGenAlgorithmDef::footPrint(), viewDatumPosition(element),
                                  /*tangencyOnly=*/false, priority);
    }
    return true;
}

// The create code of the built-in definition HorizontalBaseLineDimGenAlgorithmDef.
template struct AlgorithmFactory<HorizontalBaseLineDimGenAlgorithm>;

}  // namespace Vemo
