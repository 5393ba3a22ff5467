// The slot constraint priority modifier: raises the proposals that define a slot the way a designer draws
// one (the tangencies of sides and end arcs, concentric arcs through coincident centres, parallel sides,
// the radius of one end and the length of the slot), unless the user's own constraints already settle them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class GeomToConstraintsMap;
class IViewCurve;
class LinearDimension;
class Loop;
struct SlotPattern;

// Host-registered priority modifier with plain settings (AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>):
// priorityValue is the raise amount, the linear and angular tolerances those of the slot recognisers and of
// the direction tests. A proposal in the Dominant zone counts as the user's and is never raised; every
// raised proposal is stamped with bit 102. The raise amount and the tolerance are kept in the algorithm
// object for the length of a run, so that runs on other engines may overlap.
class SlotConstraintsPriorityIncreasingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 102;

    explicit SlotConstraintsPriorityIncreasingAlgo(Context context);
    SlotConstraintsPriorityIncreasingAlgo(const SlotConstraintsPriorityIncreasingAlgo&) = default;
    SlotConstraintsPriorityIncreasingAlgo(SlotConstraintsPriorityIncreasingAlgo&&) = default;
    ~SlotConstraintsPriorityIncreasingAlgo() override;

    // The footprint stamped on every raised proposal: bit 102 only (bit 38 of the second word).
    static const BitSet<2>& footPrint();

    // Takes the raise amount (the settings' priorityValue, the whole signed 64-bit value) and the tolerance
    // from the settings, then for every view in chain order works on its loops in order by their shape: the
    // centre-to-centre and midpoint slots, the overall slots (with the view's linear dimensions in recipe
    // order) and the circular slots; other loops are untouched. Always true.
    bool execute() override;

    // One view's loops.
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);

private:
    using Curve = std::shared_ptr<IViewCurve>;
    using LinearDimensions = std::vector<std::shared_ptr<LinearDimension>>;

    void processCircularSlot(const std::shared_ptr<Loop>& loop, const GeomToConstraintsMap& index);
    void processLinearSlot(const std::shared_ptr<Loop>& loop, const GeomToConstraintsMap& index);
    void processOverallSlot(const std::shared_ptr<Loop>& loop, const LinearDimensions& dimensions,
                            const GeomToConstraintsMap& index);

    bool areTangentConstraintsUserDefined(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    void increaseTangentConstraintsPriority(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    bool areConcentricConstraintsUserDefined(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    void increaseCoincidentConstraintsPriority(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    bool areParallelOrEqualConstraintsUserDefined(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    bool isEqualConstraintUserDefined(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    bool isParallelConstraintUserDefined(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    void increaseParallelConstraintsPriority(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;
    void increaseCircularDimensionsPriority(const Curve& arc, const GeomToConstraintsMap& index) const;
    void increaseCenterDistanceDimensionsPriority(const SlotPattern& pattern, const GeomToConstraintsMap& index) const;

    // The values of the run, set at the start of execute.
    KrGeTol mTolerance{1e-6, 1e-4};
    std::int64_t mRaiseAmount = 1;
};

}  // namespace Vemo
