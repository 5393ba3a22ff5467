// The removal of proposals that an offset constraint implies.
#include "vemo/redundancy/RedundantConstraintsOverOffsetConstraintRemovalAlgo.h"

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using RemoverSupport::isDominant;
using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;
using Chain = std::vector<std::shared_ptr<IViewCurve>>;

// The first position of the chain holding the geometry (never a null entry).
std::optional<std::size_t> positionIn(const Chain& chain, const std::shared_ptr<IViewGeometry>& geometry)
{
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The test on the entry keeps a null geometry from matching an empty slot of the chain.
        if (chain[i] && chain[i] == geometry) {
            return i;
        }
    }
    return std::nullopt;
}

// The first circular dimension listed under the curve, or empty.
std::shared_ptr<FungibleConstraint> firstCircularDimension(const DimensionRecipe& recipe,
                                                           const std::shared_ptr<IViewCurve>& curve)
{
    for (const auto& proposal : recipe.geomToConstraintsMap().getConstraints(curve)) {
        if (proposal && proposal->type() == ConstraintType::CircularDimension) {
            return proposal;
        }
    }
    return nullptr;
}

// The chain's curves, each followed by its start and end points (those present), each entity once.
GeometryList curvesWithEnds(const Chain& chain)
{
    GeometryList entities;
    for (const auto& curve : chain) {
        if (!curve) {
            continue;
        }
        // Neighbouring curves often share an end point object, which must appear once. Curves AB
        // and BC that share B give AB, A, B, BC, C: five entities and not six.
        RemoverSupport::appendOnce(entities, curve);
        RemoverSupport::appendOnce(entities, curve->startPoint());
        RemoverSupport::appendOnce(entities, curve->endPoint());
    }
    return entities;
}

}  // namespace

RedundantConstraintsOverOffsetConstraintRemovalAlgo::RedundantConstraintsOverOffsetConstraintRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsOverOffsetConstraintRemovalAlgo::~RedundantConstraintsOverOffsetConstraintRemovalAlgo() = default;

bool RedundantConstraintsOverOffsetConstraintRemovalAlgo::isConstraintRedundantDueToOffset(
    const std::shared_ptr<FungibleConstraint>& offset, const std::shared_ptr<FungibleConstraint>& candidate)
{
    // The cast gives null both for a null offset and for a constraint of another kind, so this one
    // test covers the two cases.
    const auto* offsetConstraint = dynamic_cast<const OffsetConstraint*>(offset.get());
    if (offsetConstraint == nullptr || !candidate) {
        return false;
    }
    const auto geometries = candidate->getGeometries();
    // A proposal with a third geometry would say more than how a parent relates to its child, so
    // only exact pairs are judged.
    if (geometries.size() != 2 || !geometries[0] || !geometries[1]) {
        return false;
    }
    const Chain& parents = offsetConstraint->parentCurveChain();
    const Chain& children = offsetConstraint->childCurveChain();
    // The first geometry decides which way round the pair is read: parent first, or else child
    // first. With parents p0, p1 and children c0, c1, the pair (c1, p1) gives i = 1 and j = 1 and
    // is redundant, whereas (p0, c1) gives 0 and 1 and is kept.
    std::optional<std::size_t> i = positionIn(parents, geometries[0]);
    std::optional<std::size_t> j;
    if (i) {
        j = positionIn(children, geometries[1]);
    } else {
        i = positionIn(children, geometries[0]);
        if (!i) {
            return false;
        }
        j = positionIn(parents, geometries[1]);
    }
    // The second geometry may lie in neither chain or in the same chain as the first, and j is
    // then empty. It must be tested before its value is read.
    return j && *i == *j;
}

void RedundantConstraintsOverOffsetConstraintRemovalAlgo::markRedundantCircularDimension(
    const DimensionRecipe& recipe, const std::shared_ptr<FungibleConstraint>& offset)
{
    const auto* offsetConstraint = dynamic_cast<const OffsetConstraint*>(offset.get());
    if (offsetConstraint == nullptr) {
        return;
    }
    const Chain& parents = offsetConstraint->parentCurveChain();
    const Chain& children = offsetConstraint->childCurveChain();
    // The chains run in parallel: the curve at position k of the one corresponds to the curve at
    // position k of the other, so the index itself carries the pairing.
    for (std::size_t k = 0; k < parents.size(); ++k) {
        if (!parents[k]) {
            continue;
        }
        const auto parentDimension = firstCircularDimension(recipe, parents[k]);
        // A position the child chain does not reach has no child to compare with.
        if (!parentDimension || k >= children.size() || !children[k]) {
            continue;
        }
        // Both dimensions must exist before one is surplus. The offset derives one radius from the
        // other: a parent arc of radius 5 offset by 2 has a child of radius 7 or 3, so a second
        // radius dimension adds nothing.
        const auto childDimension = firstCircularDimension(recipe, children[k]);
        if (!childDimension) {
            continue;
        }
        // The parent normally drives the child, so the child's dimension gives way. If both are
        // Dominant, the parent's is still the one passed on.
        moveToRedZone(isDominant(*childDimension) ? *parentDimension : *childDimension, footPrint());
    }
}

void RedundantConstraintsOverOffsetConstraintRemovalAlgo::markRedundantDimension(
    const DimensionRecipe& recipe, const std::shared_ptr<FungibleConstraint>& offset)
{
    const auto* offsetConstraint = dynamic_cast<const OffsetConstraint*>(offset.get());
    if (offsetConstraint == nullptr) {
        return;
    }
    const GeometryList parentSet = curvesWithEnds(offsetConstraint->parentCurveChain());
    const GeometryList childSet = curvesWithEnds(offsetConstraint->childCurveChain());
    // The set holds plain pointers for quick membership tests by identity. The two lists above
    // share ownership of the entities and live until the method returns, so the pointers stay
    // valid.
    std::unordered_set<const IViewGeometry*> chainEntities;
    for (const auto& entity : parentSet) {
        chainEntities.insert(entity.get());
    }
    for (const auto& entity : childSet) {
        chainEntities.insert(entity.get());
    }
    // Only child entities are looked up, so a dimension that touches the parent chain alone is not
    // reached. A dimension listed under two child entities is met twice, with the same outcome
    // each time, because the test below depends only on its geometries.
    for (const auto& member : childSet) {
        const auto listed = recipe.geomToConstraintsMap().getConstraints(member);
        for (const auto& proposal : listed) {
            // The cast keeps dimensions and drops geometric relations, which are treated
            // elsewhere. Demoting the offset curve dimension would take away the distance that the
            // reasoning here relies on.
            if (!proposal || dynamic_cast<const FungibleDimension*>(proposal.get()) == nullptr ||
                isDominant(*proposal) || proposal->type() == ConstraintType::OffsetCurveDimension) {
                continue;
            }
            bool withinChains = true;
            for (const auto& geometry : proposal->getGeometries()) {
                // One geometry outside the two chains settles the matter, as the dimension then
                // ties the offset to something the offset constraint knows nothing about.
                if (chainEntities.count(geometry.get()) == 0) {
                    withinChains = false;
                    break;
                }
            }
            // A dimension from a child end point to a parent line is within the chains and goes to
            // red. One from the same end point to an unrelated line may still place the whole
            // offset, so it is only moved to yellow.
            if (withinChains) {
                moveToRedZone(*proposal, footPrint());
            } else {
                moveToYellowZone(*proposal, footPrint());
            }
        }
    }
}

void RedundantConstraintsOverOffsetConstraintRemovalAlgo::markConstraintBetweenChildGeomsAsRedundant(
    const DimensionRecipe& recipe, const std::shared_ptr<FungibleConstraint>& offset)
{
    const auto* offsetConstraint = dynamic_cast<const OffsetConstraint*>(offset.get());
    if (offsetConstraint == nullptr) {
        return;
    }
    const Chain& children = offsetConstraint->childCurveChain();
    // The end points are gathered without repeats, so a corner shared by two curves is one entry
    // and the pair loop below does not compare it with itself.
    std::vector<std::shared_ptr<IViewPoint>> points;
    for (const auto& curve : children) {
        if (curve) {
            RemoverSupport::appendOnce(points, curve->startPoint());
            RemoverSupport::appendOnce(points, curve->endPoint());
        }
    }
    // The three loops below differ only in how they form pairs, so the rules on what may be
    // demoted are kept in this one place.
    const auto demoteCommon = [&recipe](const std::shared_ptr<IViewGeometry>& a,
                                        const std::shared_ptr<IViewGeometry>& b) {
        for (const auto& proposal : recipe.geomToConstraintsMap().getCommonConstraints({a, b})) {
            if (proposal && !isDominant(*proposal) && proposal->type() != ConstraintType::OffsetCurveDimension) {
                moveToRedZone(*proposal, footPrint());
            }
        }
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Starting j after i visits each unordered pair once: three points give (0, 1), (0, 2) and
        // (1, 2).
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            demoteCommon(points[i], points[j]);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            // The chain is used as it stands, with its empty entries, so both curves are tested
            // here, unlike the points gathered above.
            if (children[i] && children[j]) {
                demoteCommon(children[i], children[j]);
            }
        }
    }
    // Every end point is paired with every child curve, including the curve it belongs to, so
    // relations between a curve and its own ends are demoted too.
    for (const auto& point : points) {
        for (const auto& curve : children) {
            if (curve) {
                demoteCommon(point, curve);
            }
        }
    }
}

bool RedundantConstraintsOverOffsetConstraintRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        const auto offsets = RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::OffsetConstraint});
        // Without an offset constraint nothing can be implied by one, so the pass ends before the
        // candidate lists are collected.
        if (offsets.empty()) {
            return;
        }
        // The lists do not depend on the offset, so they are collected once and used again for
        // each one. These are the relations that can hold between a curve and its own offset:
        // parallel lines, equal lines, concentric arcs and the like.
        const RemoverSupport::ProposalList candidateLists[] = {
            RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::ParallelConstraint}),
            RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::EqualConstraint}),
            RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::ConcentricConstraint}),
            RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::CoincidentConstraint}),
            RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::ConcentricCirclesDimension}),
        };
        for (const auto& offset : offsets) {
            for (const auto& candidates : candidateLists) {
                for (const auto& candidate : candidates) {
                    // The match requires the same position in both chains, so a relation between a
                    // parent curve and the child of another one is left to the steps below.
                    if (isConstraintRedundantDueToOffset(offset, candidate)) {
                        moveToRedZone(*candidate, footPrint());
                    }
                }
            }
            // This step is the one that can demote a circular dimension on the parent curve. The
            // two after it start from child entities and leave Dominant proposals alone, so a
            // Dominant child radius has to be weighed against its parent here.
            markRedundantCircularDimension(recipe, offset);
            markRedundantDimension(recipe, offset);
            markConstraintBetweenChildGeomsAsRedundant(recipe, offset);
        }
    });
}

}  // namespace Vemo
