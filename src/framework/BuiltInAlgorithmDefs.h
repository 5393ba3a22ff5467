// The built-in algorithm definitions with their constants (name, number,
// settings type), and the definitions that only name the settings of
// algorithms a host registers itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Settings types with keys of their own (ExtraKeySettings.h).
struct CircularDimAlgoSettings;
struct TangencyPointPriorityAlgoSettings;
struct SymmetricDimsGeneratorAlgoSetting;
struct OverallDimsGeneratorAlgoSettings;
struct AlignedDimGenAlgoDefSettings;

// Built-in definitions. Each builds the algorithm class of its name; its
// createAlgorithm is defined next to that algorithm. A definition whose
// settings type has keys of its own is completed by including
// ExtraKeySettings.h wherever the definition is constructed.

class DimensionPointGeneratorAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<DimensionPointGeneratorAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 12;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class HorizontalChainDimGenAlgorithmDef : public AutoDimensionAlgorithmDefBase<HorizontalChainDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 1;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class HorizontalBaseLineDimGenAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<HorizontalBaseLineDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 2;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class VerticalChainDimGenAlgorithmDef : public AutoDimensionAlgorithmDefBase<VerticalChainDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 3;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class VerticalBaseLineDimGenAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<VerticalBaseLineDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 4;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class CircularDimGenAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<CircularDimGenAlgorithmDef, CircularDimAlgoSettings> {
public:
    static constexpr std::uint32_t kAlgoNum = 5;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class TangencyPointDimGenAlgoDef : public AutoDimensionAlgorithmDefBase<TangencyPointDimGenAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 6;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class ProjecteAnd3dLengthCheckAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<ProjecteAnd3dLengthCheckAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 7;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class TangencyPointPriorityAlgoDef
    : public AutoDimensionAlgorithmDefBase<TangencyPointPriorityAlgoDef, TangencyPointPriorityAlgoSettings> {
public:
    static constexpr std::uint32_t kAlgoNum = 8;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SameCircularDimFungibilityAlgoDef : public AutoDimensionAlgorithmDefBase<SameCircularDimFungibilityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 9;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class DimensionPriorityModifierByStrategyAlgoDef
    : public AutoDimensionAlgorithmDefBase<DimensionPriorityModifierByStrategyAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 10;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SmallDimPriorityModifierAlgoDef : public AutoDimensionAlgorithmDefBase<SmallDimPriorityModifierAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 13;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class EdgeDimGenAlgoDef : public AutoDimensionAlgorithmDefBase<EdgeDimGenAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 15;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SymmetryDimFungibilityAlgoDef : public AutoDimensionAlgorithmDefBase<SymmetryDimFungibilityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 16;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class CellMapBasedLoopGeneratorAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<CellMapBasedLoopGeneratorAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 18;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class InterLoopDimGeneratorDef : public AutoDimensionAlgorithmDefBase<InterLoopDimGeneratorDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 17;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SymmetricDimsGeneratorDef
    : public AutoDimensionAlgorithmDefBase<SymmetricDimsGeneratorDef, SymmetricDimsGeneratorAlgoSetting> {
public:
    static constexpr std::uint32_t kAlgoNum = 19;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class DiffenentXYPriorityReducingAlgoDef
    : public AutoDimensionAlgorithmDefBase<DiffenentXYPriorityReducingAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 21;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class OverallDimsGeneratorAlgoDef
    : public AutoDimensionAlgorithmDefBase<OverallDimsGeneratorAlgoDef, OverallDimsGeneratorAlgoSettings> {
public:
    static constexpr std::uint32_t kAlgoNum = 20;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class RedundantDimensionRemovalAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<RedundantDimensionRemovalAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 23;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class UniqueSectionGeneratorAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<UniqueSectionGeneratorAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 25;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class UniqueSectionPriorityReducingAlgoDef
    : public AutoDimensionAlgorithmDefBase<UniqueSectionPriorityReducingAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 26;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class ChamferDimGenAlgoDef : public AutoDimensionAlgorithmDefBase<ChamferDimGenAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 27;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class ChamferDimPriorityAlgoDef : public AutoDimensionAlgorithmDefBase<ChamferDimPriorityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 28;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class MoveChamferDimsToYellowZoneAlgoDef
    : public AutoDimensionAlgorithmDefBase<MoveChamferDimsToYellowZoneAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 116;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class HoleAndThreadNoteGeneratorAlgoDef : public AutoDimensionAlgorithmDefBase<HoleAndThreadNoteGeneratorAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 29;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SimilarHoleIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<SimilarHoleIdentifierAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 30;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class RelativelySmallDimWithDifferentXorYAlgoDef
    : public AutoDimensionAlgorithmDefBase<RelativelySmallDimWithDifferentXorYAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 31;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SymmetricWithBaselineDimsGeneratorDef
    : public AutoDimensionAlgorithmDefBase<SymmetricWithBaselineDimsGeneratorDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 32;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class InterViewDimensionFungibleAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<InterViewDimensionFungibleAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 33;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class AngularDimGenAlgoDef : public AutoDimensionAlgorithmDefBase<AngularDimGenAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 38;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class AlignedDimGenAlgoDef
    : public AutoDimensionAlgorithmDefBase<AlignedDimGenAlgoDef, AlignedDimGenAlgoDefSettings> {
public:
    static constexpr std::uint32_t kAlgoNum = 39;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class AlignedDimDirAndLengthSamePriorityAlgoDef
    : public AutoDimensionAlgorithmDefBase<AlignedDimDirAndLengthSamePriorityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 40;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef
    : public AutoDimensionAlgorithmDefBase<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 41;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class ThreeEdgesIntersectionDimPriorityAlgoDef
    : public AutoDimensionAlgorithmDefBase<ThreeEdgesIntersectionDimPriorityAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 34;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef
    : public AutoDimensionAlgorithmDefBase<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 42;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class DimensionRegionBasedFilterAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<DimensionRegionBasedFilterAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 43;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SymmetricRecipeSettingAlgoDef : public AutoDimensionAlgorithmDefBase<SymmetricRecipeSettingAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 44;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef
    : public AutoDimensionAlgorithmDefBase<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 46;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class OrdinateDimGenAlgorithmDef : public AutoDimensionAlgorithmDefBase<OrdinateDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 45;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class SymmericWithOrdinateDimGenAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<SymmericWithOrdinateDimGenAlgorithmDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 47;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class AngularDimensionsWithSameMeasuringAngleMergingAlgoDef
    : public AutoDimensionAlgorithmDefBase<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 96;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

class MoveUserDeletedConstraintsToRedZoneAlgoDef
    : public AutoDimensionAlgorithmDefBase<MoveUserDeletedConstraintsToRedZoneAlgoDef> {
public:
    static constexpr std::uint32_t kAlgoNum = 97;
    static std::string description();
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override;
};

// Definitions that only name the settings of algorithms a host registers:
// AlgoSettings over one of them is named by its description. The system never
// creates or registers objects of these classes.

class CVSplineDimGenAlgoDef {
public:
    static std::string description();
};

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

}  // namespace Vemo
