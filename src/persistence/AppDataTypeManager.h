// The process-wide registry of the host's data classes: a one-byte identifier per class, under which host
// data is saved, and a factory per identifier, which makes a new object when it is restored.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vemo {

class AppData;

// Created on first use. The host registers every class of host data it attaches to objects before an
// engine is saved or restored; registering and looking up take no lock.
class AppDataTypeManager {
public:
    using Factory = std::function<std::shared_ptr<AppData>()>;

    static AppDataTypeManager& get();

    AppDataTypeManager(const AppDataTypeManager&) = delete;
    AppDataTypeManager& operator=(const AppDataTypeManager&) = delete;

    // Registers the class (its most-derived type) under the identifier with a factory of new, default
    // objects of it. Registering the same class under the same identifier again replaces the factory.
    // Throws std::invalid_argument for identifier 0 (it means "no host data"), and for an identifier or a
    // class already registered with another partner.
    void registerType(std::type_index type, std::uint8_t id, Factory factory);
    template <class T>
    void registerType(std::uint8_t id)
    {
        registerType(std::type_index(typeid(T)), id, [] { return std::make_shared<T>(); });
    }

    // The factory of each registered identifier.
    const std::map<std::uint8_t, Factory>& factories() const { return mFactories; }
    // The identifier of each registered class.
    const std::unordered_map<std::type_index, std::uint8_t>& typeIds() const { return mTypeIds; }

private:
    AppDataTypeManager() = default;

    std::map<std::uint8_t, Factory> mFactories;
    std::unordered_map<std::type_index, std::uint8_t> mTypeIds;
};

}  // namespace Vemo
