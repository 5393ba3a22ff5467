// The symmetric dimension generator: dimensions a mirror-symmetric loop across its mirror line, from its
// centre or from both ends towards the centre, as its settings' strategy says; and its settings.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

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

class SymmetricDimsGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit SymmetricDimsGenerator(Context context);
    SymmetricDimsGenerator(const SymmetricDimsGenerator&) = default;
    SymmetricDimsGenerator(SymmetricDimsGenerator&&) = default;
    ~SymmetricDimsGenerator() override;

    // Per view in chain order (stopping before a view once the recipe is past its limit), the first loop of
    // every group of congruent loops, along each direction in which it is mirror-symmetric. True, always.
    bool execute() override;
};

}  // namespace Vemo
