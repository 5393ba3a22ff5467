// The chamfer dimension generator: the horizontal and vertical legs of every chamfer of a view (the legs
// of chamfers of equal length alternatives of one requirement per direction) and the spans of the
// horizontal and vertical sides beside the chamfers, measured as far as the corners the chamfers cut.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;

class ChamferDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit ChamferDimGenAlgo(Context context);
    // A copy starts without helpers (they belong to one view of the source's context); every view builds
    // its own anyway.
    ChamferDimGenAlgo(const ChamferDimGenAlgo& other);
    ChamferDimGenAlgo(ChamferDimGenAlgo&& other) noexcept;
    ~ChamferDimGenAlgo() override;

    // Walks the views in chain order; stops before a view, or after any span dimension, once the recipe
    // is past its limit. True, always.
    bool execute() override;

private:
    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mHorizontalHelper;
    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mVerticalHelper;
};

}  // namespace Vemo
