// The circular dimension generator: a diameter for every full circle and a radius for every open arc of
// each view, each a requirement of its own; and its settings, which rank the diameters separately.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Settings of the circular dimension generator: the priority of the dimensions of closed circles (key
// "PriorityValueForDiametricDim"); the base priority ranks the radii of open arcs.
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

class CircularDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit CircularDimGenAlgorithm(Context context);
    CircularDimGenAlgorithm(const CircularDimGenAlgorithm&) = default;
    CircularDimGenAlgorithm(CircularDimGenAlgorithm&&) = default;
    ~CircularDimGenAlgorithm() override;

    // Walks the views in chain order and stops before a view once the recipe is past its limit. False
    // when the context holds no view, true otherwise.
    bool execute() override;

private:
    // The curves of one view, in the view's order, until the recipe is past its limit.
    void generateForView(AutoDimensionViewDataDimGeneratorContext& element, std::int64_t radialPriority,
                         std::int64_t diametricPriority);
};

}  // namespace Vemo
