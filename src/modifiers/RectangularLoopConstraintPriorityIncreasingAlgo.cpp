// The rectangular loop constraint priority modifier and its settings: per rectangle, what the user's
// constraints settle, the raises of offset dimensions, of one perpendicular constraint and of linear
// dimensions across side pairs, and the lowering of side-to-diagonal angles of centre rectangles.
#include "vemo/modifiers/RectangularLoopConstraintPriorityIncreasingAlgo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Works out, for each rectangular loop, which generated constraints are still needed to fix its
// shape, and raises those above their rivals. Parallel side pairs are found first, then the user's
// constraints decide which pairs are already settled, and that choice selects the offset and
// perpendicular raises; linear dimensions across a pair are the fallback when no offset dimension
// serves it. Centre rectangles also have their oblique angles lowered. The lookups go through the
// index of the current recipe, which execute sets before any helper runs. The settings supply the
// three amounts and store them under the keys below.
constexpr const char* kOffsetDimensionChangeKey = "PriorityChangeForOffsetDimensionInRectangularLoop";
constexpr const char* kPerpendicularConstraintChangeKey = "PriorityChangeForPerpendicularConstraintInRectangularLoop";
constexpr const char* kAngularDimensionChangeKey = "PriorityChangeForAngularDimensionInCenterRectangularLoop";

// The angles between two lines of a centre rectangle that are right angles: a side and the next side.
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kThreeQuarterTurns = 4.71238898038469;
// In radians, so the margin is narrow: an angle of 89.9999 degrees is about 1.7e-6 away from a
// right angle and no longer counts as one.
constexpr double kRightAngleTolerance = 1e-6;

using Geometries = GeomToConstraintsMap::GeometryList;

// Membership in the Dominant zone is what this modifier takes as the mark of a user's constraint;
// the lookups below that ask for that zone rest on the same rule.
bool isUserDefined(const FungibleConstraint& proposal)
{
    return proposal.isInZone(DimensionZone::Dominant);
}

// The curve's geometry when it is a line segment (of exactly that kind), else null.
const KrGeLinearEnt3d* segmentOf(const std::shared_ptr<IViewCurve>& curve)
{
    const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
    // The cast alone would accept any class derived from KrGeLinearEnt3d; the type test narrows it
    // to segments.
    if (geometry == nullptr || geometry->type() != KrGe::kLineSeg3d) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLinearEnt3d*>(geometry);
}

// A missing curve or one that is not a segment makes the answer false, so callers may pass curves
// unchecked.
bool areParallelSegments(const std::shared_ptr<IViewCurve>& a, const std::shared_ptr<IViewCurve>& b)
{
    const KrGeLinearEnt3d* first = segmentOf(a);
    const KrGeLinearEnt3d* second = segmentOf(b);
    return first != nullptr && second != nullptr && first->isParallelTo(*second, KrGeContext::gTol);
}

// The common proposals of the geometries; none when one of them is missing.
GeomToConstraintsMap::ConstraintList commonOf(const GeomToConstraintsMap& index, const Geometries& geometries)
{
    for (const auto& geometry : geometries) {
        if (!geometry) {
            return {};
        }
    }
    return index.getCommonConstraints(geometries);
}

// Narrows the common proposals to one zone and one type. The result keeps the order of the index,
// so a caller that takes the first one has to pass it through inRecipeOrder.
GeomToConstraintsMap::ConstraintList commonFromZone(const GeomToConstraintsMap& index, const Geometries& geometries,
                                                    DimensionZone zone, ConstraintType type)
{
    GeomToConstraintsMap::ConstraintList result;
    for (const auto& proposal : commonOf(index, geometries)) {
        if (proposal && proposal->isInZone(zone) && proposal->type() == type) {
            result.push_back(proposal);
        }
    }
    return result;
}

const GeomToConstraintsMap& indexOf(const DimensionRecipe* recipe)
{
    // An index built from no proposals stands in when there is no recipe. Being static, it lets
    // the function return a reference in both cases, and callers need no null test.
    static const GeomToConstraintsMap kNoIndex{GeomToConstraintsMap::ConstraintList{}};
    return recipe != nullptr ? recipe->geomToConstraintsMap() : kNoIndex;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

RectangularLoopConstraintPriorityIncreasingAlgoSettings::RectangularLoopConstraintPriorityIncreasingAlgoSettings(
    TurnOn on)
    : AlgoSettings(on)
{}

RectangularLoopConstraintPriorityIncreasingAlgoSettings::RectangularLoopConstraintPriorityIncreasingAlgoSettings(
    TurnOff off)
    : AlgoSettings(off)
{}

// The offset change goes to the base settings as well as to the member; the algorithm reads the
// member.
RectangularLoopConstraintPriorityIncreasingAlgoSettings::RectangularLoopConstraintPriorityIncreasingAlgoSettings(
    std::int64_t offsetChange, std::int64_t perpendicularChange, std::int64_t angularChange, double linearTolerance,
    double angularTolerance)
    : AlgoSettings(offsetChange, linearTolerance, angularTolerance),
      offsetDimensionPriorityChange(offsetChange),
      perpendicularConstraintPriorityChange(perpendicularChange),
      angularDimensionPriorityChange(angularChange)
{}

RectangularLoopConstraintPriorityIncreasingAlgoSettings::~RectangularLoopConstraintPriorityIncreasingAlgoSettings() =
    default;

// The keys written here are the ones deserializeKeyValue compares against. Renaming one makes
// values stored under the old key go unread.
void RectangularLoopConstraintPriorityIncreasingAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kOffsetDimensionChangeKey, SettingsText::fromInt64(offsetDimensionPriorityChange), text);
    addKeyValue(kPerpendicularConstraintChangeKey, SettingsText::fromInt64(perpendicularConstraintPriorityChange),
                text);
    addKeyValue(kAngularDimensionChangeKey, SettingsText::fromInt64(angularDimensionPriorityChange), text);
}

void RectangularLoopConstraintPriorityIncreasingAlgoSettings::deserializeKeyValue(const std::string& key,
                                                                                  const std::string& value)
{
    // A key that matches none of the three is ignored, and an amount whose key never arrives keeps
    // the value it was constructed with.
    if (key == kOffsetDimensionChangeKey) {
        offsetDimensionPriorityChange = SettingsText::toInt64(value);
    } else if (key == kPerpendicularConstraintChangeKey) {
        perpendicularConstraintPriorityChange = SettingsText::toInt64(value);
    } else if (key == kAngularDimensionChangeKey) {
        angularDimensionPriorityChange = SettingsText::toInt64(value);
    }
}

// ---------------------------------------------------------------------------------------------
// Algorithm

RectangularLoopConstraintPriorityIncreasingAlgo::RectangularLoopConstraintPriorityIncreasingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RectangularLoopConstraintPriorityIncreasingAlgo::~RectangularLoopConstraintPriorityIncreasingAlgo() = default;

const BitSet<2>& RectangularLoopConstraintPriorityIncreasingAlgo::footPrint()
{
    // Built on the first call and shared by all instances from then on.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool RectangularLoopConstraintPriorityIncreasingAlgo::execute()
{
    for (AutoDimensionViewDataDimPriorityModifierContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        // Neighbouring elements that share a recipe reuse the order: three views of one recipe
        // build it once. Setting mRecipe here also points the helpers at the right index.
        if (mRecipe != element.recipe) {
            // Each proposal's place in the recipe's order: requirements in order, the proposals of each in
            // order. The modifier changes priorities only, so the order holds for the whole run.
            mRecipe = element.recipe;
            mRecipeOrder.clear();
            std::size_t place = 0;
            for (const auto& requirement : mRecipe->getDimensions()) {
                if (!requirement) {
                    continue;
                }
                for (const auto& proposal : requirement->fungibleConstraints()) {
                    // emplace keeps the first place of a proposal listed twice, while the counter
                    // moves on regardless: the list A, B, A, C gives A 0, B 1 and C 3. The gap
                    // does no harm, since only the relative order is used.
                    mRecipeOrder.emplace(proposal.get(), place++);
                }
            }
        }
        for (const auto& loop : element.viewData->loops()) {
            if (!loop) {
                continue;
            }
            const VemoCanonicalShapeType shape = loop->getShapeType();
            if (shape == VemoCanonicalShapeType::TwoPointRectangle ||
                shape == VemoCanonicalShapeType::ThreePointRectangle ||
                shape == VemoCanonicalShapeType::CenterRectangle) {
                // A centre rectangle gets these raises like the other two kinds and then the
                // lowering of its angles as well; loops of other shapes are left alone.
                increaseConstraintsPriority(loop);
            }
            if (shape == VemoCanonicalShapeType::CenterRectangle) {
                decreaseAngularDimensionsPriorityBetweenCurveAndDiagonal(loop);
            }
        }
    }
    // The map is keyed by raw addresses that mean something only while the recipe is unchanged.
    // Clearing both makes the next run build the order anew, even for the same recipe.
    mRecipe = nullptr;
    mRecipeOrder.clear();
    return true;
}

// --- settings values, read as they stand at each use

std::int64_t RectangularLoopConstraintPriorityIncreasingAlgo::offsetChange() const
{
    // The algorithm may hold settings of another class, or none; the cast then yields null and the
    // amount comes from settings freshly made with TurnOn. The two methods below do the same for
    // their amounts.
    const auto* own =
        dynamic_cast<const RectangularLoopConstraintPriorityIncreasingAlgoSettings*>(algoSettings().get());
    return own != nullptr
               ? own->offsetDimensionPriorityChange
               : RectangularLoopConstraintPriorityIncreasingAlgoSettings(TurnOn{}).offsetDimensionPriorityChange;
}

std::int64_t RectangularLoopConstraintPriorityIncreasingAlgo::perpendicularChange() const
{
    const auto* own =
        dynamic_cast<const RectangularLoopConstraintPriorityIncreasingAlgoSettings*>(algoSettings().get());
    return own != nullptr ? own->perpendicularConstraintPriorityChange
                          : RectangularLoopConstraintPriorityIncreasingAlgoSettings(TurnOn{})
                                .perpendicularConstraintPriorityChange;
}

std::int64_t RectangularLoopConstraintPriorityIncreasingAlgo::angularChange() const
{
    // The amount is handed to decreasePriority, so a setting of 3 takes 3 away.
    const auto* own =
        dynamic_cast<const RectangularLoopConstraintPriorityIncreasingAlgoSettings*>(algoSettings().get());
    return own != nullptr
               ? own->angularDimensionPriorityChange
               : RectangularLoopConstraintPriorityIncreasingAlgoSettings(TurnOn{}).angularDimensionPriorityChange;
}

// --- small helpers

RectangularLoopConstraintPriorityIncreasingAlgo::Proposals
RectangularLoopConstraintPriorityIncreasingAlgo::inRecipeOrder(Proposals proposals) const
{
    // A proposal the recipe order does not know gets the largest place and so sorts behind all
    // known ones.
    const auto placeOf = [this](const std::shared_ptr<FungibleConstraint>& proposal) {
        const auto found = mRecipeOrder.find(proposal.get());
        return found != mRecipeOrder.end() ? found->second : std::numeric_limits<std::size_t>::max();
    };
    // Several callers act on the first fitting proposal only, so this order decides which one is
    // raised. Places 7, unknown, 2 become 2, 7, unknown; the stable sort leaves several unknown
    // ones in the order they came in.
    std::stable_sort(proposals.begin(), proposals.end(),
                     [&](const auto& a, const auto& b) { return placeOf(a) < placeOf(b); });
    return proposals;
}

// Expects a proposal that is not null. Raises add up: a proposal chosen for two loops gets the
// amount twice.
void RectangularLoopConstraintPriorityIncreasingAlgo::raise(const std::shared_ptr<FungibleConstraint>& proposal,
                                                            std::int64_t amount) const
{
    proposal->increasePriority(amount);
    proposal->setFootPrint(footPrint());
}

// Kept apart from raise because only some raises matter later:
// updateLinearDimensionsOnParallelLines asks the set whether an offset dimension was already
// chosen for a pair. The linear dimensions it raises itself are not recorded.
void RectangularLoopConstraintPriorityIncreasingAlgo::remember(const std::shared_ptr<FungibleConstraint>& proposal)
{
    mRaisedConstraints.push_back(proposal);
    mRaisedSet.insert(proposal.get());
}

// Looks in the Dominant zone only, so a horizontal or vertical constraint that was merely
// generated settles nothing. A missing curve counts as unconstrained.
bool RectangularLoopConstraintPriorityIncreasingAlgo::isAxisConstrained(const Curve& curve) const
{
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    return curve &&
           (!index.getConstraintsFromZone(curve, DimensionZone::Dominant, ConstraintType::HorizontalConstraint)
                 .empty() ||
            !index.getConstraintsFromZone(curve, DimensionZone::Dominant, ConstraintType::VerticalConstraint).empty());
}

// --- the rectangle

void RectangularLoopConstraintPriorityIncreasingAlgo::increaseConstraintsPriority(const std::shared_ptr<Loop>& loop)
{
    const Curves& curves = loop->curves();
    const std::vector<CurvePair> pairs = findParallelCurvePairs(curves);
    // A rectangle with sides 0 to 3 gives the pairs (0, 2) and (1, 3). With fewer than two pairs
    // the branches below have nothing to index, and the loop is left without any raise.
    if (pairs.size() < 2) {
        return;
    }
    // A pair is settled when the user's constraints already keep its sides parallel. All three
    // questions are answered before the first raise.
    const bool firstSettled = areCurvesParallelWithUserDefinedConstraint(pairs[0].first, pairs[0].second);
    const bool secondSettled = areCurvesParallelWithUserDefinedConstraint(pairs[1].first, pairs[1].second);
    const bool userPerpendicular = isAtleastOnePerpendicularConstraintPresentInRectangularLoop(loop);
    // With both directions settled, only the right angle between them can still be open, so no
    // offset dimension is raised.
    if (firstSettled && secondSettled) {
        processPairsParallelWithUserDefinedConstraint(curves);
    } else if (firstSettled) {
        processCurvePairNotParallelWithUserDefinedConstraint(pairs[1], curves);
    } else if (secondSettled) {
        // The second pair is settled, so the first is the open one.
        processCurvePairNotParallelWithUserDefinedConstraint(pairs[0], curves);
    } else if (userPerpendicular) {
        processCurvesWithUserDefinedPerpendicularConstraints(curves);
    } else {
        processPairsNotParallelWithUserDefinedConstraint(pairs, curves);
    }
    // Has to follow the branches above, because it reads the set of offset dimensions they raised;
    // run earlier, it would raise a linear dimension beside an offset dimension for the same pair.
    updateLinearDimensionsOnParallelLines(pairs[0]);
    updateLinearDimensionsOnParallelLines(pairs[1]);
}

std::vector<RectangularLoopConstraintPriorityIncreasingAlgo::CurvePair>
RectangularLoopConstraintPriorityIncreasingAlgo::findParallelCurvePairs(const Curves& curves) const
{
    std::vector<CurvePair> pairs;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Starting behind i visits each pair once and never pairs a curve with itself. The
        // resulting order fixes which pair the caller treats as first.
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            if (areParallelSegments(curves[i], curves[j])) {
                pairs.emplace_back(curves[i], curves[j]);
            }
        }
    }
    return pairs;
}

bool RectangularLoopConstraintPriorityIncreasingAlgo::areCurvesParallelWithUserDefinedConstraint(const Curve& a,
                                                                                                 const Curve& b) const
{
    // The caller passes segments that are parallel already, so an axis constraint on each of them
    // holds both to their common direction.
    if (isAxisConstrained(a) && isAxisConstrained(b)) {
        return true;
    }
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    // A parallel constraint of the user between the two sides settles the pair directly.
    if (!commonFromZone(index, {a, b}, DimensionZone::Dominant, ConstraintType::ParallelConstraint).empty()) {
        return true;
    }
    // The curves the user made perpendicular to the curve, in the order of the constraints.
    const auto partnersOf = [&index](const Curve& curve) {
        Curves partners;
        if (!curve) {
            return partners;
        }
        for (const auto& proposal :
             index.getConstraintsFromZone(curve, DimensionZone::Dominant, ConstraintType::PerpendicularConstraint)) {
            // The constraint lists the curve itself among its geometries, so it has to be left
            // out; otherwise a curve could appear as its own partner.
            for (const auto& geometry : proposal->getGeometries()) {
                auto partner = std::dynamic_pointer_cast<IViewCurve>(geometry);
                if (partner && partner != curve) {
                    partners.push_back(std::move(partner));
                }
            }
        }
        return partners;
    };
    const Curves aPartners = partnersOf(a);
    const Curves bPartners = partnersOf(b);
    for (const Curve& x : aPartners) {
        // Two sides perpendicular to the same curve are parallel to each other, as when the user
        // squared both a and b against x.
        if (std::find(bPartners.begin(), bPartners.end(), x) != bPartners.end()) {
            return true;
        }
    }
    for (const Curve& x : aPartners) {
        for (const Curve& y : bPartners) {
            // The same conclusion one step further: a is perpendicular to x, b to y, and x runs
            // parallel to y. That last relation is read from the present geometry, not from a
            // constraint.
            if (areParallelSegments(x, y)) {
                return true;
            }
        }
    }
    return false;
}

bool RectangularLoopConstraintPriorityIncreasingAlgo::isAtleastOnePerpendicularConstraintPresentInRectangularLoop(
    const std::shared_ptr<Loop>& loop) const
{
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    for (const auto& curve : loop->curves()) {
        if (!curve) {
            continue;
        }
        // One such constraint on any side answers the question, so the search ends at the first.
        for (const auto& proposal : index.getConstraintsFromZone(curve, DimensionZone::Dominant)) {
            if (proposal->type() == ConstraintType::PerpendicularConstraint) {
                return true;
            }
        }
    }
    return false;
}

bool RectangularLoopConstraintPriorityIncreasingAlgo::isPerpendicularRelationExistBetweenTwoCurves(const Curve& a,
                                                                                                   const Curve& b) const
{
    if (!a || !b) {
        return false;
    }
    if (isAxisConstrained(a) && isAxisConstrained(b)) {
        return true;
    }
    // Without axis constraints on both curves, only a perpendicular constraint of the user that
    // joins these two counts.
    return !commonFromZone(indexOf(mRecipe), {a, b}, DimensionZone::Dominant, ConstraintType::PerpendicularConstraint)
                .empty();
}

bool RectangularLoopConstraintPriorityIncreasingAlgo::increasePriorityForOffsetDimensionBetweenCurve(
    const CurvePair& pair)
{
    // Recipe order makes the choice repeatable when several offset dimensions join the two curves:
    // the earliest is raised and the rest keep their priority. The result tells the caller whether
    // one was found.
    for (const auto& proposal : inRecipeOrder(commonOf(indexOf(mRecipe), {pair.first, pair.second}))) {
        if (proposal && proposal->type() == ConstraintType::OffsetDimension) {
            // Recorded so that the later step for linear dimensions knows this pair is served.
            remember(proposal);
            raise(proposal, offsetChange());
            return true;
        }
    }
    return false;
}

void RectangularLoopConstraintPriorityIncreasingAlgo::increasePriorityForPerpendicularConstraints(Curves curves)
{
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            // This pass covers all pairs before anything is raised. With opposite sides parallel,
            // one right angle squares all four corners, so a single relation from the user makes a
            // generated one redundant.
            if (isPerpendicularRelationExistBetweenTwoCurves(curves[i], curves[j])) {
                return;
            }
        }
    }
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            // Only proposals in the Green zone compete here; a perpendicular constraint that is in
            // other zones alone is not raised.
            const Proposals generated = inRecipeOrder(commonFromZone(
                index, {curves[i], curves[j]}, DimensionZone::Green, ConstraintType::PerpendicularConstraint));
            if (!generated.empty()) {
                remember(generated.front());
                raise(generated.front(), perpendicularChange());
                // One raise per call is enough for the same reason: the first corner with a
                // candidate wins, in the order of the loop's curves.
                return;
            }
        }
    }
}

void RectangularLoopConstraintPriorityIncreasingAlgo::processCurvePairNotParallelWithUserDefinedConstraint(
    const CurvePair& pair, const Curves& curves)
{
    // The result is not needed: the perpendicular step follows whether or not the open pair had an
    // offset dimension.
    increasePriorityForOffsetDimensionBetweenCurve(pair);
    increasePriorityForPerpendicularConstraints(curves);
}

void RectangularLoopConstraintPriorityIncreasingAlgo::processPairsNotParallelWithUserDefinedConstraint(
    const std::vector<CurvePair>& pairs, const Curves& curves)
{
    // Nothing is settled, so each parallel pair gets its own offset dimension raised, where it has
    // one, before the right angle is dealt with.
    for (const CurvePair& pair : pairs) {
        increasePriorityForOffsetDimensionBetweenCurve(pair);
    }
    increasePriorityForPerpendicularConstraints(curves);
}

void RectangularLoopConstraintPriorityIncreasingAlgo::processPairsParallelWithUserDefinedConstraint(
    const Curves& curves)
{
    // The sides need no offset dimension to stay parallel here, which leaves only the corner.
    increasePriorityForPerpendicularConstraints(curves);
}

void RectangularLoopConstraintPriorityIncreasingAlgo::processCurvesWithUserDefinedPerpendicularConstraints(
    const Curves& curves)
{
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    // Counts the user's perpendicular constraints met so far together with the offset dimensions
    // raised.
    std::int32_t count = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            // Pairs are visited as (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3). With a user's
            // perpendicular on (0, 1) and offset dimensions on (0, 2) and (1, 3), the count goes
            // 1, 2, 3 and the method returns at (1, 3).
            count += static_cast<std::int32_t>(commonFromZone(index, {curves[i], curves[j]}, DimensionZone::Dominant,
                                                              ConstraintType::PerpendicularConstraint)
                                                   .size());
            if (increasePriorityForOffsetDimensionBetweenCurve({curves[i], curves[j]})) {
                ++count;
                // Tested just after a raise, so the raise that brings the count to three is kept
                // and no further one is made.
                if (count >= 3) {
                    return;
                }
            }
        }
    }
}

void RectangularLoopConstraintPriorityIncreasingAlgo::updateLinearDimensionsOnParallelLines(const CurvePair& pair)
{
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    for (const auto& proposal : commonOf(index, {pair.first, pair.second})) {
        // An offset dimension the user set, or one raised earlier, already fixes the distance
        // between the lines; a linear dimension would compete with it. An offset dimension that is
        // neither does not block the raise below.
        if (proposal && proposal->type() == ConstraintType::OffsetDimension &&
            (isUserDefined(*proposal) || mRaisedSet.count(proposal.get()) != 0)) {
            return;
        }
    }
    const Curve& a = pair.first;
    const Curve& b = pair.second;
    // The end points serve both as lookup keys and for the direction of the side, so the pair is
    // skipped if one is missing.
    if (!a || !b || !a->startPoint() || !a->endPoint() || !b->startPoint() || !b->endPoint()) {
        return;
    }
    const KrGeVector3d along = a->startPoint()->position() - a->endPoint()->position();
    const Proposals across =
        inRecipeOrder(commonOf(index, {a->startPoint(), a->endPoint(), b->startPoint(), b->endPoint()}));
    for (const auto& proposal : across) {
        if (!proposal || proposal->type() != ConstraintType::LinearDimension) {
            continue;
        }
        const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
        // Only a dimension that measures across the sides gives their distance. For a side from
        // (0, 0) to (10, 0), a dimension along (0, 1) is taken and one along (1, 0) is passed
        // over. The sign of the side's vector plays no part in this test.
        if (dimension && dimension->direction().isPerpendicularTo(along, KrGeContext::gTol)) {
            // Takes the offset amount, since the dimension does the job an offset dimension would
            // have done for this pair. The return limits it to one per pair.
            raise(proposal, offsetChange());
            return;
        }
    }
}

void RectangularLoopConstraintPriorityIncreasingAlgo::decreaseAngularDimensionsPriorityBetweenCurveAndDiagonal(
    const std::shared_ptr<Loop>& loop)
{
    const GeomToConstraintsMap& index = indexOf(mRecipe);
    const Curves& curves = loop->curves();
    // Compares identity, not position: a curve that merely coincides with one of the loop does not
    // count. The null test comes first, so a missing geometry never equals a missing curve.
    const auto isLoopCurve = [&curves](const std::shared_ptr<IViewGeometry>& geometry) {
        return geometry && std::any_of(curves.begin(), curves.end(), [&](const Curve& curve) {
                   return std::static_pointer_cast<IViewGeometry>(curve) == geometry;
               });
    };
    for (const auto& curve : curves) {
        if (!curve) {
            continue;
        }
        // A copy: lowering changes no list, but the walk does not depend on that.
        const Proposals proposals = index.getConstraints(curve);
        for (const auto& proposal : proposals) {
            if (!proposal || proposal->type() != ConstraintType::AngularDimension) {
                continue;
            }
            const auto geometries = proposal->getGeometries();
            // Both legs of the angle must be curves of this loop, so an angle to an outside line
            // keeps its priority.
            if (geometries.size() != 2 || !isLoopCurve(geometries[0]) || !isLoopCurve(geometries[1])) {
                continue;
            }
            const auto first = std::dynamic_pointer_cast<IViewCurve>(geometries[0]);
            const auto second = std::dynamic_pointer_cast<IViewCurve>(geometries[1]);
            // Unlike segmentOf, this accepts any linear entity, as only the direction is needed.
            const auto* u = first ? dynamic_cast<const KrGeLinearEnt3d*>(first->curve()) : nullptr;
            const auto* v = second ? dynamic_cast<const KrGeLinearEnt3d*>(second->curve()) : nullptr;
            if (u == nullptr || v == nullptr) {
                continue;
            }
            const double angle = u->direction().angleTo(v->direction(), false);
            // Both differences must exceed the tolerance, since a right angle is always far from
            // one of the two values. In a rectangle 4 by 3, side and diagonal meet at about
            // 0.6435, which is 0.93 and 4.07 away, so the dimension is lowered; at 1.5707963 the
            // first difference is almost zero and it stays.
            if (std::fabs(angle - kQuarterTurn) > kRightAngleTolerance &&
                std::fabs(angle - kThreeQuarterTurns) > kRightAngleTolerance) {
                proposal->decreasePriority(angularChange());
                proposal->setFootPrint(footPrint());
            }
        }
    }
}

}  // namespace Vemo
