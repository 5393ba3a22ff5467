// The settings records: a recipe's settings, the engine's settings, and the per-algorithm overrides both
// hold, which travel as the settings text of each object under its definition's name.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

using SettingsTexts = std::unordered_map<std::string, std::string>;

// The element that older versions hold in place of the store: a 64-bit integer (first version), later a
// footprint record. It is read and dropped.
template <class Archive>
void dropDisabledAlgorithms(Archive& ar, const char* name, bool asInteger)
{
    // The element has to be read even though its value is unused, because the archive is read in
    // sequence and the fields after it would otherwise start at the wrong place. The flag picks
    // the form: a bare integer and a footprint record are laid out differently, so neither can be
    // read as the other.
    if (asInteger) {
        std::int64_t disabled = 0;
        ar >> boost::serialization::make_nvp(name, disabled);
    } else {
        BitSet<2> disabled;
        ar >> boost::serialization::make_nvp(name, disabled);
    }
}

}  // namespace

// Saving turns each settings object into text. Loading goes the other way through the algorithm
// definitions and merges into the store without clearing it first. With A already in the store and
// the texts A, B and C, where no definition is registered for C, the store ends with its old A and
// a new B.
template <class Archive>
void serialize(Archive& ar, AlgoSettingStore& store, unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        // The map record writes the entries in name order.
        SettingsTexts texts;
        // An entry without a settings object has no text to write, so it is left out of the record
        // and does not come back on loading.
        for (const auto& [name, settings] : store.algoSettingsMap()) {
            if (settings) {
                texts.emplace(name, settings->serialize());
            }
        }
        archive::UnorderedMapRecord<SettingsTexts> record{texts};
        ar << make_nvp("AlgoSettingStoreStrs", record);
    } else {
        archive::checkVersion<AlgoSettingStore>(version);
        SettingsTexts texts;
        archive::UnorderedMapRecord<SettingsTexts> record{texts};
        ar >> make_nvp("AlgoSettingStoreStrs", record);

        // Pointers avoid copying the texts. They stay valid because the map is not changed after
        // this point.
        std::vector<const SettingsTexts::value_type*> entries;
        for (const auto& entry : texts) {
            entries.push_back(&entry);
        }
        // The hash map's iteration order is unspecified. Sorting by name makes the order of
        // creating and storing settings the same on every load. Names are unique map keys, so
        // there are no ties to settle.
        std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
        auto& manager = AutoDimensionAlgoManager::getManager();
        for (const auto* entry : entries) {
            IAutoDimensionAlgorithmDef* def = manager.getAlgoDef(entry->first);
            // A name that no registered definition carries is dropped.
            if (def == nullptr) {
                continue;
            }
            // The definition's enabled defaults, overwritten by the keys the text holds.
            std::shared_ptr<IAlgoSettings> settings = def->createAlgorithmSettings(TurnOn{});
            // A definition may yield no settings object; its text is then skipped, since there is
            // nothing to read it into.
            if (!settings) {
                continue;
            }
            settings->deserialize(entry->second);
            // An override the store holds already stays; a settings object that files itself under another
            // name than the entry's cannot take the entry's place.
            if (store.algoSettingsMap().count(entry->first) != 0 || settings->algoDefDescription() != entry->first) {
                continue;
            }
            // The store is given no name here, only the object, which is why the object's own name
            // was compared with the entry's beforehand.
            store.setAlgoSetting(std::move(settings));
        }
    }
}

// Saving writes the newest layout only, while loading follows the stored version. Both branches
// must keep the same field order, and a new field needs a version test on the loading side.
template <class Archive>
void serialize(Archive& ar, RecipeSettings& settings, unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        // Named locals are needed because make_nvp binds to a variable, not to a temporary. The
        // 32-bit form fixes the stored width, and a 16-bit value such as 65535 fits in it and
        // returns unchanged from the cast on loading.
        const auto datum = static_cast<std::int32_t>(settings.datum);
        const auto strategy = static_cast<std::int32_t>(settings.strategy);
        const auto interLoopStrategy = static_cast<std::int32_t>(settings.interLoopStrategy);
        ar << make_nvp("maxNoOfDims", settings.maxNoOfDims);
        ar << make_nvp("defaultSliderValue", settings.defaultSliderValue);
        ar << make_nvp("datum", datum);
        ar << make_nvp("strategy", strategy);
        ar << make_nvp("interLoopStrategy", interLoopStrategy);
        ar << make_nvp("preferSymmetricDims", settings.preferSymmetricDims);
        ar << make_nvp("distanceThreshold", settings.distanceThreshold);
        ar << make_nvp("angularDimEdgeLengthThreshold", settings.angularDimEdgeLengthThreshold);
        ar << make_nvp("AlgoSettingStore", settings.algoSettings);
        ar << make_nvp("preferHoleAndThreadNoteOverDimension", settings.preferHoleAndThreadNoteOverDimension);
        ar << make_nvp("removeDisassociated", settings.removeDisassociated);
        ar << make_nvp("maxNumberOfConstraintsAndDimensionsToBeGenerated",
                       settings.maxNumberOfConstraintsAndDimensionsToBeGenerated);
    } else {
        archive::checkVersion<RecipeSettings>(version);
        std::int32_t datum = 0;
        std::int32_t strategy = 0;
        std::int32_t interLoopStrategy = 0;
        ar >> make_nvp("maxNoOfDims", settings.maxNoOfDims);
        ar >> make_nvp("defaultSliderValue", settings.defaultSliderValue);
        ar >> make_nvp("datum", datum);
        ar >> make_nvp("strategy", strategy);
        ar >> make_nvp("interLoopStrategy", interLoopStrategy);
        settings.datum = static_cast<Datum>(datum);
        settings.strategy = static_cast<std::uint16_t>(strategy);
        settings.interLoopStrategy = static_cast<std::uint16_t>(interLoopStrategy);
        ar >> make_nvp("preferSymmetricDims", settings.preferSymmetricDims);
        ar >> make_nvp("distanceThreshold", settings.distanceThreshold);
        ar >> make_nvp("angularDimEdgeLengthThreshold", settings.angularDimEdgeLengthThreshold);
        // Versions 1 to 3 hold the dropped element at this same position: an integer in version 1,
        // a footprint record in versions 2 and 3. For those the store keeps what it held before
        // loading.
        if (version >= 4) {
            ar >> make_nvp("AlgoSettingStore", settings.algoSettings);
        } else {
            dropDisabledAlgorithms(ar, "disabledAlgo", version == 1);
        }
        ar >> make_nvp("preferHoleAndThreadNoteOverDimension", settings.preferHoleAndThreadNoteOverDimension);
        ar >> make_nvp("removeDisassociated", settings.removeDisassociated);
        // For versions 1 and 2 the limit keeps the value the settings object had before loading.
        if (version >= 3) {
            ar >> make_nvp("maxNumberOfConstraintsAndDimensionsToBeGenerated",
                           settings.maxNumberOfConstraintsAndDimensionsToBeGenerated);
        }
    }
}

// These version numbers are counted separately from those of the recipe settings: version 3
// already holds the store here, but still a footprint record there.
template <class Archive>
void serialize(Archive& ar, DimensionEngineSettings& settings, unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("AlgoSettingStore", settings.algoSettings);
    } else {
        archive::checkVersion<DimensionEngineSettings>(version);
        if (version >= 3) {
            ar >> make_nvp("AlgoSettingStore", settings.algoSettings);
        } else {
            // The element name differs from the one in the recipe settings, and must match the
            // stored one for archives that check names, such as XML.
            dropDisabledAlgorithms(ar, "disabledAlgorithms", version == 1);
        }
    }
}

// The templates are defined in this source file, so other sources can only link to the
// instantiations listed here. A further settings record needs its own line in this list.
#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void serialize<Archive>(Archive&, AlgoSettingStore&, unsigned int);                                       \
    template void serialize<Archive>(Archive&, RecipeSettings&, unsigned int);                                         \
    template void serialize<Archive>(Archive&, DimensionEngineSettings&, unsigned int);
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
