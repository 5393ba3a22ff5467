// The definition a host registers for an algorithm the built-in table does not register: one template
// over the algorithm class, its settings type, the algorithm number and the stage.
//
//   using EqualDef =
//       HostAlgorithmDef<EqualConstraintGeneratorAlgo, AlgoSettings<EqualConstraintGeneratorAlgoDef>>;
//   manager.registerAlgoDef(std::make_unique<EqualDef>(AlgorithmType::DimensionGenerator));
//
// - Algorithm: the class createAlgorithm builds, constructed from its family's context. Its header must be
//   included wherever the definition is used.
// - Settings: the definition's settings type, AlgoSettings over a class with `static std::string
//   description()` (or a settings class derived from one). The definition takes its name from it, so the
//   definition and its settings are filed under the same name.
// - AlgoNum: the algorithm number. An algorithm with a number of its own declares it as
//   `static constexpr std::uint32_t kAlgoNum` and the host may leave the argument out; otherwise the host
//   gives a number the built-in table does not use.
// - The stage (AlgorithmType) is given to the constructor; without one the definition takes the stage of
//   its algorithm's family (the dimension point, loop, unique section and dimension generators, the
//   settings algorithms, the priority modifiers, the filter and the redundant-dimension removal). A family
//   without a stage of its own (colinear lines, datums, constraint, existing-dimension and parameter
//   generators) needs the host's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace HostAlgorithmDefParts {

template <class T>
struct AlwaysFalse : std::false_type {};

// The number an algorithm declares as its own.
template <class Algorithm, class = void>
struct OwnAlgoNum {
    static_assert(AlwaysFalse<Algorithm>::value,
                  "the algorithm has no number of its own (static constexpr std::uint32_t kAlgoNum): "
                  "give HostAlgorithmDef the algorithm number the host chooses");
    static constexpr std::uint32_t value = 0;
};

template <class Algorithm>
struct OwnAlgoNum<Algorithm, std::void_t<decltype(Algorithm::kAlgoNum)>> {
    static constexpr std::uint32_t value = Algorithm::kAlgoNum;
};

// The definition class Def of settings derived from AlgoSettings<Def>.
template <class Def>
Def settingsDefinitionOf(const AlgoSettings<Def>*);

template <class Settings, class = void>
struct SettingsDefinition {
    static_assert(AlwaysFalse<Settings>::value,
                  "the settings type names no definition: use AlgoSettings<NameDef>, or a settings class "
                  "derived from it, where NameDef has static std::string description()");
    struct type {
        static std::string description() { return std::string(); }
    };
};

template <class Settings>
struct SettingsDefinition<Settings, std::void_t<decltype(settingsDefinitionOf(std::declval<const Settings*>()))>> {
    using type = decltype(settingsDefinitionOf(std::declval<const Settings*>()));
};

// The stage of the algorithm's family, for the families that have one.
template <class Algorithm>
constexpr AlgorithmType familyAlgorithmType()
{
    if constexpr (std::is_base_of<IDimensionPointGeneratorAlgorithm, Algorithm>::value) {
        return AlgorithmType::DimensionPointGenerator;
    } else if constexpr (std::is_base_of<IDimensionLoopGeneratorAlgorithm, Algorithm>::value) {
        return AlgorithmType::DimensionLoopGenerator;
    } else if constexpr (std::is_base_of<IUniqueSectionGeneratorAlgorithm, Algorithm>::value) {
        return AlgorithmType::UniqueSectionGenerator;
    } else if constexpr (std::is_base_of<ISettingsAlgorithm, Algorithm>::value) {
        return AlgorithmType::RecipeSetting;
    } else if constexpr (std::is_base_of<IAutoDimensionGeneratorAlgorithm, Algorithm>::value) {
        return AlgorithmType::DimensionGenerator;
    } else if constexpr (std::is_base_of<IAutoDimensionPriorityModifierAlgorithm, Algorithm>::value) {
        return AlgorithmType::PriorityModifier;
    } else if constexpr (std::is_base_of<IDimensionFilterAlgorithm, Algorithm>::value) {
        return AlgorithmType::DimensionFilter;
    } else if constexpr (std::is_base_of<IRedundantDimensionRemovalAlgorithm, Algorithm>::value) {
        return AlgorithmType::RedundantDimensionRemoval;
    } else {
        static_assert(AlwaysFalse<Algorithm>::value,
                      "the algorithm's family has no stage of its own: give the definition its AlgorithmType");
        return AlgorithmType::DimensionGenerator;
    }
}

}  // namespace HostAlgorithmDefParts

template <class Algorithm, class Settings, std::uint32_t AlgoNum = HostAlgorithmDefParts::OwnAlgoNum<Algorithm>::value>
class HostAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<HostAlgorithmDef<Algorithm, Settings, AlgoNum>, Settings> {
    using Base = AutoDimensionAlgorithmDefBase<HostAlgorithmDef<Algorithm, Settings, AlgoNum>, Settings>;

public:
    static_assert(std::is_base_of<IAutoDimensionAlgorithm, Algorithm>::value,
                  "HostAlgorithmDef builds an algorithm class (derived from IAutoDimensionAlgorithm)");
    static_assert(std::is_base_of<IAlgoSettings, Settings>::value,
                  "HostAlgorithmDef needs a settings class (derived from IAlgoSettings)");

    static constexpr std::uint32_t kAlgoNum = AlgoNum;

    // The name the settings are filed under: the description of the definition they belong to.
    static std::string description()
    {
        return HostAlgorithmDefParts::SettingsDefinition<Settings>::type::description();
    }

    // At the stage of the algorithm's family.
    HostAlgorithmDef() : Base(HostAlgorithmDefParts::familyAlgorithmType<Algorithm>()) {}
    // At the stage the host gives.
    explicit HostAlgorithmDef(AlgorithmType algorithmType) : Base(algorithmType) {}

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<Algorithm>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
