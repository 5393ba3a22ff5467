// RecipeSettings: what the algorithms read from a recipe besides its proposals (thresholds, strategies,
// switches) and the recipe's own per-algorithm settings overrides; Datum, the corner datum dimensioning
// starts from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vemo/framework/AlgoSettings.h"

namespace Vemo {

class IAutoDimensionAlgorithmDef;
struct IAlgoSettings;

// The corner of a view from which datum-based dimensioning starts: bit 0 selects the largest x, bit 1
// the largest y; 4 refers to the recipe's datum point of the view. Other values are kept as given.
enum Datum : std::int32_t {
    kDatumMinXMinY = 0,
    kDatumMaxXMinY = 1,
    kDatumMinXMaxY = 2,
    kDatumMaxXMaxY = 3,
    kDatumPoint = 4,
};

struct RecipeSettings {
public:
    RecipeSettings() = default;
    // Copies clone every override through its registered definition and drop unregistered names.
    RecipeSettings(const RecipeSettings& other);
    RecipeSettings& operator=(const RecipeSettings& other);
    // Moves leave the source with an empty store.
    RecipeSettings(RecipeSettings&& other) noexcept;
    RecipeSettings& operator=(RecipeSettings&& other) noexcept;
    ~RecipeSettings() = default;

    // The override stored for the definition (by its name), or empty.
    std::shared_ptr<IAlgoSettings> getAlgoSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const;
    // The store's map from definition name to settings.
    const AlgoSettingStore::SettingsMap& algoSettingsMap() const;

    std::uint64_t maxNoOfDims = 20;
    std::uint64_t defaultSliderValue = 10;
    Datum datum = kDatumMinXMinY;
    // Which family of axis dimensions stays in the green zone: 1 keeps the chain dimensions, 2 the baseline
    // dimensions (the others move to the red zone); any other value sends both kinds to the red zone.
    std::uint16_t strategy = 2;
    // How loops are located against each other: 2 by baselines over the loops' datum points; any other
    // value by a chain between the closest points of neighbouring loops.
    std::uint16_t interLoopStrategy = 1;
    bool preferSymmetricDims = false;
    double distanceThreshold = 0.3;
    double angularDimEdgeLengthThreshold = 1.0;
    double smallArcLength = 5.0;
    double smallArcAngle = 45.0;
    bool preferHoleAndThreadNoteOverDimension = true;
    bool removeDisassociated = true;
    std::uint64_t maxNumberOfConstraintsAndDimensionsToBeGenerated = 1000;
    bool extraFlag1 = false;
    bool createOffsetDimensions = false;
    bool useActualOverall = false;
    bool sketchDatumIdentified = false;
    bool extraFlag5 = false;
    // Not saved. When set, the constraint generators that read it propose only relations that hold within
    // their settings' tolerance but not exactly, so that their proposals correct the geometry; when clear,
    // they propose relations that hold exactly.
    bool geometryCorrectionMode = false;
    AlgoSettingStore algoSettings;

private:
    void copyValues(const RecipeSettings& other);
};

}  // namespace Vemo
