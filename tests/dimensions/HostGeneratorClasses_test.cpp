// What a host needs of every host-registered dimension generator and of the concentric-circles merger to
// register it: public constructors from its family's context, copy and move, and, where the algorithm has a
// number of its own, that number and its footprint static.
#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

#include "vemo/Dimensions.h"
#include "vemo/Modifiers.h"
#include "vemo/engine/model/BitSet.h"

namespace Vemo {
namespace {

template <class Algorithm>
constexpr bool isHostBuildable()
{
    return std::is_constructible<Algorithm, typename Algorithm::Context>::value &&
           std::is_copy_constructible<Algorithm>::value && std::is_move_constructible<Algorithm>::value &&
           !std::is_abstract<Algorithm>::value;
}

template <class Algorithm>
void expectNumberAndFootprint(std::uint32_t number)
{
    EXPECT_EQ(Algorithm::kAlgoNum, number);
    EXPECT_EQ(Algorithm::footPrint(), BitSet<2>::single(number));
}

TEST(HostGeneratorClassesTest, EveryClassHasThePublicConstructorsAHostNeeds)
{
    static_assert(isHostBuildable<EllipticalDiameterDimGenAlgo>(), "");
    static_assert(isHostBuildable<EllipticalRadiusDimGenAlgo>(), "");
    static_assert(isHostBuildable<ThreePointAngularDimensionGeneratorAlgo>(), "");
    static_assert(isHostBuildable<InterLoopAngularDimGenAlgo>(), "");
    static_assert(isHostBuildable<CVSplineDimGenAlgo>(), "");
    static_assert(isHostBuildable<FitPointSplineDimGenAlgo>(), "");
    static_assert(isHostBuildable<ConcentricCirclesDimensionGeneratorAlgo>(), "");
    static_assert(isHostBuildable<DatumToFixedPointDimGenAlgo>(), "");
    static_assert(isHostBuildable<ViewDatumToLoopDatumDimGenAlgo>(), "");
    static_assert(isHostBuildable<LinearDiameterDimensionGeneratorAlgo>(), "");
    static_assert(isHostBuildable<AxialOffsetDimGenAlgo>(), "");
    static_assert(isHostBuildable<NonAxialOffsetDimGenAlgo>(), "");
    static_assert(isHostBuildable<InterLoopOffsetDimGenAlgo>(), "");
    static_assert(isHostBuildable<ConcentricCirclesDimAndCircularDimMergerAlgo>(), "");
    // The common bases are abstract, and only the concrete classes are built from a context.
    static_assert(std::is_abstract<EllipticalDimGenAlgo>::value, "");
    static_assert(std::is_abstract<OffsetDimGenAlgo>::value, "");
    static_assert(!std::is_constructible<OffsetDimGenAlgo, OffsetDimGenAlgo::Context>::value, "");
}

TEST(HostGeneratorClassesTest, NumbersAndFootprints)
{
    expectNumberAndFootprint<EllipticalRadiusDimGenAlgo>(68);
    expectNumberAndFootprint<EllipticalDiameterDimGenAlgo>(69);
    expectNumberAndFootprint<AxialOffsetDimGenAlgo>(81);
    expectNumberAndFootprint<NonAxialOffsetDimGenAlgo>(82);
    expectNumberAndFootprint<InterLoopOffsetDimGenAlgo>(86);
    expectNumberAndFootprint<ConcentricCirclesDimensionGeneratorAlgo>(90);
    expectNumberAndFootprint<DatumToFixedPointDimGenAlgo>(103);
    expectNumberAndFootprint<InterLoopAngularDimGenAlgo>(104);
    expectNumberAndFootprint<ViewDatumToLoopDatumDimGenAlgo>(108);
    expectNumberAndFootprint<ThreePointAngularDimensionGeneratorAlgo>(110);
    expectNumberAndFootprint<FitPointSplineDimGenAlgo>(113);
    expectNumberAndFootprint<CVSplineDimGenAlgo>(114);
    expectNumberAndFootprint<LinearDiameterDimensionGeneratorAlgo>(121);
}

}  // namespace
}  // namespace Vemo
