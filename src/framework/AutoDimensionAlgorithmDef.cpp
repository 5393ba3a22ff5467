// Out-of-line parts of the definition base: footprints of algorithm numbers
// and the chain's view data for the contexts that createAlgorithm builds.
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "vemo/engine/model/ViewData.h"

namespace Vemo {

IAutoDimensionAlgorithmDef::~IAutoDimensionAlgorithmDef() = default;

BitSet<2> footPrintOfAlgoNum(std::uint32_t algoNum)
{
    // BitSet ignores bits beyond its 128, so a number above 127 gives no bit.
    return BitSet<2>::single(algoNum);
}

std::vector<AutoDimensionViewData*> chainViewData(AutoDimensionViewChainInfo& chainInfo)
{
    std::vector<AutoDimensionViewData*> viewData;
    viewData.reserve(chainInfo.viewData.size());
    for (AutoDimensionViewData& data : chainInfo.viewData) {
        viewData.push_back(&data);
    }
    return viewData;
}

}  // namespace Vemo
