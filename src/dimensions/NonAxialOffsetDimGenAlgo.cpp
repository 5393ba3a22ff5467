// Offset dimensions between parallel lines of a loop that run neither horizontal nor vertical.
#include "vemo/dimensions/NonAxialOffsetDimGenAlgo.h"

#include <utility>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Set on each dimension this generator proposes, which marks it as coming from algorithm 82.
const BitSet<2>& NonAxialOffsetDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

NonAxialOffsetDimGenAlgo::NonAxialOffsetDimGenAlgo(Context context) : OffsetDimGenAlgo(std::move(context)) {}

NonAxialOffsetDimGenAlgo::~NonAxialOffsetDimGenAlgo() = default;

void NonAxialOffsetDimGenAlgo::createOffsetDimension(const std::shared_ptr<IViewLine>& reference,
                                                     const std::shared_ptr<IViewLine>& other,
                                                     AutoDimensionViewDataDimGeneratorContext& element)
{
    // The base class walk hands over pairs that are parallel but not colinear; false keeps only
    // the slanted ones. A reference line along (1, 1, 0) gets its dimension, one along (1, 0, 0)
    // does not.
    addOffsetDimensionWhenAxialIs(false, reference, other, element, footPrint());
}

}  // namespace Vemo
