// The generator of the major and minor diameters of every elliptical arc, footprint bit 69. A host registers it.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/dimensions/EllipticalDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {

class EllipticalDiameterDimGenAlgo : public EllipticalDimGenAlgo {
public:
    static constexpr std::uint32_t kAlgoNum = 69;
    // Only bit 69; made on first use.
    static const BitSet<2>& footPrint();

    explicit EllipticalDiameterDimGenAlgo(Context context);
    EllipticalDiameterDimGenAlgo(const EllipticalDiameterDimGenAlgo&) = default;
    EllipticalDiameterDimGenAlgo(EllipticalDiameterDimGenAlgo&&) = default;
    ~EllipticalDiameterDimGenAlgo() override;

private:
    void createEllipticalDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                    std::shared_ptr<IViewEllipticalArc>& arc) override;
};

}  // namespace Vemo
