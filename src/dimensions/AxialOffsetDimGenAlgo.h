// The generator of the offset dimensions between parallel lines of one loop whose direction is horizontal or vertical.
// Footprint bit 81; a host registers it.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/dimensions/OffsetDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {

class AxialOffsetDimGenAlgo : public OffsetDimGenAlgo {
public:
    static constexpr std::uint32_t kAlgoNum = 81;
    // Only bit 81; made on first use.
    static const BitSet<2>& footPrint();

    explicit AxialOffsetDimGenAlgo(Context context);
    AxialOffsetDimGenAlgo(const AxialOffsetDimGenAlgo&) = default;
    AxialOffsetDimGenAlgo(AxialOffsetDimGenAlgo&&) = default;
    ~AxialOffsetDimGenAlgo() override;

protected:
    void createOffsetDimension(const std::shared_ptr<IViewLine>& reference, const std::shared_ptr<IViewLine>& other,
                               AutoDimensionViewDataDimGeneratorContext& element) override;
};

}  // namespace Vemo
