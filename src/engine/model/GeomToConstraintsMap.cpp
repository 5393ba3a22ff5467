// The index from view geometry to proposals and its queries by geometry, zone and type.
#include "vemo/engine/model/GeomToConstraintsMap.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

namespace Vemo {

namespace {

using ConstraintList = GeomToConstraintsMap::ConstraintList;

// Up to this many entries a list is searched directly; longer ones through a hash set or a sorted list, so
// that a query stays linear (or nearly so) in what it reads.
constexpr std::size_t kLinearSearchLimit = 16;

constexpr std::size_t kNoAddition = static_cast<std::size_t>(-1);

bool contains(const ConstraintList& list, const FungibleConstraint* constraint)
{
    for (const auto& listed : list) {
        if (listed.get() == constraint) {
            return true;
        }
    }
    return false;
}

// The proposals of the list, each once, in the order of their first entry.
ConstraintList distinct(const ConstraintList& list)
{
    ConstraintList result;
    if (list.size() <= kLinearSearchLimit) {
        for (const auto& constraint : list) {
            if (!contains(result, constraint.get())) {
                result.push_back(constraint);
            }
        }
        return result;
    }
    std::unordered_set<const FungibleConstraint*> seen;
    seen.reserve(list.size());
    for (const auto& constraint : list) {
        if (seen.insert(constraint.get()).second) {
            result.push_back(constraint);
        }
    }
    return result;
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
    const auto geometries = constraint->getGeometries();
    if (geometries.empty()) {
        return;
    }
    const std::size_t number = mAdditions.size();
    mAdditions.push_back({mAddedGeometries.size(), geometries.size(), kNoAddition});
    for (const auto& geometry : geometries) {
        mIndex[geometry].push_back(constraint);
        mAddedGeometries.push_back(geometry.get());
    }
    const auto [chain, isNew] = mAdditionsOf.try_emplace(constraint.get(), AdditionChain{number, number});
    if (!isNew) {
        mAdditions[chain->second.last].next = number;
        chain->second.last = number;
    }
}

void GeomToConstraintsMap::clear()
{
    mIndex.clear();
    mAddedGeometries.clear();
    mAdditions.clear();
    mAdditionsOf.clear();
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
    // Every common proposal is in the shortest list, so only that list is read; an empty list leaves nothing.
    const ConstraintList* shortest = nullptr;
    bool oneGeometry = true;
    for (const auto& geometry : geometries) {
        const ConstraintList& listed = getConstraints(geometry);
        if (listed.empty()) {
            return {};
        }
        if (shortest == nullptr || listed.size() < shortest->size()) {
            shortest = &listed;
        }
        oneGeometry = oneGeometry && geometry == geometries.front();
    }
    if (oneGeometry) {
        return distinct(*shortest);
    }

    // The geometries asked for, each once, sorted by address for the look-ups of long queries.
    std::vector<const IViewGeometry*> wanted;
    wanted.reserve(geometries.size());
    for (const auto& geometry : geometries) {
        wanted.push_back(geometry.get());
    }
    std::sort(wanted.begin(), wanted.end(), std::less<const IViewGeometry*>());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const IViewGeometry* first = geometries.front().get();

    // Whether one call listed its proposal under the geometry.
    const auto callListed = [this](std::size_t addition, const IViewGeometry* geometry) {
        const auto begin = mAddedGeometries.begin() + static_cast<std::ptrdiff_t>(mAdditions[addition].firstGeometry);
        const auto end = begin + static_cast<std::ptrdiff_t>(mAdditions[addition].geometryCount);
        return std::find(begin, end, geometry) != end;
    };
    // Whether the proposal whose first listing call is given was listed under every wanted geometry. A long
    // query marks the wanted geometries found; a mark equal to the candidate's number counts, so the marks
    // need no reset between candidates.
    std::vector<std::size_t> marks(wanted.size() > kLinearSearchLimit ? wanted.size() : 0, 0);
    std::size_t candidateNumber = 0;
    const auto listedUnderAll = [&](std::size_t firstAddition) {
        if (wanted.size() <= kLinearSearchLimit) {
            for (const IViewGeometry* geometry : wanted) {
                bool listed = false;
                for (std::size_t a = firstAddition; a != kNoAddition && !listed; a = mAdditions[a].next) {
                    listed = callListed(a, geometry);
                }
                if (!listed) {
                    return false;
                }
            }
            return true;
        }
        ++candidateNumber;
        std::size_t found = 0;
        for (std::size_t a = firstAddition; a != kNoAddition; a = mAdditions[a].next) {
            for (std::size_t k = 0; k < mAdditions[a].geometryCount; ++k) {
                const IViewGeometry* geometry = mAddedGeometries[mAdditions[a].firstGeometry + k];
                const auto it =
                    std::lower_bound(wanted.begin(), wanted.end(), geometry, std::less<const IViewGeometry*>());
                if (it != wanted.end() && *it == geometry) {
                    std::size_t& mark = marks[static_cast<std::size_t>(it - wanted.begin())];
                    if (mark != candidateNumber) {
                        mark = candidateNumber;
                        ++found;
                    }
                }
            }
        }
        return found == wanted.size();
    };
    // The number of the first call that listed the proposal under the first geometry: its place there.
    const auto placeUnderFirst = [&](std::size_t firstAddition) {
        std::size_t a = firstAddition;
        while (a != kNoAddition && !callListed(a, first)) {
            a = mAdditions[a].next;
        }
        return a;
    };

    // Each common proposal with its place under the first geometry.
    struct Hit {
        std::size_t place;
        const std::shared_ptr<FungibleConstraint>* constraint;
    };
    std::vector<Hit> hits;
    for (const auto& constraint : *shortest) {
        const auto chain = mAdditionsOf.find(constraint.get());
        if (chain == mAdditionsOf.end() || !listedUnderAll(chain->second.first)) {
            continue;
        }
        hits.push_back({placeUnderFirst(chain->second.first), &constraint});
    }
    // In the order of the first geometry's list; a proposal met more than once has one place.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.place < b.place; });
    hits.erase(std::unique(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.place == b.place; }),
               hits.end());
    ConstraintList result;
    result.reserve(hits.size());
    for (const Hit& hit : hits) {
        result.push_back(*hit.constraint);
    }
    return result;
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
