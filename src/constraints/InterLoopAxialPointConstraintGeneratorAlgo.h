// The inter-loop axial point constraint generator: horizontal and vertical constraints between points of
// a view that share a y or an x coordinate but belong to different pieces of geometry (two loops, two
// single points, a single point and a loop), with its settings class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/constraints/BaseAxialConstraint.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class IViewPoint;
class Loop;

// The priorities of the three kinds of pair: priorityValue for points of two loops, and two fields of
// their own (keys "DistinctAndPointUsedByLoopAxialConstraintValue" and "DistinctPointAxialConstraintValue").
// The tolerances are not read.
struct InterLoopAxialPointConstraintGeneratorAlgoSettings
    : AlgoSettings<InterLoopAxialPointConstraintGeneratorAlgoDef> {
    // Priority 1 and both fields 1, enabled or disabled.
    explicit InterLoopAxialPointConstraintGeneratorAlgoSettings(TurnOn on);
    explicit InterLoopAxialPointConstraintGeneratorAlgoSettings(TurnOff off);
    // Enabled.
    InterLoopAxialPointConstraintGeneratorAlgoSettings(std::int64_t priority = 1,
                                                       std::int64_t distinctAndPointUsedByLoopValue = 1,
                                                       std::int64_t distinctPointValue = 1,
                                                       double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    InterLoopAxialPointConstraintGeneratorAlgoSettings(const InterLoopAxialPointConstraintGeneratorAlgoSettings&) =
        default;
    InterLoopAxialPointConstraintGeneratorAlgoSettings(InterLoopAxialPointConstraintGeneratorAlgoSettings&&) = default;
    InterLoopAxialPointConstraintGeneratorAlgoSettings&
    operator=(const InterLoopAxialPointConstraintGeneratorAlgoSettings&) = default;
    InterLoopAxialPointConstraintGeneratorAlgoSettings&
    operator=(InterLoopAxialPointConstraintGeneratorAlgoSettings&&) = default;
    ~InterLoopAxialPointConstraintGeneratorAlgoSettings() override;

    // Both keys, in field order, as signed decimal numbers.
    void serializeData(std::string& text) override;
    // Reads a value as the unsigned 64-bit conversion does and keeps its bit pattern; its exceptions reach
    // the caller. Other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    // The priority of constraints between a single point and a point of a loop.
    std::int64_t distinctAndPointUsedByLoopAxialConstraintValue = 1;
    // The priority of constraints between two single points.
    std::int64_t distinctPointAxialConstraintValue = 1;
};

// Host-registered; its definition's settings are InterLoopAxialPointConstraintGeneratorAlgoSettings. With
// settings of another class the two fields take their enabled defaults.
class InterLoopAxialPointConstraintGeneratorAlgo : public BaseAxialConstraint, public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 71;

    explicit InterLoopAxialPointConstraintGeneratorAlgo(Context context);
    InterLoopAxialPointConstraintGeneratorAlgo(const InterLoopAxialPointConstraintGeneratorAlgo&) = default;
    InterLoopAxialPointConstraintGeneratorAlgo(InterLoopAxialPointConstraintGeneratorAlgo&&) = default;
    ~InterLoopAxialPointConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 71 only.
    static const BitSet<2>& footPrint();

    // Per view: every pair of loops, the single points among themselves, then every loop against the single
    // points; false when the context holds no view element.
    bool execute() override;

    // Forwards to addAxialConsBetweenLoopsForPointsUsedByLoop.
    void addAxialConsBetweenLoops(const std::shared_ptr<Loop>& a, const std::shared_ptr<Loop>& b,
                                  AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority);
    // Horizontal, then vertical constraints from the points of a to those of b (the first view point with
    // connected curves of each dimension point), leaving out pairs whose points both have an edge along the
    // constraint's axis.
    void addAxialConsBetweenLoopsForPointsUsedByLoop(const std::shared_ptr<Loop>& a, const std::shared_ptr<Loop>& b,
                                                     AutoDimensionViewDataDimGeneratorContext& element,
                                                     std::int64_t priority);
    // Horizontal, then vertical constraints among the single points.
    void addAxialConsForDistinctPoints(std::vector<std::shared_ptr<IViewPoint>>& points,
                                       AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority);
    // Horizontal, then vertical constraints from the single points to the points of the loop. For a loop of
    // one line segment, the single points on that line's infinite extension are first dropped from the
    // list (which stays reduced for the caller); when every point lies on it, nothing is made and the list
    // stays as it was.
    void addAxialConsBetweenDistinctAndPointUsedByLoops(const std::shared_ptr<Loop>& loop,
                                                        std::vector<std::shared_ptr<IViewPoint>>& distinctPoints,
                                                        AutoDimensionViewDataDimGeneratorContext& element,
                                                        std::int64_t priority);

private:
    // What addAxialConsBetweenLoopsForPointsUsedByLoop does once the points of both loops are gathered.
    void addConstraintsBetweenPointsOfLoops(const std::vector<std::shared_ptr<IViewPoint>>& pointsOfA,
                                            const std::vector<std::shared_ptr<IViewPoint>>& pointsOfB,
                                            AutoDimensionViewDataDimGeneratorContext& element,
                                            std::int64_t priority) const;
};

}  // namespace Vemo
