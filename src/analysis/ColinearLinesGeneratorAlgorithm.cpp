// The colinear line analysis over every view of the chain.
#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"

#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// The tolerances used when the algorithm was given no settings.
constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

}  // namespace

ColinearLinesGeneratorAlgorithm::ColinearLinesGeneratorAlgorithm(Context context)
    : IColinearLinesGeneratorAlgorithm(std::move(context))
{}

ColinearLinesGeneratorAlgorithm::~ColinearLinesGeneratorAlgorithm() = default;

bool ColinearLinesGeneratorAlgorithm::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::shared_ptr<IAlgoSettings>& settings = algoSettings();
    const KrGeTol tolerance = settings ? KrGeTol(settings->linearTolerance(), settings->angularTolerance())
                                       : KrGeTol(kDefaultLinearTolerance, kDefaultAngularTolerance);
    for (const ColinearLinesGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        auto group = std::make_shared<ColinearLinesGroup>();
        for (const auto& edge : element.viewData->getEdges()) {
            // addLine itself passes over lines whose geometry is not a line segment.
            if (auto line = std::dynamic_pointer_cast<IViewLine>(edge)) {
                group->addLine(std::move(line), tolerance);
            }
        }
        element.viewData->setColinearLines(group);
    }
    return true;
}

std::string ColinearLinesGeneratorAlgorithmDef::description()
{
    return "ColinearLinesGeneratorAlgorithm";
}

}  // namespace Vemo
