// Recipes: adding, absorbing and merging proposals, the final sort, per-view data, user edits and the
// deep copy behind recipe snapshots.
#include "vemo/engine/model/DimensionRecipe.h"

#include <algorithm>
#include <set>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteIndexInternal.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/ParameterRepointInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

void repointParameter(const std::shared_ptr<FungibleConstraint>& source,
                      const std::shared_ptr<FungibleConstraint>& clone, const Parameter::CloneMap& parameters)
{
    const auto sourceDimension = std::dynamic_pointer_cast<FungibleDimension>(source);
    const auto cloneDimension = std::dynamic_pointer_cast<FungibleDimension>(clone);
    if (!sourceDimension || !cloneDimension) {
        return;
    }
    const auto parameter = sourceDimension->parameter();
    if (!parameter) {
        return;
    }
    auto it = parameters.find(parameter);
    if (it != parameters.end()) {
        cloneDimension->setParameter(it->second);
    }
}

namespace {

// The object map of a deep copy, remembering the order in which the pairs were recorded so that the host
// data of the copies is told of them in a defined order.
class CopyRecord {
public:
    void add(const std::shared_ptr<Object>& source, const std::shared_ptr<Object>& copy)
    {
        if (source && map.emplace(source, copy).second) {
            order.push_back(copy);
        }
    }

    ObjectMap map;
    std::vector<std::shared_ptr<Object>> order;
};

}  // namespace

DimensionRecipe::DimensionRecipe() = default;

DimensionRecipe::DimensionRecipe(std::string name, bool isBaseline, bool isOrdinate, bool isConstraintGen)
    : mName(std::move(name)),
      mIsBaseline(isBaseline),
      mIsOrdinate(isOrdinate),
      mIsConstraintGen(isConstraintGen),
      mParameterTable(ParameterTable::make())
{
    mGeomToConstraintsMap = std::make_unique<GeomToConstraintsMap>(*this);
}

DimensionRecipe::DimensionRecipe(DimensionRecipe&& other) noexcept
    : Object(std::move(other)),
      mName(std::move(other.mName)),
      mSettings(std::move(other.mSettings)),
      mIsBaseline(other.mIsBaseline),
      mIsOrdinate(other.mIsOrdinate),
      mIsConstraintGen(other.mIsConstraintGen),
      mDimensions(std::move(other.mDimensions)),
      mDatums(std::move(other.mDatums)),
      mOrdinateOrigins(std::move(other.mOrdinateOrigins)),
      mInclusionExclusionRegions(std::move(other.mInclusionExclusionRegions)),
      mInitialDatums(std::move(other.mInitialDatums)),
      mGeomToConstraintsMap(std::move(other.mGeomToConstraintsMap)),
      mNoteIndex(std::move(other.mNoteIndex)),
      mUserDeletedConstraints(std::move(other.mUserDeletedConstraints)),
      mUserEditedConstraints(std::move(other.mUserEditedConstraints)),
      mUserDatum(std::move(other.mUserDatum)),
      mFixedPoint(std::move(other.mFixedPoint)),
      mParameterTable(std::move(other.mParameterTable)),
      mAddressCell(std::move(other.mAddressCell))
{
    if (!mAddressCell) {
        // Nothing was ever linked to the other recipe.
        return;
    }
    *mAddressCell = this;
    for (const auto& requirement : mDimensions) {
        if (requirement) {
            requirement->setRecipe(mAddressCell);
        }
    }
}

DimensionRecipe& DimensionRecipe::operator=(DimensionRecipe&& other) noexcept
{
    if (this != &other) {
        Object::operator=(std::move(other));
        mName = std::move(other.mName);
        mSettings = std::move(other.mSettings);
        mIsBaseline = other.mIsBaseline;
        mIsOrdinate = other.mIsOrdinate;
        mIsConstraintGen = other.mIsConstraintGen;
        mDimensions = std::move(other.mDimensions);
        mDatums = std::move(other.mDatums);
        mOrdinateOrigins = std::move(other.mOrdinateOrigins);
        mInclusionExclusionRegions = std::move(other.mInclusionExclusionRegions);
        mInitialDatums = std::move(other.mInitialDatums);
        mGeomToConstraintsMap = std::move(other.mGeomToConstraintsMap);
        mNoteIndex = std::move(other.mNoteIndex);
        mUserDeletedConstraints = std::move(other.mUserDeletedConstraints);
        mUserEditedConstraints = std::move(other.mUserEditedConstraints);
        mUserDatum = std::move(other.mUserDatum);
        mFixedPoint = std::move(other.mFixedPoint);
        mParameterTable = std::move(other.mParameterTable);
        // The links of the requirements this recipe held expire; those of the other's lead here.
        if (mAddressCell) {
            *mAddressCell = nullptr;
        }
        mAddressCell = std::move(other.mAddressCell);
        if (mAddressCell) {
            *mAddressCell = this;
        }
    }
    return *this;
}

DimensionRecipe::~DimensionRecipe()
{
    // The back-links of requirements a host still holds answer null from here on.
    if (mAddressCell) {
        *mAddressCell = nullptr;
    }
}

const std::shared_ptr<DimensionRecipe*>& DimensionRecipe::addressCell()
{
    if (!mAddressCell) {
        mAddressCell = std::make_shared<DimensionRecipe*>(this);
    }
    return mAddressCell;
}

const GeomToConstraintsMap& DimensionRecipe::geomToConstraintsMap() const
{
    if (mGeomToConstraintsMap) {
        return *mGeomToConstraintsMap;
    }
    static const GeomToConstraintsMap kEmptyIndex{GeomToConstraintsMap::ConstraintList{}};
    return kEmptyIndex;
}

const HoleAndThreadNoteIndex* DimensionRecipe::noteIndex() const
{
    return mNoteIndex && mNoteIndex->isCurrent() ? mNoteIndex.get() : nullptr;
}

void DimensionRecipe::noteIndexStale()
{
    if (mNoteIndex) {
        mNoteIndex->invalidate();
    }
}

// ---------------------------------------------------------------------------------------------
// Per-view data

bool DimensionRecipe::datum(const std::shared_ptr<IView>& view, std::shared_ptr<NonFungibleDimensionPoint>& point) const
{
    auto it = mDatums.find(view);
    if (it == mDatums.end() || !it->second) {
        return false;
    }
    point = it->second;
    return true;
}

void DimensionRecipe::setDatum(const std::shared_ptr<IView>& view,
                               const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    if (!point) {
        mDatums.erase(view);
        return;
    }
    mDatums[view] = point;
    setInitialDatumUsedToGenerateRecipe(view, point);
}

std::shared_ptr<NonFungibleDimensionPoint> DimensionRecipe::ordinateOrigin(const std::shared_ptr<IView>& view) const
{
    auto it = mOrdinateOrigins.find(view);
    return it == mOrdinateOrigins.end() ? nullptr : it->second;
}

void DimensionRecipe::setOrdinateOrigin(const std::shared_ptr<IView>& view,
                                        const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    mOrdinateOrigins[view] = point;
}

std::optional<InclusionExclusionRegion>
DimensionRecipe::inclusionExclusionRegions(const std::shared_ptr<IView>& view) const
{
    auto it = mInclusionExclusionRegions.find(view);
    if (it == mInclusionExclusionRegions.end()) {
        return std::nullopt;
    }
    return it->second;
}

void DimensionRecipe::setInclusionExclusionRegions(const std::shared_ptr<IView>& view,
                                                   const InclusionExclusionRegion& region)
{
    auto it = mInclusionExclusionRegions.find(view);
    if (it == mInclusionExclusionRegions.end()) {
        mInclusionExclusionRegions.emplace(view, region);
    } else {
        it->second = region;
    }
}

bool DimensionRecipe::initialDatumUsedToGenerateRecipe(const std::shared_ptr<IView>& view,
                                                       std::shared_ptr<NonFungibleDimensionPoint>& point) const
{
    auto it = mInitialDatums.find(view);
    if (it == mInitialDatums.end() || !it->second) {
        return false;
    }
    point = it->second;
    return true;
}

void DimensionRecipe::setInitialDatumUsedToGenerateRecipe(const std::shared_ptr<IView>& view,
                                                          const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    if (!point) {
        mInitialDatums.erase(view);
        return;
    }
    // The first datum a recipe was generated with stays.
    mInitialDatums.emplace(view, point);
}

// ---------------------------------------------------------------------------------------------
// Requirements

std::shared_ptr<NonFungibleConstraint>
DimensionRecipe::addDimension(const std::shared_ptr<FungibleConstraint>& proposal,
                              std::shared_ptr<NonFungibleConstraint> owner)
{
    if (!proposal) {
        return nullptr;
    }
    if (mDimensions.size() > mSettings.maxNumberOfConstraintsAndDimensionsToBeGenerated) {
        return nullptr;
    }
    // A note finds its equivalent through the note index, brought up to date here, so that adding many
    // notes does not walk the recipe once for each.
    const bool isNote = proposal->type() == ConstraintType::HoleAndThreadNote;
    if (isNote) {
        if (!mNoteIndex) {
            mNoteIndex = std::make_unique<HoleAndThreadNoteIndex>();
        }
        mNoteIndex->sync(mDimensions);
    }
    if (const auto equivalent = proposal->findEquivalentConstraint(*this)) {
        // The proposal already held absorbs the new one. Adding the very object again changes nothing.
        if (equivalent != proposal) {
            equivalent->setFootPrint(proposal->footPrintValue());
            equivalent->setPriority(std::max(equivalent->priority(), proposal->priority()));
            if (proposal->appData()) {
                if (equivalent->appData()) {
                    if (equivalent->appData() != proposal->appData()) {
                        equivalent->appData()->assign(proposal->appData());
                    }
                } else {
                    equivalent->appData() = proposal->appData();
                }
            }
            if (equivalent->zone() != proposal->zone()) {
                equivalent->setZone(static_cast<DimensionZone>(proposal->zone()));
            }
        }
        return equivalent->nonFungibleConstraint();
    }
    if (owner) {
        owner->addFungibleConstraint(proposal);
        postFungibleConstraintAddition(proposal, owner);
        if (isNote) {
            // The owner's place is not known here, and the owner may be another recipe's.
            countChangeOutsideRecipes();
        }
        return owner;
    }
    auto requirement = std::make_shared<NonFungibleConstraint>(proposal);
    postFungibleConstraintAddition(proposal, requirement);
    if (mNoteIndex) {
        mNoteIndex->taken(proposal, requirement.get(), mDimensions.size(), 0);
    }
    mDimensions.push_back(requirement);
    postNonFungibleConstraintAddition(requirement);
    return requirement;
}

void DimensionRecipe::addDimension(const std::shared_ptr<NonFungibleConstraint>& requirement)
{
    if (!requirement) {
        return;
    }
    mDimensions.push_back(requirement);
    const auto& proposals = requirement->fungibleConstraints();
    for (std::size_t k = 0; k < proposals.size(); ++k) {
        postFungibleConstraintAddition(proposals[k], requirement);
        if (mNoteIndex) {
            mNoteIndex->taken(proposals[k], requirement.get(), mDimensions.size() - 1, k);
        }
    }
    postNonFungibleConstraintAddition(requirement);
}

std::shared_ptr<NonFungibleConstraint> DimensionRecipe::addAndMergeDimensions(const ConstraintList& proposals)
{
    if (proposals.empty()) {
        return nullptr;
    }
    auto first = addDimension(proposals.front(), nullptr);
    if (!first) {
        return nullptr;
    }
    for (std::size_t i = 1; i < proposals.size(); ++i) {
        auto added = addDimension(proposals[i], first);
        if (added != first) {
            merge(first, added);
        }
    }
    return first;
}

bool DimensionRecipe::holdsRequirement(const NonFungibleConstraint* requirement) const
{
    if (requirement == nullptr) {
        return false;
    }
    return std::any_of(mDimensions.begin(), mDimensions.end(),
                       [requirement](const auto& held) { return held.get() == requirement; });
}

bool DimensionRecipe::merge(const std::shared_ptr<NonFungibleConstraint>& a, std::shared_ptr<NonFungibleConstraint> b)
{
    if (a == b) {
        return false;
    }
    // Moving b's proposals into a requirement that is not (or no longer) in the recipe would lose them.
    if (!holdsRequirement(a.get()) || !holdsRequirement(b.get())) {
        return false;
    }
    const auto holdsDominant = [](const NonFungibleConstraint& requirement) {
        const auto& proposals = requirement.fungibleConstraints();
        return std::any_of(proposals.begin(), proposals.end(), [](const auto& proposal) {
            return proposal && proposal->isInZone(DimensionZone::Dominant);
        });
    };
    if (holdsDominant(*a) && holdsDominant(*b)) {
        return false;
    }
    for (const auto& proposal : b->fungibleConstraints()) {
        if (proposal) {
            proposal->setNonFungibleConstraint(a);
        }
    }
    a->merge(b);
    mDimensions.erase(std::find(mDimensions.begin(), mDimensions.end(), b));
    noteIndexStale();
    return true;
}

void DimensionRecipe::sortDimensions()
{
    // Each requirement's preferred proposal is found once, then the requirements are ordered by them.
    std::vector<std::pair<std::shared_ptr<FungibleConstraint>, std::shared_ptr<NonFungibleConstraint>>> keyed;
    keyed.reserve(mDimensions.size());
    for (auto& requirement : mDimensions) {
        auto preferred = requirement ? requirement->getHighPriorityDim() : nullptr;
        keyed.emplace_back(std::move(preferred), std::move(requirement));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const FungibleConstraint* ha = a.first.get();
        const FungibleConstraint* hb = b.first.get();
        return ha != nullptr && (hb == nullptr || (ha != hb && isRankedBelow(hb, ha)));
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        mDimensions[i] = std::move(keyed[i].second);
    }
    noteIndexStale();
}

void DimensionRecipe::clearConstraints()
{
    mDimensions.clear();
    noteIndexStale();
    if (mGeomToConstraintsMap) {
        mGeomToConstraintsMap->clear();
    }
    if (mParameterTable) {
        mParameterTable->clear();
    }
}

bool DimensionRecipe::isValid() const
{
    return Vemo::isValid(mDimensions);
}

std::shared_ptr<IAlgoSettings> DimensionRecipe::getSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const
{
    return mSettings.getAlgoSetting(def);
}

// ---------------------------------------------------------------------------------------------
// User edits

void DimensionRecipe::recordUserDeletedConstraint(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal) {
        return;
    }
    auto copy = proposal->clone();
    copy->setNonFungibleConstraint(nullptr);
    mUserDeletedConstraints.push_back(std::move(copy));
}

void DimensionRecipe::recordUserEditedConstraint(const std::shared_ptr<FungibleConstraint>& proposal)
{
    mUserEditedConstraints.push_back(proposal);
}

DimensionRecipe::ConstraintList DimensionRecipe::userDeletedConstraints() const
{
    std::set<std::shared_ptr<FungibleConstraint>> found;
    for (const auto& record : mUserDeletedConstraints) {
        if (!record) {
            continue;
        }
        if (auto equivalent = record->findEquivalentConstraint(*this)) {
            found.insert(std::move(equivalent));
        }
    }
    return ConstraintList(found.begin(), found.end());
}

DimensionRecipe::ConstraintList DimensionRecipe::userDeletedConstraintsNotPresentInCurrentRecipe() const
{
    std::set<std::shared_ptr<FungibleConstraint>> missing;
    for (const auto& record : mUserDeletedConstraints) {
        if (record && !record->findEquivalentConstraint(*this)) {
            missing.insert(record);
        }
    }
    return ConstraintList(missing.begin(), missing.end());
}

// ---------------------------------------------------------------------------------------------
// Private hooks

void DimensionRecipe::postFungibleConstraintAddition(const std::shared_ptr<FungibleConstraint>& proposal,
                                                     const std::shared_ptr<NonFungibleConstraint>& requirement)
{
    if (!proposal) {
        return;
    }
    proposal->setNonFungibleConstraint(requirement);
    if (mGeomToConstraintsMap) {
        mGeomToConstraintsMap->addConstraint(proposal);
    }
}

void DimensionRecipe::postNonFungibleConstraintAddition(const std::shared_ptr<NonFungibleConstraint>& requirement)
{
    if (requirement) {
        requirement->setRecipe(addressCell());
    }
}

void DimensionRecipe::postDeserialize()
{
    mGeomToConstraintsMap = std::make_unique<GeomToConstraintsMap>(*this);
    noteIndexStale();
    for (const auto& requirement : mDimensions) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal) {
                proposal->setNonFungibleConstraint(requirement);
            }
        }
        requirement->setRecipe(addressCell());
    }
}

// ---------------------------------------------------------------------------------------------
// Deep copy

void DimensionRecipe::deepCopy(const DimensionRecipe& source, DimensionRecipe& destination)
{
    if (&source == &destination) {
        return;
    }
    static_cast<Object&>(destination) = static_cast<const Object&>(source);
    destination.mName = source.mName;
    destination.mSettings = source.mSettings;
    destination.mIsBaseline = source.mIsBaseline;
    destination.mIsOrdinate = source.mIsOrdinate;
    destination.mIsConstraintGen = source.mIsConstraintGen;

    CopyRecord copies;

    Parameter::CloneMap parameters;
    destination.mParameterTable = nullptr;
    if (source.mParameterTable) {
        destination.mParameterTable = ParameterTable::make();
        parameters = Parameter::cloneParameters(source.mParameterTable, destination.mParameterTable);
        for (const auto& [original, copy] : parameters) {
            copies.add(original, copy);
        }
    }

    destination.mDimensions.clear();
    destination.mDimensions.reserve(source.mDimensions.size());
    for (const auto& requirement : source.mDimensions) {
        if (!requirement) {
            continue;
        }
        FungibleConstraintCloneMap clones;
        auto copy = requirement->clone(clones);
        copies.add(requirement, copy);
        for (const auto& [original, clone] : clones) {
            copies.add(original, clone);
            repointParameter(original, clone, parameters);
        }
        destination.mDimensions.push_back(copy);
        destination.postNonFungibleConstraintAddition(copy);
    }

    destination.mDatums = source.mDatums;
    destination.mOrdinateOrigins = source.mOrdinateOrigins;
    destination.mInclusionExclusionRegions = source.mInclusionExclusionRegions;

    const auto copyRecords = [&copies, &parameters](const ConstraintList& records, ConstraintList& into) {
        into.clear();
        into.reserve(records.size());
        for (const auto& record : records) {
            if (!record) {
                continue;
            }
            auto clone = record->clone();
            repointParameter(record, clone, parameters);
            copies.add(record, clone);
            into.push_back(std::move(clone));
        }
    };
    copyRecords(source.mUserDeletedConstraints, destination.mUserDeletedConstraints);
    copyRecords(source.mUserEditedConstraints, destination.mUserEditedConstraints);

    destination.mUserDatum = source.mUserDatum;
    destination.mFixedPoint = source.mFixedPoint;

    destination.mGeomToConstraintsMap = std::make_unique<GeomToConstraintsMap>(destination);
    destination.noteIndexStale();

    if (destination.appData()) {
        destination.appData()->remapReferences(copies.map);
    }
    for (const auto& copy : copies.order) {
        if (copy && copy->appData()) {
            copy->appData()->remapReferences(copies.map);
        }
    }
}

}  // namespace Vemo
