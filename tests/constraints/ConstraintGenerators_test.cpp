// What every constraint generator shares: its number and footprint static (only the bit of its number),
// the definition a host builds over it reporting both, public construction from the context, copy and
// move, and a run over a context without view elements, which returns false and adds nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/Constraints.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

// Turns generator types into plain records, so that one table and one loop can check them all.
// identityOf is instantiated per row: it checks construction at compile time, asks the type and a
// host definition over it for their number and footprint, runs a copied and moved instance on an
// empty recipe, and returns what it saw. The expected numbers and names are literals in the table,
// so a changed constant in a generator shows up as a difference. The parameter generator has its
// own test, since its number comes from the definition's template argument and its empty run
// returns true.
struct Identity {
    const char* name;
    std::uint32_t expectedNumber;
    std::uint32_t number;
    // Held by value, so the loop compares contents; that the static is one object is checked by
    // address in a separate test.
    BitSet<2> footPrint;
    // The number, footprint and name the host's definition reports.
    std::uint32_t definitionNumber;
    BitSet<2> definitionFootPrint;
    // The definition lives only inside identityOf, so the record keeps its own copy of the name.
    std::string definitionName;
    std::string expectedDefinitionName;
    // execute on a context without view elements.
    bool emptyRunReturned;
    std::size_t emptyRunRequirements;
};

// Settings is a separate argument because some generators come with a settings class of their own,
// such as EqualConstraintGeneratorAlgoSettings, while others use AlgoSettings over their
// definition type.
template <class Algorithm, class Settings>
Identity identityOf(const char* name, std::uint32_t expectedNumber, const char* expectedDefinitionName)
{
    static_assert(std::is_copy_constructible<Algorithm>::value, "copy");
    static_assert(std::is_move_constructible<Algorithm>::value, "move");
    // The type trait tests access from outside the class, so a private or protected constructor
    // fails the build here, as it does for copy and move above.
    static_assert(std::is_constructible<Algorithm, typename Algorithm::Context>::value, "from the context");
    HostAlgorithmDef<Algorithm, Settings> definition(kConstraintStage);
    // Declared before the context that takes its address: locals are destroyed in reverse order,
    // so the recipe outlives the context and the three algorithm objects.
    DimensionRecipe recipe("Empty", false, false, true);
    typename Algorithm::Context context({}, nullptr, &recipe);
    Algorithm algorithm(context);
    // The instance that runs has been through both a copy and a move, so execute has to work on
    // state carried over by both. The moved-from object is not used again.
    Algorithm copied(algorithm);
    Algorithm moved(std::move(copied));
    // Called through the interface, which needs public derivation from IAutoDimensionAlgorithm.
    IAutoDimensionAlgorithm& run = moved;
    const bool returned = run.execute();
    // The values go to the fields by position. The expected number and the generator's own number
    // have the same type, so swapping them would still compile. The requirement count is read
    // here, after the run has ended.
    return Identity{name,
                    expectedNumber,
                    Algorithm::kAlgoNum,
                    Algorithm::footPrint(),
                    definition.getAlgoNum(),
                    definition.getFootPrint(),
                    definition.name(),
                    expectedDefinitionName,
                    returned,
                    recipe.getDimensions().size()};
}

TEST(ConstraintGenerators, NumbersFootprintsDefinitionsAndEmptyRuns)
{
    // A new generator needs only a row here. The rows are filled before the loop starts, so all
    // the empty runs are over by the first check.
    const Identity identities[] = {
        identityOf<AxialConstraintGeneratorAlgo, AlgoSettings<AxialConstraintGeneratorAlgoDef>>(
            "Axial", 51, "AxialConstraintGeneratorAlgo"),
        identityOf<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>(
            "Coincident", 56, "CoincidentConstraintGeneratorAlgo"),
        identityOf<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>(
            "Collinear", 57, "CollinearConstraintGeneratorAlgo"),
        identityOf<EqualConstraintGeneratorAlgo, EqualConstraintGeneratorAlgoSettings>("Equal", 58,
                                                                                       "EqualConstraintGeneratorAlgo"),
        identityOf<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>(
            "Perpendicular", 59, "PerpendicularConstraintGeneratorAlgo"),
        identityOf<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>(
            "Concentric", 62, "ConcentricConstraintGeneratorAlgo"),
        identityOf<MidPointConstraintGeneratorAlgo, AlgoSettings<MidPointConstraintGeneratorAlgoDef>>(
            "MidPoint", 64, "MidPointConstraintGeneratorAlgo"),
        identityOf<InterLoopPerpendicularConstraintGeneratorAlgo,
                   AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>(
            "InterLoopPerpendicular", 66, "InterLoopPerpendicularConstraintGeneratorAlgo"),
        identityOf<InterLoopParallelConstraintGeneratorAlgo, AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>(
            "InterLoopParallel", 67, "InterLoopParallelConstraintGeneratorAlgo"),
        identityOf<InterLoopAxialPointConstraintGeneratorAlgo, InterLoopAxialPointConstraintGeneratorAlgoSettings>(
            "InterLoopAxialPoint", 71, "InterLoopAxialPointConstraintGeneratorAlgo"),
        identityOf<PolygonConstraintGeneratorAlgo, AlgoSettings<PolygonConstraintGeneratorAlgoDef>>(
            "Polygon", 95, "PolygonConstraintGeneratorAlgo"),
        identityOf<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>(
            "Parallel", 98, "ParallelConstraintGeneratorAlgo"),
        identityOf<MissingOffsetCurveDimensionGeneratorAlgo, AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>(
            "MissingOffsetCurveDimension", 115, "MissingOffsetCurveDimensionGeneratorAlgo"),
    };
    for (const Identity& identity : identities) {
        // The checks below are shared by all rows, so the name is what tells which generator
        // failed.
        SCOPED_TRACE(identity.name);
        EXPECT_EQ(identity.number, identity.expectedNumber);
        // The footprint is reached in two ways, by the helper that maps a number to a footprint
        // and by setting the single bit directly. For Axial both must give a set holding bit 51
        // and nothing else, so the two ways are also held equal to each other.
        EXPECT_EQ(identity.footPrint, footPrintOfAlgoNum(identity.expectedNumber));
        EXPECT_EQ(identity.footPrint, BitSet<2>::single(identity.expectedNumber));
        EXPECT_EQ(identity.definitionNumber, identity.expectedNumber);
        EXPECT_EQ(identity.definitionFootPrint, identity.footPrint);
        EXPECT_EQ(identity.definitionName, identity.expectedDefinitionName);
        EXPECT_FALSE(identity.emptyRunReturned);
        EXPECT_EQ(identity.emptyRunRequirements, 0u);
    }
}

// The footprint statics are made once: every call gives the same object.
TEST(ConstraintGenerators, FootprintStaticsAreMadeOnce)
{
    // Compares addresses, not contents: two equal but separate footprints would fail.
    EXPECT_EQ(&AxialConstraintGeneratorAlgo::footPrint(), &AxialConstraintGeneratorAlgo::footPrint());
    EXPECT_EQ(&MissingOffsetCurveDimensionGeneratorAlgo::footPrint(),
              &MissingOffsetCurveDimensionGeneratorAlgo::footPrint());
    // Bits 64 and 115 lie past the last bit of a 64-bit integer, which is 63, so a footprint kept
    // in one such word could not pass.
    EXPECT_TRUE(MissingOffsetCurveDimensionGeneratorAlgo::footPrint().test(115));
    EXPECT_TRUE(MidPointConstraintGeneratorAlgo::footPrint().test(64));
}

// The equal parameter generator has no number of its own and, with no view elements, still runs over the
// recipe: it returns true.
TEST(ConstraintGenerators, EqualParameterGeneratorRunsWithoutViewElements)
{
    // The third template argument supplies the number that the other definitions in this file take
    // from their generator.
    HostAlgorithmDef<EqualParameterGeneratorAlgo, AlgoSettings<EqualParameterGeneratorAlgoDef>, 121> definition(
        kConstraintStage);
    EXPECT_EQ(definition.getAlgoNum(), 121u);
    EXPECT_EQ(definition.name(), "EqualParameterGeneratorAlgo");
    DimensionRecipe recipe("Empty", false, false, true);
    // The context is a temporary that is gone after this statement, so the generator can use only
    // what it took over from it; the recipe itself stays alive to the end of the test.
    EqualParameterGeneratorAlgo algorithm(EqualParameterGeneratorAlgo::Context({}, nullptr, &recipe));
    EqualParameterGeneratorAlgo copied(algorithm);
    EqualParameterGeneratorAlgo moved(std::move(copied));
    IAutoDimensionAlgorithm& run = moved;
    EXPECT_TRUE(run.execute());
    // Returning true does not mean that something was added: the recipe is still empty.
    EXPECT_TRUE(recipe.getDimensions().empty());
}

}  // namespace
}  // namespace Vemo
