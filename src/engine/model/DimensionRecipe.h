// DimensionRecipe: one dimensioning variant of the engine: its settings, its requirements with their
// proposals, per-view datums, origins and regions, the geometry index, the user's edits and parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/InclusionExclusionRegion.h"
#include "vemo/engine/model/Object.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class FungibleConstraint;
class HoleAndThreadNote;
class HoleAndThreadNoteIndex;
class IAutoDimensionAlgorithmDef;
class IView;
class ParameterTable;
class RecipeState;
struct IAlgoSettings;
struct NonFungibleConstraint;
struct NonFungibleDimensionPoint;

class DimensionRecipe : public Object {
public:
    using RequirementList = std::vector<std::shared_ptr<NonFungibleConstraint>>;
    using ConstraintList = std::vector<std::shared_ptr<FungibleConstraint>>;
    using ViewPointMap = std::unordered_map<std::shared_ptr<IView>, std::shared_ptr<NonFungibleDimensionPoint>>;
    using RegionMap = std::unordered_map<std::shared_ptr<IView>, InclusionExclusionRegion>;

    DimensionRecipe(std::string name, bool isBaseline, bool isOrdinate, bool isConstraintGen);
    // Moves every field and points every moved requirement at the new recipe.
    DimensionRecipe(DimensionRecipe&& other) noexcept;
    DimensionRecipe(const DimensionRecipe&) = delete;
    DimensionRecipe& operator=(const DimensionRecipe&) = delete;
    ~DimensionRecipe() override;

    const std::string& name() const { return mName; }
    RecipeSettings& settings() { return mSettings; }
    const RecipeSettings& settings() const { return mSettings; }
    bool isBaseline() const { return mIsBaseline; }
    bool isOrdinate() const { return mIsOrdinate; }
    bool isConstraintGen() const { return mIsConstraintGen; }
    void setConstraintGen(bool isConstraintGen) { mIsConstraintGen = isConstraintGen; }
    const RequirementList& getDimensions() const { return mDimensions; }
    // The geometry index; an empty index while the recipe has none (only before loading fills it).
    const GeomToConstraintsMap& geomToConstraintsMap() const;
    const std::shared_ptr<ParameterTable>& parameterTable() const { return mParameterTable; }
    const std::shared_ptr<NonFungibleDimensionPoint>& fixedPoint() const { return mFixedPoint; }
    void fixedPoint(std::shared_ptr<NonFungibleDimensionPoint> point) { mFixedPoint = std::move(point); }
    std::optional<KrGePoint3d> userDatum() const { return mUserDatum; }
    void userDatum(std::optional<KrGePoint3d> datum) { mUserDatum = datum; }
    ConstraintList userEditedConstraints() const { return mUserEditedConstraints; }

    // Per-view data, keyed by the view's address.
    bool datum(const std::shared_ptr<IView>& view, std::shared_ptr<NonFungibleDimensionPoint>& point) const;
    void setDatum(const std::shared_ptr<IView>& view, const std::shared_ptr<NonFungibleDimensionPoint>& point);
    std::shared_ptr<NonFungibleDimensionPoint> ordinateOrigin(const std::shared_ptr<IView>& view) const;
    void setOrdinateOrigin(const std::shared_ptr<IView>& view, const std::shared_ptr<NonFungibleDimensionPoint>& point);
    std::optional<InclusionExclusionRegion> inclusionExclusionRegions(const std::shared_ptr<IView>& view) const;
    void setInclusionExclusionRegions(const std::shared_ptr<IView>& view, const InclusionExclusionRegion& region);
    bool initialDatumUsedToGenerateRecipe(const std::shared_ptr<IView>& view,
                                          std::shared_ptr<NonFungibleDimensionPoint>& point) const;
    void setInitialDatumUsedToGenerateRecipe(const std::shared_ptr<IView>& view,
                                             const std::shared_ptr<NonFungibleDimensionPoint>& point);
    void resetDatum() { mDatums.clear(); }
    void resetRegions() { mInclusionExclusionRegions.clear(); }

    // Adds a proposal as a new requirement, or to the given owner; an equivalent proposal already held
    // absorbs it instead. Returns the requirement that now holds the proposal's effect, or empty when the
    // recipe is past its limit (or the proposal is null).
    std::shared_ptr<NonFungibleConstraint> addDimension(const std::shared_ptr<FungibleConstraint>& proposal,
                                                        std::shared_ptr<NonFungibleConstraint> owner);
    // Appends a ready-made requirement, without limit or equivalence test.
    void addDimension(const std::shared_ptr<NonFungibleConstraint>& requirement);
    // Adds the first proposal as a new requirement and every further one as its alternative, merging the
    // requirements that absorb them into it.
    std::shared_ptr<NonFungibleConstraint> addAndMergeDimensions(const ConstraintList& proposals);
    // Moves every proposal of b into a and removes b; false (nothing changes) when refused.
    bool merge(const std::shared_ptr<NonFungibleConstraint>& a, std::shared_ptr<NonFungibleConstraint> b);
    // Stable sort, best requirements first, requirements without proposals last.
    void sortDimensions();
    void clearConstraints();
    void clearViewData() { clearConstraints(); }
    bool isValid() const;
    // The recipe's own override for the definition, or empty.
    std::shared_ptr<IAlgoSettings> getSetting(const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const;

    void recordUserDeletedConstraint(const std::shared_ptr<FungibleConstraint>& proposal);
    void recordUserEditedConstraint(const std::shared_ptr<FungibleConstraint>& proposal);
    // The live proposals equivalent to what the user deleted, each once, ordered by address.
    ConstraintList userDeletedConstraints() const;
    // The deleted records that match no live proposal, each once, ordered by address.
    ConstraintList userDeletedConstraintsNotPresentInCurrentRecipe() const;

private:
    friend class RecipeState;
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    friend class HoleAndThreadNote;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    // For loading: no index and no parameter table until loading fills them.
    DimensionRecipe();
    DimensionRecipe& operator=(DimensionRecipe&& other) noexcept;

    void postFungibleConstraintAddition(const std::shared_ptr<FungibleConstraint>& proposal,
                                        const std::shared_ptr<NonFungibleConstraint>& requirement);
    void postNonFungibleConstraintAddition(const std::shared_ptr<NonFungibleConstraint>& requirement);
    void postDeserialize();
    bool holdsRequirement(const NonFungibleConstraint* requirement) const;
    // The note index while it is current, else null (the notes then walk the requirements).
    const HoleAndThreadNoteIndex* noteIndex() const;
    // After any change other than taking in a proposal at a known place.
    void noteIndexStale();
    // The cell holding this recipe's address, made on first use.
    const std::shared_ptr<DimensionRecipe*>& addressCell();

    // Copies the source recipe into the destination: new requirements, proposals and parameters, a rebuilt
    // index, and the host data of every copy told of the copies.
    static void deepCopy(const DimensionRecipe& source, DimensionRecipe& destination);

    std::string mName;
    RecipeSettings mSettings;
    bool mIsBaseline = false;
    bool mIsOrdinate = false;
    bool mIsConstraintGen = false;
    RequirementList mDimensions;
    ViewPointMap mDatums;
    ViewPointMap mOrdinateOrigins;
    RegionMap mInclusionExclusionRegions;
    ViewPointMap mInitialDatums;
    std::unique_ptr<GeomToConstraintsMap> mGeomToConstraintsMap;
    // The notes by feature, made when the first note is added.
    std::unique_ptr<HoleAndThreadNoteIndex> mNoteIndex;
    ConstraintList mUserDeletedConstraints;
    ConstraintList mUserEditedConstraints;
    std::optional<KrGePoint3d> mUserDatum;
    std::shared_ptr<NonFungibleDimensionPoint> mFixedPoint;
    std::shared_ptr<ParameterTable> mParameterTable;
    // This recipe's address, which the requirements it takes in keep weak copies of as their back-link. A
    // move hands the cell on to the recipe moved into; destruction drops it, so that the links expire.
    std::shared_ptr<DimensionRecipe*> mAddressCell;
};

}  // namespace Vemo
