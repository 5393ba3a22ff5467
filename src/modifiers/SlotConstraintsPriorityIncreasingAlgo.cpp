// The slot constraint priority modifier: per slot loop, the tests of what the user settled and the raises
// of the generated proposals that define the slot.
#include "vemo/modifiers/SlotConstraintsPriorityIncreasingAlgo.h"

#include <array>
#include <optional>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/modifiers/SlotPattern.h"

namespace Vemo {

namespace {

using Geometry = std::shared_ptr<IViewGeometry>;
using Proposals = GeomToConstraintsMap::ConstraintList;
using CurvePair = std::pair<std::shared_ptr<IViewCurve>, std::shared_ptr<IViewCurve>>;

// Membership of the Dominant zone is the only thing read here to tell the user's constraints from
// generated ones. The settled tests and the raises share this predicate, so a proposal can settle
// a relation or be raised, but not both; a change here moves both sides at once.
bool isUserDefined(const FungibleConstraint& proposal)
{
    return proposal.isInZone(DimensionZone::Dominant);
}

// The proposals that refer to both geometries; none when either is missing.
Proposals proposalsOf(const GeomToConstraintsMap& index, const Geometry& first, const Geometry& second)
{
    // Roles of a pattern may be empty and centrePointOf may return null, so the null test sits
    // here and the callers simply loop over an empty list.
    if (!first || !second) {
        return {};
    }
    return index.getCommonConstraints({first, second});
}

// One Dominant proposal of the given type on the pair is enough. A pair with a missing curve
// yields no proposals and therefore counts as not settled.
bool hasUserDefined(const GeomToConstraintsMap& index, const CurvePair& pair, ConstraintType type)
{
    for (const auto& proposal : proposalsOf(index, pair.first, pair.second)) {
        if (proposal && proposal->type() == type && isUserDefined(*proposal)) {
            return true;
        }
    }
    return false;
}

// The four contacts of a slot, each side with each end arc. The tangent test and the tangent raise
// both walk this list, so they cover the same contacts; a pair with an empty side stays in it and
// finds nothing.
std::array<CurvePair, 4> sideEndPairs(const SlotPattern& pattern)
{
    return {CurvePair{pattern.side1, pattern.end1}, CurvePair{pattern.side1, pattern.end2},
            CurvePair{pattern.side2, pattern.end1}, CurvePair{pattern.side2, pattern.end2}};
}

// (side1, side2), and with a centre curve also (side1, centre) and (side2, centre): the arc pairs of a
// circular slot, the line pairs of a straight one.
std::vector<CurvePair> sideAndCentrePairs(const SlotPattern& pattern)
{
    std::vector<CurvePair> pairs{{pattern.side1, pattern.side2}};
    // The side pair is added even when a side is empty, but the centre pairs need a centre curve,
    // so the result has one pair or three.
    if (pattern.centre) {
        pairs.emplace_back(pattern.side1, pattern.centre);
        pairs.emplace_back(pattern.side2, pattern.centre);
    }
    return pairs;
}

// A line or a null curve fails the cast and gives null, as does an arc without a centre point;
// proposalsOf then finds nothing for it.
std::shared_ptr<IViewPoint> centrePointOf(const std::shared_ptr<IViewCurve>& curve)
{
    const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
    return arc ? arc->centerPoint() : nullptr;
}

}  // namespace

SlotConstraintsPriorityIncreasingAlgo::SlotConstraintsPriorityIncreasingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

SlotConstraintsPriorityIncreasingAlgo::~SlotConstraintsPriorityIncreasingAlgo() = default;

const BitSet<2>& SlotConstraintsPriorityIncreasingAlgo::footPrint()
{
    // Built once, on the first call, and shared by all later ones, so the returned reference stays
    // valid while the program runs.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool SlotConstraintsPriorityIncreasingAlgo::execute()
{
    const std::shared_ptr<IAlgoSettings>& settings = algoSettings();
    // The run values must be set before the first view, because the recognisers and the raises
    // below read them. Without settings they fall back to the members' own defaults. A direct call
    // of executeForView does not refresh them and works with whatever the last run left.
    mTolerance = settings ? KrGeTol(settings->linearTolerance(), settings->angularTolerance()) : KrGeTol(1e-6, 1e-4);
    mRaiseAmount = settings ? settings->priorityValue() : 1;
    for (AutoDimensionViewDataDimPriorityModifierContext& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

void SlotConstraintsPriorityIncreasingAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    // An element without view data or recipe is passed over and does not count as a failure; the
    // remaining views are still processed.
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    const GeomToConstraintsMap& index = element.recipe->geomToConstraintsMap();
    // The view's linear dimensions, gathered when the first overall slot needs them.
    std::optional<LinearDimensions> linearDimensions;
    for (const auto& loop : element.viewData->loops()) {
        if (!loop) {
            continue;
        }
        switch (loop->getShapeType()) {
        case VemoCanonicalShapeType::CenterCenterLinearSlot:
        case VemoCanonicalShapeType::MidpointLinearSlot:
            processLinearSlot(loop, index);
            break;
        case VemoCanonicalShapeType::OverallLinearSlot:
            // An engaged but empty optional means that the view was searched and has no linear
            // dimensions. So a view with three overall slots is searched once, and a view without
            // such slots not at all.
            if (!linearDimensions) {
                linearDimensions.emplace();
                for (const auto& proposal : getFungibleConstraintsForView(mContext, element.viewData->view())) {
                    if (proposal->type() == ConstraintType::LinearDimension) {
                        // The cast result is tested so that no null pointer enters the list;
                        // processOverallSlot dereferences the entries without a test of its own.
                        if (auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
                            linearDimensions->push_back(std::move(dimension));
                        }
                    }
                }
            }
            processOverallSlot(loop, *linearDimensions, index);
            break;
        case VemoCanonicalShapeType::CircularSlot:
            processCircularSlot(loop, index);
            break;
        default:
            break;
        }
    }
}

// Tangency and concentricity are judged apart, so the user may settle one while the other is still
// raised. The radii are raised whatever the two tests say, since
// increaseCircularDimensionsPriority skips the user's own dimensions.
void SlotConstraintsPriorityIncreasingAlgo::processCircularSlot(const std::shared_ptr<Loop>& loop,
                                                                const GeomToConstraintsMap& index)
{
    const std::optional<SlotPattern> pattern = getCircularSlotPattern(loop, mTolerance);
    if (!pattern) {
        return;
    }
    // Both answers are taken before the first raise, so the raises of this slot cannot influence
    // its own decisions.
    const bool tangentsSettled = areTangentConstraintsUserDefined(*pattern, index);
    const bool concentricSettled = areConcentricConstraintsUserDefined(*pattern, index);
    if (!tangentsSettled) {
        increaseTangentConstraintsPriority(*pattern, index);
    }
    if (!concentricSettled) {
        // The test looks for concentric constraints between the arcs, while the raise acts on
        // coincident constraints between their centre points: two ways of stating the same
        // condition.
        increaseCoincidentConstraintsPriority(*pattern, index);
    }
    // One end is enough where both ends touch the same two concentric sides, because their radii
    // are then equal: sides of radius 30 and 20 leave 5 for either end.
    increaseCircularDimensionsPriority(pattern->end1, index);
    if (pattern->centre) {
        increaseCircularDimensionsPriority(pattern->centre, index);
    }
}

void SlotConstraintsPriorityIncreasingAlgo::processLinearSlot(const std::shared_ptr<Loop>& loop,
                                                              const GeomToConstraintsMap& index)
{
    const std::optional<SlotPattern> pattern = getLinearSlotPattern(loop, mTolerance);
    if (!pattern) {
        return;
    }
    const bool tangentsSettled = areTangentConstraintsUserDefined(*pattern, index);
    const bool sidesSettled = areParallelOrEqualConstraintsUserDefined(*pattern, index);
    const bool endsSettled = isEqualConstraintUserDefined(*pattern, index);
    if (!tangentsSettled) {
        increaseTangentConstraintsPriority(*pattern, index);
    }
    // Equal ends also stand in for parallel sides, because the outer tangents of two equal circles
    // are parallel. Either answer therefore stops the parallel raise.
    if (!sidesSettled && !endsSettled) {
        increaseParallelConstraintsPriority(*pattern, index);
    }
    // This call also raises the radius of end1, so no separate radius call follows as it does for
    // the other two slot shapes.
    increaseCenterDistanceDimensionsPriority(*pattern, index);
}

void SlotConstraintsPriorityIncreasingAlgo::processOverallSlot(const std::shared_ptr<Loop>& loop,
                                                               const LinearDimensions& dimensions,
                                                               const GeomToConstraintsMap& index)
{
    // This recogniser takes no tolerance, as it only counts lines and arcs, and it never sets a
    // centre curve.
    const std::optional<SlotPattern> pattern = getOverallSlotPattern(loop);
    if (!pattern) {
        return;
    }
    const bool tangentsSettled = areTangentConstraintsUserDefined(*pattern, index);
    const bool endsSettled = isEqualConstraintUserDefined(*pattern, index);
    const bool sidesSettled = isParallelConstraintUserDefined(*pattern, index);
    if (!tangentsSettled) {
        increaseTangentConstraintsPriority(*pattern, index);
    }
    // The sides count as settled here only through a parallel constraint between them; an equal
    // constraint on the sides, which is accepted for the other linear slots, has no effect.
    if (!endsSettled && !sidesSettled) {
        increaseParallelConstraintsPriority(*pattern, index);
    }
    // The overall length: a linear dimension between the midpoints of the two end arcs, either way round.
    const KrGeCurve3d* end1 = pattern->end1->curve();
    const KrGeCurve3d* end2 = pattern->end2->curve();
    // When an end arc has no geometry only the length is left out; the radius raise after this
    // block still runs.
    if (end1 != nullptr && end2 != nullptr) {
        // With end centres at (0,0) and (40,0) and half-circle ends of radius 5, the midpoints are
        // (-5,0) and (45,0), so the matching dimension measures 50, the full length, and not the
        // 40 between the centres.
        const KrGePoint3d m1 = getMidPointOnCurve(end1);
        const KrGePoint3d m2 = getMidPointOnCurve(end2);
        const KrGeVector3d along = m1 - m2;
        for (const auto& dimension : dimensions) {
            // The direction is tested as well as the points, because on a sloping slot a
            // horizontal or vertical dimension may join the same two midpoints and yet measure
            // only a projection of the length.
            if (isUserDefined(*dimension) || !dimension->direction().isParallelTo(along, mTolerance) ||
                !dimension->startPoint() || !dimension->endPoint()) {
                continue;
            }
            const KrGePoint3d& s = dimension->startPoint()->position();
            const KrGePoint3d& e = dimension->endPoint()->position();
            // The midpoints are computed positions and not view points, so the index cannot be
            // asked for them and the ends are compared by position within the tolerance. The loop
            // does not stop at the first match; each matching dimension is raised.
            if ((s.isEqualTo(m1, mTolerance) && e.isEqualTo(m2, mTolerance)) ||
                (s.isEqualTo(m2, mTolerance) && e.isEqualTo(m1, mTolerance))) {
                dimension->increasePriority(mRaiseAmount);
                dimension->setFootPrint(footPrint());
            }
        }
    }
    increaseCircularDimensionsPriority(pattern->end1, index);
}

// All four contacts must carry a user's tangency. With three of four the answer is false, as it is
// when a side is missing.
bool SlotConstraintsPriorityIncreasingAlgo::areTangentConstraintsUserDefined(const SlotPattern& pattern,
                                                                             const GeomToConstraintsMap& index) const
{
    for (const CurvePair& pair : sideEndPairs(pattern)) {
        if (!hasUserDefined(index, pair, ConstraintType::TangentConstraint)) {
            return false;
        }
    }
    return true;
}

void SlotConstraintsPriorityIncreasingAlgo::increaseTangentConstraintsPriority(const SlotPattern& pattern,
                                                                               const GeomToConstraintsMap& index) const
{
    // All four contacts are visited, even those the user has settled; there the user's proposal is
    // skipped, but a generated tangency on the same pair is raised.
    for (const CurvePair& pair : sideEndPairs(pattern)) {
        for (const auto& proposal : proposalsOf(index, pair.first, pair.second)) {
            if (proposal && proposal->type() == ConstraintType::TangentConstraint && !isUserDefined(*proposal)) {
                proposal->increasePriority(mRaiseAmount);
                proposal->setFootPrint(footPrint());
            }
        }
    }
}

bool SlotConstraintsPriorityIncreasingAlgo::areConcentricConstraintsUserDefined(const SlotPattern& pattern,
                                                                                const GeomToConstraintsMap& index) const
{
    int settled = 0;
    for (const CurvePair& pair : sideAndCentrePairs(pattern)) {
        if (hasUserDefined(index, pair, ConstraintType::ConcentricConstraint)) {
            ++settled;
        }
    }
    // Two of the three pairs are enough because concentricity is transitive: if side1 shares its
    // centre with side2 and with the centre arc, side2 and the centre arc share it too.
    return settled >= 2;
}

void SlotConstraintsPriorityIncreasingAlgo::increaseCoincidentConstraintsPriority(
    const SlotPattern& pattern, const GeomToConstraintsMap& index) const
{
    for (const CurvePair& pair : sideAndCentrePairs(pattern)) {
        if (!pair.first || !pair.second) {
            continue;
        }
        // The index is asked by centre point here and not by arc, since the coincidence holds
        // between points. A proposal found through more than one pair is raised once for each.
        for (const auto& proposal : proposalsOf(index, centrePointOf(pair.first), centrePointOf(pair.second))) {
            if (proposal && proposal->type() == ConstraintType::CoincidentConstraint && !isUserDefined(*proposal)) {
                proposal->increasePriority(mRaiseAmount);
                proposal->setFootPrint(footPrint());
            }
        }
    }
}

// A single hit on any pair is enough, in contrast to the tangent test, which needs all of them. A
// side made parallel to the centre line therefore counts too.
bool SlotConstraintsPriorityIncreasingAlgo::areParallelOrEqualConstraintsUserDefined(
    const SlotPattern& pattern, const GeomToConstraintsMap& index) const
{
    for (const CurvePair& pair : sideAndCentrePairs(pattern)) {
        if (hasUserDefined(index, pair, ConstraintType::ParallelConstraint) ||
            hasUserDefined(index, pair, ConstraintType::EqualConstraint)) {
            return true;
        }
    }
    return false;
}

bool SlotConstraintsPriorityIncreasingAlgo::isEqualConstraintUserDefined(const SlotPattern& pattern,
                                                                         const GeomToConstraintsMap& index) const
{
    return hasUserDefined(index, {pattern.end1, pattern.end2}, ConstraintType::EqualConstraint);
}

bool SlotConstraintsPriorityIncreasingAlgo::isParallelConstraintUserDefined(const SlotPattern& pattern,
                                                                            const GeomToConstraintsMap& index) const
{
    return hasUserDefined(index, {pattern.side1, pattern.side2}, ConstraintType::ParallelConstraint);
}

void SlotConstraintsPriorityIncreasingAlgo::increaseParallelConstraintsPriority(const SlotPattern& pattern,
                                                                                const GeomToConstraintsMap& index) const
{
    // Only the pair of sides is raised. Parallels between a side and the centre line keep their
    // priority, although areParallelOrEqualConstraintsUserDefined takes them into account.
    for (const auto& proposal : proposalsOf(index, pattern.side1, pattern.side2)) {
        if (proposal && proposal->type() == ConstraintType::ParallelConstraint && !isUserDefined(*proposal)) {
            proposal->increasePriority(mRaiseAmount);
            proposal->setFootPrint(footPrint());
        }
    }
}

void SlotConstraintsPriorityIncreasingAlgo::increaseCircularDimensionsPriority(const Curve& arc,
                                                                               const GeomToConstraintsMap& index) const
{
    // This lookup goes straight to the index without the null test of proposalsOf, so a missing
    // arc has to be stopped here.
    if (!arc) {
        return;
    }
    // The index returns every kind of constraint on the arc, tangencies included, hence the test
    // of the type.
    for (const auto& proposal : index.getConstraints(arc)) {
        if (proposal && proposal->type() == ConstraintType::CircularDimension && !isUserDefined(*proposal)) {
            proposal->increasePriority(mRaiseAmount);
            proposal->setFootPrint(footPrint());
        }
    }
}

void SlotConstraintsPriorityIncreasingAlgo::increaseCenterDistanceDimensionsPriority(
    const SlotPattern& pattern, const GeomToConstraintsMap& index) const
{
    const std::shared_ptr<IViewPoint> p1 = centrePointOf(pattern.end1);
    const std::shared_ptr<IViewPoint> p2 = centrePointOf(pattern.end2);
    if (p1 && p2) {
        // Only the dimension along the line of centres gives the slot's length. For centres at
        // (0,0) and (30,40) that is the aligned one of 50; a horizontal one of 30 or a vertical
        // one of 40 between the same points is left alone.
        const KrGeVector3d along = p1->position() - p2->position();
        for (const auto& proposal : proposalsOf(index, p1, p2)) {
            if (!proposal || proposal->type() != ConstraintType::LinearDimension || isUserDefined(*proposal)) {
                continue;
            }
            const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
            if (dimension && dimension->direction().isParallelTo(along, mTolerance)) {
                dimension->increasePriority(mRaiseAmount);
                dimension->setFootPrint(footPrint());
            }
        }
    }
    // Outside the block above, so the radius is raised even when an end arc has no centre point.
    increaseCircularDimensionsPriority(pattern.end1, index);
}

}  // namespace Vemo
