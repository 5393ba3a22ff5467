// The catalogue of the built-in algorithm definitions: the identity of every
// built-in algorithm (definition class, name, number, AlgorithmType, footprint
// static and settings type), and the definitions that only name the settings of
// algorithms a host registers itself. Any algorithm recognises another's
// footprint through this catalogue without including that algorithm.
//
// How an algorithm plugs in:
// - Its row here names the algorithm class instead of NotBuiltYet, with the
//   class forward-declared above the row and, next to it, the line
//   `extern template struct AlgorithmFactory<TheAlgorithm>;`. A row still
//   naming NotBuiltYet is an abstract definition that needs nothing: its
//   statics (description, kAlgoNum, kAlgorithmType, footPrint, SettingsType)
//   serve other algorithms, but no definition object of it can be made.
// - The algorithm's own source file provides the create code with the single
//   line `template struct AlgorithmFactory<TheAlgorithm>;`. Without it the
//   definition fails to link (an undefined AlgorithmFactory<TheAlgorithm>::
//   create); without the extern line a file that makes the definition fails to
//   compile unless it sees the whole algorithm class.
// - The built-in table (AlgorithmsInitializer.cpp) registers the row at its
//   position with its default settings; the AlgorithmType comes from the row.
// A host-registered algorithm has no row: the host registers a
// HostAlgorithmDef over it (HostAlgorithmDef.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Settings types with keys of their own, each declared with its algorithm.
struct CircularDimAlgoSettings;
// Settings of row 8. The name alone is enough here, because the row only hands the type on as a
// template argument. The full type is needed where make_shared<Settings> is compiled, that is,
// where a definition object or its settings are made; reading kAlgoNum or footPrint() does not
// need it.
struct TangencyPointPriorityAlgoSettings;
// Settings of row 19; the name ends in "Setting", in the singular, unlike its neighbours.
struct SymmetricDimsGeneratorAlgoSetting;
// Settings of row 20.
struct OverallDimsGeneratorAlgoSettings;
// Settings of row 39. This name is built on the definition class, "AlgoDefSettings", not on the
// algorithm.
struct AlignedDimGenAlgoDefSettings;

// The algorithm of a row that is not built yet.
struct NotBuiltYet;

// What every row has whether its algorithm is built or not: the constants of
// the definition class Def (which supplies `static std::string description()`)
// and the operations made from them.
template <class Def, std::uint32_t AlgoNum, AlgorithmType Type, class Settings>
class BuiltInAlgorithmIdentity : public AutoDimensionAlgorithmDefBase<Def, Settings> {
public:
    // The number doubles as the bit position in the footprint, so it has to stay between 0 and
    // 127. Number 12 sets bit 12 of word 0 (mask 4096) and 127 would set bit 63 of word 1, but 128
    // would give an empty footprint. Neither this range nor uniqueness is checked by the compiler;
    // a repeated number shows only when registerAlgoDef throws.
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    // The stage the built-in table registers the definition with.
    static constexpr AlgorithmType kAlgorithmType = Type;

    // Hands the stage down to IAutoDimensionAlgorithmDef, which keeps it in mType. Def is still
    // incomplete while this base is instantiated. That works because the bases use Def::kAlgoNum
    // and Def::description() only inside member bodies, which are compiled once the row is
    // complete; a use at class level would not compile.
    explicit BuiltInAlgorithmIdentity(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<Def, Settings>(algorithmType)
    {}
};

// Base of every catalogue row: Def is the row's definition class, Algorithm the
// class its createAlgorithm builds (through AlgorithmFactory<Algorithm>, which
// the algorithm's source file instantiates), AlgoNum its number, Type its
// stage and Settings its settings type.
template <class Def, class Algorithm, std::uint32_t AlgoNum, AlgorithmType Type, class Settings = AlgoSettings<Def>>
class BuiltInAlgorithmDef : public BuiltInAlgorithmIdentity<Def, AlgoNum, Type, Settings> {
public:
    // Without an argument the object gets the stage of its row. An argument replaces it for that
    // object alone: type() then returns the argument while the static kAlgorithmType still gives
    // Type. Code that deals with registered definitions should therefore ask the object for its
    // stage, not the class.
    explicit BuiltInAlgorithmDef(AlgorithmType algorithmType = Type)
        : BuiltInAlgorithmIdentity<Def, AlgoNum, Type, Settings>(algorithmType)
    {}

    // Makes a new algorithm at each call and stores nothing in the definition, so one registered
    // definition serves many runs. The settings are passed on without conversion. Settings of
    // another type should first go through cloneSettings, which returns SettingsType in every
    // non-empty case: a full copy when the type already matches, otherwise enabled defaults with
    // the four base values taken over.
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        // Algorithm may be a mere forward declaration at this point, because the signature of
        // create does not mention it and the body, which needs the whole class, is compiled in the
        // algorithm's own source. The context is built from the addresses of chainInfo and recipe,
        // so both should outlive the returned algorithm.
        return AlgorithmFactory<Algorithm>::create(chainInfo, recipe, std::move(settings));
    }
};

// A row whose algorithm is not built: createAlgorithm stays pure, so the
// definition is abstract and no object of it can be made or registered.
template <class Def, std::uint32_t AlgoNum, AlgorithmType Type, class Settings>
class BuiltInAlgorithmDef<Def, NotBuiltYet, AlgoNum, Type, Settings>
    : public BuiltInAlgorithmIdentity<Def, AlgoNum, Type, Settings> {
public:
    // Has the same parameter and default as the constructor of the primary template. Putting a
    // real algorithm class in place of NotBuiltYet therefore leaves the way a row is constructed
    // unchanged.
    explicit BuiltInAlgorithmDef(AlgorithmType algorithmType = Type)
        : BuiltInAlgorithmIdentity<Def, AlgoNum, Type, Settings>(algorithmType)
    {}
};

// Built-in definitions, in the order of the built-in table. A definition whose
// settings type has keys of its own is completed by including the header that
// declares that type wherever its settings are made.

class DimensionPointGeneratorAlgorithm;
// The extern line can hold back the compilation of create because create is defined outside its
// class template and is not inline; the compiler may still instantiate an inline function in spite
// of such a declaration. Moving the body of create into the struct would therefore bring back the
// need for the full algorithm class.
extern template struct AlgorithmFactory<DimensionPointGeneratorAlgorithm>;
// Number 12 stands first because numbers only identify. The place in the pipeline comes from the
// stage and, within a stage, from the order of registration. No other row has the stage
// DimensionPointGenerator.
class DimensionPointGeneratorAlgorithmDef
    : public BuiltInAlgorithmDef<DimensionPointGeneratorAlgorithmDef, DimensionPointGeneratorAlgorithm, 12,
                                 AlgorithmType::DimensionPointGenerator> {
public:
    // The definition base calls this as Def::description() from name(). A row that left it out
    // would be rejected only when name() is compiled; one that declared it without a body in the
    // .cpp would fail at link time.
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class HorizontalChainDimGenAlgorithm;
extern template struct AlgorithmFactory<HorizontalChainDimGenAlgorithm>;
// The lowest number in the catalogue. No row has number 0, so bit 0 of word 0 stays clear in every
// built-in footprint.
class HorizontalChainDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<HorizontalChainDimGenAlgorithmDef, HorizontalChainDimGenAlgorithm, 1,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class HorizontalBaseLineDimGenAlgorithm;
extern template struct AlgorithmFactory<HorizontalBaseLineDimGenAlgorithm>;
class HorizontalBaseLineDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<HorizontalBaseLineDimGenAlgorithmDef, HorizontalBaseLineDimGenAlgorithm, 2,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class VerticalChainDimGenAlgorithm;
extern template struct AlgorithmFactory<VerticalChainDimGenAlgorithm>;
class VerticalChainDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<VerticalChainDimGenAlgorithmDef, VerticalChainDimGenAlgorithm, 3,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class VerticalBaseLineDimGenAlgorithm;
extern template struct AlgorithmFactory<VerticalBaseLineDimGenAlgorithm>;
// Rows 1 to 4 share one stage and so keep their order of registration. Their footprints taken
// together occupy bits 1 to 4 of word 0: 2 + 4 + 8 + 16 = 30.
class VerticalBaseLineDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<VerticalBaseLineDimGenAlgorithmDef, VerticalBaseLineDimGenAlgorithm, 4,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class CircularDimGenAlgorithm;
extern template struct AlgorithmFactory<CircularDimGenAlgorithm>;
// The fifth template argument replaces the default AlgoSettings<CircularDimGenAlgorithmDef>. If
// cloneSettings is given settings of some other type, the result is an enabled
// CircularDimAlgoSettings in which only the four base values come from the source; its own keys
// keep their defaults.
class CircularDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<CircularDimGenAlgorithmDef, CircularDimGenAlgorithm, 5,
                                 AlgorithmType::DimensionGenerator, CircularDimAlgoSettings> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class TangencyPointDimGenAlgorithm;
extern template struct AlgorithmFactory<TangencyPointDimGenAlgorithm>;
// The definition ends in "AlgoDef" but the class it builds ends in "Algorithm". The extern line
// and the second template argument have to name the latter.
class TangencyPointDimGenAlgoDef : public BuiltInAlgorithmDef<TangencyPointDimGenAlgoDef, TangencyPointDimGenAlgorithm,
                                                              6, AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class ProjecteAnd3dLengthCheckAlgorithm;
extern template struct AlgorithmFactory<ProjecteAnd3dLengthCheckAlgorithm>;
// The first row with the stage PriorityModifier. Rows 7, 8, 9, 10 and 13 share it, so moving one
// of them in the table changes their order in the pipeline.
class ProjecteAnd3dLengthCheckAlgorithmDef
    : public BuiltInAlgorithmDef<ProjecteAnd3dLengthCheckAlgorithmDef, ProjecteAnd3dLengthCheckAlgorithm, 7,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class TangencyPointPriorityAlgo;
extern template struct AlgorithmFactory<TangencyPointPriorityAlgo>;
// Constructing an object of this row needs the complete TangencyPointPriorityAlgoSettings. Both
// createAlgorithmSettings overloads are virtual, so the constructor brings them in, and with them
// make_shared of that type, even if nobody calls them.
class TangencyPointPriorityAlgoDef
    : public BuiltInAlgorithmDef<TangencyPointPriorityAlgoDef, TangencyPointPriorityAlgo, 8,
                                 AlgorithmType::PriorityModifier, TangencyPointPriorityAlgoSettings> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SameCircularDimFungibilityAlgo;
extern template struct AlgorithmFactory<SameCircularDimFungibilityAlgo>;
class SameCircularDimFungibilityAlgoDef
    : public BuiltInAlgorithmDef<SameCircularDimFungibilityAlgoDef, SameCircularDimFungibilityAlgo, 9,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class DimensionPriorityModifierByStrategyAlgo;
extern template struct AlgorithmFactory<DimensionPriorityModifierByStrategyAlgo>;
class DimensionPriorityModifierByStrategyAlgoDef
    : public BuiltInAlgorithmDef<DimensionPriorityModifierByStrategyAlgoDef, DimensionPriorityModifierByStrategyAlgo,
                                 10, AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SmallDimPriorityModifierAlgo;
extern template struct AlgorithmFactory<SmallDimPriorityModifierAlgo>;
// Number 11 belongs to no row, nor do 14, 22, 24, 35, 36 and 37. A gap is not proof that a number
// is free: definitions registered by a host share the same number space, and the second one to
// claim a number is refused.
class SmallDimPriorityModifierAlgoDef
    : public BuiltInAlgorithmDef<SmallDimPriorityModifierAlgoDef, SmallDimPriorityModifierAlgo, 13,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class EdgeDimGenAlgo;
extern template struct AlgorithmFactory<EdgeDimGenAlgo>;
// Listed after several PriorityModifier rows, yet the registry compares stages before the order of
// registration, so this generator is grouped with rows 1 to 6 and not with its neighbours here.
class EdgeDimGenAlgoDef
    : public BuiltInAlgorithmDef<EdgeDimGenAlgoDef, EdgeDimGenAlgo, 15, AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SymmetryDimFungibilityAlgo;
extern template struct AlgorithmFactory<SymmetryDimFungibilityAlgo>;
class SymmetryDimFungibilityAlgoDef
    : public BuiltInAlgorithmDef<SymmetryDimFungibilityAlgoDef, SymmetryDimFungibilityAlgo, 16,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class CellMapBasedLoopGeneratorAlgorithm;
extern template struct AlgorithmFactory<CellMapBasedLoopGeneratorAlgorithm>;
// The only row with the stage DimensionLoopGenerator. That stage differs from DimensionGenerator,
// so code that selects rows by DimensionGenerator leaves number 18 out.
class CellMapBasedLoopGeneratorAlgorithmDef
    : public BuiltInAlgorithmDef<CellMapBasedLoopGeneratorAlgorithmDef, CellMapBasedLoopGeneratorAlgorithm, 18,
                                 AlgorithmType::DimensionLoopGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class InterLoopDimGenerator;
extern template struct AlgorithmFactory<InterLoopDimGenerator>;
// Follows number 18 here. As the two have different stages, neither their numbers nor their places
// in the table decide which comes first in the pipeline.
class InterLoopDimGeneratorDef : public BuiltInAlgorithmDef<InterLoopDimGeneratorDef, InterLoopDimGenerator, 17,
                                                            AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SymmetricDimsGenerator;
extern template struct AlgorithmFactory<SymmetricDimsGenerator>;
// SettingsType is SymmetricDimsGeneratorAlgoSetting. An algorithm that expects keys of this type
// has to receive it from createAlgorithmSettings or cloneSettings of this definition, since
// createAlgorithm does not check what it is handed.
class SymmetricDimsGeneratorDef
    : public BuiltInAlgorithmDef<SymmetricDimsGeneratorDef, SymmetricDimsGenerator, 19,
                                 AlgorithmType::DimensionGenerator, SymmetricDimsGeneratorAlgoSetting> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class DiffenentXYPriorityReducingAlgo;
extern template struct AlgorithmFactory<DiffenentXYPriorityReducingAlgo>;
class DiffenentXYPriorityReducingAlgoDef
    : public BuiltInAlgorithmDef<DiffenentXYPriorityReducingAlgoDef, DiffenentXYPriorityReducingAlgo, 21,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class OverallDimsGeneratorAlgo;
extern template struct AlgorithmFactory<OverallDimsGeneratorAlgo>;
// Number 20 comes after 21 in the catalogue. Exchanging the two rows would not change their order
// in the pipeline, because one is a DimensionGenerator and the other a PriorityModifier;
// exchanging two rows of equal stage would.
class OverallDimsGeneratorAlgoDef
    : public BuiltInAlgorithmDef<OverallDimsGeneratorAlgoDef, OverallDimsGeneratorAlgo, 20,
                                 AlgorithmType::DimensionGenerator, OverallDimsGeneratorAlgoSettings> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class RedundantDimensionRemovalAlgorithm;
extern template struct AlgorithmFactory<RedundantDimensionRemovalAlgorithm>;
// The only row with the stage RedundantDimensionRemoval. The removers named at the end of this
// header have no row, so their stage and number are set by the host's definitions.
class RedundantDimensionRemovalAlgorithmDef
    : public BuiltInAlgorithmDef<RedundantDimensionRemovalAlgorithmDef, RedundantDimensionRemovalAlgorithm, 23,
                                 AlgorithmType::RedundantDimensionRemoval> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class UniqueSectionGeneratorAlgorithm;
extern template struct AlgorithmFactory<UniqueSectionGeneratorAlgorithm>;
// The stage is UniqueSectionGenerator, not DimensionGenerator. The template argument alone decides
// this; nothing is derived from the class name.
class UniqueSectionGeneratorAlgorithmDef
    : public BuiltInAlgorithmDef<UniqueSectionGeneratorAlgorithmDef, UniqueSectionGeneratorAlgorithm, 25,
                                 AlgorithmType::UniqueSectionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class UniqueSectionPriorityReducingAlgo;
extern template struct AlgorithmFactory<UniqueSectionPriorityReducingAlgo>;
class UniqueSectionPriorityReducingAlgoDef
    : public BuiltInAlgorithmDef<UniqueSectionPriorityReducingAlgoDef, UniqueSectionPriorityReducingAlgo, 26,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class ChamferDimGenAlgo;
extern template struct AlgorithmFactory<ChamferDimGenAlgo>;
class ChamferDimGenAlgoDef
    : public BuiltInAlgorithmDef<ChamferDimGenAlgoDef, ChamferDimGenAlgo, 27, AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class ChamferDimPriorityAlgo;
extern template struct AlgorithmFactory<ChamferDimPriorityAlgo>;
class ChamferDimPriorityAlgoDef : public BuiltInAlgorithmDef<ChamferDimPriorityAlgoDef, ChamferDimPriorityAlgo, 28,
                                                             AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class MoveChamferDimsToYellowZoneAlgo;
extern template struct AlgorithmFactory<MoveChamferDimsToYellowZoneAlgo>;
// Number 116 lies in the second word of the footprint: 116 - 64 = 52, so bit 52 of word 1 is set
// and word 0 is empty. A test that looked only at word 0 would never recognise this row.
class MoveChamferDimsToYellowZoneAlgoDef
    : public BuiltInAlgorithmDef<MoveChamferDimsToYellowZoneAlgoDef, MoveChamferDimsToYellowZoneAlgo, 116,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class HoleAndThreadNoteGeneratorAlgo;
extern template struct AlgorithmFactory<HoleAndThreadNoteGeneratorAlgo>;
class HoleAndThreadNoteGeneratorAlgoDef
    : public BuiltInAlgorithmDef<HoleAndThreadNoteGeneratorAlgoDef, HoleAndThreadNoteGeneratorAlgo, 29,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SimilarHoleIdentifierAlgo;
extern template struct AlgorithmFactory<SimilarHoleIdentifierAlgo>;
class SimilarHoleIdentifierAlgoDef : public BuiltInAlgorithmDef<SimilarHoleIdentifierAlgoDef, SimilarHoleIdentifierAlgo,
                                                                30, AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class RelativelySmallDimWithDifferentXorYAlgo;
extern template struct AlgorithmFactory<RelativelySmallDimWithDifferentXorYAlgo>;
class RelativelySmallDimWithDifferentXorYAlgoDef
    : public BuiltInAlgorithmDef<RelativelySmallDimWithDifferentXorYAlgoDef, RelativelySmallDimWithDifferentXorYAlgo,
                                 31, AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SymmetricWithBaselineDimsGenerator;
extern template struct AlgorithmFactory<SymmetricWithBaselineDimsGenerator>;
// Bit 32 is the first that a 32-bit mask cannot hold. Taking the footprint from footPrint() avoids
// a shift in too narrow an integer type.
class SymmetricWithBaselineDimsGeneratorDef
    : public BuiltInAlgorithmDef<SymmetricWithBaselineDimsGeneratorDef, SymmetricWithBaselineDimsGenerator, 32,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class InterViewDimensionFungibleAlgorithm;
extern template struct AlgorithmFactory<InterViewDimensionFungibleAlgorithm>;
class InterViewDimensionFungibleAlgorithmDef
    : public BuiltInAlgorithmDef<InterViewDimensionFungibleAlgorithmDef, InterViewDimensionFungibleAlgorithm, 33,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class AngularDimGenAlgo;
extern template struct AlgorithmFactory<AngularDimGenAlgo>;
class AngularDimGenAlgoDef
    : public BuiltInAlgorithmDef<AngularDimGenAlgoDef, AngularDimGenAlgo, 38, AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class AlignedDimGenAlgo;
extern template struct AlgorithmFactory<AlignedDimGenAlgo>;
// A file that only wants to recognise number 39 can include this header alone. One that makes the
// definition or its settings also needs the header that completes AlignedDimGenAlgoDefSettings.
class AlignedDimGenAlgoDef
    : public BuiltInAlgorithmDef<AlignedDimGenAlgoDef, AlignedDimGenAlgo, 39, AlgorithmType::DimensionGenerator,
                                 AlignedDimGenAlgoDefSettings> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class AlignedDimDirAndLengthSamePriorityAlgo;
extern template struct AlgorithmFactory<AlignedDimDirAndLengthSamePriorityAlgo>;
class AlignedDimDirAndLengthSamePriorityAlgoDef
    : public BuiltInAlgorithmDef<AlignedDimDirAndLengthSamePriorityAlgoDef, AlignedDimDirAndLengthSamePriorityAlgo, 40,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo;
extern template struct AlgorithmFactory<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo>;
class AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef
    : public BuiltInAlgorithmDef<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef,
                                 AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo, 41,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class ThreeEdgesIntersectionDimPriorityAlgo;
extern template struct AlgorithmFactory<ThreeEdgesIntersectionDimPriorityAlgo>;
// Number 34 is listed after 40 and 41 and shares their stage. Registered in this order, it also
// follows them in the pipeline; sorting the rows by number would move it in front of both.
class ThreeEdgesIntersectionDimPriorityAlgoDef
    : public BuiltInAlgorithmDef<ThreeEdgesIntersectionDimPriorityAlgoDef, ThreeEdgesIntersectionDimPriorityAlgo, 34,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone;
extern template struct AlgorithmFactory<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone>;
class MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef
    : public BuiltInAlgorithmDef<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef,
                                 MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone, 42,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class DimensionRegionBasedFilterAlgorithm;
extern template struct AlgorithmFactory<DimensionRegionBasedFilterAlgorithm>;
// The only row with the stage DimensionFilter.
class DimensionRegionBasedFilterAlgorithmDef
    : public BuiltInAlgorithmDef<DimensionRegionBasedFilterAlgorithmDef, DimensionRegionBasedFilterAlgorithm, 43,
                                 AlgorithmType::DimensionFilter> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SymmetricRecipeSettingAlgo;
extern template struct AlgorithmFactory<SymmetricRecipeSettingAlgo>;
// The only row with the stage RecipeSetting. Like the stages of the other rows, it reaches the
// registry through type() of the object, not through kAlgorithmType.
class SymmetricRecipeSettingAlgoDef
    : public BuiltInAlgorithmDef<SymmetricRecipeSettingAlgoDef, SymmetricRecipeSettingAlgo, 44,
                                 AlgorithmType::RecipeSetting> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo;
extern template struct AlgorithmFactory<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo>;
class MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef
    : public BuiltInAlgorithmDef<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef,
                                 MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo, 46,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class OrdinateDimGenAlgorithm;
extern template struct AlgorithmFactory<OrdinateDimGenAlgorithm>;
// Number 45 after 46 is no slip in the order of the pipeline, since the two rows belong to
// different stages.
class OrdinateDimGenAlgorithmDef : public BuiltInAlgorithmDef<OrdinateDimGenAlgorithmDef, OrdinateDimGenAlgorithm, 45,
                                                              AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class SymmetricWithOrdinateDimGenAlgorithm;
extern template struct AlgorithmFactory<SymmetricWithOrdinateDimGenAlgorithm>;
// The definition class is spelled "Symmeric" and the algorithm class "Symmetric". Code that reads
// the footprint uses the first spelling; the explicit instantiation in the algorithm's source uses
// the second.
class SymmericWithOrdinateDimGenAlgorithmDef
    : public BuiltInAlgorithmDef<SymmericWithOrdinateDimGenAlgorithmDef, SymmetricWithOrdinateDimGenAlgorithm, 47,
                                 AlgorithmType::DimensionGenerator> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class AngularDimensionsWithSameMeasuringAngleMergingAlgo;
extern template struct AlgorithmFactory<AngularDimensionsWithSameMeasuringAngleMergingAlgo>;
// The numbers jump from 47 to 96 here. Number 96 is bit 96 - 64 = 32 of word 1; with 97 and 116 it
// is one of the three rows whose bit lies in that word.
class AngularDimensionsWithSameMeasuringAngleMergingAlgoDef
    : public BuiltInAlgorithmDef<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef,
                                 AngularDimensionsWithSameMeasuringAngleMergingAlgo, 96,
                                 AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

class MoveUserDeletedConstraintsToRedZoneAlgo;
extern template struct AlgorithmFactory<MoveUserDeletedConstraintsToRedZoneAlgo>;
// The last row of the catalogue, with bit 33 of word 1. It is not the last in number, as 116 is
// higher, so the next number cannot be found by adding one to this row.
class MoveUserDeletedConstraintsToRedZoneAlgoDef
    : public BuiltInAlgorithmDef<MoveUserDeletedConstraintsToRedZoneAlgoDef, MoveUserDeletedConstraintsToRedZoneAlgo,
                                 97, AlgorithmType::PriorityModifier> {
public:
    static std::string description();
    using BuiltInAlgorithmDef::BuiltInAlgorithmDef;
};

// Definitions that only name the settings of algorithms a host registers:
// AlgoSettings over one of them is named by its description. The system never
// creates or registers objects of these classes.

class CVSplineDimGenAlgoDef {
public:
    // This static function is all that the class offers: with no number, stage or base class, it
    // has no footprint and cannot be passed to registerAlgoDef. As the argument of AlgoSettings it
    // supplies the name under which those settings are filed.
    static std::string description();
};

// Unrelated to the row ChamferDimGenAlgoDef, number 27. AlgoSettings over the two classes are
// different types, so cloneSettingsAs from one to the other takes over only the four base values.
class ChamferDimGenSketchAlgoDef {
public:
    static std::string description();
};

class ConcentricCirclesDimensionGeneratorAlgoDef {
public:
    static std::string description();
};

class DatumToFixedPointDimGenAlgoDef {
public:
    static std::string description();
};

// Another algorithm cannot test for a host's algorithm through a static footPrint() as it can for
// a row. It has to pass description() to getAlgoDef, check the result for null, since the host may
// not have registered it, and then ask the object for getFootPrint().
class EqualConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class FitPointSplineDimGenAlgoDef {
public:
    static std::string description();
};

class HighPriorityAngularDimIdentifierAlgoDef {
public:
    static std::string description();
};

class InterLoopAxialPointConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

// Here no settings type is attached to the class, unlike row 20, which names
// OverallDimsGeneratorAlgoSettings. Which type the definition uses is settled where the host
// defines it.
class OverallDimsGeneratorPerLoopAlgoDef {
public:
    static std::string description();
};

class PerpendicularConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class RectangularLoopConstraintPriorityIncreasingAlgoDef {
public:
    static std::string description();
};

class ViewDatumToLoopDatumDimGenAlgoDef {
public:
    static std::string description();
};

// The host's definition for such a name needs a number that no row uses. Taking 5, for example,
// would collide with CircularDimGenAlgorithmDef, and registerAlgoDef would throw, destroy the new
// definition and leave the registry as it was.
class EllipticalDiameterDimGenAlgoDef {
public:
    static std::string description();
};

class EllipticalRadiusDimGenAlgoDef {
public:
    static std::string description();
};

class ThreePointAngularDimensionGeneratorAlgoDef {
public:
    static std::string description();
};

class InterLoopAngularDimGenAlgoDef {
public:
    static std::string description();
};

class LinearDiameterDimensionGeneratorAlgoDef {
public:
    static std::string description();
};

// For settings over this class to take effect, the host's definition has to return the same text
// from name(). With any other text the registry finds no default for it and files its disabled
// settings.
class AxialOffsetDimGenAlgoDef {
public:
    static std::string description();
};

class NonAxialOffsetDimGenAlgoDef {
public:
    static std::string description();
};

class InterLoopOffsetDimGenAlgoDef {
public:
    static std::string description();
};

class ConcentricCirclesDimAndCircularDimMergerAlgoDef {
public:
    static std::string description();
};

class AxialConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

// The place of a class in this list carries no meaning for a run; only the order in which the host
// registers its definitions counts, and that only between equal stages.
class CoincidentConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class CollinearConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class ConcentricConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class EqualParameterGeneratorAlgoDef {
public:
    static std::string description();
};

class InterLoopParallelConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class InterLoopPerpendicularConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

// A further name takes two steps: a class like this one and the body of its description() in the
// .cpp. If the body is forgotten, the error appears only when something that uses the name is
// linked.
class MidPointConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class MissingOffsetCurveDimensionGeneratorAlgoDef {
public:
    static std::string description();
};

class ParallelConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class PolygonConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

// Two classes must not return the same description. Their settings would replace each other in the
// stores, and getAlgoDef would find only the definition registered last.
class OriginToDatumPriorityAlgoDef {
public:
    static std::string description();
};

class ArcCenterDimPriorityAlgoDef {
public:
    static std::string description();
};

class MoveConstructionLineDimsToYellowZoneAlgoDef {
public:
    static std::string description();
};

class OverallOffsetDimPriorityIncreasingAlgoDef {
public:
    static std::string description();
};

class ChamferOffsetDimPriorityDecreasingAlgoDef {
public:
    static std::string description();
};

class MergeLinearDimWithOffsetDimAlgoDef {
public:
    static std::string description();
};

// To have such an algorithm on by default, file AlgoSettings over the class, made with TurnOn,
// through registerDefaultSetting. This may happen before or after the definition is registered,
// because a later default replaces the disabled one filed at registration.
class AngularDimensionPriorityModifierAlgoDef {
public:
    static std::string description();
};

class MergeOffsetDimWithLinearDiameterDimAlgoDef {
public:
    static std::string description();
};

class SymmetryConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class TangentAndSmoothConstraintGeneratorAlgoDef {
public:
    static std::string description();
};

class SlotConstraintsPriorityIncreasingAlgoDef {
public:
    static std::string description();
};

// As with its neighbours, using the class never takes an object: AlgoSettings needs only the type,
// and the name comes from a static call.
class GeometryCorrectionConstraintsPriorityModifierAlgoDef {
public:
    static std::string description();
};

// The redundancy removers a host registers, in the order of the remover table.
class RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef {
public:
    static std::string description();
};

// The list order takes effect only if the host registers the removers in that order and gives them
// the same stage; with different stages, the stage decides first.
class RedundantDirectionConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsOverFixedProjectedRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsOverOffsetConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsOverPatternConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsOverPolygonConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef {
public:
    static std::string description();
};

// Shares its beginning with the first remover of this list, and only "OverMidpoint" against
// "OverConcentric" tells them apart. Each is a type of its own, so mixing up the classes in
// AlgoSettings still compiles and configures the other remover.
class RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantConstraintsColinearGroupRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantEqualConstraintsInRectangleRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef {
public:
    static std::string description();
};

// A separate switch from the Coincident class above: disabling the settings of one leaves the
// default of the other as it is.
class RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantHorizontalAndVerticalConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantLinearDimOverEqualConstraintRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantParallelConstraintOverOffsetDimRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantParallelConstraintsOverCoLinearRemovalAlgoDef {
public:
    static std::string description();
};

class RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef {
public:
    static std::string description();
};

// The last of the removers. Its name lacks the "Removal" that the others have, so its place in
// this group is shown only by its position in the list.
class ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
