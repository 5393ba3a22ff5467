// The converters a host may hand to an EngineDeserializer for data that older saved states hold in a form
// the system can no longer read by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vemo {

class AppData;

// Turns host data saved in the oldest form (a text under the host's type identifier) into an object.
class ISerializedStringToAppDataMigrator {
public:
    ISerializedStringToAppDataMigrator() = default;
    ISerializedStringToAppDataMigrator(const ISerializedStringToAppDataMigrator&) = default;
    ISerializedStringToAppDataMigrator& operator=(const ISerializedStringToAppDataMigrator&) = default;
    virtual ~ISerializedStringToAppDataMigrator();

    // The host data for the type identifier and the old text; may be empty.
    virtual std::shared_ptr<AppData> migrate(std::uint8_t typeId, const std::string& text) = 0;
};

// Converts old linear dimensions that measured between several points into dimensions between two; hosts
// derive from it to take part in that conversion while an old state loads.
class IMultiPointLinearDimToMultiLinearDimMigrator {
public:
    IMultiPointLinearDimToMultiLinearDimMigrator() = default;
    IMultiPointLinearDimToMultiLinearDimMigrator(const IMultiPointLinearDimToMultiLinearDimMigrator&) = default;
    IMultiPointLinearDimToMultiLinearDimMigrator&
    operator=(const IMultiPointLinearDimToMultiLinearDimMigrator&) = default;
    virtual ~IMultiPointLinearDimToMultiLinearDimMigrator();
};

}  // namespace Vemo
