// Algorithm definitions: what the registry and the engine know of an algorithm
// (name, number, footprint bit, pipeline stage, its settings and how to build it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AlgorithmType.h"

namespace Vemo {

class AutoDimensionViewData;
struct AutoDimensionViewChainInfo;
class DimensionRecipe;

// Abstract base of every definition; a definition does not change after
// construction.
class IAutoDimensionAlgorithmDef {
public:
    explicit IAutoDimensionAlgorithmDef(AlgorithmType algorithmType) : mType(algorithmType) {}
    IAutoDimensionAlgorithmDef(const IAutoDimensionAlgorithmDef&) = default;
    IAutoDimensionAlgorithmDef& operator=(const IAutoDimensionAlgorithmDef&) = default;
    virtual ~IAutoDimensionAlgorithmDef();

    // The definition's name, the key of every settings store.
    virtual std::string name() = 0;
    // The footprint with the single bit of the algorithm number.
    virtual const BitSet<2>& getFootPrint() = 0;
    // The algorithm number, unique among the registered definitions.
    virtual std::uint32_t getAlgoNum() = 0;
    // New enabled or disabled settings of the definition's own settings type.
    virtual std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOn) = 0;
    virtual std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOff) = 0;
    // A copy of the given settings as the definition's own settings type.
    virtual std::shared_ptr<IAlgoSettings> cloneSettings(const std::shared_ptr<IAlgoSettings>& settings) = 0;
    // A new algorithm for one run over the chain and the recipe, holding the
    // very settings object given.
    virtual std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                                     DimensionRecipe& recipe,
                                                                     std::shared_ptr<IAlgoSettings> settings) = 0;

    AlgorithmType type() const { return mType; }

private:
    AlgorithmType mType;
};

// The footprint of algorithm number n: bit n of word 0 for n below 64, bit
// n - 64 of word 1 for n up to 127; no bit for a number above 127.
BitSet<2> footPrintOfAlgoNum(std::uint32_t algoNum);

// The settings-type conversion of every definition: a copy when the settings
// are of type Settings, otherwise Settings' enabled defaults with the four
// base values of the given settings; empty for an empty pointer.
template <class Settings>
std::shared_ptr<IAlgoSettings> cloneSettingsAs(const std::shared_ptr<IAlgoSettings>& settings)
{
    if (!settings) {
        return nullptr;
    }
    if (const auto* same = dynamic_cast<const Settings*>(settings.get())) {
        return std::make_shared<Settings>(*same);
    }
    auto converted = std::make_shared<Settings>(TurnOn{});
    converted->IAlgoSettings::operator=(*settings);
    return converted;
}

// The view data of the chain, in chain order.
std::vector<AutoDimensionViewData*> chainViewData(AutoDimensionViewChainInfo& chainInfo);

// What every createAlgorithm does: one context element per view data of the
// chain (in chain order), the context over them, the chain info and the
// recipe, the algorithm built from it, and the settings handed over as they are.
template <class Algorithm>
std::unique_ptr<IAutoDimensionAlgorithm> buildAlgorithm(AutoDimensionViewChainInfo& chainInfo, DimensionRecipe& recipe,
                                                        std::shared_ptr<IAlgoSettings> settings)
{
    using Context = typename Algorithm::Context;
    using Element = typename Context::Element;
    std::vector<Element> elements;
    for (AutoDimensionViewData* viewData : chainViewData(chainInfo)) {
        elements.push_back(makeViewContextElement<Element>(viewData, &recipe));
    }
    auto algorithm = std::make_unique<Algorithm>(Context(std::move(elements), &chainInfo, &recipe));
    algorithm->algoSettings(std::move(settings));
    return algorithm;
}

// Builds the algorithm of a built-in definition (buildAlgorithm of the class).
// Only the algorithm's own source file instantiates it, with
// `template struct AlgorithmFactory<TheAlgorithm>;`, after the catalogue has
// declared `extern template struct AlgorithmFactory<TheAlgorithm>;`; so no
// other file needs the algorithm class to make or register the definition.
template <class Algorithm>
struct AlgorithmFactory {
    static std::unique_ptr<IAutoDimensionAlgorithm>
    create(AutoDimensionViewChainInfo& chainInfo, DimensionRecipe& recipe, std::shared_ptr<IAlgoSettings> settings);
};

template <class Algorithm>
std::unique_ptr<IAutoDimensionAlgorithm> AlgorithmFactory<Algorithm>::create(AutoDimensionViewChainInfo& chainInfo,
                                                                             DimensionRecipe& recipe,
                                                                             std::shared_ptr<IAlgoSettings> settings)
{
    return buildAlgorithm<Algorithm>(chainInfo, recipe, std::move(settings));
}

// Gives a definition class its constant operations from its statics: Def
// provides `static std::string description()` and `kAlgoNum`; Settings is the
// definition's settings type. Def still defines createAlgorithm; the built-in
// definitions get it from BuiltInAlgorithmDef (BuiltInAlgorithmDefs.h), the
// host's from HostAlgorithmDef (HostAlgorithmDef.h).
template <class Def, class Settings = AlgoSettings<Def>>
class AutoDimensionAlgorithmDefBase : public IAutoDimensionAlgorithmDef {
public:
    using SettingsType = Settings;

    explicit AutoDimensionAlgorithmDefBase(AlgorithmType algorithmType) : IAutoDimensionAlgorithmDef(algorithmType) {}

    // The footprint of the definition's number, made on the first call.
    static const BitSet<2>& footPrint()
    {
        static const BitSet<2> footPrintBits = footPrintOfAlgoNum(Def::kAlgoNum);
        return footPrintBits;
    }

    std::string name() override { return Def::description(); }
    const BitSet<2>& getFootPrint() override { return footPrint(); }
    std::uint32_t getAlgoNum() override { return Def::kAlgoNum; }
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOn on) override
    {
        return std::make_shared<Settings>(on);
    }
    std::shared_ptr<IAlgoSettings> createAlgorithmSettings(TurnOff off) override
    {
        return std::make_shared<Settings>(off);
    }
    std::shared_ptr<IAlgoSettings> cloneSettings(const std::shared_ptr<IAlgoSettings>& settings) override
    {
        return cloneSettingsAs<Settings>(settings);
    }
};

}  // namespace Vemo
