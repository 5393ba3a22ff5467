// Equality, ordering and the equivalent search of hole and thread notes, and the note index of recipes.
#include "vemo/engine/model/NoteDimensions.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteIndexInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

constexpr double kPositionTolerance = 1e-6;

std::atomic<std::uint64_t> gChangesOutsideRecipes{0};

// The centre point of the curve when it is a circular arc that has one, else null.
const IViewPoint* arcCentre(const IViewCurve* curve)
{
    const auto* arc = dynamic_cast<const IViewCircArc*>(curve);
    return arc != nullptr ? arc->centerPoint().get() : nullptr;
}

}  // namespace

HoleAndThreadNote::HoleAndThreadNote() = default;

HoleAndThreadNote::HoleAndThreadNote(const std::vector<std::shared_ptr<IViewCurve>>& edges) : mEdges(edges) {}

HoleAndThreadNote::HoleAndThreadNote(const HoleAndThreadNote& other) : FungibleDimension(other), mEdges(other.mEdges) {}

HoleAndThreadNote& HoleAndThreadNote::operator=(const HoleAndThreadNote& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mEdges = other.mEdges;
        // A note that a recipe holds may now have another feature.
        countChangeOutsideRecipes();
    }
    return *this;
}

HoleAndThreadNote::~HoleAndThreadNote() = default;

const IViewCurve* HoleAndThreadNote::firstEdge() const
{
    return mEdges.empty() ? nullptr : mEdges.front().get();
}

std::shared_ptr<Feature> HoleAndThreadNote::feature() const
{
    const IViewCurve* first = firstEdge();
    return first != nullptr ? first->feature() : nullptr;
}

bool HoleAndThreadNote::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::HoleAndThreadNote) {
        return false;
    }
    const auto* that = dynamic_cast<const HoleAndThreadNote*>(&other);
    if (that == nullptr) {
        return false;
    }
    const IViewCurve* first = firstEdge();
    const IViewCurve* otherFirst = that->firstEdge();
    if (first == nullptr || otherFirst == nullptr) {
        return false;
    }
    return first->feature() == otherFirst->feature();
}

std::shared_ptr<IView> HoleAndThreadNote::view() const
{
    const IViewCurve* first = firstEdge();
    return first != nullptr ? first->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> HoleAndThreadNote::clone() const
{
    return std::make_shared<HoleAndThreadNote>(*this);
}

bool HoleAndThreadNote::isValid() const
{
    if (mEdges.empty()) {
        return false;
    }
    for (const auto& edge : mEdges) {
        if (!edge) {
            return false;
        }
    }
    return true;
}

bool HoleAndThreadNote::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::HoleAndThreadNote) {
        return false;
    }
    const auto* that = dynamic_cast<const HoleAndThreadNote*>(other);
    if (that == nullptr) {
        return false;
    }
    const IViewPoint* centre = arcCentre(firstEdge());
    const IViewPoint* otherCentre = arcCentre(that->firstEdge());
    if (centre == nullptr || otherCentre == nullptr) {
        return false;
    }
    return KrGePoint3dComparator(kPositionTolerance)(centre->position(), otherCentre->position());
}

std::vector<std::shared_ptr<IViewGeometry>> HoleAndThreadNote::getGeometries() const
{
    return {mEdges.begin(), mEdges.end()};
}

std::shared_ptr<FungibleConstraint> HoleAndThreadNote::findEquivalentConstraint(const DimensionRecipe& recipe) const
{
    // A recipe whose note index is current answers from it what the walk below would find.
    if (const HoleAndThreadNoteIndex* index = recipe.noteIndex()) {
        if (auto answer = index->findEquivalent(*this, recipe.getDimensions())) {
            return *answer;
        }
    }
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& candidate : requirement->fungibleConstraints()) {
            if (candidate && candidate->type() == ConstraintType::HoleAndThreadNote && candidate->isEqual(*this)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The note index of recipes

void countChangeOutsideRecipes()
{
    gChangesOutsideRecipes.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t changesOutsideRecipes()
{
    return gChangesOutsideRecipes.load(std::memory_order_relaxed);
}

bool HoleAndThreadNoteIndex::isCurrent() const
{
    return mCurrent && mBuiltAt == changesOutsideRecipes();
}

void HoleAndThreadNoteIndex::sync(const RequirementList& requirements)
{
    if (isCurrent()) {
        return;
    }
    mByFeature.clear();
    mOthers.clear();
    mBuiltAt = changesOutsideRecipes();
    for (std::size_t r = 0; r < requirements.size(); ++r) {
        const auto& requirement = requirements[r];
        if (!requirement) {
            continue;
        }
        const auto& proposals = requirement->fungibleConstraints();
        for (std::size_t k = 0; k < proposals.size(); ++k) {
            if (proposals[k] && proposals[k]->type() == ConstraintType::HoleAndThreadNote) {
                add({proposals[k], requirement.get(), r, k});
            }
        }
    }
    mCurrent = true;
}

void HoleAndThreadNoteIndex::taken(const std::shared_ptr<FungibleConstraint>& proposal,
                                   const NonFungibleConstraint* requirement, std::size_t requirementPosition,
                                   std::size_t position)
{
    if (!isCurrent() || !proposal || proposal->type() != ConstraintType::HoleAndThreadNote) {
        return;
    }
    add({proposal, requirement, requirementPosition, position});
}

void HoleAndThreadNoteIndex::add(Entry entry)
{
    const FungibleConstraint& proposal = *entry.proposal;
    if (typeid(proposal) != typeid(HoleAndThreadNote)) {
        mOthers.push_back(std::move(entry));
        return;
    }
    const auto& edges = static_cast<const HoleAndThreadNote&>(proposal).edges();
    // A note without a first edge is equal to no note.
    if (edges.empty() || !edges.front()) {
        return;
    }
    mByFeature[edges.front()->feature().get()].push_back(std::move(entry));
}

std::optional<std::shared_ptr<FungibleConstraint>>
HoleAndThreadNoteIndex::findEquivalent(const HoleAndThreadNote& note, const RequirementList& requirements) const
{
    if (!isCurrent()) {
        return std::nullopt;
    }
    // A note of the note class finds only notes of its first edge's feature equal; others decide themselves.
    std::vector<const Entry*> candidates;
    const auto& edges = note.edges();
    if (!edges.empty() && edges.front()) {
        const auto sameFeature = mByFeature.find(edges.front()->feature().get());
        if (sameFeature != mByFeature.end()) {
            for (const Entry& entry : sameFeature->second) {
                candidates.push_back(&entry);
            }
        }
    }
    for (const Entry& entry : mOthers) {
        candidates.push_back(&entry);
    }
    // Each candidate still stands where it was taken in, or the walk decides.
    for (const Entry* entry : candidates) {
        if (entry->requirementPosition >= requirements.size() ||
            requirements[entry->requirementPosition].get() != entry->requirement) {
            return std::nullopt;
        }
        const auto& proposals = entry->requirement->fungibleConstraints();
        if (entry->position >= proposals.size() || proposals[entry->position] != entry->proposal) {
            return std::nullopt;
        }
    }
    // In the walk's order, asked as the walk asks.
    std::sort(candidates.begin(), candidates.end(), [](const Entry* a, const Entry* b) {
        return a->requirementPosition != b->requirementPosition ? a->requirementPosition < b->requirementPosition
                                                                : a->position < b->position;
    });
    for (const Entry* entry : candidates) {
        if (entry->proposal->type() == ConstraintType::HoleAndThreadNote && entry->proposal->isEqual(note)) {
            return entry->proposal;
        }
    }
    return std::shared_ptr<FungibleConstraint>{};
}

}  // namespace Vemo
