// Requirements: their copies and clones, the choice of the preferred proposal, and validity.
#include "vemo/engine/model/NonFungibleConstraint.h"

#include <utility>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/NoteIndexInternal.h"

namespace Vemo {

NonFungibleConstraint::NonFungibleConstraint() = default;

NonFungibleConstraint::NonFungibleConstraint(std::shared_ptr<FungibleConstraint> proposal)
    : mFungibleConstraints{std::move(proposal)}
{}

NonFungibleConstraint::NonFungibleConstraint(const NonFungibleConstraint& other) = default;

NonFungibleConstraint::NonFungibleConstraint(NonFungibleConstraint&& other) noexcept
    : Object(std::move(other)),
      mFungibleConstraints(std::exchange(other.mFungibleConstraints, {})),
      mRecipe(other.mRecipe)
{
    // The other requirement, which a recipe may hold, is left empty.
    countChangeOutsideRecipes();
}

NonFungibleConstraint::NonFungibleConstraint(const NonFungibleConstraint& other, FungibleConstraintCloneMap& clones)
    : Object(other)
{
    mFungibleConstraints.reserve(other.mFungibleConstraints.size());
    for (const auto& proposal : other.mFungibleConstraints) {
        std::shared_ptr<FungibleConstraint> copy = proposal ? proposal->clone() : nullptr;
        if (proposal) {
            clones.emplace(proposal, copy);
        }
        mFungibleConstraints.push_back(std::move(copy));
    }
}

NonFungibleConstraint& NonFungibleConstraint::operator=(const NonFungibleConstraint& other)
{
    if (this != &other) {
        Object::operator=(other);
        mFungibleConstraints = other.mFungibleConstraints;
        mRecipe = other.mRecipe;
        countChangeOutsideRecipes();
    }
    return *this;
}

NonFungibleConstraint& NonFungibleConstraint::operator=(NonFungibleConstraint&& other) noexcept
{
    if (this != &other) {
        Object::operator=(std::move(other));
        mFungibleConstraints = std::exchange(other.mFungibleConstraints, {});
        mRecipe = other.mRecipe;
        countChangeOutsideRecipes();
    }
    return *this;
}

NonFungibleConstraint::~NonFungibleConstraint() = default;

DimensionRecipe* NonFungibleConstraint::recipe() const
{
    const auto address = mRecipe.lock();
    return address ? *address : nullptr;
}

void NonFungibleConstraint::addFungibleConstraint(const std::shared_ptr<FungibleConstraint>& proposal)
{
    mFungibleConstraints.push_back(proposal);
}

std::shared_ptr<FungibleConstraint> NonFungibleConstraint::getHighPriorityDim() const
{
    if (mFungibleConstraints.empty()) {
        return nullptr;
    }
    std::shared_ptr<FungibleConstraint> best = mFungibleConstraints.front();
    for (std::size_t i = 1; i < mFungibleConstraints.size(); ++i) {
        if (isRankedBelow(best.get(), mFungibleConstraints[i].get())) {
            best = mFungibleConstraints[i];
        }
    }
    return best;
}

void NonFungibleConstraint::merge(const std::shared_ptr<NonFungibleConstraint>& other)
{
    // Merging a requirement into itself would duplicate and then drop every proposal.
    if (!other || other.get() == this) {
        return;
    }
    mFungibleConstraints.insert(mFungibleConstraints.end(), other->mFungibleConstraints.begin(),
                                other->mFungibleConstraints.end());
    other->mFungibleConstraints.clear();
    // Recipes holding either requirement see their proposals move.
    countChangeOutsideRecipes();
}

std::shared_ptr<NonFungibleConstraint> NonFungibleConstraint::clone(FungibleConstraintCloneMap& clones) const
{
    auto copy = std::make_shared<NonFungibleConstraint>(*this, clones);
    for (const auto& proposal : copy->mFungibleConstraints) {
        if (proposal) {
            proposal->setNonFungibleConstraint(copy);
        }
    }
    return copy;
}

std::shared_ptr<NonFungibleConstraint> NonFungibleConstraint::clone() const
{
    FungibleConstraintCloneMap clones;
    return clone(clones);
}

bool NonFungibleConstraint::isValid() const
{
    if (mFungibleConstraints.empty()) {
        return false;
    }
    for (const auto& proposal : mFungibleConstraints) {
        if (!proposal || !proposal->isValid()) {
            return false;
        }
    }
    return true;
}

NonFungibleDimension::NonFungibleDimension() = default;

NonFungibleDimension::NonFungibleDimension(std::shared_ptr<FungibleDimension> dimension)
    : NonFungibleConstraint(std::shared_ptr<FungibleConstraint>(std::move(dimension)))
{}

NonFungibleDimension::NonFungibleDimension(const NonFungibleDimension& other) = default;

NonFungibleDimension::NonFungibleDimension(NonFungibleDimension&& other) noexcept
    : NonFungibleConstraint(std::move(other))
{}

NonFungibleDimension& NonFungibleDimension::operator=(const NonFungibleDimension& other) = default;

NonFungibleDimension& NonFungibleDimension::operator=(NonFungibleDimension&& other) noexcept
{
    NonFungibleConstraint::operator=(std::move(other));
    return *this;
}

NonFungibleDimension::~NonFungibleDimension() = default;

bool isValid(const std::vector<std::shared_ptr<NonFungibleConstraint>>& requirements)
{
    for (const auto& requirement : requirements) {
        if (!requirement || !requirement->isValid()) {
            return false;
        }
    }
    return true;
}

}  // namespace Vemo
