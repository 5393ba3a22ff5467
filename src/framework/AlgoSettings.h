// Settings of one algorithm run (enabled flag, priority, tolerances), their
// key/value text form (written and read in SettingsText.cpp, whose number
// conversions SettingsText.h declares) and the stores that file settings under
// definition names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class IAutoDimensionAlgorithmDef;
class EngineSerializer;
class EngineDeserializer;

// Tags selecting the enabled or the disabled defaults of a settings constructor.
struct TurnOn {};
struct TurnOff {};

// Base of every settings class: whether the algorithm runs, the priority it
// works with and its linear and angular tolerances.
struct IAlgoSettings {
    // Enabled, priority 1, linear tolerance 1e-6, angular tolerance 1e-4.
    IAlgoSettings();
    explicit IAlgoSettings(TurnOn);
    // The same values, disabled.
    explicit IAlgoSettings(TurnOff);
    // Enabled, with the given values.
    IAlgoSettings(std::int64_t priority, double linearTolerance, double angularTolerance);
    IAlgoSettings(const IAlgoSettings&) = default;
    IAlgoSettings& operator=(const IAlgoSettings&) = default;

    // Appends the key lines of the class's own fields (through addKeyValue).
    virtual void serializeData(std::string& text);
    // Receives one key the base does not read, with its value, both without
    // their double quotes; the base ignores it.
    virtual void deserializeKeyValue(const std::string& key, const std::string& value);
    // Name of the definition the settings belong to; stores file them under it.
    virtual std::string algoDefDescription() const = 0;
    virtual ~IAlgoSettings();

    bool isEnabled() const { return mEnabled; }
    void enable() { mEnabled = true; }
    void disable() { mEnabled = false; }
    std::int64_t priorityValue() const { return mPriorityValue; }
    double linearTolerance() const { return mLinearTolerance; }
    double angularTolerance() const { return mAngularTolerance; }

    // The settings text: an opening brace line, one key line per field (the
    // four base keys, then the class's own) and a closing brace line.
    std::string serialize();
    // Reads a settings text into the object. Every base value is converted
    // before any field changes, so a text with a bad number leaves the base
    // fields as they were; the class's own keys go to deserializeKeyValue.
    void deserialize(const std::string& text);
    // Appends one key line: six tabs, "key": "value", a comma and a line feed.
    static void addKeyValue(const std::string& key, const std::string& value, std::string& text);

private:
    bool mEnabled;
    std::int64_t mPriorityValue;
    double mLinearTolerance;
    double mAngularTolerance;
};

// Settings of the definition class Def without fields of their own; their
// name is Def::description().
template <class Def>
struct AlgoSettings : IAlgoSettings {
    AlgoSettings() : IAlgoSettings(TurnOn{}) {}
    explicit AlgoSettings(TurnOn on) : IAlgoSettings(on) {}
    explicit AlgoSettings(TurnOff off) : IAlgoSettings(off) {}
    AlgoSettings(int priority, double linearTolerance, double angularTolerance)
        : IAlgoSettings(static_cast<std::int64_t>(priority), linearTolerance, angularTolerance)
    {}
    AlgoSettings(std::int64_t priority, double linearTolerance, double angularTolerance)
        : IAlgoSettings(priority, linearTolerance, angularTolerance)
    {}
    AlgoSettings(const AlgoSettings&) = default;
    AlgoSettings& operator=(const AlgoSettings&) = default;

    std::string algoDefDescription() const override { return Def::description(); }
};

// Settings filed by definition name. Readers share the stored objects; a copy
// of the store converts every entry through the definition registered under
// its name and drops the entries of names no registered definition carries.
class AlgoSettingStore {
public:
    using SettingsMap = std::unordered_map<std::string, std::shared_ptr<IAlgoSettings>>;

    AlgoSettingStore() = default;
    AlgoSettingStore(const AlgoSettingStore& other);
    AlgoSettingStore& operator=(const AlgoSettingStore& other);
    // Takes the entries over and leaves the source empty.
    AlgoSettingStore(AlgoSettingStore&& other) noexcept;
    AlgoSettingStore& operator=(AlgoSettingStore&& other) noexcept;
    ~AlgoSettingStore() = default;

    // The entry stored under the definition's name, or an empty pointer.
    std::shared_ptr<IAlgoSettings> getAlgoSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const;
    // Stores the settings under their algoDefDescription(), replacing an entry
    // of that name. Throws std::invalid_argument for an empty pointer.
    void setAlgoSetting(std::shared_ptr<IAlgoSettings> settings);

    // Every entry, keyed by definition name.
    const SettingsMap& algoSettingsMap() const { return mSettings; }

private:
    friend class boost::serialization::access;
    friend class EngineSerializer;
    friend class EngineDeserializer;

    SettingsMap mSettings;
};

}  // namespace Vemo
