// A merge modifier a host registers: an offset dimension between the centre line and the other geometry
// of a linear diameter dimension (or the end points of either line) joins the linear diameter dimension's
// requirement.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewGeometry;
class LinearDiameterDimension;
class OffsetDimension;

// Registered by a host, for example as
//   HostAlgorithmDef<MergeOffsetDimWithLinearDiameterDimAlgo, AlgoSettings<MergeOffsetDimWithLinearDiameterDimAlgoDef>>
// (a priority modifier under the number 122); no settings value is read.
class MergeOffsetDimWithLinearDiameterDimAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 122;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit MergeOffsetDimWithLinearDiameterDimAlgo(Context context);
    MergeOffsetDimWithLinearDiameterDimAlgo(const MergeOffsetDimWithLinearDiameterDimAlgo&) = default;
    MergeOffsetDimWithLinearDiameterDimAlgo(MergeOffsetDimWithLinearDiameterDimAlgo&&) = default;
    ~MergeOffsetDimWithLinearDiameterDimAlgo() override;

    // Per view in chain order, for every linear diameter dimension of the view: each offset dimension on
    // one of its geometry lists and the linear diameter dimension get the algorithm's bit, and the offset
    // dimension's requirement joins the linear diameter dimension's. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
    std::vector<std::shared_ptr<LinearDiameterDimension>>
    getLinearDiameterDimensionsForView(AutoDimensionViewDataDimPriorityModifierContext& element) const;
    // With C the centre line and G the other line: (C, G), (C, G's start), (C, G's end), (G, C's start),
    // (G, C's end); with a point P instead of G: (C, P) alone.
    std::vector<std::vector<std::shared_ptr<IViewGeometry>>>
    getPossibleOffsetDimsGeometries(const std::shared_ptr<LinearDiameterDimension>& dimension) const;
    // The offset dimensions of the recipe on both geometries of a list, each once, in the order they are
    // found.
    std::vector<std::shared_ptr<OffsetDimension>>
    getMergableDimensions(const std::shared_ptr<LinearDiameterDimension>& dimension) const;

    // A tolerance pair (equal vector, equal point) the run does not read.
    [[maybe_unused]] double mAngularTolerance = 1e-4;
    [[maybe_unused]] double mLinearTolerance = 1e-6;
};

}  // namespace Vemo
