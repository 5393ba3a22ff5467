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
    const std::uint64_t sequence = mNextSequence++;
    auto& listings = mListings[constraint.get()];
    for (const auto& geometry : geometries) {
        mIndex[geometry].push_back(constraint);
        listings.push_back({geometry.get(), sequence});
    }
}

void GeomToConstraintsMap::clear()
{
    mIndex.clear();
    mListings.clear();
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

    // Marks which of the wanted geometries the current candidate is listed under; a mark equal to the
    // candidate's number counts, so the marks need no reset between candidates.
    std::vector<std::size_t> marks(wanted.size() > kLinearSearchLimit ? wanted.size() : 0, 0);
    std::size_t candidateNumber = 0;
    const auto listedUnderAll = [&](const std::vector<Listing>& listings) {
        if (wanted.size() <= kLinearSearchLimit) {
            for (const IViewGeometry* geometry : wanted) {
                const bool listed = std::any_of(listings.begin(), listings.end(),
                                                [geometry](const Listing& l) { return l.geometry == geometry; });
                if (!listed) {
                    return false;
                }
            }
            return true;
        }
        ++candidateNumber;
        std::size_t found = 0;
        for (const Listing& listing : listings) {
            const auto it =
                std::lower_bound(wanted.begin(), wanted.end(), listing.geometry, std::less<const IViewGeometry*>());
            if (it != wanted.end() && *it == listing.geometry) {
                std::size_t& mark = marks[static_cast<std::size_t>(it - wanted.begin())];
                if (mark != candidateNumber) {
                    mark = candidateNumber;
                    ++found;
                }
            }
        }
        return found == wanted.size();
    };

    // Each common proposal with its place under the first geometry: the stamp of its first listing there.
    struct Hit {
        std::uint64_t place;
        const std::shared_ptr<FungibleConstraint>* constraint;
    };
    std::vector<Hit> hits;
    for (const auto& constraint : *shortest) {
        const auto it = mListings.find(constraint.get());
        if (it == mListings.end() || !listedUnderAll(it->second)) {
            continue;
        }
        const auto& listings = it->second;
        const auto underFirst =
            std::find_if(listings.begin(), listings.end(), [first](const Listing& l) { return l.geometry == first; });
        hits.push_back({underFirst->sequence, &constraint});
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
