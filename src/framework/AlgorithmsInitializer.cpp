// The built-in algorithm table: every built-in definition with its pipeline
// stage and registered default settings, in registration order.
#include "vemo/framework/AlgorithmsInitializer.h"

#include <memory>

#include "vemo/dimensions/AlignedDimGenAlgo.h"
#include "vemo/dimensions/CircularDimGenAlgorithm.h"
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

namespace Vemo {

namespace {

constexpr auto kEndToEnd = SymmetricDimsGeneratorAlgoSetting::EndToEnd;

// One row: the definition, built with the stage its catalogue entry gives,
// then its default settings, built from the row's values (enabled).
template <class Def, class... SettingsValues>
void registerRow(SettingsValues... values)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(Def::kAlgorithmType));
    manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(values...));
}

}  // namespace

void AlgorithmsInitializer::init()
{
    // A constructor that throws leaves the instance unconstructed, so the next
    // call tries again.
    static const AlgorithmsInitializer initializer;
    (void)initializer;
}

AlgorithmsInitializer::AlgorithmsInitializer()
{
    // The table in registration order, the only place of the pipeline order:
    // the registry orders by stage (each row's catalogue entry gives it) and,
    // within a stage, by this order. A row is registered once its algorithm
    // is built; until then it stays a comment at its position.
    registerRow<DimensionPointGeneratorAlgorithmDef>(TurnOn{});
    registerRow<HorizontalChainDimGenAlgorithmDef>(100, 1e-6, 1e-4);
    registerRow<HorizontalBaseLineDimGenAlgorithmDef>(100, 1e-6, 1e-4);
    registerRow<VerticalChainDimGenAlgorithmDef>(100, 1e-6, 1e-4);
    registerRow<VerticalBaseLineDimGenAlgorithmDef>(100, 1e-6, 1e-4);
    registerRow<CircularDimGenAlgorithmDef>(2000, 3000, 1e-6, 1e-4);
    registerRow<TangencyPointDimGenAlgoDef>(1100, 1e-6, 1e-4);
    registerRow<ProjecteAnd3dLengthCheckAlgorithmDef>(TurnOn{});
    registerRow<TangencyPointPriorityAlgoDef>(1, false, 1e-6, 1e-4);
    registerRow<SameCircularDimFungibilityAlgoDef>(TurnOn{});
    registerRow<DimensionPriorityModifierByStrategyAlgoDef>(TurnOn{});
    registerRow<SmallDimPriorityModifierAlgoDef>(TurnOn{});
    registerRow<EdgeDimGenAlgoDef>(1200, 1e-6, 1e-4);
    registerRow<SymmetryDimFungibilityAlgoDef>(TurnOn{});
    registerRow<CellMapBasedLoopGeneratorAlgorithmDef>(TurnOn{});
    registerRow<InterLoopDimGeneratorDef>(1500, 1e-6, 1e-4);
    registerRow<SymmetricDimsGeneratorDef>(100, kEndToEnd, 1e-6, 1e-4);
    registerRow<DiffenentXYPriorityReducingAlgoDef>(80, 1e-6, 1e-4);
    registerRow<OverallDimsGeneratorAlgoDef>(4000, 1, 1e-6, 1e-6, 1e-4);
    registerRow<RedundantDimensionRemovalAlgorithmDef>(50, 1e-6, 1e-4);
    registerRow<UniqueSectionGeneratorAlgorithmDef>(TurnOn{});
    registerRow<UniqueSectionPriorityReducingAlgoDef>(50, 1e-6, 1e-4);
    registerRow<ChamferDimGenAlgoDef>(1100, 5475.0, 0.0);
    registerRow<ChamferDimPriorityAlgoDef>(80, 1e-6, 1e-4);
    registerRow<MoveChamferDimsToYellowZoneAlgoDef>(TurnOn{});
    registerRow<HoleAndThreadNoteGeneratorAlgoDef>(3500, 1e-6, 1e-4);
    registerRow<SimilarHoleIdentifierAlgoDef>(TurnOn{});
    registerRow<RelativelySmallDimWithDifferentXorYAlgoDef>(TurnOn{});
    registerRow<SymmetricWithBaselineDimsGeneratorDef>(100, 1e-6, 1e-4);
    registerRow<InterViewDimensionFungibleAlgorithmDef>(TurnOn{});
    registerRow<AngularDimGenAlgoDef>(100, 1e-6, 1e-4);
    registerRow<AlignedDimGenAlgoDef>(100, 100, 1e-6, 1e-4);
    registerRow<AlignedDimDirAndLengthSamePriorityAlgoDef>(TurnOn{});
    registerRow<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef>(TurnOn{});
    registerRow<ThreeEdgesIntersectionDimPriorityAlgoDef>(40, 1e-6, 1e-4);
    registerRow<MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef>(TurnOn{});
    registerRow<DimensionRegionBasedFilterAlgorithmDef>(TurnOn{});
    registerRow<SymmetricRecipeSettingAlgoDef>(TurnOn{});
    registerRow<MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef>(TurnOn{});
    registerRow<OrdinateDimGenAlgorithmDef>(2500, 1e-6, 1e-4);
    registerRow<SymmericWithOrdinateDimGenAlgorithmDef>(100, 1e-6, 1e-4);
    registerRow<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef>(TurnOn{});
    registerRow<MoveUserDeletedConstraintsToRedZoneAlgoDef>(TurnOn{});
}

}  // namespace Vemo
