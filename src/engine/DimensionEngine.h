// The engine a host calls: it builds the chain of views, keeps the engine-level recipe the analysis fills
// and the host's recipes, and runs the registered algorithms; plus the engine-wide settings overrides.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vemo/engine/PartComplexityMeasurement.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/krge/KrGePoint3d.h"

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class DimensionRecipe;
class EngineDeserializer;
class EngineSerializer;
class IAutoDimensionAlgorithmDef;
class IView;
struct AutoDimensionViewChainInfo;
struct NonFungibleConstraint;
enum class VemoRecipes : std::int32_t;
namespace archive {
class LinearDimMigrationContext;
}  // namespace archive

// The engine-wide per-algorithm settings overrides, keyed by definition name.
struct DimensionEngineSettings {
    AlgoSettingStore algoSettings;
};

// Expected calling order: construct, optionally set the user datum and put overrides into settings(),
// initialize, then any number of createRecipe / setDatumData / recipe edits, then execute or
// executeForOneRecipe, then read the recipes.
//
// Settings of one definition for a run resolve from the recipe's override, else the engine's override,
// else the registered default (a definition without one gets its disabled settings, which the registry
// then keeps as its default); the resolved object itself is handed to the algorithm.
//
// interrupt() may be called from any thread while a run goes on. The flag is read before each recipe in
// execute, before re-pointing each copied proposal's parameter while the existing dimensions are copied
// into a recipe, after an algorithm's canExecute in a recipe run and after each algorithm's execute in
// initialize; a running algorithm is never stopped midway. Only construction clears the flag.
//
// Before initialize there is neither a chain info nor an engine-level recipe: defaultRecipe,
// setDefaultRecipe, existingDimensions, viewChainInfo and calculatePartComplexityMeasurement throw
// std::logic_error; setDatumData does nothing; executeForOneRecipe copies nothing, runs no algorithm and
// returns false.
class DimensionEngine {
public:
    using RecipeMap = std::map<std::uint64_t, std::unique_ptr<DimensionRecipe>>;
    using RequirementList = std::vector<std::shared_ptr<NonFungibleConstraint>>;

    // Shares the view; throws std::runtime_error "Global interface not implemented" when no global
    // interface exists.
    explicit DimensionEngine(const std::shared_ptr<IView>& view);
    DimensionEngine(const DimensionEngine&) = delete;
    DimensionEngine& operator=(const DimensionEngine&) = delete;
    ~DimensionEngine();

    // Rebuilds the chain info and the engine-level recipe "EngineLevelRecipe" (holding the user datum
    // when one is set), then runs every registered definition whose type is below 13 against it, in
    // pipeline order; stops after the first algorithm that executes once the interrupt flag is set.
    void initialize();

    // A new recipe under the next id (0, 1, 2, ... in creation order, never reused); nothing else is
    // copied into it (see setDatumData).
    std::uint64_t createRecipe(const std::string& name, bool isBaseline, bool isOrdinate);
    // Throws std::out_of_range "Recipe ID not found" for an id that is not present.
    DimensionRecipe& recipe(std::uint64_t id);
    const RecipeMap& recipes() const { return mRecipes; }
    // Destroys the recipe when present; otherwise nothing. Requirements of it that the host still holds
    // then answer null for their recipe, as do all of them once the engine is destroyed.
    void removeRecipeById(std::uint64_t id);
    // Copies into the recipe what the engine-level recipe holds for the engine's view: the datum point
    // (also as the recipe's initial datum when it has none yet; the recipe's datum is removed when the
    // engine-level recipe has none), the fixed point, the datum setting and the sketchDatumIdentified
    // flag. The user datum is not copied.
    void setDatumData(DimensionRecipe& recipe) const;

    // Runs every recipe by ascending id. True when there are no recipes (whatever the flag says); false
    // when the flag is found set before a recipe; otherwise true after the last recipe, also when that
    // recipe's own run stopped on the flag (the per-recipe results are not used).
    bool execute();
    // Copies the existing dimensions and parameters of the engine-level recipe into the recipe, runs
    // every registered definition of type 13 and above, then sorts the recipe's dimensions. The recipe is
    // not cleared first: a second run copies the existing dimensions again and the generators add to what
    // is there (equivalent proposals are absorbed). False, without sorting, when the flag stops the run.
    bool executeForOneRecipe(DimensionRecipe& recipe);
    // Sets the interrupt flag; callable from any thread.
    void interrupt();

    // The chain info's default recipe (throw std::logic_error before initialize).
    VemoRecipes defaultRecipe() const;
    void setDefaultRecipe(VemoRecipes recipe);

    void userDatum(std::optional<KrGePoint3d> datum) { mUserDatum = datum; }
    std::optional<KrGePoint3d> userDatum() const { return mUserDatum; }

    const std::shared_ptr<IView>& view() const { return mView; }
    // The chain info itself (throws std::logic_error before initialize).
    const AutoDimensionViewChainInfo& viewChainInfo() const;
    DimensionEngineSettings& settings() { return mSettings; }
    const DimensionEngineSettings& settings() const { return mSettings; }
    // The requirements of the engine-level recipe (throws std::logic_error before initialize).
    const RequirementList& existingDimensions() const;

    // The engine settings travel inside the persisted engine state: always empty, and ignored.
    std::string serializeSettings() const;
    void deserializeSettings(const std::string& text);

    // How simple the recipe with the id is to dimension, with the counts the score is made of. Reads the
    // recipe by its id (std::out_of_range "Recipe ID not found" when absent) and takes the small-arc
    // thresholds from that recipe; throws std::logic_error before initialize.
    PartComplexityMeasurement calculatePartComplexityMeasurement(std::uint64_t recipeId) const;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Widens old linear dimensions in every recipe after an old state has loaded.
    friend class archive::LinearDimMigrationContext;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    // For loading: the same members without a view and without the global interface test.
    DimensionEngine();

    // Which definitions a run takes and where it reads the interrupt flag.
    enum class RunStage {
        // Types below 13, against the engine-level recipe; the flag is read after each algorithm that
        // executed.
        Initialize,
        // Types 13 and above, against one recipe; the flag is read after canExecute, before execute.
        Recipe,
    };

    // The body of initialize.
    void populateViewChainInfo();
    // Runs the registered definitions of the stage against the recipe in pipeline order, each with its
    // settings resolved for that recipe and only when enabled and able to execute. False when the
    // interrupt flag stopped the run. Needs the chain info.
    bool runDefinitions(RunStage stage, DimensionRecipe& recipe);
    // Appends copies of the engine-level recipe's requirements (and parameters) to the recipe; nothing
    // when there is no engine-level recipe. Stops at once when the interrupt flag is found set.
    void cloneExistingDimensionsIntoRecipe(DimensionRecipe& recipe);
    // Throws std::logic_error when there is none.
    const DimensionRecipe& engineLevelRecipe() const;
    // Puts the chain info in place of the current one, which is destroyed.
    void resetViewChainInfo(std::unique_ptr<AutoDimensionViewChainInfo> chainInfo);

    // The recipe's override, else the engine's, else the registered default.
    std::shared_ptr<IAlgoSettings> resolveSettings(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def,
                                                   const DimensionRecipe& recipe) const;
    // The chain info, or std::logic_error before initialize.
    AutoDimensionViewChainInfo& chainInfoOrThrow() const;
    // The recipe with the id, or std::out_of_range "Recipe ID not found".
    DimensionRecipe& recipeOrThrow(std::uint64_t id) const;

    std::optional<KrGePoint3d> mUserDatum;
    std::shared_ptr<IView> mView;
    std::unique_ptr<AutoDimensionViewChainInfo> mViewChainInfo;
    RecipeMap mRecipes;
    std::unique_ptr<DimensionRecipe> mEngineLevelRecipe;
    DimensionEngineSettings mSettings;
    std::atomic<bool> mInterrupted{false};
    std::uint64_t mRecipeCount = 0;
};

}  // namespace Vemo
