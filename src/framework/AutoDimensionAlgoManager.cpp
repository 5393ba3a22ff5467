// The registry of algorithm definitions: pipeline order, unique numbers,
// look-up by name, default settings and the generators' footprint.
#include "vemo/framework/AutoDimensionAlgoManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/FrameworkMessagesInternal.h"

namespace Vemo {

namespace {

constexpr const char* kRepeatedNumberMessage = "Algo Number is repeated for ";
constexpr const char* kRepeatedNumberJoin = " and ";

// Generator numbers below this have a footprint bit.
constexpr std::int32_t kFootprintBits = 128;

}  // namespace

AutoDimensionAlgoManager::AutoDimensionAlgoManager() = default;

AutoDimensionAlgoManager::~AutoDimensionAlgoManager()
{
    // Settings first, then the two maps, then the definitions in pipeline order.
    defaultSettings = AlgoSettingStore();
    algoDefsByNumber.clear();
    algoDefsByName.clear();
    for (auto& def : algoDefs) {
        def.reset();
    }
}

AutoDimensionAlgoManager& AutoDimensionAlgoManager::getManager()
{
    static AutoDimensionAlgoManager manager;
    return manager;
}

void AutoDimensionAlgoManager::throwIfAlgoNumIsRepeated(IAutoDimensionAlgorithmDef* def)
{
    const std::uint32_t number = def->getAlgoNum();
    const auto found = algoDefsByNumber.find(number);
    if (found != algoDefsByNumber.end()) {
        throw std::runtime_error(kRepeatedNumberMessage + def->name() + kRepeatedNumberJoin + found->second->name());
    }
    algoDefsByNumber.emplace(number, def);
}

void AutoDimensionAlgoManager::registerAlgoDef(std::unique_ptr<IAutoDimensionAlgorithmDef> def)
{
    if (!def) {
        throw std::invalid_argument(kNullDefinitionMessage);
    }
    // Everything that may fail runs before or is undone, so a failed
    // registration leaves the registry as it was.
    std::string name = def->name();
    // A definition without a default gets its disabled settings as the default
    // now, so that the runs only read the registry. Settings that would be filed
    // under another name are not its default and are left out.
    std::shared_ptr<IAlgoSettings> disabledDefault;
    if (!defaultSettings.getAlgoSetting(def)) {
        disabledDefault = def->createAlgorithmSettings(TurnOff{});
        if (disabledDefault && disabledDefault->algoDefDescription() != name) {
            disabledDefault.reset();
        }
    }
    IAutoDimensionAlgorithmDef* const previousOfName = getAlgoDef(name);
    algoDefs.reserve(algoDefs.size() + 1);
    throwIfAlgoNumIsRepeated(def.get());
    try {
        algoDefsByName[name] = def.get();
        if (disabledDefault) {
            defaultSettings.setAlgoSetting(std::move(disabledDefault));
        }
    } catch (...) {
        algoDefsByNumber.erase(def->getAlgoNum());
        if (previousOfName != nullptr) {
            algoDefsByName[name] = previousOfName;
        } else {
            algoDefsByName.erase(name);
        }
        throw;
    }

    if (def->type() == AlgorithmType::DimensionGenerator) {
        const auto number = static_cast<std::int32_t>(def->getAlgoNum());
        if (number >= 0 && number < kFootprintBits) {
            dimGeneratorFootprint.set(static_cast<std::size_t>(number));
        }
    }

    // After every definition of a lower or equal type, before the first of a
    // greater one.
    const auto position =
        std::upper_bound(algoDefs.begin(), algoDefs.end(), def->type(),
                         [](AlgorithmType type, const std::unique_ptr<IAutoDimensionAlgorithmDef>& registered) {
                             return static_cast<std::int32_t>(type) < static_cast<std::int32_t>(registered->type());
                         });
    algoDefs.insert(position, std::move(def));
}

void AutoDimensionAlgoManager::registerDefaultSetting(std::shared_ptr<IAlgoSettings> settings)
{
    if (!settings) {
        throw std::invalid_argument(kNullSettingsMessage);
    }
    defaultSettings.setAlgoSetting(std::move(settings));
}

IAutoDimensionAlgorithmDef* AutoDimensionAlgoManager::getAlgoDef(const std::string& name) const
{
    const auto found = algoDefsByName.find(name);
    return found == algoDefsByName.end() ? nullptr : found->second;
}

std::shared_ptr<IAlgoSettings>
AutoDimensionAlgoManager::getDefaultSettings(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def)
{
    if (!def) {
        throw std::invalid_argument(kNullDefinitionMessage);
    }
    if (auto settings = defaultSettings.getAlgoSetting(def)) {
        return settings;
    }
    // Only a definition that was never registered, or whose disabled settings
    // are not filed under its name, gets here: every registered definition has
    // its default from registration on.
    auto settings = def->createAlgorithmSettings(TurnOff{});
    if (!settings) {
        throw std::invalid_argument(kNullSettingsMessage);
    }
    // Settings filed under another name would replace the default of another
    // definition; they serve this call only.
    if (settings->algoDefDescription() == def->name()) {
        defaultSettings.setAlgoSetting(settings);
    }
    return settings;
}

}  // namespace Vemo
