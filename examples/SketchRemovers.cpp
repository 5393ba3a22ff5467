// The sketch mode's redundancy removers and the record of what they changed.
#include "SketchRemovers.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ExampleSupport.h"

namespace Example {

namespace {

using namespace Vemo;

// The amount by which the removers that lower or raise priorities change them.
constexpr std::int64_t kPriorityValue = 50;

// What one run of one remover changed on one proposal.
struct RemoverChange {
    // Doubles as the grouping key when the changes are printed: neighbouring records with the same
    // name share one heading.
    std::string remover;
    // The algorithm number, not a mask; printing passes it through footPrintOfAlgoNum before
    // testing a proposal's footprint.
    std::uint32_t bit = 0;
    // Shared ownership keeps the proposal readable at print time, even if the recipe has let go of
    // it by then.
    std::shared_ptr<FungibleConstraint> proposal;
    std::uint8_t zoneBefore = 0;
    std::uint8_t zoneAfter = 0;
    std::int64_t priorityBefore = 0;
    std::int64_t priorityAfter = 0;
    // The proposal whose requirement it joined, when the run merged its requirement into another one.
    std::shared_ptr<FungibleConstraint> joined;
};

// One list serves every NotingRemover instantiation, so records stand in the order the removers
// ran. Nothing locks it: runs, clearing and printing must not overlap on different threads.
std::vector<RemoverChange>& removerChanges()
{
    static std::vector<RemoverChange> changes;
    return changes;
}

// The remover as registered by the sketch mode: the remover itself, with the state of every proposal of the
// recipe noted before each run and compared after it. Number, footprint, family and name are the remover's.
template <class Remover, class NameDef>
class NotingRemover : public Remover {
public:
    explicit NotingRemover(typename Remover::Context context) : Remover(std::move(context)) {}

    bool execute() override
    {
        // Without a recipe there are no proposals to compare, so the remover runs unobserved.
        DimensionRecipe* recipe = this->mContext.recipe;
        if (recipe == nullptr) {
            return Remover::execute();
        }
        // Zone and priority are copied because the run may change them in place. Holding the
        // requirement by shared pointer keeps it alive through the run, so a new requirement
        // cannot reuse its address and pass for the old one in the comparison below.
        struct Noted {
            std::shared_ptr<FungibleConstraint> proposal;
            std::shared_ptr<NonFungibleConstraint> requirement;
            std::uint8_t zone;
            std::int64_t priority;
        };
        std::vector<Noted> before;
        forEachAlternative(*recipe, [&before](const auto& proposal, const auto& requirement) {
            before.push_back({proposal, requirement, proposal->zone(), proposal->priority()});
        });
        // The snapshot has to be complete before this call. The result is handed back unchanged,
        // so noting does not alter what the caller sees.
        const bool result = Remover::execute();
        // Walks the snapshot rather than the recipe: proposals the run took out of the recipe are
        // still compared, while ones it added are not recorded.
        for (const auto& noted : before) {
            const auto requirement = noted.proposal->nonFungibleConstraint();
            RemoverChange change;
            change.remover = NameDef::description();
            change.bit = Remover::kAlgoNum;
            change.proposal = noted.proposal;
            change.zoneBefore = noted.zone;
            change.zoneAfter = noted.proposal->zone();
            change.priorityBefore = noted.priority;
            change.priorityAfter = noted.proposal->priority();
            // A proposal that now has no requirement does not count as merged.
            if (requirement && requirement != noted.requirement) {
                // Merged: the first proposal that the requirement it is in now held before the run.
                for (const auto& other : before) {
                    // With A in R1 and B in R2 before the run, moving A into R2 finds B here, so
                    // A's record says it joined B; B itself gets no record if its zone and
                    // priority stayed the same. If the new requirement held no proposal before,
                    // joined stays null.
                    if (other.requirement == requirement) {
                        change.joined = other.proposal;
                        break;
                    }
                }
            }
            // Only the net effect of a run counts: a priority lowered and raised back within it
            // leaves no record, nor does a move to a requirement that held no proposal before.
            if (change.zoneBefore != change.zoneAfter || change.priorityBefore != change.priorityAfter ||
                change.joined) {
                removerChanges().push_back(std::move(change));
            }
        }
        return result;
    }
};

// Registers the definition of the wrapped remover together with a default setting of the same
// AlgoSettings<NameDef> type. The priority value goes in as the setting's first argument.
template <class Remover, class NameDef>
void registerRemover(std::int64_t priorityValue = 1)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(
        std::make_unique<HostAlgorithmDef<NotingRemover<Remover, NameDef>, AlgoSettings<NameDef>>>());
    manager.registerDefaultSetting(std::make_shared<AlgoSettings<NameDef>>(priorityValue, 1e-6, 1e-4));
    std::cout << "  " << NameDef::description() << " (algorithm " << Remover::kAlgoNum << ")\n";
}

}  // namespace

void registerRedundancyRemovers()
{
    registerRemover<RedundantCoincidentConstraintsOverConcentricRemovalAlgo,
                    RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef>();
    registerRemover<RedundantDirectionConstraintRemovalAlgo, RedundantDirectionConstraintRemovalAlgoDef>();
    registerRemover<RedundantConstraintsOverFixedProjectedRemovalAlgo,
                    RedundantConstraintsOverFixedProjectedRemovalAlgoDef>();
    registerRemover<RedundantConstraintsOverOffsetConstraintRemovalAlgo,
                    RedundantConstraintsOverOffsetConstraintRemovalAlgoDef>();
    // Five removers are given kPriorityValue, this one and four further down; the other thirteen
    // keep the default of 1.
    registerRemover<RedundantConstraintsOverPatternConstraintRemovalAlgo,
                    RedundantConstraintsOverPatternConstraintRemovalAlgoDef>(kPriorityValue);
    registerRemover<RedundantConstraintsOverPolygonConstraintRemovalAlgo,
                    RedundantConstraintsOverPolygonConstraintRemovalAlgoDef>();
    registerRemover<RedundantConstraintsOverSymmetryConstraintRemovalAlgo,
                    RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef>();
    registerRemover<RedundantCoincidentConstraintsOverMidpointRemovalAlgo,
                    RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef>();
    registerRemover<RedundantConstraintsColinearGroupRemovalAlgo, RedundantConstraintsColinearGroupRemovalAlgoDef>();
    registerRemover<RedundantEqualConstraintsInRectangleRemovalAlgo,
                    RedundantEqualConstraintsInRectangleRemovalAlgoDef>();
    registerRemover<RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo,
                    RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef>();
    registerRemover<RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo,
                    RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef>();
    registerRemover<RedundantHorizontalAndVerticalConstraintRemovalAlgo,
                    RedundantHorizontalAndVerticalConstraintRemovalAlgoDef>();
    registerRemover<RedundantLinearDimOverEqualConstraintRemovalAlgo,
                    RedundantLinearDimOverEqualConstraintRemovalAlgoDef>(kPriorityValue);
    registerRemover<RedundantParallelConstraintOverOffsetDimRemovalAlgo,
                    RedundantParallelConstraintOverOffsetDimRemovalAlgoDef>(kPriorityValue);
    registerRemover<RedundantParallelConstraintsOverCoLinearRemovalAlgo,
                    RedundantParallelConstraintsOverCoLinearRemovalAlgoDef>(kPriorityValue);
    registerRemover<RedundantParallelConstraintsOverPerpendicularRemovalAlgo,
                    RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef>(kPriorityValue);
    registerRemover<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo,
                    ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef>();
}

void clearRemoverChanges()
{
    // Also releases the proposals the records hold. Without a clear between two recipes, the
    // second printout would repeat the changes of the first.
    removerChanges().clear();
}

// The function given is called while printing, so its text shows a proposal as it is now, whereas
// zones and priorities come from the records. It must not be empty, since calling an empty
// std::function throws.
void printRemoverChanges(const std::function<std::string(const FungibleConstraint&)>& describe)
{
    const auto& changes = removerChanges();
    if (changes.empty()) {
        std::cout << "  the removers changed no proposal\n";
        return;
    }
    std::cout << "  remover by remover, in the order they ran:\n";
    std::string current;
    for (const auto& change : changes) {
        // Only neighbouring records are grouped: a remover that runs again after another one has
        // recorded changes gets a second heading, while two runs in a row share one and may list
        // the same proposal twice.
        if (change.remover != current) {
            current = change.remover;
            std::cout << "    " << current << " (footprint bit " << change.bit << ")\n";
        }
        std::cout << "      " << describe(*change.proposal) << ":";
        if (change.zoneBefore != change.zoneAfter) {
            // Zones are stored as std::uint8_t, which a stream would write as a character, hence
            // the conversion to names.
            std::cout << " zone " << zoneNames(change.zoneBefore) << " -> " << zoneNames(change.zoneAfter);
        }
        if (change.priorityBefore != change.priorityAfter) {
            // A change from 100 to 50 prints as "priority lowered 100 -> 50".
            std::cout << " priority " << (change.priorityAfter < change.priorityBefore ? "lowered " : "raised ")
                      << change.priorityBefore << " -> " << change.priorityAfter;
        }
        if (change.joined) {
            std::cout << " merged into the requirement of " << describe(*change.joined);
        }
        // The footprint is read at print time, not noted with the run, and is mentioned only when
        // the bit is absent.
        if (!change.proposal->hasFootPrintOf(footPrintOfAlgoNum(change.bit))) {
            std::cout << " (without the remover's bit)";
        }
        std::cout << "\n";
    }
}

}  // namespace Example
