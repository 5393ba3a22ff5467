// The equal constraint generator: ties line segments of equal length and circular arcs of equal radius
// in a view, with its settings class.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// What constraints between curves that are not lines add to priorityValue (key
// "PriorityIncreaseForEqualConstraintOnNonLinearCurves"). The tolerances are not read.
struct EqualConstraintGeneratorAlgoSettings : AlgoSettings<EqualConstraintGeneratorAlgoDef> {
    // Priority 1 and increase 0, enabled or disabled.
    explicit EqualConstraintGeneratorAlgoSettings(TurnOn on);
    explicit EqualConstraintGeneratorAlgoSettings(TurnOff off);
    // Enabled.
    EqualConstraintGeneratorAlgoSettings(std::int64_t priority = 1, std::int64_t increase = 0,
                                         double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    EqualConstraintGeneratorAlgoSettings(const EqualConstraintGeneratorAlgoSettings&) = default;
    EqualConstraintGeneratorAlgoSettings(EqualConstraintGeneratorAlgoSettings&&) = default;
    EqualConstraintGeneratorAlgoSettings& operator=(const EqualConstraintGeneratorAlgoSettings&) = default;
    EqualConstraintGeneratorAlgoSettings& operator=(EqualConstraintGeneratorAlgoSettings&&) = default;
    ~EqualConstraintGeneratorAlgoSettings() override;

    // The key with the increase as a signed decimal number.
    void serializeData(std::string& text) override;
    // Reads the value as the unsigned 64-bit conversion does and keeps its bit pattern; its exceptions reach
    // the caller. Other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityIncreaseForEqualConstraintOnNonLinearCurves = 0;
};

// Host-registered; its definition's settings are EqualConstraintGeneratorAlgoSettings. With settings of
// another class the increase is 0.
class EqualConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 58;

    explicit EqualConstraintGeneratorAlgo(Context context);
    EqualConstraintGeneratorAlgo(const EqualConstraintGeneratorAlgo&) = default;
    EqualConstraintGeneratorAlgo(EqualConstraintGeneratorAlgo&&) = default;
    ~EqualConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 58 only.
    static const BitSet<2>& footPrint();

    // Per view, the curves grouped by size within 1e-6 (lines by length, open arcs and full circles by
    // radius, each kind apart), every group's first curve tied to each further one: the lines at
    // priorityValue, the arcs at priorityValue plus the increase. False when the context holds no view
    // element.
    bool execute() override;
};

}  // namespace Vemo
