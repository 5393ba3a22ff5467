// The index by which a recipe finds the hole and thread note equal to a new one without walking all its
// requirements (private to the engine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Vemo {

class Feature;
class FungibleConstraint;
class HoleAndThreadNote;
struct NonFungibleConstraint;

// Counts the changes to what recipes hold that pass by the recipes' own operations: a requirement's
// proposals replaced, moved or taken over, a note's edges replaced. A note index stops vouching for its
// recipe at each of them, until the recipe rebuilds it.
void countChangeOutsideRecipes();
std::uint64_t changesOutsideRecipes();

// Every proposal of a recipe whose type is the hole and thread note, with its place in the recipe's walk
// (the requirement's position, the proposal's position in it). Notes of the note class itself are kept by
// the feature of their first edge, read when they are taken in: a note is equal only to notes of that
// feature. Proposals of other classes are kept apart and tried for every note. The recipe keeps the index
// up to date for the proposals it takes in and makes it stale for everything else it does.
class HoleAndThreadNoteIndex {
public:
    using RequirementList = std::vector<std::shared_ptr<NonFungibleConstraint>>;

    // Built from the recipe's requirements unless it is current.
    void sync(const RequirementList& requirements);
    // Stale until the next sync.
    void invalidate() { mCurrent = false; }
    // Built, not made stale since, and no change outside recipes since it was built.
    bool isCurrent() const;
    // A proposal taken in at the given position of the given requirement, itself at the given position of
    // the recipe; ignored while the index is stale, and only notes are kept.
    void taken(const std::shared_ptr<FungibleConstraint>& proposal, const NonFungibleConstraint* requirement,
               std::size_t requirementPosition, std::size_t position);

    // What the walk over the requirements in order gives for the note: the first note that finds it
    // equal, or null. Empty (no answer) when the index cannot vouch for the requirements.
    std::optional<std::shared_ptr<FungibleConstraint>> findEquivalent(const HoleAndThreadNote& note,
                                                                      const RequirementList& requirements) const;

private:
    struct Entry {
        std::shared_ptr<FungibleConstraint> proposal;
        const NonFungibleConstraint* requirement;
        std::size_t requirementPosition;
        std::size_t position;
    };

    void add(Entry entry);

    bool mCurrent = false;
    std::uint64_t mBuiltAt = 0;
    std::unordered_map<const Feature*, std::vector<Entry>> mByFeature;
    std::vector<Entry> mOthers;
};

}  // namespace Vemo
