// Host data in saved states: the registry of the host's data classes, the typed streams through which host
// data writes and reads its values in the running archive, and the Object record that carries it.
#include <stdexcept>
#include <typeindex>

#include "vemo/persistence/AppDataTypeManager.h"
#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/Migrators.h"
#include "vemo/persistence/RecordsInternal.h"
#include "vemo/persistence/TypedStreams.h"

namespace Vemo {

namespace {

// Thrown in both directions: on saving for host data whose class has no identifier, on loading for
// an identifier that has no factory.
constexpr const char* kTypeNotRegisteredMessage = "Type not registered";
constexpr const char* kFactoryMadeNothingMessage = "Host data factory made no object";
constexpr const char* kReservedIdentifierMessage = "Host data type identifier 0 is reserved for no host data";
constexpr const char* kTypeTakenMessage = "Host data type is registered under another identifier";
constexpr const char* kIdentifierTakenMessage = "Host data type identifier is registered for another type";

// Hands every value to the archive as a named value; the name becomes the element name in XML.
template <class Archive>
class OStreamImpl final : public OStream {
public:
    // The archive is borrowed, not owned. The stream is a local of the Object record's serialize,
    // so host data must not keep a reference to it after save returns.
    explicit OStreamImpl(Archive& archive) : mArchive(&archive) {}

    void write(const std::string& name, const std::shared_ptr<NonFungibleDimensionPoint>& value) override
    {
        put(name, value);
    }
    void write(const std::string& name, const std::shared_ptr<FungibleConstraint>& value) override { put(name, value); }
    void write(const std::string& name, const std::string& value) override { put(name, value); }
    void write(const std::string& name, float value) override { put(name, value); }
    void write(const std::string& name, double value) override { put(name, value); }
    void write(const std::string& name, std::uint64_t value) override { put(name, value); }
    void write(const std::string& name, std::int64_t value) override { put(name, value); }
    void write(const std::string& name, std::uint32_t value) override { put(name, value); }
    void write(const std::string& name, std::int32_t value) override { put(name, value); }
    void write(const std::string& name, std::uint16_t value) override { put(name, value); }
    void write(const std::string& name, std::int16_t value) override { put(name, value); }
    void write(const std::string& name, unsigned char value) override { put(name, value); }
    void write(const std::string& name, char value) override { put(name, value); }
    void write(const std::string& name, bool value) override { put(name, value); }

private:
    // Text and binary output drop the name, so there only the order and the type of the calls tell
    // the values apart. The name is borrowed from the caller's string, which is enough because the
    // archive uses it within this statement.
    template <class T>
    void put(const std::string& name, const T& value)
    {
        *mArchive << boost::serialization::make_nvp(name.c_str(), value);
    }

    Archive* mArchive;
};

// Mirror of OStreamImpl: host data has to read its values in the order, under the names and with
// the types it wrote them.
template <class Archive>
class IStreamImpl final : public IStream {
public:
    explicit IStreamImpl(Archive& archive) : mArchive(&archive) {}

    void read(const std::string& name, std::shared_ptr<NonFungibleDimensionPoint>& value) override { get(name, value); }
    void read(const std::string& name, std::shared_ptr<FungibleConstraint>& value) override { get(name, value); }
    void read(const std::string& name, std::string& value) override { get(name, value); }
    void read(const std::string& name, float& value) override { get(name, value); }
    void read(const std::string& name, double& value) override { get(name, value); }
    void read(const std::string& name, std::uint64_t& value) override { get(name, value); }
    void read(const std::string& name, std::int64_t& value) override { get(name, value); }
    void read(const std::string& name, std::uint32_t& value) override { get(name, value); }
    void read(const std::string& name, std::int32_t& value) override { get(name, value); }
    void read(const std::string& name, std::uint16_t& value) override { get(name, value); }
    void read(const std::string& name, std::int16_t& value) override { get(name, value); }
    void read(const std::string& name, unsigned char& value) override { get(name, value); }
    void read(const std::string& name, char& value) override { get(name, value); }
    void read(const std::string& name, bool& value) override { get(name, value); }

private:
    // Reads straight into the caller's variable. The overload chosen by its type fixes how much is
    // taken: in a binary state, a value written as std::uint16_t but read as std::uint32_t would
    // take four bytes instead of two and shift everything after it.
    template <class T>
    void get(const std::string& name, T& value)
    {
        *mArchive >> boost::serialization::make_nvp(name.c_str(), value);
    }

    Archive* mArchive;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry

AppDataTypeManager& AppDataTypeManager::get()
{
    // Built on the first call, so static initializers of other sources can already register types
    // here.
    static AppDataTypeManager manager;
    return manager;
}

// Keeps type and identifier one to one. With class A under 3, registering A under 4 or B under 3
// throws, while A under 3 again only replaces the factory. Both checks come before the first
// write, so a refused call changes neither map.
void AppDataTypeManager::registerType(std::type_index type, std::uint8_t id, Factory factory)
{
    // The Object record writes 0 for an object without host data, so a class under 0 would be
    // saved without its values.
    if (id == 0) {
        throw std::invalid_argument(kReservedIdentifierMessage);
    }
    const auto byType = mTypeIds.find(type);
    if (byType != mTypeIds.end() && byType->second != id) {
        throw std::invalid_argument(kTypeTakenMessage);
    }
    // Tested only for a type that is new here: a known type that got this far already holds this
    // very identifier.
    if (byType == mTypeIds.end() && mFactories.count(id) != 0) {
        throw std::invalid_argument(kIdentifierTakenMessage);
    }
    mTypeIds[type] = id;
    mFactories[id] = std::move(factory);
}

// The destructors of derived classes call these, so each interface needs one definition even
// though it has nothing to release.
OStream::~OStream() = default;
IStream::~IStream() = default;
ISerializedStringToAppDataMigrator::~ISerializedStringToAppDataMigrator() = default;
IMultiPointLinearDimToMultiLinearDimMigrator::~IMultiPointLinearDimToMultiLinearDimMigrator() = default;

// ---------------------------------------------------------------------------------------------
// Object record: the type identifier of the host data ("appDataTypeId", 0 for none), then the host
// data's own named values; version 1 held the host data as a text ("appDataStr") instead.

template <class Archive>
void serialize(Archive& ar, Object& object, unsigned int version)
{
    using boost::serialization::make_nvp;
    // Decided at compile time, once per archive type. For a class registered under 7, saving
    // writes 7 and then lets the host data write its values; loading reads 7, makes an object with
    // the factory of 7 and lets it read them back.
    if constexpr (Archive::is_saving::value) {
        std::uint8_t appDataTypeId = 0;
        const std::shared_ptr<AppData>& data = object.appData();
        if (data) {
            const auto& ids = AppDataTypeManager::get().typeIds();
            const AppData& held = *data;
            // The lookup matches the exact class of the object: a class derived from a registered
            // one needs a registration of its own.
            const auto found = ids.find(std::type_index(typeid(held)));
            if (found == ids.end()) {
                // Thrown before anything of this record is written, but earlier records are
                // already in the archive, so its output is incomplete and has to be dropped.
                throw std::runtime_error(kTypeNotRegisteredMessage);
            }
            appDataTypeId = found->second;
        }
        ar << make_nvp("appDataTypeId", appDataTypeId);
        // No length is stored with the values, so the reader cannot skip them: load has to consume
        // exactly what save wrote, or the next record starts at the wrong place.
        if (appDataTypeId != 0) {
            OStreamImpl<Archive> stream(ar);
            data->save(stream);
        }
    } else {
        // The Object record is at version 2, so a stored 3 is refused here, before any of its
        // fields is read.
        archive::checkVersion<Object>(version);
        std::uint8_t appDataTypeId = 0;
        ar >> make_nvp("appDataTypeId", appDataTypeId);
        // Leaves the object's host data as it was; it is not reset.
        if (appDataTypeId == 0) {
            return;
        }
        // May be null: the version 1 branch tests for that, and host data gets the pointer as it
        // is in load.
        const EngineDeserializer* deserializer = archive::loading(ar).deserializer();
        if (version >= 2) {
            const auto& factories = AppDataTypeManager::get().factories();
            const auto found = factories.find(appDataTypeId);
            if (found == factories.end()) {
                throw std::runtime_error(kTypeNotRegisteredMessage);
            }
            std::shared_ptr<AppData> data = found->second();
            if (!data) {
                throw std::runtime_error(kFactoryMadeNothingMessage);
            }
            // Attached before its values are read, so when load throws, the object already holds
            // the partly filled host data.
            object.appData() = data;
            IStreamImpl<Archive> stream(ar);
            data->load(stream, deserializer);
        } else {
            // The text is read even when no converter is there to take it, because the archive has
            // to move past it to reach the next record.
            std::string appDataStr;
            ar >> make_nvp("appDataStr", appDataStr);
            ISerializedStringToAppDataMigrator* migrator =
                deserializer != nullptr ? deserializer->appDataMigrator() : nullptr;
            if (migrator != nullptr) {
                // The registry is not asked here: the converter gets the stored identifier even if
                // no class is registered under it, and an empty result leaves the object without
                // host data.
                object.appData() = migrator->migrate(appDataTypeId, appDataStr);
            }
        }
    }
}

#define VEMO_INSTANTIATE(Archive) template void serialize<Archive>(Archive&, Object&, unsigned int);
// Other sources see only the declaration of this operation, so without these instantiations their
// calls would not link. A new archive type has to be added to the list macro.
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
