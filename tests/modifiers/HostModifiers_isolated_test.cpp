// The modifiers a host registers, registered as a host does (one HostAlgorithmDef each, at the priority
// modifiers' stage, with a default setting) and run in the pipeline after the built-in table's modifiers:
// the registry lists them with their numbers, and their work shows in a pipeline run. A program of its own:
// the registrations stay for the rest of the process.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/modifiers/AngularDimensionPriorityModifierAlgo.h"
#include "vemo/modifiers/ArcCenterDimPriorityAlgo.h"
#include "vemo/modifiers/ChamferOffsetDimPriorityDecreasingAlgo.h"
#include "vemo/modifiers/HighPriorityAngularDimIdentifierAlgo.h"
#include "vemo/modifiers/MergeLinearDimWithOffsetDimAlgo.h"
#include "vemo/modifiers/MergeOffsetDimWithLinearDiameterDimAlgo.h"
#include "vemo/modifiers/MoveConstructionLineDimsToYellowZoneAlgo.h"
#include "vemo/modifiers/OriginToDatumPriorityAlgo.h"
#include "vemo/modifiers/OverallOffsetDimPriorityIncreasingAlgo.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// The two type arguments pair an algorithm with the settings class its definition works with. The
// defaults arrive as a plain IAlgoSettings pointer, so the compiler does not check that they are
// of the Settings type named here; each caller has to name the same class twice.
template <class Algorithm, class Settings>
void registerHostModifier(std::shared_ptr<IAlgoSettings> defaults)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<HostAlgorithmDef<Algorithm, Settings>>(AlgorithmType::PriorityModifier));
    manager.registerDefaultSetting(std::move(defaults));
}

// The host's registrations, once.
void registerHostModifiers()
{
    // A function-local static runs its initialiser once per process. Both tests call this
    // function, so either can run alone or in any order, and the second call registers nothing
    // again.
    static const bool registered = [] {
        TestHost::globalInterface();
        registerHostModifier<OriginToDatumPriorityAlgo, AlgoSettings<OriginToDatumPriorityAlgoDef>>(
            std::make_shared<AlgoSettings<OriginToDatumPriorityAlgoDef>>(50, 1e-6, 1e-4));
        // TurnOn{} takes the place of the numbers for the modifiers that get none here. The
        // registry test expects these defaults to report isEnabled() just like the ones built from
        // numbers.
        registerHostModifier<ArcCenterDimPriorityAlgo, AlgoSettings<ArcCenterDimPriorityAlgoDef>>(
            std::make_shared<AlgoSettings<ArcCenterDimPriorityAlgoDef>>(TurnOn{}));
        registerHostModifier<MoveConstructionLineDimsToYellowZoneAlgo,
                             AlgoSettings<MoveConstructionLineDimsToYellowZoneAlgoDef>>(
            std::make_shared<AlgoSettings<MoveConstructionLineDimsToYellowZoneAlgoDef>>(TurnOn{}));
        registerHostModifier<OverallOffsetDimPriorityIncreasingAlgo,
                             AlgoSettings<OverallOffsetDimPriorityIncreasingAlgoDef>>(
            std::make_shared<AlgoSettings<OverallOffsetDimPriorityIncreasingAlgoDef>>(500, 1e-6, 1e-4));
        registerHostModifier<ChamferOffsetDimPriorityDecreasingAlgo,
                             AlgoSettings<ChamferOffsetDimPriorityDecreasingAlgoDef>>(
            std::make_shared<AlgoSettings<ChamferOffsetDimPriorityDecreasingAlgoDef>>(50, 1e-6, 1e-4));
        registerHostModifier<MergeLinearDimWithOffsetDimAlgo, AlgoSettings<MergeLinearDimWithOffsetDimAlgoDef>>(
            std::make_shared<AlgoSettings<MergeLinearDimWithOffsetDimAlgoDef>>(TurnOn{}));
        registerHostModifier<AngularDimensionPriorityModifierAlgo,
                             AlgoSettings<AngularDimensionPriorityModifierAlgoDef>>(
            std::make_shared<AlgoSettings<AngularDimensionPriorityModifierAlgoDef>>(100, 1e-6, 1e-4));
        // This settings class is not an AlgoSettings of a definition, which is why
        // registerHostModifier takes the settings type as an argument of its own instead of
        // deriving it from the algorithm.
        registerHostModifier<HighPriorityAngularDimIdentifierAlgo, HighPriorityAngularDimIdentifierAlgoSettings>(
            std::make_shared<HighPriorityAngularDimIdentifierAlgoSettings>(5000, 0.5));
        registerHostModifier<MergeOffsetDimWithLinearDiameterDimAlgo,
                             AlgoSettings<MergeOffsetDimWithLinearDiameterDimAlgoDef>>(
            std::make_shared<AlgoSettings<MergeOffsetDimWithLinearDiameterDimAlgoDef>>(TurnOn{}));
        // The value carries no meaning; it gives the static something to hold, and the cast to
        // void below keeps it from being reported as unused.
        return true;
    }();
    (void)registered;
}

// Looks each modifier up by name in the whole registry, so neither the built-in definitions nor
// the order of registration matter to the result.
TEST(HostModifiersTest, TheRegistryListsThemAtThePriorityModifiersStage)
{
    registerHostModifiers();
    // The names and numbers are written out rather than read from the algorithm classes, so a
    // change to either in a class shows up here. The list follows the order of registration, not
    // of number: 93 stands before 92.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"OriginToDatumPriorityAlgo", 54},
        {"ArcCenterDimPriorityAlgo", 55},
        {"MoveConstructionLineDimsToYellowZoneAlgo", 70},
        {"OverallOffsetDimPriorityIncreasingAlgo", 93},
        {"ChamferOffsetDimPriorityDecreasingAlgo", 92},
        {"MergeLinearDimWithOffsetDimAlgo", 94},
        {"AngularDimensionPriorityModifierAlgo", 117},
        {"HighPriorityAngularDimIdentifierAlgo", 118},
        {"MergeOffsetDimWithLinearDiameterDimAlgo", 122},
    };
    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto& [name, number] : expected) {
        SCOPED_TRACE(name);
        // The inner loop expects nothing when no name matches. Without this flag a modifier
        // missing from the registry would pass unnoticed.
        bool found = false;
        for (const auto& def : manager.getAlgoDefs()) {
            // The search goes on after a match, so if a name were listed twice, both definitions
            // would be held to the same number and stage.
            if (def->name() == name) {
                found = true;
                EXPECT_EQ(def->getAlgoNum(), number);
                EXPECT_EQ(def->type(), AlgorithmType::PriorityModifier);
                // The definition and its default setting are registered by separate calls. Looking
                // the setting up through the definition shows that the manager brings the two
                // together.
                EXPECT_TRUE(manager.getDefaultSettings(def)->isEnabled());
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(HostModifiersTest, APipelineRunSendsTheDimensionsToTheFilletsCentreToTheRedZone)
{
    // The modifiers have to be in the registry before the pipeline runs, and this test cannot
    // count on the other one having run first.
    registerHostModifiers();
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    ASSERT_TRUE(harness.runPipeline());
    // The ends of the dimensions are compared with this point by pointer, so it has to come from
    // the harness's own document; an equal point of another drawing would never match.
    const auto centre = harness.document().point("C1");
    std::size_t toCentre = 0;
    for (const auto& proposal : harness.proposals(ConstraintType::LinearDimension)) {
        // The cast is unchecked and relies on the loop asking for proposals of the LinearDimension
        // type alone.
        const auto linear = std::static_pointer_cast<LinearDimension>(proposal);
        const bool endsAtCentre = linear->startPoint() == centre || linear->endPoint() == centre;
        // Exactly the dimensions to the centre carry the modifier's bit, and all of them are red.
        EXPECT_EQ(proposal->hasFootPrintOf(ArcCenterDimPriorityAlgo::footPrint()), endsAtCentre)
            << harness.describe(proposal);
        // The zone is checked in one direction only: a dimension that does not end at the centre
        // may lie in any zone, red included, without failing the test.
        if (endsAtCentre) {
            EXPECT_TRUE(proposal->isInZone(DimensionZone::Red)) << harness.describe(proposal);
        }
        toCentre += endsAtCentre ? 1 : 0;
    }
    // Guards against an empty pass. With no dimension to the centre, the loop above could succeed
    // without having tested the red zone at all.
    EXPECT_GT(toCentre, 0U);
}

}  // namespace
}  // namespace Vemo
