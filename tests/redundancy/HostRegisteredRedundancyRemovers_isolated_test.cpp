// The eighteen removers a host registers, registered as a host does (one HostAlgorithmDef each, in the order
// of the remover table, the priority-modifier family at AlgorithmType 16 and the removal family at 18, with
// enabled default settings) and run in a recipe's whole pipeline on a sketch whose existing constraints
// imply one another. A program of its own: the registrations stay for the rest of the process.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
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

#include "support/RemoverFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// The priority by which the removers that lower or raise priorities change them.
constexpr std::int64_t kPriorityValue = 50;

// Puts eighteen removers into the process-wide algorithm manager and checks them there, first by
// looking each up by name, then by running the pipeline on a sketch with redundant constraints.
// This template adds one remover: a definition bound to the given stage, and a default settings
// object of the same AlgoSettings type. registerRemovers calls it once per remover, and both tests
// call registerRemovers first, so either can run alone or in any order. The second test then
// compares the changed constraints with a fixed list and checks that no constraint has lost its
// requirement.
template <class Remover, class NameDef>
void registerRemover(AlgorithmType stage, std::int64_t priorityValue = 1)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    // The manager receives the definition through a unique_ptr and so becomes its owner, while the
    // settings below are handed over as a shared_ptr.
    manager.registerAlgoDef(std::make_unique<HostAlgorithmDef<Remover, AlgoSettings<NameDef>>>(stage));
    // The priority value is 1 unless the caller passes another. Five removers get kPriorityValue,
    // 50, instead; the other two numbers are the same for all eighteen.
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<NameDef>>(priorityValue, 1e-6, 1e-4));
}

// The host's registrations, once, in the order of the remover table.
void registerRemovers()
{
    // The initialiser of a function-local static runs once, on the first call, and later calls
    // skip it. Both tests can therefore call this function in one process without adding the
    // eighteen definitions a second time.
    static const bool registered = [] {
        // Called for its effect, since the result is discarded, and placed ahead of the first
        // registration.
        TestHost::globalInterface();
        // The stage is passed explicitly to each definition: four removers get kRemoval and the
        // other fourteen kModifier. The first test checks this split against its own list, so a
        // remover moved to the other stage must be changed in both places.
        constexpr AlgorithmType kModifier = AlgorithmType::PriorityModifier;
        constexpr AlgorithmType kRemoval = AlgorithmType::RedundantDimensionRemoval;
        registerRemover<RedundantCoincidentConstraintsOverConcentricRemovalAlgo,
                        RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef>(kModifier);
        // Second in the order although it belongs to the removal stage: the sequence follows the
        // remover table and is not grouped by stage.
        registerRemover<RedundantDirectionConstraintRemovalAlgo, RedundantDirectionConstraintRemovalAlgoDef>(kRemoval);
        registerRemover<RedundantConstraintsOverFixedProjectedRemovalAlgo,
                        RedundantConstraintsOverFixedProjectedRemovalAlgoDef>(kModifier);
        registerRemover<RedundantConstraintsOverOffsetConstraintRemovalAlgo,
                        RedundantConstraintsOverOffsetConstraintRemovalAlgoDef>(kModifier);
        // The first of the five calls that replace the default priority value of 1 with 50.
        registerRemover<RedundantConstraintsOverPatternConstraintRemovalAlgo,
                        RedundantConstraintsOverPatternConstraintRemovalAlgoDef>(kModifier, kPriorityValue);
        registerRemover<RedundantConstraintsOverPolygonConstraintRemovalAlgo,
                        RedundantConstraintsOverPolygonConstraintRemovalAlgoDef>(kModifier);
        registerRemover<RedundantConstraintsOverSymmetryConstraintRemovalAlgo,
                        RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef>(kModifier);
        registerRemover<RedundantCoincidentConstraintsOverMidpointRemovalAlgo,
                        RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef>(kModifier);
        registerRemover<RedundantConstraintsColinearGroupRemovalAlgo, RedundantConstraintsColinearGroupRemovalAlgoDef>(
            kModifier);
        registerRemover<RedundantEqualConstraintsInRectangleRemovalAlgo,
                        RedundantEqualConstraintsInRectangleRemovalAlgoDef>(kModifier);
        // This call and the next two complete the removal stage, which then holds the numbers 76,
        // 124, 126 and 119.
        registerRemover<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo,
                        RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef>(kRemoval);
        registerRemover<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo,
                        RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef>(kRemoval);
        registerRemover<RedundantHorizontalAndVerticalConstraintRemovalAlgo,
                        RedundantHorizontalAndVerticalConstraintRemovalAlgoDef>(kRemoval);
        // This call and the next three also pass 50, so with the pattern remover above they make
        // up the five that do not use the default.
        registerRemover<RedundantLinearDimOverEqualConstraintRemovalAlgo,
                        RedundantLinearDimOverEqualConstraintRemovalAlgoDef>(kModifier, kPriorityValue);
        registerRemover<RedundantParallelConstraintOverOffsetDimRemovalAlgo,
                        RedundantParallelConstraintOverOffsetDimRemovalAlgoDef>(kModifier, kPriorityValue);
        registerRemover<RedundantParallelConstraintsOverCoLinearRemovalAlgo,
                        RedundantParallelConstraintsOverCoLinearRemovalAlgoDef>(kModifier, kPriorityValue);
        registerRemover<RedundantParallelConstraintsOverPerpendicularRemovalAlgo,
                        RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef>(kModifier, kPriorityValue);
        // The class name is spelled "Reduntant", and the first test looks the definition up by a
        // string with that same spelling. Correcting it in one place only would make the lookup
        // fail.
        registerRemover<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo,
                        ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef>(kModifier);
        // The value only gives the static something to hold; the work is in the calls above.
        return true;
    }();
    (void)registered;
}

// Looks each remover up by its name and compares the number and stage of the definition found. The
// order of registration is not checked here, because the lookup goes by name.
TEST(HostRegisteredRedundancyRemovers, TheRegistryListsThemWithTheirNumbersAndStages)
{
    registerRemovers();
    // The entries stand in the order of the registrations above, which is not the order of the
    // numbers: 77 follows 89, and 72 comes after 119.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"RedundantCoincidentConstraintsOverConcentricRemovalAlgo", 74},
        {"RedundantDirectionConstraintRemovalAlgo", 76},
        {"RedundantConstraintsOverFixedProjectedRemovalAlgo", 78},
        {"RedundantConstraintsOverOffsetConstraintRemovalAlgo", 80},
        {"RedundantConstraintsOverPatternConstraintRemovalAlgo", 83},
        {"RedundantConstraintsOverPolygonConstraintRemovalAlgo", 84},
        {"RedundantConstraintsOverSymmetryConstraintRemovalAlgo", 89},
        {"RedundantCoincidentConstraintsOverMidpointRemovalAlgo", 77},
        {"RedundantConstraintsColinearGroupRemovalAlgo", 99},
        {"RedundantEqualConstraintsInRectangleRemovalAlgo", 85},
        {"RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo", 124},
        {"RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo", 126},
        {"RedundantHorizontalAndVerticalConstraintRemovalAlgo", 119},
        {"RedundantLinearDimOverEqualConstraintRemovalAlgo", 72},
        {"RedundantParallelConstraintOverOffsetDimRemovalAlgo", 79},
        {"RedundantParallelConstraintsOverCoLinearRemovalAlgo", 75},
        {"RedundantParallelConstraintsOverPerpendicularRemovalAlgo", 73},
        {"ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo", 88},
    };
    // The numbers registered with kRemoval. A number missing from this list is expected at the
    // modifier stage, so a new removal-stage remover has to be added here as well as to the table.
    const std::vector<std::uint32_t> removalFamily = {76, 124, 126, 119};
    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto& [name, number] : expected) {
        // Adds the remover's name to a failure message, since the checks below are shared by all
        // the entries.
        SCOPED_TRACE(name);
        auto* def = manager.getAlgoDef(name);
        // An ASSERT rather than an EXPECT, because def is dereferenced next. It leaves the test at
        // the first name not found, so the entries after it go unchecked.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->getAlgoNum(), number);
        // For 74 the search reaches the end and PriorityModifier is expected; for 119 it stops at
        // the last element and RedundantDimensionRemoval is expected.
        const bool removal = std::find(removalFamily.begin(), removalFamily.end(), number) != removalFamily.end();
        EXPECT_EQ(def->type(), removal ? AlgorithmType::RedundantDimensionRemoval : AlgorithmType::PriorityModifier);
    }
}

// A plate with equal opposite sides held by horizontal and vertical constraints, a hole with an inner circle
// about a second centre point at the same place, a point held at the middle of the bottom edge, a rib with two
// vertical constraints and a linked datum line with a horizontal constraint.
const std::string kSample = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 0, "y": 60},
             "C1": {"x": 20, "y": 40}, "C1b": {"x": 20, "y": 40}, "M": {"x": 50, "y": 0},
             "G1": {"x": 120, "y": 0}, "G2": {"x": 120, "y": 60},
             "K1": {"x": 0, "y": -20, "linked": true}, "K2": {"x": 100, "y": -20, "linked": true}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "HO": {"type": "SketchCircle", "center_point": "C1", "radius": 6},
             "HI": {"type": "SketchCircle", "center_point": "C1b", "radius": 3},
             "G": {"type": "SketchLine", "start_point": "G1", "end_point": "G2"},
             "LD": {"type": "SketchLine", "start_point": "K1", "end_point": "K2"}},
  "constraints": {
    "H1": {"type": "HorizontalConstraint", "line": "L1"}, "H3": {"type": "HorizontalConstraint", "line": "L3"},
    "V2": {"type": "VerticalConstraint", "line": "L2"}, "V4": {"type": "VerticalConstraint", "line": "L4"},
    "Q13": {"type": "EqualConstraint", "curve_one": "L1", "curve_two": "L3"},
    "Q24": {"type": "EqualConstraint", "curve_one": "L2", "curve_two": "L4"},
    "CC": {"type": "ConcentricConstraint", "curve_one": "HO", "curve_two": "HI"},
    "X": {"type": "CoincidentConstraint", "point": "C1", "entity": "C1b"},
    "MP": {"type": "MidPointConstraint", "point": "M", "mid_point_curve": "L1"},
    "XM": {"type": "CoincidentConstraint", "point": "M", "entity": "L1"},
    "VG1": {"type": "VerticalConstraint", "line": "G"}, "VG2": {"type": "VerticalConstraint", "line": "G"},
    "HD": {"type": "HorizontalConstraint", "line": "LD"}}
})";

// Runs thirteen constraints through the pipeline, of which seven should change. L1 to L4 form a
// closed outline held by two horizontal and two vertical constraints, which already makes opposite
// sides equal, so Q13 and Q24 add nothing. In the same way CC already places C1b on C1, which is
// all X asks for, and MP puts M on L1, which is all XM asks for.
TEST(HostRegisteredRedundancyRemovers, DemoteWhatTheSketchsOwnConstraintsImply)
{
    // Needed here too, because this test may be the only one selected for a run.
    registerRemovers();
    RemoverFixture fixture(kSample);
    // Must stay ahead of runPipeline: changes() is read after the run and reports what became
    // different.
    fixture.note();
    // If the pipeline reports failure the test ends here, so the list below is compared only after
    // a completed run.
    ASSERT_TRUE(fixture.harness().runPipeline());
    // Each entry gives the constraint's id, its priority, its colours and, in fp{}, the numbers of
    // the removers that marked it, as in the table of the first test: 85 for the equal sides, 74
    // for X over the concentric circles, 77 for XM over the midpoint. Of the twin constraints on
    // the rib both carry 119, but only VG2 also carries 76 and turns Red, so one of the pair keeps
    // its colour. H1, H3, V2, V4, CC and MP are expected to stay unchanged and so do not appear.
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{
                                     "Q13 p1 Green|Red fp{85}",
                                     "Q24 p1 Green|Red fp{85}",
                                     "X p1 Green|Red fp{74}",
                                     "XM p1 Green|Red fp{77}",
                                     "VG1 p1 Green fp{119}",
                                     "VG2 p1 Green|Red fp{76,119}",
                                     "HD p1 Green|Red fp{76,78}",
                                 }));
    // The two vertical constraints on the rib are now alternatives of one requirement; nothing was deleted.
    EXPECT_EQ(fixture.harness().requirementOf(fixture.proposal("VG1")),
              fixture.harness().requirementOf(fixture.proposal("VG2")));
    // Covers all thirteen constraints, including the six that the list of changes leaves out. It
    // also backs up the comparison above, which would hold as well if the lookups for VG1 and VG2
    // both came back empty.
    for (const char* id : {"H1", "H3", "V2", "V4", "Q13", "Q24", "CC", "X", "MP", "XM", "VG1", "VG2", "HD"}) {
        EXPECT_TRUE(fixture.harness().requirementOf(fixture.proposal(id))) << id;
    }
}

}  // namespace
}  // namespace Vemo
