// Offset dimensions between parallel lines of a loop that run horizontal or vertical.
#include "vemo/dimensions/AxialOffsetDimGenAlgo.h"

#include <utility>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Narrows the offset dimension generator it derives from to line pairs that run horizontal or
// vertical, by overriding the step that handles one pair and stamping its own footprint.
const BitSet<2>& AxialOffsetDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

AxialOffsetDimGenAlgo::AxialOffsetDimGenAlgo(Context context) : OffsetDimGenAlgo(std::move(context)) {}

AxialOffsetDimGenAlgo::~AxialOffsetDimGenAlgo() = default;

void AxialOffsetDimGenAlgo::createOffsetDimension(const std::shared_ptr<IViewLine>& reference,
                                                  const std::shared_ptr<IViewLine>& other,
                                                  AutoDimensionViewDataDimGeneratorContext& element)
{
    // The flag true asks for axial pairs; the shared base helper does the test and the adding.
    addOffsetDimensionWhenAxialIs(true, reference, other, element, footPrint());
}

}  // namespace Vemo
