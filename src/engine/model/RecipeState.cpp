// Recipe snapshots: save deep-copies a recipe into a private one, restore deep-copies it back.
#include "vemo/engine/model/RecipeState.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"

namespace Vemo {

// Holds a snapshot as a private recipe: save fills a new one from the given recipe, and restore
// copies it back. Restoring leaves the snapshot in place, so one state can be restored repeatedly;
// a moved-from state restores nothing.
RecipeState::RecipeState(std::unique_ptr<DimensionRecipe> snapshot) : mSnapshot(std::move(snapshot)) {}

RecipeState::RecipeState(RecipeState&& other) noexcept : mSnapshot(std::move(other.mSnapshot)) {}

RecipeState& RecipeState::operator=(RecipeState&& other) noexcept
{
    if (this != &other) {
        mSnapshot = std::move(other.mSnapshot);
    }
    return *this;
}

// Defined here because deleting the snapshot needs the complete DimensionRecipe type.
RecipeState::~RecipeState() = default;

std::unique_ptr<RecipeState> RecipeState::save(const DimensionEngine& /*engine*/, const DimensionRecipe& recipe)
{
    auto snapshot = std::make_unique<DimensionRecipe>(recipe.name(), false, false, false);
    DimensionRecipe::deepCopy(recipe, *snapshot);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<RecipeState>(new RecipeState(std::move(snapshot)));
}

void RecipeState::restore(const DimensionEngine& /*engine*/, DimensionRecipe& recipe,
                          const std::unique_ptr<RecipeState>& state)
{
    if (state && state->mSnapshot) {
        DimensionRecipe::deepCopy(*state->mSnapshot, recipe);
    }
}

}  // namespace Vemo
