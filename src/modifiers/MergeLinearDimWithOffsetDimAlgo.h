// A merge modifier a host registers: a linear dimension between an end of an offset dimension's line and
// an end of its other line (or its point), measuring across the line, joins the offset dimension's
// requirement.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewGeometry;
class LinearDimension;
class OffsetDimension;

// Registered by a host, for example as
//   HostAlgorithmDef<MergeLinearDimWithOffsetDimAlgo, AlgoSettings<MergeLinearDimWithOffsetDimAlgoDef>>
// (a priority modifier under the number 94); the settings' linear tolerance decides whether an offset's
// point lies on its line.
class MergeLinearDimWithOffsetDimAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 94;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit MergeLinearDimWithOffsetDimAlgo(Context context);
    MergeLinearDimWithOffsetDimAlgo(const MergeLinearDimWithOffsetDimAlgo&) = default;
    MergeLinearDimWithOffsetDimAlgo(MergeLinearDimWithOffsetDimAlgo&&) = default;
    ~MergeLinearDimWithOffsetDimAlgo() override;

    // Per view in chain order, for every offset dimension of the view: each mergeable linear dimension
    // and the offset dimension get the algorithm's bit, and the linear dimension's requirement joins the
    // offset dimension's. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
    std::vector<std::shared_ptr<OffsetDimension>>
    getOffsetDimensionsForView(AutoDimensionViewDataDimPriorityModifierContext& element) const;
    // The linear dimensions of the recipe on a candidate pair that measure across the offset's line, each
    // once, in the order they are found.
    std::vector<std::shared_ptr<LinearDimension>>
    getMergableDimensions(const std::shared_ptr<OffsetDimension>& offset) const;
    // The ends of the offset's line, each with each end of its other line, or with its point when the
    // point does not lie on the line.
    std::vector<std::vector<std::shared_ptr<IViewGeometry>>>
    getPossibleLinearDimsGeometries(const std::shared_ptr<OffsetDimension>& offset) const;

    // The merge tolerance: equal vector, then equal point.
    double mAngularTolerance = 1e-4;
    double mLinearTolerance = 1e-6;
};

}  // namespace Vemo
