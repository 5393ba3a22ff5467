// The engine facade: building the chain of views, the engine-level recipe and the host's recipes, and
// running the registered algorithms in pipeline order with settings resolved per recipe.
#include "vemo/engine/DimensionEngine.h"

#include <stdexcept>
#include <utility>

#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/ParameterRepointInternal.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

constexpr const char* kGlobalInterfaceNotImplementedMessage = "Global interface not implemented";
constexpr const char* kRecipeIdNotFoundMessage = "Recipe ID not found";
constexpr const char* kEngineLevelRecipeName = "EngineLevelRecipe";
constexpr const char* kNotInitializedMessage = "DimensionEngine::initialize has not run yet";

// Definitions of this type and above run per recipe; those below run in initialize.
constexpr std::int32_t kFirstRecipeStage = 13;

bool runsPerRecipe(const IAutoDimensionAlgorithmDef& def)
{
    return static_cast<std::int32_t>(def.type()) >= kFirstRecipeStage;
}

}  // namespace

DimensionEngine::DimensionEngine() = default;

DimensionEngine::DimensionEngine(const std::shared_ptr<IView>& view) : mView(view)
{
    if (GlobalInterface::get() == nullptr) {
        throw std::runtime_error(kGlobalInterfaceNotImplementedMessage);
    }
}

DimensionEngine::~DimensionEngine() = default;

// ---------------------------------------------------------------------------------------------
// Initialisation

void DimensionEngine::initialize()
{
    populateViewChainInfo();
}

void DimensionEngine::populateViewChainInfo()
{
    mViewChainInfo = std::make_unique<AutoDimensionViewChainInfo>(mView);
    mEngineLevelRecipe = std::make_unique<DimensionRecipe>(kEngineLevelRecipeName, false, false, false);
    if (mUserDatum) {
        mEngineLevelRecipe->userDatum(mUserDatum);
    }

    runDefinitions(RunStage::Initialize, *mEngineLevelRecipe);
}

bool DimensionEngine::runDefinitions(RunStage stage, DimensionRecipe& recipe)
{
    const bool perRecipe = stage == RunStage::Recipe;
    // By index: the list is re-read on every step, so a definition registered meanwhile cannot leave a
    // dangling iterator behind.
    const auto& defs = AutoDimensionAlgoManager::getManager().getAlgoDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const auto& def = defs[i];
        if (!def) {
            continue;
        }
        if (runsPerRecipe(*def) != perRecipe) {
            // The list is ordered by type: initialize ends at the first per-recipe definition, a recipe
            // run passes over the definitions before it.
            if (perRecipe) {
                continue;
            }
            return true;
        }
        auto settings = resolveSettings(def, recipe);
        std::unique_ptr<IAutoDimensionAlgorithm> algorithm =
            def->createAlgorithm(*mViewChainInfo, recipe, std::move(settings));
        if (!algorithm) {
            continue;
        }
        const auto& algorithmSettings = algorithm->algoSettings();
        if (!algorithmSettings || !algorithmSettings->isEnabled() || !algorithm->canExecute()) {
            continue;
        }
        if (perRecipe && mInterrupted.load()) {
            return false;
        }
        algorithm->execute();
        if (!perRecipe && mInterrupted.load()) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Recipes

std::uint64_t DimensionEngine::createRecipe(const std::string& name, bool isBaseline, bool isOrdinate)
{
    const std::uint64_t id = mRecipeCount;
    mRecipes[id] = std::make_unique<DimensionRecipe>(name, isBaseline, isOrdinate, false);
    ++mRecipeCount;
    return id;
}

DimensionRecipe& DimensionEngine::recipeOrThrow(std::uint64_t id) const
{
    const auto found = mRecipes.find(id);
    if (found == mRecipes.end() || !found->second) {
        throw std::out_of_range(kRecipeIdNotFoundMessage);
    }
    return *found->second;
}

DimensionRecipe& DimensionEngine::recipe(std::uint64_t id)
{
    return recipeOrThrow(id);
}

void DimensionEngine::removeRecipeById(std::uint64_t id)
{
    mRecipes.erase(id);
}

void DimensionEngine::setDatumData(DimensionRecipe& recipe) const
{
    if (!mEngineLevelRecipe) {
        return;
    }
    const DimensionRecipe& engineLevel = *mEngineLevelRecipe;
    std::shared_ptr<NonFungibleDimensionPoint> datum;
    engineLevel.datum(mView, datum);

    recipe.fixedPoint(engineLevel.fixedPoint());
    if (datum) {
        recipe.setDatum(mView, datum);
        // An initial datum the recipe already has is kept.
        std::shared_ptr<NonFungibleDimensionPoint> initial;
        if (!recipe.initialDatumUsedToGenerateRecipe(mView, initial)) {
            recipe.setInitialDatumUsedToGenerateRecipe(mView, datum);
        }
    } else {
        // Removes the datum only; the initial datum stays as it is.
        recipe.setDatum(mView, nullptr);
    }
    recipe.settings().datum = engineLevel.settings().datum;
    recipe.settings().sketchDatumIdentified = engineLevel.settings().sketchDatumIdentified;
}

// ---------------------------------------------------------------------------------------------
// Runs

bool DimensionEngine::execute()
{
    if (mRecipes.empty()) {
        return true;
    }
    for (auto& entry : mRecipes) {
        if (mInterrupted.load()) {
            return false;
        }
        if (entry.second) {
            // Only the flag decides the result: a run that stopped on it shows at the next recipe.
            executeForOneRecipe(*entry.second);
        }
    }
    return true;
}

bool DimensionEngine::executeForOneRecipe(DimensionRecipe& recipe)
{
    if (!mViewChainInfo) {
        // Nothing to run on before initialize.
        return false;
    }
    cloneExistingDimensionsIntoRecipe(recipe);
    if (!runDefinitions(RunStage::Recipe, recipe)) {
        return false;
    }
    recipe.sortDimensions();
    return true;
}

void DimensionEngine::interrupt()
{
    mInterrupted.exchange(true);
}

void DimensionEngine::cloneExistingDimensionsIntoRecipe(DimensionRecipe& recipe)
{
    if (!mEngineLevelRecipe) {
        return;
    }
    const DimensionRecipe& engineLevel = *mEngineLevelRecipe;
    const Parameter::CloneMap parameters =
        Parameter::cloneParameters(engineLevel.parameterTable(), recipe.parameterTable());

    for (const auto& existing : engineLevel.getDimensions()) {
        if (!existing) {
            continue;
        }
        // The copy's proposals are clones linked to the copy; the map leads from each source to its clone.
        FungibleConstraintCloneMap clones;
        std::shared_ptr<NonFungibleConstraint> copy = existing->clone(clones);
        for (const auto& [source, clone] : clones) {
            if (mInterrupted.load()) {
                // This copy is dropped; the requirements appended before stay.
                return;
            }
            repointParameter(source, clone, parameters);
        }
        // Appended as it is: a copy is neither absorbed by an equivalent proposal the recipe already holds
        // nor held back by the recipe's limit.
        recipe.addDimension(copy);
    }
}

// ---------------------------------------------------------------------------------------------
// Settings and accessors

std::shared_ptr<IAlgoSettings> DimensionEngine::resolveSettings(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def,
                                                                const DimensionRecipe& recipe) const
{
    if (auto fromRecipe = recipe.settings().getAlgoSetting(def)) {
        return fromRecipe;
    }
    if (auto fromEngine = mSettings.algoSettings.getAlgoSetting(def)) {
        return fromEngine;
    }
    return AutoDimensionAlgoManager::getManager().getDefaultSettings(def);
}

AutoDimensionViewChainInfo& DimensionEngine::chainInfoOrThrow() const
{
    if (!mViewChainInfo) {
        throw std::logic_error(kNotInitializedMessage);
    }
    return *mViewChainInfo;
}

const DimensionRecipe& DimensionEngine::engineLevelRecipe() const
{
    if (!mEngineLevelRecipe) {
        throw std::logic_error(kNotInitializedMessage);
    }
    return *mEngineLevelRecipe;
}

VemoRecipes DimensionEngine::defaultRecipe() const
{
    return chainInfoOrThrow().defaultRecipe;
}

void DimensionEngine::setDefaultRecipe(VemoRecipes recipe)
{
    chainInfoOrThrow().defaultRecipe = recipe;
}

const AutoDimensionViewChainInfo& DimensionEngine::viewChainInfo() const
{
    return chainInfoOrThrow();
}

const DimensionEngine::RequirementList& DimensionEngine::existingDimensions() const
{
    return engineLevelRecipe().getDimensions();
}

std::string DimensionEngine::serializeSettings() const
{
    return std::string();
}

void DimensionEngine::deserializeSettings(const std::string& /*text*/) {}

void DimensionEngine::resetViewChainInfo(std::unique_ptr<AutoDimensionViewChainInfo> chainInfo)
{
    mViewChainInfo = std::move(chainInfo);
}

}  // namespace Vemo
