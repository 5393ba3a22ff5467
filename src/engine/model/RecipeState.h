// RecipeState: a saved deep copy of one recipe that the host can put back into a recipe later.
#pragma once

#include <memory>

namespace Vemo {

class DimensionEngine;
class DimensionRecipe;

class RecipeState {
public:
    // A snapshot of the recipe; the engine is not used.
    static std::unique_ptr<RecipeState> save(const DimensionEngine& engine, const DimensionRecipe& recipe);
    // Deep-copies the snapshot into the recipe; nothing when the state or its snapshot is missing. The
    // engine is not used.
    static void restore(const DimensionEngine& engine, DimensionRecipe& recipe,
                        const std::unique_ptr<RecipeState>& state);

    RecipeState(RecipeState&& other) noexcept;
    RecipeState& operator=(RecipeState&& other) noexcept;
    RecipeState(const RecipeState&) = delete;
    RecipeState& operator=(const RecipeState&) = delete;
    ~RecipeState();

private:
    explicit RecipeState(std::unique_ptr<DimensionRecipe> snapshot);

    std::unique_ptr<DimensionRecipe> mSnapshot;
};

}  // namespace Vemo
