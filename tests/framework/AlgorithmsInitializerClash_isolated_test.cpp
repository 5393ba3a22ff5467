// Tests of the built-in table next to host definitions registered before it,
// in a process of their own: a host number the table does not take leaves
// every row registered; a host number the table takes stops the table at that
// row, and the next call fails again at the first row.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vemo/framework/AlgorithmsInitializer.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/HostDefinitions.h"

namespace Vemo {
namespace {

// The names of the table's rows in registration order.
const char* const kTableNames[] = {"DimensionPointGeneratorAlgorithm",
                                   "HorizontalChainDimGenAlgorithm",
                                   "HorizontalBaseLineDimGenAlgorithm",
                                   "VerticalChainDimGenAlgorithm",
                                   "VerticalBaseLineDimGenAlgorithm",
                                   "CircularDimGenAlgorithm",
                                   "TangencyPointDimGenAlgorithm",
                                   "ProjecteAnd3dLengthCheckAlgorithm",
                                   "TangencyPointPriorityAlgo",
                                   "SameCircularDimFungibilityAlgo",
                                   "DimensionPriorityModifierByStrategyAlgo",
                                   "SmallDimPriorityModifierAlgo",
                                   "EdgeDimGenAlgo",
                                   "SymmetryDimFungibilityAlgo",
                                   "CellMapBasedLoopGeneratorAlgorithm",
                                   "InterLoopDimGenerator",
                                   "SymmetricDimsGenerator",
                                   "DiffenentXYPriorityReducingAlgo",
                                   "OverallDimsGeneratorAlgo",
                                   "RedundantDimensionRemovalAlgorithm",
                                   "UniqueSectionGeneratorAlgorithm",
                                   "UniqueSectionPriorityReducingAlgo",
                                   "ChamferDimGenAlgo",
                                   "ChamferDimPriorityAlgo",
                                   "MoveChamferDimsToYellowZoneAlgo",
                                   "HoleAndThreadNoteGeneratorAlgo",
                                   "SimilarHoleIdentifierAlgo",
                                   "RelativelySmallDimWithDifferentXorYAlgo",
                                   "SymmetricWithBaselineDimsGenerator",
                                   "InterViewDimensionFungibleAlgorithm",
                                   "AngularDimGenAlgo",
                                   "AlignedDimGenAlgo",
                                   "AlignedDimDirAndLengthSamePriorityAlgo",
                                   "AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo",
                                   "ThreeEdgesIntersectionDimPriorityAlgo",
                                   "MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone",
                                   "DimensionRegionBasedFilterAlgorithm",
                                   "SymmetricRecipeSettingAlgo",
                                   "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo",
                                   "OrdinateDimGenAlgorithm",
                                   "SymmetricWithOrdinateDimGenAlgorithm",
                                   "AngularDimensionsWithSameMeasuringAngleMergingAlgo",
                                   "MoveUserDeletedConstraintsToRedZoneAlgo"};

// The table position (1 to 43) of a name, 0 for a name not in the table.
int tablePosition(const std::string& name)
{
    const auto found = std::find(std::begin(kTableNames), std::end(kTableNames), name);
    return found == std::end(kTableNames) ? 0 : static_cast<int>(found - std::begin(kTableNames)) + 1;
}

template <std::uint32_t Number>
struct HostName {
    static std::string description() { return "HostNumber" + std::to_string(Number) + "Algo"; }
};

template <std::uint32_t Number>
using HostDef = HostDefinitions::IdleDef<HostName<Number>, Number>;

TEST(AlgorithmsInitializerClashTest, HostNumbersBeforeTheTable)
{
    ASSERT_EQ(std::size(kTableNames), 43U);
    auto& manager = AutoDimensionAlgoManager::getManager();
    // 11 is no row's number; 27 is the number of row 23, "ChamferDimGenAlgo".
    manager.registerAlgoDef(std::make_unique<HostDef<11>>(AlgorithmType::PriorityModifier));
    manager.registerAlgoDef(std::make_unique<HostDef<27>>(AlgorithmType::DimensionGenerator));

    bool failed = false;
    try {
        AlgorithmsInitializer::init();
    } catch (const std::runtime_error& e) {
        failed = true;
        EXPECT_STREQ(e.what(), "Algo Number is repeated for ChamferDimGenAlgo and HostNumber27Algo");
    }

    int rowsRegistered = 0;
    int firstRegisteredRow = 0;
    for (const auto& def : manager.getAlgoDefs()) {
        const std::string name = def->name();
        if (name == "HostNumber11Algo" || name == "HostNumber27Algo")
            continue;
        const int position = tablePosition(name);
        ASSERT_NE(position, 0) << name;
        ++rowsRegistered;
        if (firstRegisteredRow == 0 || position < firstRegisteredRow)
            firstRegisteredRow = position;
        // A failed table keeps the rows before the failing one, and no other.
        if (failed) {
            EXPECT_LT(position, 23) << name;
        }
    }
    EXPECT_NE(manager.getAlgoDef("HostNumber11Algo"), nullptr);
    EXPECT_EQ(manager.getAlgoDef("HostNumber27Algo")->getAlgoNum(), 27U);
    if (!failed) {
        // Row 23 is not registered by the table yet: nothing clashed.
        EXPECT_EQ(manager.getAlgoDef("ChamferDimGenAlgo"), nullptr);
        EXPECT_NO_THROW(AlgorithmsInitializer::init());
        return;
    }

    // The instance counts as not constructed: the next call starts at the
    // first row again and fails there, its number being taken by then.
    const auto countAfterFailure = manager.getAlgoDefs().size();
    if (rowsRegistered > 0) {
        const std::string first = kTableNames[firstRegisteredRow - 1];
        try {
            AlgorithmsInitializer::init();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Algo Number is repeated for " + first + " and " + first);
        }
    } else {
        EXPECT_THROW(AlgorithmsInitializer::init(), std::runtime_error);
    }
    EXPECT_EQ(manager.getAlgoDefs().size(), countAfterFailure);
}

}  // namespace
}  // namespace Vemo
