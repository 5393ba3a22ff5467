// End-to-end runs of the whole built-in table (every generator and modifier registered, the region filter
// included) on the shared drawings, checked the way a drafter reads the result: each requirement's
// preferred proposal, and which proposals stand together as alternatives of one requirement. A program of
// its own, so that no definition a host registers elsewhere takes part.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeVector3d.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Requirement = std::shared_ptr<NonFungibleConstraint>;

// The requirements that hold a proposal referring to the geometry.
std::vector<Requirement> requirementsReferringTo(const RecipeHarness& harness,
                                                 const std::shared_ptr<IViewGeometry>& geometry)
{
    std::vector<Requirement> result;
    for (const auto& requirement : harness.requirements()) {
        const auto& proposals = requirement->fungibleConstraints();
        const bool refers = std::any_of(proposals.begin(), proposals.end(), [&geometry](const auto& proposal) {
            const auto geometries = proposal->getGeometries();
            return std::find(geometries.begin(), geometries.end(), geometry) != geometries.end();
        });
        if (refers) {
            result.push_back(requirement);
        }
    }
    return result;
}

bool isRegistered(const std::string& name)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (def && def->name() == name) {
            return true;
        }
    }
    return false;
}

TEST(BuiltInTablePipelineTest, TheBlocksDistancesAreDimensionedOnceAcrossItsViews)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    ASSERT_TRUE(harness.runPipeline());

    // Width 60 (front and top view), height 40 (front and right view), depth 30 (top and right view):
    // every linear dimension of each distance, from whichever view and generator, stands in one
    // requirement, and each requirement offers both views.
    std::vector<double> extents;
    for (const auto& requirement : harness.requirements()) {
        std::set<double> lengths;
        std::set<std::uint64_t> views;
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
                lengths.insert(linear->measuringDistance());
                views.insert(linear->view()->id());
            }
        }
        if (lengths.empty()) {
            continue;
        }
        const std::string first = block.named(harness.describe(requirement->fungibleConstraints().front()));
        ASSERT_EQ(lengths.size(), 1U) << first;
        EXPECT_EQ(views.size(), 2U) << first;
        extents.push_back(*lengths.begin());
    }
    std::sort(extents.begin(), extents.end());
    EXPECT_EQ(extents, (std::vector<double>{30, 40, 60}));

    // No zone modifier of the table moves these preferred proposals out of the green zone.
    for (const auto& requirement : harness.requirements()) {
        const auto preferred = requirement->getHighPriorityDim();
        EXPECT_EQ(preferred->mostSignificantZone(), DimensionZone::Green) << block.named(harness.describe(preferred));
    }
}

TEST(BuiltInTablePipelineTest, ThePlatesEqualHolesAreDimensionedOnce)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    const auto c1 = std::static_pointer_cast<IViewGeometry>(plate.curve("C1"));
    const auto c2 = std::static_pointer_cast<IViewGeometry>(plate.curve("C2"));

    // With notes preferred (the default), one note covers both holes and nothing else refers to them.
    RecipeHarness harness(plate.view());
    ASSERT_TRUE(harness.runPipeline());
    const auto forC1 = requirementsReferringTo(harness, c1);
    ASSERT_EQ(forC1.size(), 1U);
    EXPECT_EQ(requirementsReferringTo(harness, c2), forC1);
    EXPECT_EQ(forC1.front()->getHighPriorityDim()->type(), ConstraintType::HoleAndThreadNote);

    // Without notes, the two holes' diameters are alternatives of one requirement.
    RecipeHarness withoutNotes(plate.view());
    withoutNotes.settings().preferHoleAndThreadNoteOverDimension = false;
    ASSERT_TRUE(withoutNotes.runPipeline());
    const auto diameters = requirementsReferringTo(withoutNotes, c1);
    ASSERT_EQ(diameters.size(), 1U);
    EXPECT_EQ(requirementsReferringTo(withoutNotes, c2), diameters);
    EXPECT_EQ(diameters.front()->getHighPriorityDim()->type(), ConstraintType::CircularDimension);
    EXPECT_EQ(diameters.front()->fungibleConstraints().size(), 2U);

    // The holes stand at the same height on the symmetric plate: their heights above the bottom edge
    // are one requirement.
    std::vector<Requirement> heights;
    for (const auto& requirement : harness.requirements()) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal);
            if (linear && linear->isVertical() && std::fabs(linear->measuringDistance() - 30) <= 1e-6 &&
                std::find(heights.begin(), heights.end(), requirement) == heights.end()) {
                heights.push_back(requirement);
            }
        }
    }
    EXPECT_EQ(heights.size(), 1U);

    // The preferred proposals stay in the green zone, but for the ones the redundant-dimension removal
    // demoted because the datum dimensions already fix their points (the distance between the holes).
    for (const auto& requirement : harness.requirements()) {
        const auto preferred = requirement->getHighPriorityDim();
        if (preferred->hasFootPrintOf(RedundantDimensionRemovalAlgorithmDef::footPrint())) {
            EXPECT_EQ(preferred->mostSignificantZone(), DimensionZone::Yellow)
                << plate.named(harness.describe(preferred));
        } else {
            EXPECT_EQ(preferred->mostSignificantZone(), DimensionZone::Green)
                << plate.named(harness.describe(preferred));
        }
    }
}

TEST(BuiltInTablePipelineTest, NoPreferredDimensionEndsAtATangencyPointAlongItsTangent)
{
    // The tangency point modifier moves these dimensions out of the green zone; without it the filleted
    // rectangle's preferred dimensions to the fillet's ends P3 and P4 would stay green.
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    ASSERT_TRUE(isRegistered(TangencyPointPriorityAlgoDef::description()));
    ASSERT_TRUE(harness.runPipeline());
    for (const auto& requirement : harness.requirements()) {
        const auto preferred = std::dynamic_pointer_cast<LinearDimension>(requirement->getHighPriorityDim());
        if (!preferred || preferred->mostSignificantZone() != DimensionZone::Green) {
            continue;
        }
        for (const auto& end : {preferred->nonFungStartPoint(), preferred->nonFungEndPoint()}) {
            KrGeVector3d tangent;
            if (end && isTangencyPoint(end, tangent)) {
                EXPECT_TRUE(tangent.isPerpendicularTo(preferred->direction(), KrGeContext::gTol))
                    << harness.describe(preferred);
            }
        }
    }
}

}  // namespace
}  // namespace Vemo
