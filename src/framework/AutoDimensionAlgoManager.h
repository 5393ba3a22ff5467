// The process-wide registry of algorithm definitions and their default
// settings; it keeps the definitions in pipeline order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"

namespace Vemo {

class IAutoDimensionAlgorithmDef;

// Definitions are ordered by AlgorithmType (signed), those of equal type in
// registration order; algorithm numbers are unique. Nothing is ever
// unregistered: a definition stays until the process ends.
class AutoDimensionAlgoManager {
public:
    // The single instance, created on the first call.
    static AutoDimensionAlgoManager& getManager();

    AutoDimensionAlgoManager(const AutoDimensionAlgoManager&) = delete;
    AutoDimensionAlgoManager& operator=(const AutoDimensionAlgoManager&) = delete;
    ~AutoDimensionAlgoManager();

    // Takes the definition over and registers it. When no default is filed
    // under its name yet, its disabled settings become its default (a later
    // registerDefaultSetting replaces them), so that once registration is done
    // the engines' runs only read the registry. A repeated number throws
    // std::runtime_error "Algo Number is repeated for <new> and <registered>",
    // destroys the definition and leaves the registry unchanged. An empty
    // pointer throws std::invalid_argument.
    void registerAlgoDef(std::unique_ptr<IAutoDimensionAlgorithmDef> def);
    // Files the settings as the default of the definition they name, replacing
    // an earlier default. An empty pointer throws std::invalid_argument.
    void registerDefaultSetting(std::shared_ptr<IAlgoSettings> settings);
    // The definition registered (last) under the name, or null.
    IAutoDimensionAlgorithmDef* getAlgoDef(const std::string& name) const;
    // Every definition, in pipeline order.
    const std::vector<std::unique_ptr<IAutoDimensionAlgorithmDef>>& getAlgoDefs() const { return algoDefs; }
    // The registered default of the definition; for a registered definition
    // this only reads. A definition without one (never registered, or one whose
    // disabled settings are filed under another name) gets its disabled
    // settings, which then become its default when they carry its name. An
    // empty definition pointer throws std::invalid_argument.
    std::shared_ptr<IAlgoSettings> getDefaultSettings(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def);
    // The number bits (0 to 127) of every registered dimension generator.
    const BitSet<2>& getDimGeneratorFootprint() const { return dimGeneratorFootprint; }

private:
    AutoDimensionAlgoManager();

    // Claims the definition's number, or throws when it is taken.
    void throwIfAlgoNumIsRepeated(IAutoDimensionAlgorithmDef* def);

    std::vector<std::unique_ptr<IAutoDimensionAlgorithmDef>> algoDefs;
    std::unordered_map<std::string, IAutoDimensionAlgorithmDef*> algoDefsByName;
    std::map<std::uint32_t, IAutoDimensionAlgorithmDef*> algoDefsByNumber;
    AlgoSettingStore defaultSettings;
    BitSet<2> dimGeneratorFootprint;
};

}  // namespace Vemo
