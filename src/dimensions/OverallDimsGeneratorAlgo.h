// The overall dimension generator: one horizontal and one vertical dimension between the extreme
// coordinates of each view's dimension points; and the settings of the overall generators, which rank an
// overall dimension that spans the extents of the curves separately.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;
class Extents;
struct NonFungibleDimensionPoint;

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

class OverallDimsGeneratorAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit OverallDimsGeneratorAlgo(Context context);
    OverallDimsGeneratorAlgo(const OverallDimsGeneratorAlgo&) = default;
    OverallDimsGeneratorAlgo(OverallDimsGeneratorAlgo&&) = default;
    ~OverallDimsGeneratorAlgo() override;

    // Per view in chain order, the overall dimensions of all the view's dimension points, horizontal first.
    // The recipe itself refuses what lies beyond its limit. True, always.
    bool execute() override;

protected:
    // What one overall pass reads of the settings.
    struct OverallValues {
        std::int64_t priority = 1;
        std::int64_t actualOverallPriority = 1;
        double actualOverallTolerance = 1e-6;
    };

    // The footprint every overall dimension of the algorithm carries.
    virtual const BitSet<2>& ownFootPrint() const;

    // The values of overall settings of either generator.
    template <class Settings>
    static OverallValues valuesOf(const Settings& settings)
    {
        OverallValues values;
        values.priority = settings.priorityValue();
        values.actualOverallPriority = settings.priorityValueForActualOverallPriority;
        values.actualOverallTolerance = settings.pointTolerance;
        return values;
    }

    // Dimensions the lowest coordinate group of the points to the highest along the helper's axis, at the
    // actual-overall priority when the recipe asks for it and the groups lie at the extents of the
    // curves (extents), else at the plain priority. Nothing with fewer than two groups.
    void overallPass(AxisAlignedLinearDimensionCreateHelper& helper, const OverallValues& values,
                     const Extents& extents, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);
};

}  // namespace Vemo
