// The records at the top of a saved state: the engine (the root of every archive), its view chain and
// its recipes.
#include <vector>

#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

constexpr unsigned int kEngineVersion = 6;
constexpr unsigned int kViewChainVersion = 2;
constexpr unsigned int kRecipeVersion = 8;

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
        archive::checkVersion(version, kEngineVersion);
        // Engine records of older versions are not read by this build.
        if (version < kEngineVersion) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version);
        }
        // Each element replaces what the engine held, in this order.
        ar >> make_nvp("viewChain", mViewChainInfo);
        ar >> make_nvp("recipes", mRecipes);
        ar >> make_nvp("recipeCount", mRecipeCount);
        ar >> make_nvp("settings", mSettings);
        ar >> make_nvp("engineLevelRecipe", mEngineLevelRecipe);
        // Reading the view records checks the kinds of the views' geometry; the records are dropped.
        std::vector<archive::ViewImplWrapper> viewImpls;
        ar >> make_nvp("viewImpls", viewImpls);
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
        archive::checkVersion(version, kViewChainVersion);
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
        archive::checkVersion(version, kRecipeVersion);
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
