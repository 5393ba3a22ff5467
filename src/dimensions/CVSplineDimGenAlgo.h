// The generator that fixes the control points of the splines defined by control points, with its settings
// (strategy, constraint priority, reference point) and the strategy types the fit-point spline generator
// shares. Footprint bit 114; a host registers it under the name "CVSplineDimGenAlgo".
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

// How a spline generator lays out its dimensions. Any 16-bit value may be stored; the values not named
// here act as Baseline.
enum class SplineDimStrategy : std::uint16_t {
    // Control-point splines: aligned dimensions along the control polygon and the angles between
    // consecutive control edges (fit-point splines: as Baseline).
    AlignedAndAngular = 0,
    // Alignment constraints inside each coordinate group, dimensions from every group to the reference
    // point.
    Baseline = 1,
    // Alignment constraints inside each coordinate group, dimensions from each group to the next.
    Chain = 2,
};

// Which point baseline dimensions of a spline run to. Any 32-bit value may be stored; every value other
// than SplineStartPoint acts as LoopDatum.
enum class SplineDimRefPointStrategy : std::uint32_t {
    // The datum point of the loop that holds the spline.
    LoopDatum = 0,
    // The dimension point of the spline's start point, when the spline has a start point.
    SplineStartPoint = 1,
};

// Settings of the control-point spline generator: its strategy ("CVSplineDimStrategy"), the priority of its
// constraints ("CVSplineConstraintPriority") and its reference point ("DimRefPointStrategy"). The
// priorityValue is that of its dimensions.
class CVSplineDimGenAlgoSettings : public AlgoSettings<CVSplineDimGenAlgoDef> {
public:
    explicit CVSplineDimGenAlgoSettings(TurnOn on);
    explicit CVSplineDimGenAlgoSettings(TurnOff off);
    // Enabled, with the given values.
    CVSplineDimGenAlgoSettings(std::int64_t priority = 1, std::int64_t constraintPriority = 1,
                               SplineDimStrategy strategy = SplineDimStrategy::AlignedAndAngular,
                               SplineDimRefPointStrategy refPointStrategy = SplineDimRefPointStrategy::LoopDatum,
                               double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    CVSplineDimGenAlgoSettings(const CVSplineDimGenAlgoSettings&) = default;
    CVSplineDimGenAlgoSettings& operator=(const CVSplineDimGenAlgoSettings&) = default;

    // Appends "CVSplineDimStrategy", "CVSplineConstraintPriority" and "DimRefPointStrategy", in this order.
    void serializeData(std::string& text) override;
    // "CVSplineDimStrategy": an unsigned number, of which the low 16 bits are kept; "CVSplineConstraintPriority":
    // a signed 64-bit number; "DimRefPointStrategy": an unsigned number, of which the low 32 bits are kept.
    // A value that is no number, or too large for the conversion, throws std::invalid_argument or
    // std::out_of_range. Other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    SplineDimStrategy splineDimStrategy() const { return mStrategy; }
    std::int64_t constraintPriority() const { return mConstraintPriority; }
    SplineDimRefPointStrategy splineDimRefPointStrategy() const { return mRefPointStrategy; }

private:
    SplineDimStrategy mStrategy = SplineDimStrategy::AlignedAndAngular;
    std::int64_t mConstraintPriority = 1;
    SplineDimRefPointStrategy mRefPointStrategy = SplineDimRefPointStrategy::LoopDatum;
};

class CVSplineDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 114;
    // Only bit 114; made on first use.
    static const BitSet<2>& footPrint();

    explicit CVSplineDimGenAlgo(Context context);
    CVSplineDimGenAlgo(const CVSplineDimGenAlgo&) = default;
    CVSplineDimGenAlgo(CVSplineDimGenAlgo&&) = default;
    ~CVSplineDimGenAlgo() override;

    // For every view in chain order, every spline defined by control points that lies in a loop with a
    // datum point: with strategy AlignedAndAngular, aligned dimensions between consecutive control points
    // (those that have a dimension point at their place) and angular dimensions between consecutive
    // control edges; otherwise alignment constraints and horizontal and vertical dimensions over the control
    // points grouped by x and by y. Settings of another class act as this class's enabled defaults beside
    // their own priority and tolerances. The recipe's limit is not tested. True.
    bool execute() override;

private:
    using Grouping = std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>;

    // The coordinate-group pass of one axis (0: groups of equal x, 1: groups of equal y): vertical (axis 0)
    // or horizontal (axis 1) constraints between consecutive members of a group, and horizontal (axis 0) or
    // vertical (axis 1) dimensions from every member to the members of the next group (Chain) or to the
    // reference point.
    void createAxisConstraintsAndDimensions(AutoDimensionViewDataDimGeneratorContext& element, const Grouping& groups,
                                            int axis, const std::shared_ptr<NonFungibleDimensionPoint>& reference,
                                            SplineDimStrategy strategy, std::int64_t priority,
                                            std::int64_t constraintPriority, const KrGeTol& tol);
};

}  // namespace Vemo
