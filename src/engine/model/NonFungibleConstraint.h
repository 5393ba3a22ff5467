// NonFungibleConstraint: one requirement of the drawing with the interchangeable proposals that each
// satisfy it; NonFungibleDimension, its dimension variant.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/model/Object.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class FungibleDimension;

// Leads from each source proposal to its clone, ordered by the source's address.
using FungibleConstraintCloneMap = std::map<std::shared_ptr<FungibleConstraint>, std::shared_ptr<FungibleConstraint>>;

struct NonFungibleConstraint : public Object {
public:
    NonFungibleConstraint();
    explicit NonFungibleConstraint(std::shared_ptr<FungibleConstraint> proposal);
    NonFungibleConstraint(const NonFungibleConstraint& other);
    NonFungibleConstraint(NonFungibleConstraint&& other) noexcept;
    // Copies the host data, clones every proposal and records each source proposal with its clone
    // (an entry already in the map is kept). The copy belongs to no recipe.
    NonFungibleConstraint(const NonFungibleConstraint& other, FungibleConstraintCloneMap& clones);
    NonFungibleConstraint& operator=(const NonFungibleConstraint& other);
    NonFungibleConstraint& operator=(NonFungibleConstraint&& other) noexcept;
    ~NonFungibleConstraint() override;

    const std::vector<std::shared_ptr<FungibleConstraint>>& fungibleConstraints() const { return mFungibleConstraints; }
    // The recipe that last took the requirement in; null before any did and once that recipe is destroyed.
    DimensionRecipe* recipe() const;

    // The proposal that ranks highest; the earliest of equals; empty for an empty requirement.
    std::shared_ptr<FungibleConstraint> getHighPriorityDim() const;
    // Moves the other requirement's proposals to the end of this one; nothing for this one itself or null.
    void merge(const std::shared_ptr<NonFungibleConstraint>& other);

    // A new requirement holding clones of the proposals, each linked to it.
    std::shared_ptr<NonFungibleConstraint> clone(FungibleConstraintCloneMap& clones) const;
    std::shared_ptr<NonFungibleConstraint> clone() const;

    // Holds at least one proposal and every proposal is present and valid.
    bool isValid() const;

private:
    friend class DimensionRecipe;
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    // Links the requirement to the recipe whose address the cell holds.
    void setRecipe(const std::shared_ptr<DimensionRecipe*>& recipeAddress) { mRecipe = recipeAddress; }
    void addFungibleConstraint(const std::shared_ptr<FungibleConstraint>& proposal);

    std::vector<std::shared_ptr<FungibleConstraint>> mFungibleConstraints;
    // A weak copy of the recipe's address cell, so that the link expires with the recipe however long a
    // host keeps the requirement.
    std::weak_ptr<DimensionRecipe*> mRecipe;
};

// The requirement of a dimension; it only tells the kind of requirement apart.
struct NonFungibleDimension : public NonFungibleConstraint {
public:
    NonFungibleDimension();
    explicit NonFungibleDimension(std::shared_ptr<FungibleDimension> dimension);
    NonFungibleDimension(const NonFungibleDimension& other);
    NonFungibleDimension(NonFungibleDimension&& other) noexcept;
    NonFungibleDimension& operator=(const NonFungibleDimension& other);
    NonFungibleDimension& operator=(NonFungibleDimension&& other) noexcept;
    ~NonFungibleDimension() override;
};

// True for an empty list; false as soon as a requirement is null or not valid.
bool isValid(const std::vector<std::shared_ptr<NonFungibleConstraint>>& requirements);

}  // namespace Vemo
