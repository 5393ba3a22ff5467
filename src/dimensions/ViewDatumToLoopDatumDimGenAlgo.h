// The generator that locates every loop of a view by its datum point, with its settings (the priority of
// its constraints). Footprint bit 108, which the redundancy removers test as well; a host registers it under
// the name "ViewDatumToLoopDatumDimGenAlgo".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

struct NonFungibleDimensionPoint;

// Settings of the view-datum-to-loop-datum generator: the priority of its horizontal and vertical constraints
// ("ViewDatumToLoopDatumConstraintPriority"). The priorityValue is that of its dimensions; the layout is the
// recipe's interLoopStrategy, not a setting of the generator.
class ViewDatumToLoopDatumDimGenAlgoSettings : public AlgoSettings<ViewDatumToLoopDatumDimGenAlgoDef> {
public:
    explicit ViewDatumToLoopDatumDimGenAlgoSettings(TurnOn on);
    explicit ViewDatumToLoopDatumDimGenAlgoSettings(TurnOff off);
    // Enabled, with the given values.
    ViewDatumToLoopDatumDimGenAlgoSettings(std::int64_t priority = 1, std::int64_t constraintPriority = 1,
                                           double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    ViewDatumToLoopDatumDimGenAlgoSettings(const ViewDatumToLoopDatumDimGenAlgoSettings&) = default;
    ViewDatumToLoopDatumDimGenAlgoSettings& operator=(const ViewDatumToLoopDatumDimGenAlgoSettings&) = default;

    // Appends "ViewDatumToLoopDatumConstraintPriority".
    void serializeData(std::string& text) override;
    // Reads the key with the unsigned 64-bit conversion and keeps its bit pattern, so a written negative
    // value reads back (std::invalid_argument or std::out_of_range for a value that is no number or does not
    // fit); other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t constraintPriority() const { return mConstraintPriority; }

private:
    std::int64_t mConstraintPriority = 1;
};

// For each view of the chain, the loop datums (of every loop but a single point, a lone point and a lone
// tangent handle) grouped by x and by y: vertical constraints between neighbours of one x group, horizontal
// constraints between neighbours of one y group, and horizontal (x groups) or vertical (y groups) dimensions,
// each with its offset dimension where one exists.
// - Layout: the recipe's interLoopStrategy 1 runs the dimensions from each group to the next (chain); every
//   other value runs them from every group to the view's datum (baseline).
// - A view without a recipe datum ends the run there: execute returns false and the later views of the chain
//   are left untouched.
// Settings of another class give priority 1 to everything.
class ViewDatumToLoopDatumDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 108;
    // Only bit 108; made on first use.
    static const BitSet<2>& footPrint();

    explicit ViewDatumToLoopDatumDimGenAlgo(Context context);
    ViewDatumToLoopDatumDimGenAlgo(const ViewDatumToLoopDatumDimGenAlgo&) = default;
    ViewDatumToLoopDatumDimGenAlgo(ViewDatumToLoopDatumDimGenAlgo&&) = default;
    ~ViewDatumToLoopDatumDimGenAlgo() override;

    // True after the last view; false when a view without datum ended the run.
    bool execute() override;

private:
    using Grouping = std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>;

    // The coordinate-group pass of one axis (0: groups of equal x, 1: groups of equal y).
    void createAxisConstraintsAndDimensions(AutoDimensionViewDataDimGeneratorContext& element, const Grouping& groups,
                                            int axis, const std::shared_ptr<NonFungibleDimensionPoint>& viewDatum,
                                            bool chain, std::int64_t priority, std::int64_t constraintPriority,
                                            const KrGeTol& tol);
};

}  // namespace Vemo
