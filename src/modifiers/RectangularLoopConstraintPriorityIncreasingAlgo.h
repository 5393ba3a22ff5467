// The rectangular loop constraint priority modifier: raises the proposals that define a rectangle with the
// fewest relations (the offset dimension of each pair of parallel sides, one perpendicular constraint, the
// linear dimension across a pair of sides that has no offset dimension), leaving alone what the user's own
// constraints settle, and lowers the angular dimensions between a side and a diagonal of a centre
// rectangle; with its settings class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class GeomToConstraintsMap;
class IViewCurve;
class Loop;

// The three change values of the modifier: the raise of offset dimensions and of linear dimensions across a
// side pair (key "PriorityChangeForOffsetDimensionInRectangularLoop"), the raise of the perpendicular
// constraint ("PriorityChangeForPerpendicularConstraintInRectangularLoop") and the amount by which angular
// dimensions of a centre rectangle are lowered ("PriorityChangeForAngularDimensionInCenterRectangularLoop").
// The modifier reads neither priorityValue nor the tolerances.
struct RectangularLoopConstraintPriorityIncreasingAlgoSettings
    : AlgoSettings<RectangularLoopConstraintPriorityIncreasingAlgoDef> {
    // Priority 1, tolerances 1e-6 and 1e-4 and every change value 1, enabled or disabled.
    explicit RectangularLoopConstraintPriorityIncreasingAlgoSettings(TurnOn on);
    explicit RectangularLoopConstraintPriorityIncreasingAlgoSettings(TurnOff off);
    // Enabled; priorityValue is the offset change.
    RectangularLoopConstraintPriorityIncreasingAlgoSettings(std::int64_t offsetChange = 1,
                                                            std::int64_t perpendicularChange = 1,
                                                            std::int64_t angularChange = 1,
                                                            double linearTolerance = 1e-6,
                                                            double angularTolerance = 1e-4);
    RectangularLoopConstraintPriorityIncreasingAlgoSettings(
        const RectangularLoopConstraintPriorityIncreasingAlgoSettings&) = default;
    RectangularLoopConstraintPriorityIncreasingAlgoSettings(RectangularLoopConstraintPriorityIncreasingAlgoSettings&&) =
        default;
    RectangularLoopConstraintPriorityIncreasingAlgoSettings&
    operator=(const RectangularLoopConstraintPriorityIncreasingAlgoSettings&) = default;
    RectangularLoopConstraintPriorityIncreasingAlgoSettings&
    operator=(RectangularLoopConstraintPriorityIncreasingAlgoSettings&&) = default;
    ~RectangularLoopConstraintPriorityIncreasingAlgoSettings() override;

    // The three keys in field order, each with its value in decimal.
    void serializeData(std::string& text) override;
    // Reads the value of a key as a signed 64-bit decimal number; the conversion's exceptions reach the
    // caller. Other keys (letter case included) are ignored.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t offsetDimensionPriorityChange = 1;
    std::int64_t perpendicularConstraintPriorityChange = 1;
    std::int64_t angularDimensionPriorityChange = 1;
};

// Host-registered priority modifier; its definition's settings are
// RectangularLoopConstraintPriorityIncreasingAlgoSettings (settings of another class give the change values
// of TurnOn). A proposal in the Dominant zone counts as the user's. Every proposal it raises or lowers is
// stamped with bit 101.
class RectangularLoopConstraintPriorityIncreasingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 101;

    explicit RectangularLoopConstraintPriorityIncreasingAlgo(Context context);
    RectangularLoopConstraintPriorityIncreasingAlgo(const RectangularLoopConstraintPriorityIncreasingAlgo&) = default;
    RectangularLoopConstraintPriorityIncreasingAlgo(RectangularLoopConstraintPriorityIncreasingAlgo&&) = default;
    ~RectangularLoopConstraintPriorityIncreasingAlgo() override;

    // The footprint stamped on every changed proposal: bit 101 only (bit 37 of the second word).
    static const BitSet<2>& footPrint();

    // Every loop of every view in chain order: rectangles of any kind (two-point, three-point and centre)
    // get their raises, centre rectangles then have their side-to-diagonal angular dimensions lowered. Where
    // a look-up asks for the first of several proposals, the first in the recipe's order of requirements
    // and proposals is taken. Always true.
    bool execute() override;

private:
    using Curve = std::shared_ptr<IViewCurve>;
    using Curves = std::vector<Curve>;
    using CurvePair = std::pair<Curve, Curve>;
    using Proposals = std::vector<std::shared_ptr<FungibleConstraint>>;

    void increaseConstraintsPriority(const std::shared_ptr<Loop>& loop);
    void decreaseAngularDimensionsPriorityBetweenCurveAndDiagonal(const std::shared_ptr<Loop>& loop);
    std::vector<CurvePair> findParallelCurvePairs(const Curves& curves) const;
    bool areCurvesParallelWithUserDefinedConstraint(const Curve& a, const Curve& b) const;
    bool isAtleastOnePerpendicularConstraintPresentInRectangularLoop(const std::shared_ptr<Loop>& loop) const;
    bool isPerpendicularRelationExistBetweenTwoCurves(const Curve& a, const Curve& b) const;
    bool increasePriorityForOffsetDimensionBetweenCurve(const CurvePair& pair);
    void increasePriorityForPerpendicularConstraints(Curves curves);
    void processCurvePairNotParallelWithUserDefinedConstraint(const CurvePair& pair, const Curves& curves);
    void processPairsNotParallelWithUserDefinedConstraint(const std::vector<CurvePair>& pairs, const Curves& curves);
    void processPairsParallelWithUserDefinedConstraint(const Curves& curves);
    void processCurvesWithUserDefinedPerpendicularConstraints(const Curves& curves);
    void updateLinearDimensionsOnParallelLines(const CurvePair& pair);

    // The curve has a user-defined horizontal or vertical constraint.
    bool isAxisConstrained(const Curve& curve) const;
    // The proposals in the recipe's order.
    Proposals inRecipeOrder(Proposals proposals) const;
    void raise(const std::shared_ptr<FungibleConstraint>& proposal, std::int64_t amount) const;
    void remember(const std::shared_ptr<FungibleConstraint>& proposal);
    std::int64_t offsetChange() const;
    std::int64_t perpendicularChange() const;
    std::int64_t angularChange() const;

    // Every proposal raised by an offset or perpendicular raise, in the order raised; it spans every view and
    // loop of a run.
    std::vector<std::shared_ptr<FungibleConstraint>> mRaisedConstraints;
    // The members of mRaisedConstraints, for look-ups by identity.
    std::unordered_set<const FungibleConstraint*> mRaisedSet;
    // During a run only: the recipe and each proposal's place in the recipe's order.
    DimensionRecipe* mRecipe = nullptr;
    std::unordered_map<const FungibleConstraint*, std::size_t> mRecipeOrder;
};

}  // namespace Vemo
