// The walk over the elliptical arcs of the chain's views.
#include "vemo/dimensions/EllipticalDimGenAlgo.h"

#include <utility>
#include <vector>

#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

EllipticalDimGenAlgo::EllipticalDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

EllipticalDimGenAlgo::~EllipticalDimGenAlgo() = default;

bool EllipticalDimGenAlgo::execute()
{
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        // A copy: the view's list stays as it is whatever the recipe does with the proposals.
        const std::vector<std::shared_ptr<IViewCurve>> curves = element.viewData->view()->edges();
        for (const auto& curve : curves) {
            if (!curve || curve->type() != GeometryType::EllipticalArc) {
                continue;
            }
            auto arc = std::dynamic_pointer_cast<IViewEllipticalArc>(curve);
            if (!arc) {
                continue;
            }
            createEllipticalDimensions(element, arc);
            if (isDimensionLimitreached(element)) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace Vemo
