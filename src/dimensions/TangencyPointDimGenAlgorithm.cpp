// The tangency point dimension generator and its definition's factory.
#include "vemo/dimensions/TangencyPointDimGenAlgorithm.h"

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
constexpr std::int64_t kDefaultPriority = 1100;

}  // namespace

TangencyPointDimGenAlgorithm::TangencyPointDimGenAlgorithm(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

TangencyPointDimGenAlgorithm::~TangencyPointDimGenAlgorithm() = default;

bool TangencyPointDimGenAlgorithm::execute()
{
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kDefaultPriority;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            break;
        }
        const Datum datum = element.recipe->settings().datum;
        generateDimensionsForView(element, datum, /*chain=*/true, /*horizontal=*/true,
                                  TangencyPointDimGenAlgoDef::footPrint(), viewDatumPosition(element),
                                  /*tangencyOnly=*/true, priority);
        generateDimensionsForView(element, datum, /*chain=*/true, /*horizontal=*/false,
                                  TangencyPointDimGenAlgoDef::footPrint(), viewDatumPosition(element),
                                  /*tangencyOnly=*/true, priority);
    }
    return true;
}

// The create code of the built-in definition TangencyPointDimGenAlgoDef.
template struct AlgorithmFactory<TangencyPointDimGenAlgorithm>;

}  // namespace Vemo
