// The symmetric generator with baseline fallback and its definition's factory.
#include "vemo/dimensions/SymmetricWithBaselineDimsGenerator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/dimensions/GenerateDimensions.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/dimensions/SymmetricPassesInternal.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

constexpr unsigned char kSymmetricAlongY = 1;
constexpr unsigned char kSymmetricAlongX = 2;

// The baseline dimensions of this generator always have this priority, whatever its settings say.
constexpr std::int64_t kBaselinePriority = 100;

}  // namespace

SymmetricWithBaselineDimsGenerator::SymmetricWithBaselineDimsGenerator(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

SymmetricWithBaselineDimsGenerator::~SymmetricWithBaselineDimsGenerator() = default;

bool SymmetricWithBaselineDimsGenerator::execute()
{
    const std::int64_t priority = runPriority(algoSettings());
    const BitSet<2>& footPrint = SymmetricWithBaselineDimsGeneratorDef::footPrint();
    const BitSet<2> horizontalBaseline = footPrint | HorizontalBaseLineDimGenAlgorithmDef::footPrint();
    const BitSet<2> verticalBaseline = footPrint | VerticalBaseLineDimGenAlgorithmDef::footPrint();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const AutoDimensionViewData& viewData = *element.viewData;
        KrGePoint3d datumPosition = KrGePoint3d::kOrigin;
        std::shared_ptr<NonFungibleDimensionPoint> datumPoint;
        if (element.recipe->datum(viewData.view(), datumPoint) && datumPoint) {
            datumPosition = datumPoint->projectedPoint();
        }
        const auto& loops = viewData.loops();
        const auto& symmetry = viewData.getLoopSymmetryInfo();
        if (loops.empty() || symmetry.size() != loops.size()) {
            continue;
        }
        const Datum datum = element.recipe->settings().datum;
        // One helper per axis and kind serves every loop of the view: a helper groups the view's points
        // once.
        AxisAlignedLinearDimensionCreateHelper symmetricAlongX(element, 0, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper symmetricAlongY(element, 1, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper baselineAlongX(element, 0, horizontalBaseline, kBaselinePriority);
        AxisAlignedLinearDimensionCreateHelper baselineAlongY(element, 1, verticalBaseline, kBaselinePriority);
        const auto groups = viewData.getUniqueLoops();
        for (const auto& group : groups) {
            if (group.empty() || group.front() >= loops.size() || !loops[group.front()]) {
                continue;
            }
            const std::uint32_t index = group.front();
            const auto& points = loops[index]->points();
            // A direction without symmetry falls back to the baseline dimensions of every loop of the view;
            // a later group without it repeats them, and each repeated proposal meets its equivalent.
            if ((symmetry[index] & kSymmetricAlongY) != 0) {
                generateEndToEndDimensions(points, symmetricAlongY);
            } else {
                generateDimensionsForView(baselineAlongY, datum, false, datumPosition, false);
            }
            if ((symmetry[index] & kSymmetricAlongX) != 0) {
                generateEndToEndDimensions(points, symmetricAlongX);
            } else {
                generateDimensionsForView(baselineAlongX, datum, false, datumPosition, false);
            }
        }
    }
    return true;
}

// The create code of the built-in definition SymmetricWithBaselineDimsGeneratorDef.
template struct AlgorithmFactory<SymmetricWithBaselineDimsGenerator>;

}  // namespace Vemo
