// The generator of the major and minor radii of every elliptical arc, footprint bit 68. A host registers it.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/dimensions/EllipticalDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {

class EllipticalRadiusDimGenAlgo : public EllipticalDimGenAlgo {
public:
    static constexpr std::uint32_t kAlgoNum = 68;
    // Only bit 68; made on first use.
    static const BitSet<2>& footPrint();

    explicit EllipticalRadiusDimGenAlgo(Context context);
    EllipticalRadiusDimGenAlgo(const EllipticalRadiusDimGenAlgo&) = default;
    EllipticalRadiusDimGenAlgo(EllipticalRadiusDimGenAlgo&&) = default;
    ~EllipticalRadiusDimGenAlgo() override;

private:
    void createEllipticalDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                    std::shared_ptr<IViewEllipticalArc>& arc) override;
};

}  // namespace Vemo
