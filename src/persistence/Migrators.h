// The converters a host may hand to an EngineDeserializer for data that older saved states hold in a form
// the system can no longer read by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/LinearDimension.h"

namespace Vemo {

class AppData;
struct NonFungibleDimensionPoint;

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

// What an old linear dimension measured between: a list of start points and a list of end points, and its
// direction.
struct MultiPointLinearDimensionData {
    std::vector<std::shared_ptr<NonFungibleDimensionPoint>> startPts;
    std::vector<std::shared_ptr<NonFungibleDimensionPoint>> endPts;
    LinearDimension::Direction direction = LinearDimension::Horizontal;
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

    // Called for an old dimension that carries host data, with its usable points (those that hold view
    // points, none of them empty) and that host data; start and end come in empty. Returning true with
    // both set makes them the dimension's two points (their first view points); otherwise the first
    // usable start and end points are taken.
    virtual bool migrate(const std::shared_ptr<MultiPointLinearDimensionData>& data,
                         const std::shared_ptr<AppData>& appData, std::shared_ptr<NonFungibleDimensionPoint>& start,
                         std::shared_ptr<NonFungibleDimensionPoint>& end) = 0;
};

}  // namespace Vemo
