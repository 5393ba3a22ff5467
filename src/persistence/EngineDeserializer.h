// Restoring a saved engine state into an engine that the host has built on the same views.
#pragma once

#include <memory>
#include <string>

#include "vemo/persistence/EngineSerializer.h"
#include "vemo/persistence/Migrators.h"

namespace Vemo {

class DimensionEngine;

// Reads a state that EngineSerializer wrote, in the same form, into the engine in place, and checks the
// result. The host registers the same host data types (AppDataTypeManager) and algorithm definitions as
// when the state was saved, and builds the engine on views with the same view and geometry identifiers,
// before it restores.
//
// The deserializer keeps a reference to the data, which must stay alive and unchanged until the last
// deserialize call; it can therefore not be built on a temporary string.
//
// A load is not atomic: when it throws, the engine keeps the parts that the load had already replaced and
// the rest as it was. Such an engine stays safe to use, to destroy and to restore again.
class EngineDeserializer {
public:
    EngineDeserializer(DimensionEngine& engine, const std::string& data, SerializeFormat format);
    EngineDeserializer(DimensionEngine& engine, std::string&& data, SerializeFormat format) = delete;
    EngineDeserializer(DimensionEngine& engine, const std::string&& data, SerializeFormat format) = delete;
    EngineDeserializer(const EngineDeserializer&) = delete;
    EngineDeserializer& operator=(const EngineDeserializer&) = delete;
    ~EngineDeserializer();

    // Take the converter over (deleting the one held before); an empty pointer removes it.
    void setLinearDimMigrator(std::unique_ptr<IMultiPointLinearDimToMultiLinearDimMigrator> migrator);
    void setAppDataMigrator(std::unique_ptr<ISerializedStringToAppDataMigrator> migrator);
    IMultiPointLinearDimToMultiLinearDimMigrator* linearDimMigrator() const { return mLinearDimMigrator.get(); }
    ISerializedStringToAppDataMigrator* appDataMigrator() const { return mAppDataMigrator.get(); }

    DimensionEngine& engine() const { return mEngine; }
    const std::string& data() const { return mData; }

    // Loads the data in the chosen form (nothing for a format value outside the three), then checks the
    // engine: it holds a view chain, every view data has its view and dimension points that each hold view
    // points and no empty one, and every requirement of every recipe and of the engine-level recipe holds
    // valid proposals. An engine that fails the check loses its view chain and its recipes, and
    // std::runtime_error "Invalid data found after deserializing" is thrown. A failure while loading (the
    // serialization library's archive exceptions, std::runtime_error "Type not registered" from host data,
    // "Unexpected geometry type" from the view records, the settings parser's exceptions) passes out at
    // once, before the check.
    void deserialize() const;

private:
    void deserializeFromText() const;
    void deserializeFromBinary() const;
    void deserializeFromXml() const;
    // The check after loading; resets the engine and throws when it fails.
    void validate() const;

    DimensionEngine& mEngine;
    const std::string& mData;
    SerializeFormat mFormat;
    std::unique_ptr<IMultiPointLinearDimToMultiLinearDimMigrator> mLinearDimMigrator;
    std::unique_ptr<ISerializedStringToAppDataMigrator> mAppDataMigrator;
};

}  // namespace Vemo
