// Settings classes with fields and text keys of their own, for the algorithms
// that need more than the four base settings.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Settings of the circular dimension generator: the priority of the
// dimensions of closed circles (key "PriorityValueForDiametricDim").
struct CircularDimAlgoSettings : AlgoSettings<CircularDimGenAlgorithmDef> {
    explicit CircularDimAlgoSettings(TurnOn on);
    explicit CircularDimAlgoSettings(TurnOff off);
    CircularDimAlgoSettings(std::int64_t priority = 1, std::int64_t diametricPriority = 1,
                            double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    void serializeData(std::string& text) override;
    // Reads the key as the unsigned 64-bit conversion does and keeps its bit
    // pattern, so negative values read back.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityValueForDiametricDim = 1;
};

// Settings of the overall dimension generators: the priority of an overall
// dimension that spans the view's extents (key
// "PriorityValueForActualOverallPriority") and the tolerance of that test,
// which the text does not carry.
template <class Def>
struct OverallDimsSettings : AlgoSettings<Def> {
    explicit OverallDimsSettings(TurnOn on) : AlgoSettings<Def>(on) {}
    explicit OverallDimsSettings(TurnOff off) : AlgoSettings<Def>(off) {}
    OverallDimsSettings(std::int64_t priority = 1, std::int64_t actualOverallPriority = 1,
                        double actualOverallTolerance = 1e-6, double linearTolerance = 1e-6,
                        double angularTolerance = 1e-4)
        : AlgoSettings<Def>(priority, linearTolerance, angularTolerance),
          priorityValueForActualOverallPriority(actualOverallPriority),
          pointTolerance(actualOverallTolerance)
    {}

    void serializeData(std::string& text) override;
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityValueForActualOverallPriority = 1;
    double pointTolerance = 1e-6;
};

extern template struct OverallDimsSettings<OverallDimsGeneratorAlgoDef>;
extern template struct OverallDimsSettings<OverallDimsGeneratorPerLoopAlgoDef>;

struct OverallDimsGeneratorAlgoSettings : OverallDimsSettings<OverallDimsGeneratorAlgoDef> {
    using OverallDimsSettings::OverallDimsSettings;
};

struct OverallDimsGeneratorPerLoopAlgoSettings : OverallDimsSettings<OverallDimsGeneratorPerLoopAlgoDef> {
    using OverallDimsSettings::OverallDimsSettings;
};

// Settings of the symmetric dimension generator: which symmetric dimensions
// it makes (key "Strategy").
struct SymmetricDimsGeneratorAlgoSetting : AlgoSettings<SymmetricDimsGeneratorDef> {
    enum Strategy : std::int32_t {
        EndToEnd = 0,
        EndToCenter = 1,
        CenterToEnd = 2,
        CenterToEndWithSymmetryConstraint = 3,
    };

    explicit SymmetricDimsGeneratorAlgoSetting(TurnOn on);
    explicit SymmetricDimsGeneratorAlgoSetting(TurnOff off);
    SymmetricDimsGeneratorAlgoSetting(std::int64_t priority = 1, Strategy strategyValue = EndToEnd,
                                      double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    // The name suffix of a strategy; every value other than 0, 1 and 2 is
    // named like 3.
    static std::string getStrategyName(Strategy strategyValue);

    void serializeData(std::string& text) override;
    // Any 32-bit value is stored as it is.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    Strategy strategy = EndToEnd;
};

// Settings of the tangency point priority modifier: whether the dimensions
// it picks go to the yellow zone rather than the red one (key
// "MoveToYelloZone").
struct TangencyPointPriorityAlgoSettings : AlgoSettings<TangencyPointPriorityAlgoDef> {
    explicit TangencyPointPriorityAlgoSettings(TurnOn on);
    explicit TangencyPointPriorityAlgoSettings(TurnOff off);
    TangencyPointPriorityAlgoSettings(std::int64_t priority = 1, bool moveToYellowZoneValue = false,
                                      double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    // 1 when the flag is set, 0 otherwise.
    std::int64_t moveToYellowZone() const { return moveToYellowZoneFlag ? 1 : 0; }

    void serializeData(std::string& text) override;
    // Any number other than 0 sets the flag.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    bool moveToYellowZoneFlag = false;
};

}  // namespace Vemo
