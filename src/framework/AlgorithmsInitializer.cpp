// The built-in algorithm table: every built-in definition with its pipeline
// stage and registered default settings, in registration order.
#include "vemo/framework/AlgorithmsInitializer.h"

#include <memory>

#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/ExtraKeySettings.h"

namespace Vemo {

namespace {

[[maybe_unused]] constexpr AlgorithmType kPointGenerator = AlgorithmType::DimensionPointGenerator;
[[maybe_unused]] constexpr AlgorithmType kLoopGenerator = AlgorithmType::DimensionLoopGenerator;
[[maybe_unused]] constexpr AlgorithmType kSectionGenerator = AlgorithmType::UniqueSectionGenerator;
[[maybe_unused]] constexpr AlgorithmType kRecipeSetting = AlgorithmType::RecipeSetting;
[[maybe_unused]] constexpr AlgorithmType kGenerator = AlgorithmType::DimensionGenerator;
[[maybe_unused]] constexpr AlgorithmType kModifier = AlgorithmType::PriorityModifier;
[[maybe_unused]] constexpr AlgorithmType kFilter = AlgorithmType::DimensionFilter;
[[maybe_unused]] constexpr AlgorithmType kRemoval = AlgorithmType::RedundantDimensionRemoval;
[[maybe_unused]] constexpr auto kEndToEnd = SymmetricDimsGeneratorAlgoSetting::EndToEnd;

// One row: the definition, built with its stage, then its default settings,
// built from the row's values (enabled).
template <class Def, class... SettingsValues>
void registerRow(AlgorithmType type, SettingsValues... values) {
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(type));
    manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(values...));
}

}  // namespace

void AlgorithmsInitializer::init() {
    // A constructor that throws leaves the instance unconstructed, so the next
    // call tries again.
    static const AlgorithmsInitializer initializer;
    (void)initializer;
}

AlgorithmsInitializer::AlgorithmsInitializer() {
    // The table in registration order: the registry orders by stage and,
    // within a stage, by this order. A row is registered once its algorithm
    // is built; until then it stays a comment at its position.
    registerRow<DimensionPointGeneratorAlgorithmDef>(kPointGenerator, TurnOn{});
    // registerRow<HorizontalChainDimGenAlgorithmDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<HorizontalBaseLineDimGenAlgorithmDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<VerticalChainDimGenAlgorithmDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<VerticalBaseLineDimGenAlgorithmDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<CircularDimGenAlgorithmDef>(kGenerator, 2000, 3000, 1e-6, 1e-4);
    // registerRow<TangencyPointDimGenAlgoDef>(kGenerator, 1100, 1e-6, 1e-4);
    // registerRow<ProjecteAnd3dLengthCheckAlgorithmDef>(kModifier, TurnOn{});
    // registerRow<TangencyPointPriorityAlgoDef>(kModifier, 1, false, 1e-6, 1e-4);
    // registerRow<SameCircularDimFungibilityAlgoDef>(kModifier, TurnOn{});
    // registerRow<DimensionPriorityModifierByStrategyAlgoDef>(kModifier, TurnOn{});
    // registerRow<SmallDimPriorityModifierAlgoDef>(kModifier, TurnOn{});
    // registerRow<EdgeDimGenAlgoDef>(kGenerator, 1200, 1e-6, 1e-4);
    // registerRow<SymmetryDimFungibilityAlgoDef>(kModifier, TurnOn{});
    registerRow<CellMapBasedLoopGeneratorAlgorithmDef>(kLoopGenerator, TurnOn{});
    // registerRow<InterLoopDimGeneratorDef>(kGenerator, 1500, 1e-6, 1e-4);
    // registerRow<SymmetricDimsGeneratorDef>(kGenerator, 100, kEndToEnd, 1e-6, 1e-4);
    // registerRow<DiffenentXYPriorityReducingAlgoDef>(kModifier, 80, 1e-6, 1e-4);
    // registerRow<OverallDimsGeneratorAlgoDef>(kGenerator, 4000, 1, 1e-6, 1e-6, 1e-4);
    // registerRow<RedundantDimensionRemovalAlgorithmDef>(kRemoval, 50, 1e-6, 1e-4);
    registerRow<UniqueSectionGeneratorAlgorithmDef>(kSectionGenerator, TurnOn{});
    // registerRow<UniqueSectionPriorityReducingAlgoDef>(kModifier, 50, 1e-6, 1e-4);
    // registerRow<ChamferDimGenAlgoDef>(kGenerator, 1100, 5475.0, 0.0);
    // registerRow<ChamferDimPriorityAlgoDef>(kModifier, 80, 1e-6, 1e-4);
    // registerRow<MoveChamferDimsToYellowZoneAlgoDef>(kModifier, TurnOn{});
    // registerRow<HoleAndThreadNoteGeneratorAlgoDef>(kGenerator, 3500, 1e-6, 1e-4);
    // registerRow<SimilarHoleIdentifierAlgoDef>(kModifier, TurnOn{});
    // registerRow<RelativelySmallDimWithDifferentXorYAlgoDef>(kModifier, TurnOn{});
    // registerRow<SymmetricWithBaselineDimsGeneratorDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<InterViewDimensionFungibleAlgorithmDef>(kModifier, TurnOn{});
    // registerRow<AngularDimGenAlgoDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<AlignedDimGenAlgoDef>(kGenerator, 100, 100, 1e-6, 1e-4);
    // registerRow<AlignedDimDirAndLengthSamePriorityAlgoDef>(kModifier, TurnOn{});
    // registerRow<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef>(kModifier, TurnOn{});
    // registerRow<ThreeEdgesIntersectionDimPriorityAlgoDef>(kModifier, 40, 1e-6, 1e-4);
    // registerRow<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef>(kModifier, TurnOn{});
    registerRow<DimensionRegionBasedFilterAlgorithmDef>(kFilter, TurnOn{});
    registerRow<SymmetricRecipeSettingAlgoDef>(kRecipeSetting, TurnOn{});
    // registerRow<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef>(kModifier, TurnOn{});
    // registerRow<OrdinateDimGenAlgorithmDef>(kGenerator, 2500, 1e-6, 1e-4);
    // registerRow<SymmericWithOrdinateDimGenAlgorithmDef>(kGenerator, 100, 1e-6, 1e-4);
    // registerRow<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef>(kModifier, TurnOn{});
    // registerRow<MoveUserDeletedConstraintsToRedZoneAlgoDef>(kModifier, TurnOn{});
}

}  // namespace Vemo
