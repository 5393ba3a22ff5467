// The algorithm base class, the context an algorithm run is given (one element
// per view of the chain) and the thirteen algorithm families.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vemo {

struct IAlgoSettings;
class AutoDimensionViewData;
struct AutoDimensionViewChainInfo;
class DimensionRecipe;
class DimensionEngine;

// Per-view context elements: plain records of non-owning pointers. The recipe
// of a two-field element always equals the recipe of its context.

struct AutoDimensionViewDataDimGeneratorContext {
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

struct AutoDimensionViewDataDimPriorityModifierContext {
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

class DatumAlgoContext {
public:
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

class DimensionFilterContext {
public:
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

class RedundantDimensionRemovalContext {
public:
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

class SettingsAlgoContext {
public:
    AutoDimensionViewData* viewData = nullptr;
    DimensionRecipe* recipe = nullptr;
};

struct ColinearLinesGeneratorContext {
    AutoDimensionViewData* viewData = nullptr;
};

struct ViewDimensionLoopGeneratorContext {
    AutoDimensionViewData* viewData = nullptr;
};

struct ViewDimensionPointGeneratorContext {
    AutoDimensionViewData* viewData = nullptr;
};

struct UniqueSectionGeneratorContext {
    AutoDimensionViewData* viewData = nullptr;
};

// True for the element types that refer to the recipe as well as the view data.
template <class Element, class = void>
struct ElementHoldsRecipe : std::false_type {};
template <class Element>
struct ElementHoldsRecipe<Element, std::void_t<decltype(std::declval<Element&>().recipe)>> : std::true_type {};

// The element of one view: its view data and, where the element has the
// field, the recipe being run.
template <class Element>
Element makeViewContextElement(AutoDimensionViewData* viewData, DimensionRecipe* recipe)
{
    Element element;
    element.viewData = viewData;
    if constexpr (ElementHoldsRecipe<Element>::value) {
        element.recipe = recipe;
    } else {
        (void)recipe;
    }
    return element;
}

// The input of one algorithm run: the elements of the chain's views in chain
// order, the engine's chain info and the recipe being run. Owns nothing it
// points to.
template <class E>
class AutoDimensionViewChainInfoContext {
public:
    using Element = E;

    AutoDimensionViewChainInfoContext() = default;
    AutoDimensionViewChainInfoContext(std::vector<Element> contexts, AutoDimensionViewChainInfo* chain,
                                      DimensionRecipe* runRecipe)
        : viewContexts(std::move(contexts)),
          chainInfo(chain),
          recipe(runRecipe)
    {}
    AutoDimensionViewChainInfoContext(const AutoDimensionViewChainInfoContext&) = default;
    AutoDimensionViewChainInfoContext& operator=(const AutoDimensionViewChainInfoContext&) = default;
    // Moves the elements (the source is left without elements), copies the pointers.
    AutoDimensionViewChainInfoContext(AutoDimensionViewChainInfoContext&& other) noexcept
        : viewContexts(std::move(other.viewContexts)),
          chainInfo(other.chainInfo),
          recipe(other.recipe)
    {
        other.viewContexts.clear();
    }
    AutoDimensionViewChainInfoContext& operator=(AutoDimensionViewChainInfoContext&& other) noexcept
    {
        if (this != &other) {
            viewContexts = std::move(other.viewContexts);
            other.viewContexts.clear();
            chainInfo = other.chainInfo;
            recipe = other.recipe;
        }
        return *this;
    }
    ~AutoDimensionViewChainInfoContext() = default;

    std::vector<Element> viewContexts;
    AutoDimensionViewChainInfo* chainInfo = nullptr;
    DimensionRecipe* recipe = nullptr;
};

// Base of every algorithm: a version and the settings of the run, shared with
// the store they came from. Copying shares the settings object.
class IAutoDimensionAlgorithm {
public:
    IAutoDimensionAlgorithm() = default;
    IAutoDimensionAlgorithm(const IAutoDimensionAlgorithm&) = default;
    IAutoDimensionAlgorithm& operator=(const IAutoDimensionAlgorithm&) = default;
    virtual ~IAutoDimensionAlgorithm();

    // Runs the algorithm on its context.
    virtual bool execute() = 0;

    std::uint32_t version() const { return mVersion; }
    const std::shared_ptr<IAlgoSettings>& algoSettings() const { return mSettings; }
    // Replaces the settings pointer; the object is shared, not cloned.
    void algoSettings(std::shared_ptr<IAlgoSettings> settings) { mSettings = std::move(settings); }
    // True when the settings are enabled and canExecute agrees; false when the
    // algorithm has no settings.
    bool temp_canExecute() const;

protected:
    virtual bool canExecute() const;

private:
    // The engine asks canExecute before it runs an algorithm.
    friend class DimensionEngine;

    std::uint32_t mVersion = 1;
    std::shared_ptr<IAlgoSettings> mSettings;
};

// The families. Each keeps its own copy of the context; copying a family
// algorithm copies the context and shares the settings, moving it moves the
// context's elements. Concrete algorithms are constructed from the family's
// Context taken by value and pass it on.

class IDimensionPointGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<ViewDimensionPointGeneratorContext>;
    explicit IDimensionPointGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IDimensionLoopGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<ViewDimensionLoopGeneratorContext>;
    explicit IDimensionLoopGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IUniqueSectionGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<UniqueSectionGeneratorContext>;
    explicit IUniqueSectionGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IColinearLinesGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<ColinearLinesGeneratorContext>;
    explicit IColinearLinesGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class ISettingsAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<SettingsAlgoContext>;
    explicit ISettingsAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IDatumAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<DatumAlgoContext>;
    explicit IDatumAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IAutoDimensionGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimGeneratorContext>;
    explicit IAutoDimensionGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

    // The family's own version; nothing in the system reads it.
    std::uint32_t version() const { return mFamilyVersion; }

protected:
    std::uint32_t mFamilyVersion = 1;
    Context mContext;
};

class IConstraintGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimGeneratorContext>;
    explicit IConstraintGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IExistingDimensionGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimGeneratorContext>;
    explicit IExistingDimensionGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IParameterGeneratorAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimGeneratorContext>;
    explicit IParameterGeneratorAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IAutoDimensionPriorityModifierAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<AutoDimensionViewDataDimPriorityModifierContext>;
    explicit IAutoDimensionPriorityModifierAlgorithm(Context context) : mContext(std::move(context)) {}

    // The family's own version; nothing in the system reads it.
    std::uint32_t version() const { return mFamilyVersion; }

protected:
    std::uint32_t mFamilyVersion = 1;
    Context mContext;
};

class IDimensionFilterAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<DimensionFilterContext>;
    explicit IDimensionFilterAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

class IRedundantDimensionRemovalAlgorithm : public IAutoDimensionAlgorithm {
public:
    using Context = AutoDimensionViewChainInfoContext<RedundantDimensionRemovalContext>;
    explicit IRedundantDimensionRemovalAlgorithm(Context context) : mContext(std::move(context)) {}

protected:
    Context mContext;
};

}  // namespace Vemo
