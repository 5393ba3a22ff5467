// GeomToConstraintsMap: a recipe's index from each piece of view geometry to the valid proposals that
// referred to it when they were added.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"

namespace Vemo {

class DimensionRecipe;
class IViewGeometry;

class GeomToConstraintsMap {
public:
    using ConstraintList = std::vector<std::shared_ptr<FungibleConstraint>>;
    using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

    // Indexes every proposal of every requirement of the recipe, in list order.
    explicit GeomToConstraintsMap(const DimensionRecipe& recipe);
    explicit GeomToConstraintsMap(const ConstraintList& constraints);
    GeomToConstraintsMap(const GeomToConstraintsMap&) = delete;
    GeomToConstraintsMap& operator=(const GeomToConstraintsMap&) = delete;

    // Lists a valid proposal under every geometry it refers to (once per occurrence); ignores null and
    // invalid proposals.
    void addConstraint(const std::shared_ptr<FungibleConstraint>& constraint);
    void clear();

    // The proposals listed under the geometry, in the order they were added; empty when none.
    const ConstraintList& getConstraints(const std::shared_ptr<IViewGeometry>& geometry) const;
    ConstraintList getConstraintsFromZone(const std::shared_ptr<IViewGeometry>& geometry, DimensionZone zone) const;
    ConstraintList getConstraintsFromZone(const std::shared_ptr<IViewGeometry>& geometry, DimensionZone zone,
                                          ConstraintType type) const;

    // The proposals listed under every geometry of the list, each once, in the order they were listed
    // under the first geometry; empty for an empty list. The search starts from the shortest of the lists,
    // so its cost follows that list, not the longest one.
    ConstraintList getCommonConstraints(const GeometryList& geometries) const;
    ConstraintList getCommonConstraintsFromZone(const GeometryList& geometries, DimensionZone zone) const;
    ConstraintList getCommonConstraintsFromZone(const GeometryList& geometries, DimensionZone zone,
                                                ConstraintType type) const;

private:
    // One addConstraint call that listed a proposal: the geometries it listed the proposal under (a range
    // of mAddedGeometries) and the same proposal's next such call. Every list grows in call order, so a
    // call's number (its place in mAdditions) gives the proposal's place in any list it made an entry in.
    struct Addition {
        std::size_t firstGeometry;
        std::size_t geometryCount;
        std::size_t next;
    };
    // The first and the last call that listed a proposal.
    struct AdditionChain {
        std::size_t first;
        std::size_t last;
    };

    std::unordered_map<std::shared_ptr<IViewGeometry>, ConstraintList> mIndex;
    std::vector<const IViewGeometry*> mAddedGeometries;
    std::vector<Addition> mAdditions;
    std::unordered_map<const FungibleConstraint*, AdditionChain> mAdditionsOf;
    ConstraintList mEmpty;
};

}  // namespace Vemo
