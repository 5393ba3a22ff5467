// The generator that fixes the fit points and tangent handles of the splines defined by fit points, with its
// settings (constraint priority, strategy, reference point). Footprint bit 113; a host registers it under
// the name "FitPointSplineDimGenAlgo".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vemo/dimensions/CVSplineDimGenAlgo.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class IViewCurve;
class IViewLine;
class IViewPoint;
class Loop;
struct NonFungibleDimensionPoint;

// Settings of the fit-point spline generator: the priority of its constraints ("FitSplineConstraintPriority"),
// its strategy ("FitPointSplineDimStrategy": Chain, every other value Baseline) and its reference point
// ("DimRefPointStrategy"). The priorityValue is that of its dimensions.
class FitPointSplineDimGenAlgoSettings : public AlgoSettings<FitPointSplineDimGenAlgoDef> {
public:
    explicit FitPointSplineDimGenAlgoSettings(TurnOn on);
    explicit FitPointSplineDimGenAlgoSettings(TurnOff off);
    // Enabled, with the given values.
    FitPointSplineDimGenAlgoSettings(std::int64_t priority = 1, std::int64_t constraintPriority = 1,
                                     SplineDimStrategy strategy = SplineDimStrategy::Baseline,
                                     SplineDimRefPointStrategy refPointStrategy = SplineDimRefPointStrategy::LoopDatum,
                                     double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    FitPointSplineDimGenAlgoSettings(const FitPointSplineDimGenAlgoSettings&) = default;
    FitPointSplineDimGenAlgoSettings& operator=(const FitPointSplineDimGenAlgoSettings&) = default;

    // Appends "FitSplineConstraintPriority", "FitPointSplineDimStrategy" and "DimRefPointStrategy", in this
    // order.
    void serializeData(std::string& text) override;
    // "FitSplineConstraintPriority": a signed 64-bit number; "FitPointSplineDimStrategy": an unsigned number,
    // of which the low 16 bits are kept; "DimRefPointStrategy": an unsigned number, of which the low 32 bits
    // are kept. A value that is no number, or too large for the conversion, throws std::invalid_argument or
    // std::out_of_range. Other keys are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t constraintPriority() const { return mConstraintPriority; }
    SplineDimStrategy splineDimStrategy() const { return mStrategy; }
    SplineDimRefPointStrategy splineDimRefPointStrategy() const { return mRefPointStrategy; }

private:
    std::int64_t mConstraintPriority = 1;
    SplineDimStrategy mStrategy = SplineDimStrategy::Baseline;
    SplineDimRefPointStrategy mRefPointStrategy = SplineDimRefPointStrategy::LoopDatum;
};

class FitPointSplineDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 113;
    // Only bit 113; made on first use.
    static const BitSet<2>& footPrint();

    explicit FitPointSplineDimGenAlgo(Context context);
    FitPointSplineDimGenAlgo(const FitPointSplineDimGenAlgo&) = default;
    FitPointSplineDimGenAlgo(FitPointSplineDimGenAlgo&&) = default;
    ~FitPointSplineDimGenAlgo() override;

    // For every view in chain order, every curve that lies in a loop with a datum point: a spline defined by
    // fit points gets alignment constraints and horizontal and vertical dimensions over its fit points
    // grouped by x and by y; a tangent handle gets its length and either a horizontal or vertical constraint
    // or its angle to a reference line. Settings of another class act as this class's enabled defaults beside
    // their own priority and tolerances. The recipe's limit is not tested. True.
    bool execute() override;

private:
    using Grouping = std::map<double, std::vector<std::shared_ptr<IViewPoint>>, DoubleComparator>;

    // The coordinate-group pass of one axis over fit points; nothing at all without a reference point.
    void createAxisConstraintsAndDimensions(AutoDimensionViewDataDimGeneratorContext& element, const Grouping& groups,
                                            int axis, const std::shared_ptr<NonFungibleDimensionPoint>& reference,
                                            SplineDimStrategy strategy, std::int64_t priority,
                                            std::int64_t constraintPriority, const KrGeTol& tol);
    // The angle of a slanted handle to a reference line: the first horizontal line of the spline's loop,
    // else of the view, else the first vertical line of the loop, else of the view, else the first line of
    // the loop, else of the view. The handle itself is never its own reference.
    void createTangentHandleAngularDimension(AutoDimensionViewDataDimGeneratorContext& element,
                                             const std::shared_ptr<IViewLine>& handle,
                                             const std::shared_ptr<Loop>& splineLoop, std::int64_t priority);

    static std::shared_ptr<IViewCurve> findFirstHorizontalCurve(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                                const std::shared_ptr<IViewCurve>& except);
    static std::shared_ptr<IViewCurve> findFirstVerticalCurve(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                              const std::shared_ptr<IViewCurve>& except);
    static std::shared_ptr<IViewCurve> findFirstLine(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                     const std::shared_ptr<IViewCurve>& except);
};

}  // namespace Vemo
