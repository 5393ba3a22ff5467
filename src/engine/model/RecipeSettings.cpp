// Copy and move rules of the recipe settings and the look-up of the recipe's own overrides.
#include "vemo/engine/model/RecipeSettings.h"

#include <utility>

namespace Vemo {

// Copies the plain settings for all four copy and move operations, while each operation handles
// the override store itself, by copy or by move. A field added to the struct must be added here
// too, or copies will silently keep its default or former value. A move takes only the store; the
// source keeps its plain values.
void RecipeSettings::copyValues(const RecipeSettings& other)
{
    maxNoOfDims = other.maxNoOfDims;
    defaultSliderValue = other.defaultSliderValue;
    datum = other.datum;
    strategy = other.strategy;
    interLoopStrategy = other.interLoopStrategy;
    preferSymmetricDims = other.preferSymmetricDims;
    distanceThreshold = other.distanceThreshold;
    angularDimEdgeLengthThreshold = other.angularDimEdgeLengthThreshold;
    smallArcLength = other.smallArcLength;
    smallArcAngle = other.smallArcAngle;
    preferHoleAndThreadNoteOverDimension = other.preferHoleAndThreadNoteOverDimension;
    removeDisassociated = other.removeDisassociated;
    maxNumberOfConstraintsAndDimensionsToBeGenerated = other.maxNumberOfConstraintsAndDimensionsToBeGenerated;
    extraFlag1 = other.extraFlag1;
    createOffsetDimensions = other.createOffsetDimensions;
    useActualOverall = other.useActualOverall;
    sketchDatumIdentified = other.sketchDatumIdentified;
    extraFlag5 = other.extraFlag5;
    // Copied although it is not saved, so a copy of the settings works in the same mode as its
    // source.
    geometryCorrectionMode = other.geometryCorrectionMode;
}

RecipeSettings::RecipeSettings(const RecipeSettings& other) : algoSettings(other.algoSettings)
{
    copyValues(other);
}

RecipeSettings& RecipeSettings::operator=(const RecipeSettings& other)
{
    if (this != &other) {
        copyValues(other);
        algoSettings = other.algoSettings;
    }
    return *this;
}

RecipeSettings::RecipeSettings(RecipeSettings&& other) noexcept : algoSettings(std::move(other.algoSettings))
{
    // Reading the source after its store was moved out is fine, because copyValues does not touch
    // the store.
    copyValues(other);
}

RecipeSettings& RecipeSettings::operator=(RecipeSettings&& other) noexcept
{
    // Keeps a self-assignment from moving the store into itself.
    if (this != &other) {
        copyValues(other);
        algoSettings = std::move(other.algoSettings);
    }
    return *this;
}

std::shared_ptr<IAlgoSettings>
RecipeSettings::getAlgoSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const
{
    // A missing definition gives the same empty result as a definition without an override, so
    // callers cannot tell the two apart.
    if (!def) {
        return nullptr;
    }
    return algoSettings.getAlgoSetting(def);
}

const AlgoSettingStore::SettingsMap& RecipeSettings::algoSettingsMap() const
{
    return algoSettings.algoSettingsMap();
}

}  // namespace Vemo
