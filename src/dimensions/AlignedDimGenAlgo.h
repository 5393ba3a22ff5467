// The aligned dimension generator: the straight length of every inclined line of every loop, run on to the
// far ends of the quarter-circle arcs that round its corners; and its settings, which say how much more
// the offset dimension proposed beside an aligned dimension is worth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class IViewCurve;
class IViewPoint;
class Loop;

// Settings of the aligned dimension generator: what it adds to the priority of the offset dimension it
// proposes for an aligned one (key "PriorityChangeFactorForOffsetDimOverLinearDim").
struct AlignedDimGenAlgoDefSettings : AlgoSettings<AlignedDimGenAlgoDef> {
    explicit AlignedDimGenAlgoDefSettings(TurnOn on);
    explicit AlignedDimGenAlgoDefSettings(TurnOff off);
    AlignedDimGenAlgoDefSettings(std::int64_t priority = 1, std::int64_t offsetPriorityFactor = 100,
                                 double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    void serializeData(std::string& text) override;
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityChangeFactorForOffsetDimOverLinearDim = 100;
};

class AlignedDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit AlignedDimGenAlgo(Context context);
    AlignedDimGenAlgo(const AlignedDimGenAlgo&) = default;
    AlignedDimGenAlgo(AlignedDimGenAlgo&&) = default;
    ~AlignedDimGenAlgo() override;

    // Walks the views in chain order and, in each, every loop of every group of congruent loops; stops as
    // soon as the recipe is past its limit. True, always.
    bool execute() override;

private:
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;

    // Proposes the aligned dimensions of one loop; false when the recipe reached its limit.
    bool generateForLoop(const Loop& loop, AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority,
                         std::int64_t offsetRaise) const;
    // The far end of the quarter-circle arc among the curves that continues the line at the given end
    // point; empty when there is none.
    static std::shared_ptr<IViewPoint> farEndOfQuarterArc(const Curves& curves, const std::shared_ptr<IViewCurve>& line,
                                                          const std::shared_ptr<IViewPoint>& end);
};

}  // namespace Vemo
