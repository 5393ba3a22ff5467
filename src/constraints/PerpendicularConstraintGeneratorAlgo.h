// The perpendicular constraint generator: a PerpendicularConstraint between two perpendicular line
// segments of one loop that touch, or that are joined through a curve (such as a fillet arc) running
// between them; with its settings class.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// The priority of constraints found through a curve between two segments (key
// "PerpendicularArcConstraint"); priorityValue is that of segments that touch. The tolerances are those
// of the perpendicular test and of a point lying on a segment.
struct PerpendicularConstraintGeneratorAlgoSettings : AlgoSettings<PerpendicularConstraintGeneratorAlgoDef> {
    // Priority 1 and arc priority 1, enabled or disabled.
    explicit PerpendicularConstraintGeneratorAlgoSettings(TurnOn on);
    explicit PerpendicularConstraintGeneratorAlgoSettings(TurnOff off);
    // Enabled.
    PerpendicularConstraintGeneratorAlgoSettings(std::int64_t priority = 1, std::int64_t perpendicularArcConstraint = 1,
                                                 double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    PerpendicularConstraintGeneratorAlgoSettings(const PerpendicularConstraintGeneratorAlgoSettings&) = default;
    PerpendicularConstraintGeneratorAlgoSettings(PerpendicularConstraintGeneratorAlgoSettings&&) = default;
    PerpendicularConstraintGeneratorAlgoSettings&
    operator=(const PerpendicularConstraintGeneratorAlgoSettings&) = default;
    PerpendicularConstraintGeneratorAlgoSettings& operator=(PerpendicularConstraintGeneratorAlgoSettings&&) = default;
    ~PerpendicularConstraintGeneratorAlgoSettings() override;

    std::int64_t perpendicularArcConstraint() const { return mPerpendicularArcConstraint; }

    // The key with the arc priority in decimal.
    void serializeData(std::string& text) override;
    // Reads the value as a signed 64-bit decimal number; the conversion's exceptions reach the caller.
    // Other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

private:
    std::int64_t mPerpendicularArcConstraint = 1;
};

// Host-registered; its definition's settings are PerpendicularConstraintGeneratorAlgoSettings. With
// settings of another class the arc priority takes its enabled default (1).
class PerpendicularConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 59;

    explicit PerpendicularConstraintGeneratorAlgo(Context context);
    PerpendicularConstraintGeneratorAlgo(const PerpendicularConstraintGeneratorAlgo&) = default;
    PerpendicularConstraintGeneratorAlgo(PerpendicularConstraintGeneratorAlgo&&) = default;
    ~PerpendicularConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 59 only.
    static const BitSet<2>& footPrint();

    // Every loop of every view: each view point is matched against the loop's non-construction segments it
    // lies on (so the work grows with the number of view points times the number of segments); segments
    // that share such a point are tested once each, the one reached first as the first curve, and the
    // segments at the two ends of each arc, spline or generic curve of the loop are tested pairwise. In
    // correction mode only pairs that are perpendicular within the settings' tolerance but not within
    // (1e-6, 1e-4) qualify. False when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
