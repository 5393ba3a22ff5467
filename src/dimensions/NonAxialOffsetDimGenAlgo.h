// The generator of the offset dimensions between parallel lines of one loop whose direction is neither horizontal nor
// vertical. Footprint bit 82; a host registers it.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/dimensions/OffsetDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {

class NonAxialOffsetDimGenAlgo : public OffsetDimGenAlgo {
public:
    static constexpr std::uint32_t kAlgoNum = 82;
    // Only bit 82; made on first use.
    static const BitSet<2>& footPrint();

    explicit NonAxialOffsetDimGenAlgo(Context context);
    NonAxialOffsetDimGenAlgo(const NonAxialOffsetDimGenAlgo&) = default;
    NonAxialOffsetDimGenAlgo(NonAxialOffsetDimGenAlgo&&) = default;
    ~NonAxialOffsetDimGenAlgo() override;

protected:
    void createOffsetDimension(const std::shared_ptr<IViewLine>& reference, const std::shared_ptr<IViewLine>& other,
                               AutoDimensionViewDataDimGeneratorContext& element) override;
};

}  // namespace Vemo
