// The records at the top of a saved state: the engine (the root of every archive), its view chain and
// its recipes.
#include <memory>
#include <vector>

#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/LinearDimMigrationInternal.h"
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

// The name of the engine-level recipe that the oldest engine records did not store.
constexpr const char* kEngineLevelRecipeName = "EngineLevelRecipe";

}  // namespace

namespace archive {

// Loading the recipes of the oldest engine records, stored by value in a list in the library's list form:
// each is read in place into a new recipe.
template <class Archive>
void serialize(Archive& ar, RecipeValueList& list, const unsigned int /*version*/)
{
    using boost::serialization::collection_size_type;
    using boost::serialization::item_version_type;
    using boost::serialization::make_nvp;
    static_assert(Archive::is_loading::value, "the oldest recipe lists are only read");
    collection_size_type count;
    item_version_type item_version(0);
    ar >> make_nvp("count", count);
    if (boost::serialization::library_version_type(3) < ar.get_library_version()) {
        ar >> make_nvp("item_version", item_version);
    }
    list.recipes.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Every field the record reads replaces what the new recipe starts with.
        auto recipe = std::make_unique<DimensionRecipe>(std::string(), false, false, false);
        ar >> make_nvp("item", *recipe);
        list.recipes.push_back(std::move(recipe));
    }
}

}  // namespace archive

namespace {

// The recipe at each position of the list goes to the engine under that position, replacing what the
// engine held there.
void takeRecipes(DimensionEngine::RecipeMap& map, std::vector<std::unique_ptr<DimensionRecipe>>& recipes)
{
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        map[i] = std::move(recipes[i]);
    }
}

}  // namespace

// The engine's view and user datum are not part of the state: a restored engine keeps the ones it was
// built with.
template <class Archive>
void DimensionEngine::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("viewChain", mViewChainInfo);
        ar << make_nvp("recipes", mRecipes);
        ar << make_nvp("recipeCount", mRecipeCount);
        ar << make_nvp("settings", mSettings);
        ar << make_nvp("engineLevelRecipe", mEngineLevelRecipe);
        const std::vector<archive::ViewImplWrapper> viewImpls = archive::makeViewImplWrappers(mView);
        ar << make_nvp("viewImpls", viewImpls);
    } else {
        archive::checkVersion<DimensionEngine>(version);
        archive::iarchive_impl& loader = archive::loading(ar);
        if (version < 5) {
            // Old linear dimensions may measure between lists of points: the recipes' records convert them
            // through this context, which widens them once the whole record has been read.
            const EngineDeserializer* deserializer = loader.deserializer();
            loader.setMigrationContext(std::make_unique<archive::LinearDimMigrationContext>(
                *this, deserializer != nullptr ? deserializer->linearDimMigrator() : nullptr));
        }
        // Each element replaces what the engine held, in this order.
        ar >> make_nvp("viewChain", mViewChainInfo);
        if (version >= 6) {
            ar >> make_nvp("recipes", mRecipes);
            ar >> make_nvp("recipeCount", mRecipeCount);
        } else {
            // A list of recipes, each stored under its position; recipes under other ids stay, and the next
            // id is the number of recipes held afterwards.
            if (version < 3) {
                archive::RecipeValueList recipes;
                ar >> make_nvp("recipes", recipes);
                takeRecipes(mRecipes, recipes.recipes);
            } else {
                std::vector<std::unique_ptr<DimensionRecipe>> recipes;
                ar >> make_nvp("recipes", recipes);
                takeRecipes(mRecipes, recipes);
            }
            mRecipeCount = mRecipes.size();
        }
        if (version == 1) {
            // The engine-level recipe was not stored, only its requirements.
            mEngineLevelRecipe = std::make_unique<DimensionRecipe>(kEngineLevelRecipeName, false, false, false);
            DimensionRecipe::RequirementList existingDimensions;
            ar >> make_nvp("existingDimensions", existingDimensions);
            for (const auto& requirement : existingDimensions) {
                // An empty entry (a damaged state) stands as a requirement without proposals, which the check
                // after loading rejects.
                mEngineLevelRecipe->addDimension(requirement ? requirement : std::make_shared<NonFungibleConstraint>());
            }
        }
        ar >> make_nvp("settings", mSettings);
        if (version >= 2) {
            ar >> make_nvp("engineLevelRecipe", mEngineLevelRecipe);
        }
        if (version >= 4) {
            // Reading the view records checks the kinds of the views' geometry; the records are dropped.
            std::vector<archive::ViewImplWrapper> viewImpls;
            ar >> make_nvp("viewImpls", viewImpls);
        }
        if (version < 5) {
            if (archive::LinearDimMigrationContext* context = loader.migrationContext()) {
                context->migrate();
            }
        }
    }
}

template <class Archive>
void serialize(Archive& ar, AutoDimensionViewChainInfo& chain, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        const auto defaultRecipe = static_cast<std::int32_t>(chain.defaultRecipe);
        ar << make_nvp("viewData", chain.viewData);
        ar << make_nvp("defaultRecipe", defaultRecipe);
    } else {
        archive::checkVersion<AutoDimensionViewChainInfo>(version);
        ar >> make_nvp("viewData", chain.viewData);
        std::int32_t defaultRecipe = 0;
        if (version >= 2) {
            ar >> make_nvp("defaultRecipe", defaultRecipe);
        }
        chain.defaultRecipe = static_cast<VemoRecipes>(defaultRecipe);
    }
}

// Not saved: the per-view datums, the regions, the initial datums, the constraints the user edited, the
// user datum and the fixed point; the geometry index is rebuilt after loading.
template <class Archive>
void DimensionRecipe::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    archive::UnorderedMapRecord<ViewPointMap, archive::ViewIdLess> ordinateOrigins{mOrdinateOrigins};
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("object", boost::serialization::base_object<Object>(*this));
        ar << make_nvp("recipeName", mName);
        ar << make_nvp("dimensions", mDimensions);
        ar << make_nvp("settings", mSettings);
        ar << make_nvp("isBaseline", mIsBaseline);
        ar << make_nvp("isOrdinate", mIsOrdinate);
        ar << make_nvp("ordinateOrigin", ordinateOrigins);
        ar << make_nvp("isConstraintGen", mIsConstraintGen);
        // The constraints the user deleted, under the element name "datum".
        ar << make_nvp("datum", mUserDeletedConstraints);
        ar << make_nvp("parameterTable", mParameterTable);
    } else {
        archive::checkVersion<DimensionRecipe>(version);
        if (version >= 5) {
            ar >> make_nvp("object", boost::serialization::base_object<Object>(*this));
        }
        ar >> make_nvp("recipeName", mName);
        ar >> make_nvp("dimensions", mDimensions);
        ar >> make_nvp("settings", mSettings);
        if (version >= 2) {
            ar >> make_nvp("isBaseline", mIsBaseline);
        }
        if (version >= 3) {
            ar >> make_nvp("isOrdinate", mIsOrdinate);
        }
        if (version >= 4) {
            ar >> make_nvp("ordinateOrigin", ordinateOrigins);
        }
        if (version >= 6) {
            ar >> make_nvp("isConstraintGen", mIsConstraintGen);
        }
        if (version >= 7) {
            ar >> make_nvp("datum", mUserDeletedConstraints);
        }
        if (version >= 8) {
            ar >> make_nvp("parameterTable", mParameterTable);
        } else {
            mParameterTable = ParameterTable::make();
        }
        postDeserialize();
    }
}

#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void DimensionEngine::serialize<Archive>(Archive&, unsigned int);                                         \
    template void serialize<Archive>(Archive&, AutoDimensionViewChainInfo&, unsigned int);                             \
    template void DimensionRecipe::serialize<Archive>(Archive&, unsigned int);
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
