// The generator that ties the datum point of each view to the recipe's fixed point, with its settings (the
// priority of its constraints). Footprint bit 103; a host registers it under the name
// "DatumToFixedPointDimGenAlgo".
#pragma once

#include <cstdint>
#include <string>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Settings of the datum-to-fixed-point generator: the priority of its horizontal and vertical constraints
// ("DatumToFixedPointConstraintPriority"). The priorityValue is that of its dimensions.
class DatumToFixedPointDimGenAlgoSettings : public AlgoSettings<DatumToFixedPointDimGenAlgoDef> {
public:
    explicit DatumToFixedPointDimGenAlgoSettings(TurnOn on);
    explicit DatumToFixedPointDimGenAlgoSettings(TurnOff off);
    // Enabled, with the given values.
    DatumToFixedPointDimGenAlgoSettings(std::int64_t priority = 1, std::int64_t constraintPriority = 1,
                                        double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    DatumToFixedPointDimGenAlgoSettings(const DatumToFixedPointDimGenAlgoSettings&) = default;
    DatumToFixedPointDimGenAlgoSettings& operator=(const DatumToFixedPointDimGenAlgoSettings&) = default;

    // Appends "DatumToFixedPointConstraintPriority".
    void serializeData(std::string& text) override;
    // Reads the key with the unsigned 64-bit conversion and keeps its bit pattern, so a written negative
    // value reads back (std::invalid_argument or std::out_of_range for a value that is no number or does not
    // fit); other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t constraintPriority() const { return mConstraintPriority; }

private:
    std::int64_t mConstraintPriority = 1;
};

class DatumToFixedPointDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 103;
    // Only bit 103; made on first use.
    static const BitSet<2>& footPrint();

    explicit DatumToFixedPointDimGenAlgo(Context context);
    DatumToFixedPointDimGenAlgo(const DatumToFixedPointDimGenAlgo&) = default;
    DatumToFixedPointDimGenAlgo(DatumToFixedPointDimGenAlgo&&) = default;
    ~DatumToFixedPointDimGenAlgo() override;

    // For every view in chain order whose recipe datum is not held already (every view point of it fixed or
    // linked) and while the recipe has a fixed point: for every view point of the datum and every view point
    // of the fixed point at another place, a horizontal constraint and a vertical dimension when the two lie
    // on one horizontal line, a vertical constraint and a horizontal dimension when they lie on one vertical
    // line, else a horizontal and a vertical dimension; each dimension with its offset dimension where one
    // exists. Settings of another class give priority 1 to everything. True.
    bool execute() override;
};

}  // namespace Vemo
