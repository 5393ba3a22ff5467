// The identity of every remover a host registers: its family, its number and footprint (a single bit, in
// word 1 for numbers of 64 and above), the name of its settings, its three constructors, and what execute
// returns for a context without views.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/redundancy/RedundantCoincidentConstraintsOverConcentricRemovalAlgo.h"
#include "vemo/redundancy/RedundantCoincidentConstraintsOverMidpointRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsColinearGroupRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverFixedProjectedRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverOffsetConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverPatternConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverPolygonConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverSymmetryConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantDirectionConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantEqualConstraintsInRectangleRemovalAlgo.h"
#include "vemo/redundancy/RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo.h"
#include "vemo/redundancy/RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo.h"
#include "vemo/redundancy/RedundantHorizontalAndVerticalConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantLinearDimOverEqualConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintOverOffsetDimRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintsOverCoLinearRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintsOverPerpendicularRemovalAlgo.h"
#include "vemo/redundancy/ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo.h"

namespace Vemo {
namespace {

// Checks one remover class at a time without touching the algorithm manager, so the result does
// not depend on what has been registered. The template joins compile-time checks of the
// constructors with run-time checks of the base class, the number, the footprint bit, the
// definition built from the class, and the result of execute on an object that has been copied and
// then moved. The test below instantiates it eighteen times with expected values written out as
// literals, so a changed number, name or family in a class shows up as a mismatch.
template <class Remover, class NameDef>
void checkIdentity(std::uint32_t number, bool removalFamily, const char* name, bool trueWithoutViews)
{
    SCOPED_TRACE(name);
    // These three conditions are tested when the template is instantiated, so a remover that loses
    // a constructor stops the build instead of failing the test.
    static_assert(std::is_copy_constructible<Remover>::value, "a remover can be copied");
    static_assert(std::is_move_constructible<Remover>::value, "a remover can be moved");
    static_assert(std::is_constructible<Remover, typename Remover::Context>::value, "made from its family's context");
    // Both bases are tested, not just the expected one: a class deriving from both families, or
    // from neither, fails one of the two comparisons below.
    const bool ofRemovalFamily = std::is_base_of<IRedundantDimensionRemovalAlgorithm, Remover>::value;
    const bool ofModifierFamily = std::is_base_of<IAutoDimensionPriorityModifierAlgorithm, Remover>::value;
    EXPECT_EQ(ofRemovalFamily, removalFamily);
    EXPECT_EQ(ofModifierFamily, !removalFamily);

    EXPECT_EQ(Remover::kAlgoNum, number);
    const BitSet<2>& bits = Remover::footPrint();
    // Compares addresses, not contents: footPrint has to return a reference to one lasting object,
    // not to a different one on each call.
    EXPECT_EQ(&bits, &Remover::footPrint());
    EXPECT_EQ(bits.word(0), 0U);
    // Number 74 gives bit 74 - 64 = 10, so word 1 must equal 1024, with no other bit set. The
    // shift is valid only for numbers from 64 to 127; below 64 the unsigned subtraction wraps
    // round. The numbers passed in run from 72 to 126.
    EXPECT_EQ(bits.word(1), std::uint64_t{1} << (number - 64));

    // Built without a stage argument, unlike a definition made with an explicit stage, so the type
    // checked below has to follow from the remover's own family.
    HostAlgorithmDef<Remover, AlgoSettings<NameDef>> definition;
    EXPECT_EQ(definition.name(), name);
    EXPECT_EQ(definition.getAlgoNum(), number);
    EXPECT_EQ(definition.type(),
              removalFamily ? AlgorithmType::RedundantDimensionRemoval : AlgorithmType::PriorityModifier);

    // The braces matter: with parentheses the line could be parsed as the declaration of a
    // function taking a function returning a Context. The context is value-initialised and holds
    // no views.
    Remover remover{typename Remover::Context()};
    Remover copy(remover);
    // The source is the copy, which is not used again. Running execute on this third object shows
    // that a remover still works after being copied and moved.
    Remover moved(std::move(copy));
    EXPECT_EQ(moved.execute(), trueWithoutViews);
}

// The calls follow the same order as a host's registrations, not the order of the numbers. The
// arguments are the number, whether the class is of the removal family, the name, and what execute
// returns without views.
TEST(HostRegisteredRemoverClasses, EachHasItsFamilyNumberFootprintAndName)
{
    checkIdentity<RedundantCoincidentConstraintsOverConcentricRemovalAlgo,
                  RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef>(
        74, false, "RedundantCoincidentConstraintsOverConcentricRemovalAlgo", false);
    // The only call that expects true from execute. The other three of the removal family expect
    // false, so the result cannot be derived from the family.
    checkIdentity<RedundantDirectionConstraintRemovalAlgo, RedundantDirectionConstraintRemovalAlgoDef>(
        76, true, "RedundantDirectionConstraintRemovalAlgo", true);
    checkIdentity<RedundantConstraintsOverFixedProjectedRemovalAlgo,
                  RedundantConstraintsOverFixedProjectedRemovalAlgoDef>(
        78, false, "RedundantConstraintsOverFixedProjectedRemovalAlgo", false);
    checkIdentity<RedundantConstraintsOverOffsetConstraintRemovalAlgo,
                  RedundantConstraintsOverOffsetConstraintRemovalAlgoDef>(
        80, false, "RedundantConstraintsOverOffsetConstraintRemovalAlgo", false);
    checkIdentity<RedundantConstraintsOverPatternConstraintRemovalAlgo,
                  RedundantConstraintsOverPatternConstraintRemovalAlgoDef>(
        83, false, "RedundantConstraintsOverPatternConstraintRemovalAlgo", false);
    checkIdentity<RedundantConstraintsOverPolygonConstraintRemovalAlgo,
                  RedundantConstraintsOverPolygonConstraintRemovalAlgoDef>(
        84, false, "RedundantConstraintsOverPolygonConstraintRemovalAlgo", false);
    checkIdentity<RedundantConstraintsOverSymmetryConstraintRemovalAlgo,
                  RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef>(
        89, false, "RedundantConstraintsOverSymmetryConstraintRemovalAlgo", false);
    checkIdentity<RedundantCoincidentConstraintsOverMidpointRemovalAlgo,
                  RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef>(
        77, false, "RedundantCoincidentConstraintsOverMidpointRemovalAlgo", false);
    // Number 99 lies in the upper half of word 1, at bit 99 - 64 = 35, which is why the expected
    // mask is shifted as a 64-bit value.
    checkIdentity<RedundantConstraintsColinearGroupRemovalAlgo, RedundantConstraintsColinearGroupRemovalAlgoDef>(
        99, false, "RedundantConstraintsColinearGroupRemovalAlgo", false);
    checkIdentity<RedundantEqualConstraintsInRectangleRemovalAlgo, RedundantEqualConstraintsInRectangleRemovalAlgoDef>(
        85, false, "RedundantEqualConstraintsInRectangleRemovalAlgo", false);
    // The second of the four removers of the removal family; its footprint is bit 124 - 64 = 60.
    checkIdentity<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo,
                  RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef>(
        124, true, "RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo", false);
    // The highest number of the eighteen: bit 62, one below the top bit of word 1.
    checkIdentity<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo,
                  RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef>(
        126, true, "RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo", false);
    // The last of the removal family; the calls after it are all for priority modifiers.
    checkIdentity<RedundantHorizontalAndVerticalConstraintRemovalAlgo,
                  RedundantHorizontalAndVerticalConstraintRemovalAlgoDef>(
        119, true, "RedundantHorizontalAndVerticalConstraintRemovalAlgo", false);
    // The lowest number of the eighteen: bit 72 - 64 = 8, so word 1 must be 256.
    checkIdentity<RedundantLinearDimOverEqualConstraintRemovalAlgo,
                  RedundantLinearDimOverEqualConstraintRemovalAlgoDef>(
        72, false, "RedundantLinearDimOverEqualConstraintRemovalAlgo", false);
    checkIdentity<RedundantParallelConstraintOverOffsetDimRemovalAlgo,
                  RedundantParallelConstraintOverOffsetDimRemovalAlgoDef>(
        79, false, "RedundantParallelConstraintOverOffsetDimRemovalAlgo", false);
    checkIdentity<RedundantParallelConstraintsOverCoLinearRemovalAlgo,
                  RedundantParallelConstraintsOverCoLinearRemovalAlgoDef>(
        75, false, "RedundantParallelConstraintsOverCoLinearRemovalAlgo", false);
    checkIdentity<RedundantParallelConstraintsOverPerpendicularRemovalAlgo,
                  RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef>(
        73, false, "RedundantParallelConstraintsOverPerpendicularRemovalAlgo", false);
    // The literal repeats the class's spelling "Reduntant", because it is compared with the name
    // the definition reports.
    checkIdentity<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo,
                  ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef>(
        88, false, "ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo", false);
}

}  // namespace
}  // namespace Vemo
