// The generator of the dimensions between concentric circles and arcs of a view: between neighbouring
// circles, between neighbouring arcs, and one between a circle and an arc, with its settings (one priority
// for each kind). Footprint bit 90; a host registers it under the name
// "ConcentricCirclesDimensionGeneratorAlgo".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewCircArc;

// Settings of the concentric circles generator: the priorities of the dimensions between two circles
// ("PriorityForDimsBetweenCircles"), between two arcs ("PriorityForDimsBetweenArcs") and between a circle and
// an arc ("PriorityForDimsBetweenCircleAndArc"). The linear tolerance groups centres and tells radii apart.
class ConcentricCirclesDimGenAlgoSettings : public AlgoSettings<ConcentricCirclesDimensionGeneratorAlgoDef> {
public:
    explicit ConcentricCirclesDimGenAlgoSettings(TurnOn on);
    explicit ConcentricCirclesDimGenAlgoSettings(TurnOff off);
    // Enabled, with the given values; the priorityValue is the circles priority.
    ConcentricCirclesDimGenAlgoSettings(std::int64_t circlesPriority = 1, std::int64_t arcsPriority = 1,
                                        std::int64_t circleAndArcPriority = 1, double linearTolerance = 1e-6,
                                        double angularTolerance = 1e-4);
    ConcentricCirclesDimGenAlgoSettings(const ConcentricCirclesDimGenAlgoSettings&) = default;
    ConcentricCirclesDimGenAlgoSettings& operator=(const ConcentricCirclesDimGenAlgoSettings&) = default;

    // Appends the three priorities, in the order above.
    void serializeData(std::string& text) override;
    // Each of the three keys reads a signed 64-bit number (std::invalid_argument or std::out_of_range for a
    // value that is no number or does not fit); other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityForDimsBetweenCircles() const { return mCirclesPriority; }
    std::int64_t priorityForDimsBetweenArcs() const { return mArcsPriority; }
    std::int64_t priorityForDimsBetweenCircleAndArc() const { return mCircleAndArcPriority; }

private:
    std::int64_t mCirclesPriority = 1;
    std::int64_t mArcsPriority = 1;
    std::int64_t mCircleAndArcPriority = 1;
};

class ConcentricCirclesDimensionGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 90;
    // Only bit 90; made on first use.
    static const BitSet<2>& footPrint();

    explicit ConcentricCirclesDimensionGeneratorAlgo(Context context);
    ConcentricCirclesDimensionGeneratorAlgo(const ConcentricCirclesDimensionGeneratorAlgo&) = default;
    ConcentricCirclesDimensionGeneratorAlgo(ConcentricCirclesDimensionGeneratorAlgo&&) = default;
    ~ConcentricCirclesDimensionGeneratorAlgo() override;

    // For every view in chain order, the circles and arcs that have a centre point, grouped by centre
    // position (within the linear tolerance in every coordinate, groups in position order): in each group of
    // two or more, sorted by radius, a dimension between each pair of neighbouring circles and of
    // neighbouring arcs whose radii differ, and one between the circle and the arc whose radii differ least.
    // Settings of another class give every dimension their priorityValue. True.
    bool execute() override;

private:
    // Between neighbours of the list (ascending radius) whose radii differ by more than the tolerance.
    static void createDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                 const std::vector<std::shared_ptr<IViewCircArc>>& curves, std::int64_t priority,
                                 const KrGeTol& tol);
    // Between the first circle and arc (circle first) whose radii differ least, by more than the tolerance.
    static void createDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                 const std::vector<std::shared_ptr<IViewCircArc>>& circles,
                                 const std::vector<std::shared_ptr<IViewCircArc>>& arcs, std::int64_t priority,
                                 const KrGeTol& tol);
};

}  // namespace Vemo
