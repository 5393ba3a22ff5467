// A priority modifier a host registers: raises an offset dimension that measures the same extent as an
// overall dimension of its view.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

class KrGeTol;

namespace Vemo {

class LinearDimension;
class OffsetDimension;

// Registered by a host, for example as
//   HostAlgorithmDef<OverallOffsetDimPriorityIncreasingAlgo, AlgoSettings<OverallOffsetDimPriorityIncreasingAlgoDef>>
// (a priority modifier under the number 93); the settings' priority value is the raise.
class OverallOffsetDimPriorityIncreasingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 93;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit OverallOffsetDimPriorityIncreasingAlgo(Context context);
    OverallOffsetDimPriorityIncreasingAlgo(const OverallOffsetDimPriorityIncreasingAlgo&) = default;
    OverallOffsetDimPriorityIncreasingAlgo(OverallOffsetDimPriorityIncreasingAlgo&&) = default;
    ~OverallOffsetDimPriorityIncreasingAlgo() override;

    // Per view in chain order: for each overall dimension (made by either overall generator), the first
    // offset dimension of the view that runs across the same two ends; both get the algorithm's bit and
    // the offset dimension is raised by the settings' priority value (1 without settings). True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
    std::vector<std::shared_ptr<LinearDimension>>
    getOverallDimensionsForView(AutoDimensionViewDataDimPriorityModifierContext& element) const;
    std::vector<std::shared_ptr<OffsetDimension>>
    getOffsetDimensionsForView(AutoDimensionViewDataDimPriorityModifierContext& element) const;
    // The offset's line crosses the overall dimension's direction, and the line holds one end of the
    // overall dimension while the offset's other line holds, or its point is, the other end.
    static bool isOffsetDimensionOnOverallDimension(const LinearDimension& overall, const OffsetDimension& offset,
                                                    const KrGeTol& tol);

    // The tolerance pair of the match: equal vector, then equal point.
    double mAngularTolerance = 1e-4;
    double mLinearTolerance = 1e-6;
};

}  // namespace Vemo
