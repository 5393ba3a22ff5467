// Settings base (its constructors; the text form is in SettingsText.cpp) and
// the settings store with its converting copy.
#include "vemo/framework/AlgoSettings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/FrameworkMessagesInternal.h"

namespace Vemo {

namespace {

constexpr std::int64_t kDefaultPriority = 1;
constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

}  // namespace

IAlgoSettings::IAlgoSettings() : IAlgoSettings(TurnOn{}) {}

IAlgoSettings::IAlgoSettings(TurnOn)
    : mEnabled(true),
      mPriorityValue(kDefaultPriority),
      mLinearTolerance(kDefaultLinearTolerance),
      mAngularTolerance(kDefaultAngularTolerance)
{}

IAlgoSettings::IAlgoSettings(TurnOff)
    : mEnabled(false),
      mPriorityValue(kDefaultPriority),
      mLinearTolerance(kDefaultLinearTolerance),
      mAngularTolerance(kDefaultAngularTolerance)
{}

IAlgoSettings::IAlgoSettings(std::int64_t priority, double linearTolerance, double angularTolerance)
    : mEnabled(true),
      mPriorityValue(priority),
      mLinearTolerance(linearTolerance),
      mAngularTolerance(angularTolerance)
{}

IAlgoSettings::~IAlgoSettings() = default;

void IAlgoSettings::serializeData(std::string&) {}

void IAlgoSettings::deserializeKeyValue(const std::string&, const std::string&) {}

AlgoSettingStore::AlgoSettingStore(const AlgoSettingStore& other)
{
    // Sorted by name so that the conversions run in a defined order.
    std::vector<const SettingsMap::value_type*> entries;
    entries.reserve(other.mSettings.size());
    for (const auto& entry : other.mSettings)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });

    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto* entry : entries) {
        IAutoDimensionAlgorithmDef* def = manager.getAlgoDef(entry->first);
        if (def == nullptr)
            continue;  // no registered definition of that name
        mSettings[entry->first] = def->cloneSettings(entry->second);
    }
}

AlgoSettingStore& AlgoSettingStore::operator=(const AlgoSettingStore& other)
{
    if (this != &other) {
        AlgoSettingStore copy(other);
        mSettings.swap(copy.mSettings);
    }
    return *this;
}

AlgoSettingStore::AlgoSettingStore(AlgoSettingStore&& other) noexcept : mSettings(std::move(other.mSettings))
{
    other.mSettings.clear();
}

AlgoSettingStore& AlgoSettingStore::operator=(AlgoSettingStore&& other) noexcept
{
    if (this != &other) {
        mSettings = std::move(other.mSettings);
        other.mSettings.clear();
    }
    return *this;
}

std::shared_ptr<IAlgoSettings>
AlgoSettingStore::getAlgoSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const
{
    if (!def)
        return nullptr;
    const auto found = mSettings.find(def->name());
    return found == mSettings.end() ? nullptr : found->second;
}

void AlgoSettingStore::setAlgoSetting(std::shared_ptr<IAlgoSettings> settings)
{
    if (!settings)
        throw std::invalid_argument(kNullSettingsMessage);
    std::string name = settings->algoDefDescription();
    mSettings[std::move(name)] = std::move(settings);
}

}  // namespace Vemo
