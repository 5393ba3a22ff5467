// The index from view geometry to proposals and its queries by geometry, zone and type.
#include "vemo/engine/model/GeomToConstraintsMap.h"

#include <unordered_set>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

namespace Vemo {

namespace {

using ConstraintList = GeomToConstraintsMap::ConstraintList;

// Lists up to this length are searched directly, longer ones through hash sets, so that a common-constraint
// query stays linear in the lengths of the lists it reads.
constexpr std::size_t kLinearSearchLimit = 16;

bool contains(const ConstraintList& list, const FungibleConstraint* constraint)
{
    for (const auto& listed : list) {
        if (listed.get() == constraint) {
            return true;
        }
    }
    return false;
}

ConstraintList filtered(const ConstraintList& constraints, DimensionZone zone)
{
    ConstraintList result;
    for (const auto& constraint : constraints) {
        if (constraint && constraint->isInZone(zone)) {
            result.push_back(constraint);
        }
    }
    return result;
}

ConstraintList filtered(const ConstraintList& constraints, DimensionZone zone, ConstraintType type)
{
    ConstraintList result;
    for (const auto& constraint : constraints) {
        if (constraint && constraint->isInZone(zone) && constraint->type() == type) {
            result.push_back(constraint);
        }
    }
    return result;
}

}  // namespace

GeomToConstraintsMap::GeomToConstraintsMap(const DimensionRecipe& recipe)
{
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& constraint : requirement->fungibleConstraints()) {
            addConstraint(constraint);
        }
    }
}

GeomToConstraintsMap::GeomToConstraintsMap(const ConstraintList& constraints)
{
    for (const auto& constraint : constraints) {
        addConstraint(constraint);
    }
}

void GeomToConstraintsMap::addConstraint(const std::shared_ptr<FungibleConstraint>& constraint)
{
    if (!constraint || !constraint->isValid()) {
        return;
    }
    for (const auto& geometry : constraint->getGeometries()) {
        mIndex[geometry].push_back(constraint);
    }
}

const ConstraintList& GeomToConstraintsMap::getConstraints(const std::shared_ptr<IViewGeometry>& geometry) const
{
    auto it = mIndex.find(geometry);
    return it == mIndex.end() ? mEmpty : it->second;
}

ConstraintList GeomToConstraintsMap::getConstraintsFromZone(const std::shared_ptr<IViewGeometry>& geometry,
                                                            DimensionZone zone) const
{
    return filtered(getConstraints(geometry), zone);
}

ConstraintList GeomToConstraintsMap::getConstraintsFromZone(const std::shared_ptr<IViewGeometry>& geometry,
                                                            DimensionZone zone, ConstraintType type) const
{
    return filtered(getConstraints(geometry), zone, type);
}

ConstraintList GeomToConstraintsMap::getCommonConstraints(const GeometryList& geometries) const
{
    if (geometries.empty()) {
        return {};
    }
    // Candidates in the order they were listed under the first geometry, each once.
    ConstraintList candidates;
    const ConstraintList& first = getConstraints(geometries.front());
    if (first.size() <= kLinearSearchLimit) {
        for (const auto& constraint : first) {
            if (!contains(candidates, constraint.get())) {
                candidates.push_back(constraint);
            }
        }
    } else {
        std::unordered_set<const FungibleConstraint*> seen;
        seen.reserve(first.size());
        for (const auto& constraint : first) {
            if (seen.insert(constraint.get()).second) {
                candidates.push_back(constraint);
            }
        }
    }
    for (std::size_t i = 1; i < geometries.size() && !candidates.empty(); ++i) {
        const ConstraintList& listed = getConstraints(geometries[i]);
        if (listed.empty()) {
            return {};
        }
        ConstraintList kept;
        kept.reserve(candidates.size());
        if (listed.size() <= kLinearSearchLimit) {
            for (auto& constraint : candidates) {
                if (contains(listed, constraint.get())) {
                    kept.push_back(std::move(constraint));
                }
            }
        } else {
            // Mark which candidates are listed here, in time linear in both lists.
            std::unordered_set<const FungibleConstraint*> wanted;
            wanted.reserve(candidates.size());
            for (const auto& constraint : candidates) {
                wanted.insert(constraint.get());
            }
            std::unordered_set<const FungibleConstraint*> present;
            for (const auto& constraint : listed) {
                if (wanted.count(constraint.get()) != 0) {
                    present.insert(constraint.get());
                }
            }
            for (auto& constraint : candidates) {
                if (present.count(constraint.get()) != 0) {
                    kept.push_back(std::move(constraint));
                }
            }
        }
        candidates = std::move(kept);
    }
    return candidates;
}

ConstraintList GeomToConstraintsMap::getCommonConstraintsFromZone(const GeometryList& geometries,
                                                                  DimensionZone zone) const
{
    return filtered(getCommonConstraints(geometries), zone);
}

ConstraintList GeomToConstraintsMap::getCommonConstraintsFromZone(const GeometryList& geometries, DimensionZone zone,
                                                                  ConstraintType type) const
{
    return filtered(getCommonConstraints(geometries), zone, type);
}

}  // namespace Vemo
