// A priority modifier a host registers: gives the settings' priority to the angular dimensions whose
// edges are long against the longest line of a view; and its settings with the threshold factor.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// The settings of the identifier, filed under "HighPriorityAngularDimIdentifierAlgo": the base four and
// the threshold factor (key "ThresholdFactorForHighPriorityAngularDimEdgeLength", 0.0 by default).
struct HighPriorityAngularDimIdentifierAlgoSettings : AlgoSettings<HighPriorityAngularDimIdentifierAlgoDef> {
    explicit HighPriorityAngularDimIdentifierAlgoSettings(TurnOn on);
    explicit HighPriorityAngularDimIdentifierAlgoSettings(TurnOff off);
    // Enabled.
    HighPriorityAngularDimIdentifierAlgoSettings(std::int64_t priority = 1, double thresholdFactor = 0.0,
                                                 double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    HighPriorityAngularDimIdentifierAlgoSettings(const HighPriorityAngularDimIdentifierAlgoSettings&) = default;
    HighPriorityAngularDimIdentifierAlgoSettings(HighPriorityAngularDimIdentifierAlgoSettings&&) = default;
    HighPriorityAngularDimIdentifierAlgoSettings&
    operator=(const HighPriorityAngularDimIdentifierAlgoSettings&) = default;
    HighPriorityAngularDimIdentifierAlgoSettings& operator=(HighPriorityAngularDimIdentifierAlgoSettings&&) = default;
    ~HighPriorityAngularDimIdentifierAlgoSettings() override;

    double thresholdFactorForHighPriorityAngularDimEdgeLength() const { return mThresholdFactor; }

    // The factor as "%f" writes it.
    void serializeData(std::string& text) override;
    // Reads the factor key as the standard double conversion does (its exceptions reach the caller);
    // ignores every other key.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

private:
    double mThresholdFactor = 0.0;
};

// Registered by a host, for example as
//   HostAlgorithmDef<HighPriorityAngularDimIdentifierAlgo, HighPriorityAngularDimIdentifierAlgoSettings>
// (a priority modifier under the number 118).
class HighPriorityAngularDimIdentifierAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 118;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit HighPriorityAngularDimIdentifierAlgo(Context context);
    HighPriorityAngularDimIdentifierAlgo(const HighPriorityAngularDimIdentifierAlgo&) = default;
    HighPriorityAngularDimIdentifierAlgo(HighPriorityAngularDimIdentifierAlgo&&) = default;
    ~HighPriorityAngularDimIdentifierAlgo() override;

    // Per view in chain order with T the factor times the view's longest line: every angular dimension of
    // the recipe (of every view) with two edges that have geometry, both edges longer than T, or one longer
    // than T and the other longer than the factor times it, gets the settings' priority and the
    // algorithm's bit. The factor is 0.0 for settings of another class. False when the context holds no
    // view, true otherwise.
    bool execute() override;
};

}  // namespace Vemo
