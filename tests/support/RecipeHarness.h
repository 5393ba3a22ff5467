// The per-recipe harness of the generator, modifier and remover tests: an engine initialised on a small
// sketch (built with the fixtures or read from JSON), one recipe of it, runs of one definition, of a short
// list of definitions or of the whole registered pipeline on that recipe, and small accessors of what the
// recipe then holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"

#include "support/SketchJsonFixtures.h"

namespace Vemo {

class DimensionEngine;
class IAutoDimensionAlgorithmDef;
class IView;
class IViewGeometry;
struct AutoDimensionViewChainInfo;
struct IAlgoSettings;
struct NonFungibleConstraint;

// The recipe a harness creates, as DimensionEngine::createRecipe takes it. Its settings are changed through
// RecipeHarness::settings() once the harness is built.
struct RecipeOptions {
    std::string name = "Recipe";
    bool isBaseline = false;
    bool isOrdinate = false;
};

// Building a harness does what a host does before a run: makes the program's global interface (which
// registers the built-in table), builds a DimensionEngine on the view, initialises it (the registered
// analysis runs and fills the chain info), creates the recipe and copies the engine's datum data into it
// (DimensionEngine::setDatumData). Nothing else is put into the recipe: the existing dimensions of the
// engine-level recipe reach it only through runPipeline, as in the engine.
class RecipeHarness {
public:
    // What one run of a definition did.
    struct RunResult {
        // The algorithm was created, its settings are enabled and its canExecute agreed, so execute was called.
        bool executed = false;
        // What execute returned; false when it was not called.
        bool returned = false;
    };

    // One definition of a list run, with its settings (empty: the definition's enabled settings). Converts
    // from a definition so that a list reads {chainDef, {strategyDef, strategySettings}}.
    struct Step {
        Step(IAutoDimensionAlgorithmDef& definition, std::shared_ptr<IAlgoSettings> settings = nullptr)
            : definition(&definition),
              settings(std::move(settings))
        {}
        IAutoDimensionAlgorithmDef* definition;
        std::shared_ptr<IAlgoSettings> settings;
    };

    // On the view (an empty sketch when there is none).
    explicit RecipeHarness(std::shared_ptr<IView> view, RecipeOptions options = RecipeOptions());
    // On the document's sketch; descriptions name the geometry by the document's item ids.
    explicit RecipeHarness(SketchDocument document, RecipeOptions options = RecipeOptions());
    // On the sketch of the JSON text, read with SketchJsonFixtures::read (a text with errors fails the test).
    static RecipeHarness fromJson(const std::string& json, RecipeOptions options = RecipeOptions());

    RecipeHarness(RecipeHarness&&) noexcept;
    RecipeHarness& operator=(RecipeHarness&&) noexcept;
    RecipeHarness(const RecipeHarness&) = delete;
    RecipeHarness& operator=(const RecipeHarness&) = delete;
    ~RecipeHarness();

    DimensionEngine& engine() { return *mEngine; }
    const std::shared_ptr<IView>& view() const { return mView; }
    // The document the sketch was read from; empty when the harness was given a view.
    const SketchDocument& document() const { return mDocument; }
    DimensionRecipe& recipe() { return *mRecipe; }
    const DimensionRecipe& recipe() const { return *mRecipe; }
    RecipeSettings& settings() { return mRecipe->settings(); }
    // The engine's chain info, writable as the engine hands it to every algorithm it creates (the engine
    // gives it out as const only; see the definition for why the harness may write through it).
    AutoDimensionViewChainInfo& chainInfo();

    // Creates the algorithm through the definition over the engine's chain info and the recipe, with the
    // very settings object given (empty: the definition's enabled settings), and runs it the way the engine
    // runs one stage: execute only when the settings are enabled and canExecute agrees.
    RunResult run(IAutoDimensionAlgorithmDef& definition, std::shared_ptr<IAlgoSettings> settings = nullptr);
    // Runs the steps one after the other on the recipe; one result per step.
    std::vector<RunResult> runInOrder(const std::vector<Step>& steps);
    // DimensionEngine::executeForOneRecipe on the recipe: the existing dimensions are copied in, every
    // definition registered in this process of type 13 and above runs with the settings the engine resolves
    // (recipe override, engine override, registered default), and the requirements are sorted.
    bool runPipeline();

    // Adds the proposal to the recipe as a generator adds it (DimensionRecipe::addDimension): as a new
    // requirement, or as an alternative of owner; an equivalent proposal already held absorbs it. Returns the
    // requirement that holds it, empty when the recipe refuses it.
    std::shared_ptr<NonFungibleConstraint> seed(const std::shared_ptr<FungibleConstraint>& proposal,
                                                std::shared_ptr<NonFungibleConstraint> owner = nullptr);
    // The same, after giving the proposal the footprint and priority its generator stamps on it, so that
    // a modifier or remover recognises it as that generator's.
    std::shared_ptr<NonFungibleConstraint> seed(const std::shared_ptr<FungibleConstraint>& proposal,
                                                const BitSet<2>& footPrint, std::int64_t priority,
                                                std::shared_ptr<NonFungibleConstraint> owner = nullptr);

    const DimensionRecipe::RequirementList& requirements() const { return mRecipe->getDimensions(); }
    // Every proposal, requirement by requirement in recipe order, each requirement's in its own order.
    std::vector<std::shared_ptr<FungibleConstraint>> proposals() const;
    // Those of one type, in the same order.
    std::vector<std::shared_ptr<FungibleConstraint>> proposals(ConstraintType type) const;
    // The recipe's requirement that holds the proposal, empty when none does.
    std::shared_ptr<NonFungibleConstraint> requirementOf(const std::shared_ptr<FungibleConstraint>& proposal) const;

    // One line for the proposal: type, geometry, priority, zones and footprint bits, as in
    //   "LinearDimension [0 1] p100 Green fp{1}"
    //   "AngularDimension [L1 L2] p80 Green|Yellow fp{10,42}"  (adding a zone keeps Green)
    // Geometry is named by its item id when the sketch was read from JSON (a point and a curve of the same
    // item id print alike), otherwise by its id() (creation order with the fixtures), "-" for a null one.
    // Zones print in the order Dominant, Green, Yellow, Red ("none" for an empty set); "null" for no proposal.
    std::string describe(const std::shared_ptr<FungibleConstraint>& proposal) const;
    // describe of every proposal, in the order of proposals().
    std::vector<std::string> descriptions() const;

private:
    // Builds the engine on the view (an empty sketch when there is none), initialises it and creates the recipe.
    void start(const RecipeOptions& options);
    std::string nameOf(const std::shared_ptr<IViewGeometry>& geometry) const;

    SketchDocument mDocument;
    std::shared_ptr<IView> mView;
    std::unique_ptr<DimensionEngine> mEngine;
    DimensionRecipe* mRecipe = nullptr;
    // Item id of every geometry read from JSON.
    std::map<const IViewGeometry*, std::string> mNames;
};

}  // namespace Vemo
