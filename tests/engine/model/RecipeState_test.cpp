// Tests of recipe snapshots and the deep copy behind them: fresh copies of requirements, proposals and
// parameters, rebuilt links and index, shared view data, and host data told of the copies.
#include "vemo/engine/model/RecipeState.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

using ConstraintList = std::vector<std::shared_ptr<FungibleConstraint>>;

// Host data that records every object map it is told of, and for which source object it was the copy.
class RemapRecorder : public AppData {
public:
    using Log = std::vector<std::shared_ptr<RemapRecorder>>;

    // Without a log the weak pointer stays empty, and clones are then made without being recorded
    // anywhere.
    explicit RemapRecorder(const std::shared_ptr<Log>& clones = nullptr) : clones(clones) {}

    // Clones share the log and enter themselves in it, so a test can reach the data of copies it cannot see.
    std::shared_ptr<AppData> clone() const override
    {
        // Locking gives null when there was no log or when the test has already released it; both
        // cases skip the entry below. The clone is built afresh and does not take over the
        // counters, so its remaps counts only the calls made on that one copy.
        const auto log = clones.lock();
        auto copy = std::make_shared<RemapRecorder>(log);
        if (log) {
            log->push_back(copy);
        }
        return copy;
    }
    void assign(const std::shared_ptr<AppData>& /*other*/) override { ++assignments; }
    // Finds out which object this data belongs to by searching the map for the copy whose appData
    // is this very recorder; the key of that entry is the source it was copied from. If no entry
    // matches, sourceOfThisCopy keeps its former value.
    void remapReferences(const ObjectMap& copies) override
    {
        ++remaps;
        for (const auto& [source, copy] : copies) {
            // The null check comes first because the next test calls through the copy.
            if (copy && copy->appData().get() == this) {
                sourceOfThisCopy = source;
            }
        }
        mapSize = copies.size();
    }
    void save(OStream& /*stream*/) const override {}
    void load(IStream& /*stream*/, const EngineDeserializer* /*deserializer*/) override {}

    int remaps = 0;
    int assignments = 0;
    std::size_t mapSize = 0;
    // A strong reference, so the source stays alive and its address can still be compared after
    // the deep copy is over.
    std::shared_ptr<Object> sourceOfThisCopy;
    // Weak: the log holds the clones.
    std::weak_ptr<Log> clones;
};

// Provides one view with six points, from which each test builds its own recipes and proposals.
class RecipeStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        // The points lie at (10i, 2i), from (0, 0) to (50, 10), so 5 is the highest index that
        // dim() can take.
        for (int i = 0; i < 6; ++i) {
            points.push_back(SketchFixtures::addPoint(view, 10.0 * i, 2.0 * i));
        }
    }

    // Makes a new proposal on each call and does not add it to a recipe. The indices are not
    // range-checked.
    std::shared_ptr<LinearDimension> dim(int i, int j, std::int64_t priority) const
    {
        auto d = std::make_shared<LinearDimension>(points[i], points[j], LinearDimension::Horizontal);
        d->setPriority(priority);
        return d;
    }

    // Three requirements, the second with two alternatives, zones and priorities of their own.
    void fill(DimensionRecipe& recipe) const
    {
        // Every proposal in this method uses a different pair of points. Equal ones could be
        // absorbed by a recipe instead of making the separate entries that the tests count.
        auto first = dim(0, 1, 5);
        first->setZone(DimensionZone::Yellow);
        recipe.addDimension(first, nullptr);
        // Passing nullptr asks for a new requirement, and the returned one is kept so that the
        // alternative can be filed under it. The recipe ends up with three requirements holding
        // one, two and one proposals.
        const auto second = recipe.addDimension(dim(1, 2, 8), nullptr);
        auto alternative = dim(2, 3, 2);
        alternative->setZone(DimensionZone::Red);
        recipe.addDimension(alternative, second);
        recipe.addDimension(dim(3, 4, 1), nullptr);
    }

    // The result holds shared pointers, not copies of the proposals, so they stay alive for
    // comparison after the recipe has been cleared.
    static std::vector<ConstraintList> proposalsOf(const DimensionRecipe& recipe)
    {
        std::vector<ConstraintList> result;
        for (const auto& requirement : recipe.getDimensions()) {
            result.push_back(requirement->fungibleConstraints());
        }
        return result;
    }

    std::shared_ptr<View> view;
    std::vector<std::shared_ptr<ViewPoint>> points;
};

// Compares the restored proposals with the originals one by one: other objects, equal in value, in
// the same order, and linked to the restored requirements.
TEST_F(RecipeStateTest, RestoreAfterClearingBringsBackEqualNewProposals)
{
    DimensionRecipe recipe("r", true, false, false);
    fill(recipe);
    // Must be taken before clearConstraints(), since the recipe lists nothing afterwards.
    const auto before = proposalsOf(recipe);

    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    recipe.clearConstraints();
    // Shows that whatever is found after the restore came from the snapshot and was not simply
    // left in place.
    ASSERT_TRUE(recipe.getDimensions().empty());
    RecipeState::restore(TestHost::engineOnEmptySketch(), recipe, state);

    const auto after = proposalsOf(recipe);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& requirement = recipe.getDimensions()[i];
        // The requirement's link must name the recipe restored into, not some recipe used inside
        // the snapshot.
        EXPECT_EQ(requirement->recipe(), &recipe);
        ASSERT_EQ(after[i].size(), before[i].size());
        for (std::size_t j = 0; j < after[i].size(); ++j) {
            const auto& restored = after[i][j];
            const auto& original = before[i][j];
            // The pointers must differ while the values compare equal. Zone and priority get
            // checks of their own below, so the test does not depend on whether operator== looks
            // at them.
            EXPECT_NE(restored, original);
            EXPECT_TRUE(*restored == *original);
            EXPECT_EQ(restored->zone(), original->zone());
            EXPECT_EQ(restored->priority(), original->priority());
            EXPECT_EQ(restored->nonFungibleConstraint(), requirement);
            // The rebuilt index finds the restored proposals.
            EXPECT_EQ(restored->findEquivalentConstraint(recipe), restored);
            // The lookup goes by value, so the original, which no longer belongs to the recipe,
            // also leads to the restored proposal.
            EXPECT_EQ(original->findEquivalentConstraint(recipe), restored);
        }
    }
}

// A restore does not use the snapshot up. If it handed out the snapshot's own objects, both
// targets would share them and a change to one recipe would show in the other.
TEST_F(RecipeStateTest, EachRestoreMakesFreshCopies)
{
    DimensionRecipe recipe("r", false, false, false);
    fill(recipe);
    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);

    DimensionRecipe first("a", false, false, false);
    DimensionRecipe second("b", false, false, false);
    RecipeState::restore(TestHost::engineOnEmptySketch(), first, state);
    RecipeState::restore(TestHost::engineOnEmptySketch(), second, state);

    ASSERT_EQ(first.getDimensions().size(), 3U);
    ASSERT_EQ(second.getDimensions().size(), 3U);
    EXPECT_NE(first.getDimensions()[0], second.getDimensions()[0]);
    EXPECT_NE(first.getDimensions()[0]->fungibleConstraints()[0], second.getDimensions()[0]->fungibleConstraints()[0]);
    // The name comes from the snapshot, which took the recipe's name.
    EXPECT_EQ(first.name(), "r");
}

TEST_F(RecipeStateTest, SnapshotTakesTheNameButNotTheFlags)
{
    DimensionRecipe recipe("flags", true, true, true);
    fill(recipe);
    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    DimensionRecipe target("t", true, true, true);
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, state);
    EXPECT_EQ(target.name(), "flags");
    EXPECT_TRUE(target.isBaseline());
    EXPECT_TRUE(target.isOrdinate());
    EXPECT_TRUE(target.isConstraintGen());
}

TEST_F(RecipeStateTest, DimensionsFollowTheCopiedParameters)
{
    DimensionRecipe recipe("r", false, false, false);
    // The parameter is created in the recipe's own table, which is what makes it part of the
    // snapshot.
    const auto parameter = Parameter::make(recipe.parameterTable());
    parameter->setName(L"w");
    parameter->setValue(10.0);
    auto d = dim(0, 1, 1);
    // One parameter serves both this dimension and the edited record below. The copies must share
    // a single copy in the same way, which the checks at the end compare by pointer.
    d->setParameter(parameter);
    recipe.addDimension(d, nullptr);
    // Edited records are the live proposals themselves, so they carry their parameter.
    auto edited = dim(2, 3, 1);
    edited->setParameter(parameter);
    recipe.recordUserEditedConstraint(edited);

    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    DimensionRecipe target("t", false, false, false);
    // Gives the target a parameter before the restore. If tables were merged instead of replaced,
    // the count below would be 2 and not 1.
    Parameter::make(target.parameterTable());
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, state);

    // The target got a table of its own holding one copy (its old parameters went with its old table).
    ASSERT_NE(target.parameterTable(), recipe.parameterTable());
    ASSERT_EQ(target.parameterTable()->parameters().size(), 1U);
    const auto copy = target.parameterTable()->parameters().front();
    EXPECT_NE(copy, parameter);
    EXPECT_EQ(copy->name(), L"w");
    EXPECT_EQ(copy->value(), 10.0);
    const auto restored =
        std::dynamic_pointer_cast<LinearDimension>(target.getDimensions().front()->fungibleConstraints().front());
    ASSERT_NE(restored, nullptr);
    // A dimension still pointing to the source's parameter would tie the target to the other
    // recipe's table.
    EXPECT_EQ(restored->parameter(), copy);

    const auto records = target.userEditedConstraints();
    ASSERT_EQ(records.size(), 1U);
    // The record must point to the same copy as the dimension; a second copy made just for the
    // records would fail here.
    EXPECT_EQ(std::dynamic_pointer_cast<LinearDimension>(records.front())->parameter(), copy);
}

TEST_F(RecipeStateTest, PerViewDataIsSharedAndTheInitialDatumStays)
{
    DimensionRecipe recipe("r", false, false, false);
    // Four different points are used, so each pointer check below shows exactly which value
    // arrived and none can pass through a mix-up.
    const auto datum = std::make_shared<NonFungibleDimensionPoint>(points[0]);
    const auto origin = std::make_shared<NonFungibleDimensionPoint>(points[1]);
    const auto fixed = std::make_shared<NonFungibleDimensionPoint>(points[2]);
    const auto targetsInitial = std::make_shared<NonFungibleDimensionPoint>(points[3]);
    recipe.setDatum(view, datum);
    recipe.setOrdinateOrigin(view, origin);
    recipe.setInclusionExclusionRegions(view, InclusionExclusionRegion(Trell::Resolution(0.25)));
    recipe.fixedPoint(fixed);
    recipe.userDatum(KrGePoint3d(4, 5, 0));
    // Both values differ from the defaults, which are 2 for strategy and 0.3 for
    // distanceThreshold, so the target can only have them from the snapshot.
    recipe.settings().strategy = 1;
    recipe.settings().distanceThreshold = 2.5;
    const auto edited = dim(4, 5, 3);
    recipe.recordUserEditedConstraint(edited);

    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    DimensionRecipe target("t", false, false, false);
    // Set on the target alone and before the restore; the last datum check expects the restore to
    // leave it there.
    target.setInitialDatumUsedToGenerateRecipe(view, targetsInitial);
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, state);

    std::shared_ptr<NonFungibleDimensionPoint> out;
    ASSERT_TRUE(target.datum(view, out));
    // Pointer equality: the datum is the same object in both recipes, unlike the requirements and
    // proposals, which are copied.
    EXPECT_EQ(out, datum);
    EXPECT_EQ(target.ordinateOrigin(view), origin);
    ASSERT_TRUE(target.inclusionExclusionRegions(view).has_value());
    EXPECT_EQ(target.inclusionExclusionRegions(view)->resolution(), 0.25);
    EXPECT_EQ(target.fixedPoint(), fixed);
    ASSERT_TRUE(target.userDatum().has_value());
    EXPECT_EQ(*target.userDatum(), KrGePoint3d(4, 5, 0));
    EXPECT_EQ(target.settings().strategy, 1U);
    EXPECT_EQ(target.settings().distanceThreshold, 2.5);
    ASSERT_TRUE(target.initialDatumUsedToGenerateRecipe(view, out));
    EXPECT_EQ(out, targetsInitial);
    // Edited records are copied, not shared.
    ASSERT_EQ(target.userEditedConstraints().size(), 1U);
    EXPECT_NE(target.userEditedConstraints().front(), edited);
    EXPECT_TRUE(*target.userEditedConstraints().front() == *edited);
}

TEST_F(RecipeStateTest, MissingStateOrSnapshotChangesNothing)
{
    DimensionRecipe recipe("r", false, false, false);
    fill(recipe);
    // This is a copy of the list, so comparing it later checks the identity of each requirement.
    // Even an equal but newly made requirement would count as a change.
    const auto before = recipe.getDimensions();

    RecipeState::restore(TestHost::engineOnEmptySketch(), recipe, nullptr);
    EXPECT_EQ(recipe.getDimensions(), before);

    auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    // Moving out of *state leaves the pointer non-null but the state without a snapshot, which is
    // the second case that restore has to ignore.
    auto taken = std::make_unique<RecipeState>(std::move(*state));
    RecipeState::restore(TestHost::engineOnEmptySketch(), recipe, state);
    EXPECT_EQ(recipe.getDimensions(), before);

    // The state that took the snapshot over restores it.
    RecipeState::restore(TestHost::engineOnEmptySketch(), recipe, taken);
    EXPECT_EQ(recipe.getDimensions().size(), before.size());
    // The same number of requirements but different objects proves that this restore really took
    // place.
    EXPECT_NE(recipe.getDimensions().front(), before.front());
}

TEST_F(RecipeStateTest, RestoringIntoTheSnapshotsOwnSourceIsAFreshCopy)
{
    DimensionRecipe recipe("r", false, false, false);
    fill(recipe);
    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    // Added after the save, so the snapshot must not know of it. The restore replaces the list: 3
    // requirements remain, not the 4 present before it and not 7 from adding the two together.
    recipe.addDimension(dim(4, 5, 1), nullptr);
    RecipeState::restore(TestHost::engineOnEmptySketch(), recipe, state);
    EXPECT_EQ(recipe.getDimensions().size(), 3U);
}

TEST_F(RecipeStateTest, HostDataOfEveryCopyIsToldOfTheCopiesOncePerDeepCopy)
{
    DimensionRecipe recipe("r", false, false, false);
    // Recorders go on the recipe, the proposal, the requirement and the parameter. None has a log,
    // because their copies can be reached through the target.
    recipe.appData() = std::make_shared<RemapRecorder>();
    const auto d = dim(0, 1, 1);
    d->appData() = std::make_shared<RemapRecorder>();
    recipe.addDimension(d, nullptr);
    // The requirement exists only once addDimension has made it, so its data is attached
    // afterwards.
    const auto requirement = recipe.getDimensions().front();
    requirement->appData() = std::make_shared<RemapRecorder>();
    const auto parameter = Parameter::make(recipe.parameterTable());
    parameter->appData() = std::make_shared<RemapRecorder>();

    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    DimensionRecipe target("t", false, false, false);
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, state);

    const auto restoredRequirement = target.getDimensions().front();
    const auto restoredProposal = restoredRequirement->fungibleConstraints().front();
    const auto restoredParameter = target.parameterTable()->parameters().front();
    for (const auto& object :
         std::vector<std::shared_ptr<Object>>{restoredRequirement, restoredProposal, restoredParameter}) {
        const auto data = std::static_pointer_cast<RemapRecorder>(object->appData());
        ASSERT_NE(data, nullptr);
        // Each restored object's data was cloned during the restore and told of it once.
        EXPECT_EQ(data->remaps, 1);
        // parameter, requirement, proposal
        EXPECT_EQ(data->mapSize, 3U);
        // The source here is the object inside the snapshot, since the restore copies from there
        // and not from the live recipe.
        ASSERT_NE(data->sourceOfThisCopy, nullptr);
        EXPECT_NE(data->sourceOfThisCopy, object);
    }
    // The recipe's own data was cloned into the target on restore and remapped once there.
    const auto targetData = std::static_pointer_cast<RemapRecorder>(target.appData());
    // The target had no host data of its own, so a recorder found here must be the clone. The
    // recipe is not counted among the three objects in the map.
    ASSERT_NE(targetData, nullptr);
    EXPECT_EQ(targetData->remaps, 1);
    // The source recipe's objects were left alone.
    EXPECT_EQ(std::static_pointer_cast<RemapRecorder>(d->appData())->remaps, 0);
    // Two deep copies have run by now, one in save and one in restore, and neither may remap the
    // data it copied from.
    EXPECT_EQ(std::static_pointer_cast<RemapRecorder>(recipe.appData())->remaps, 0);
}

TEST_F(RecipeStateTest, SavedProposalLeadsToItsCopyInTheMap)
{
    DimensionRecipe recipe("r", false, false, false);
    const auto d = dim(0, 1, 1);
    // The test has to own the log, because the recorders refer to it only weakly.
    const auto log = std::make_shared<RemapRecorder::Log>();
    d->appData() = std::make_shared<RemapRecorder>(log);
    recipe.addDimension(d, nullptr);

    // Nothing is restored in this test, so the log shows the work of the save alone.
    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);

    // One copy of d went into the snapshot; its data was told once that it stands for d.
    ASSERT_EQ(log->size(), 1U);
    const auto& copyData = log->front();
    EXPECT_EQ(copyData->remaps, 1);
    // On saving, the map leads from the live proposal to the copy in the snapshot, so the source
    // is d itself.
    EXPECT_EQ(copyData->sourceOfThisCopy, d);
    EXPECT_EQ(std::static_pointer_cast<RemapRecorder>(d->appData())->remaps, 0);
    ASSERT_NE(state, nullptr);
}

TEST_F(RecipeStateTest, StatesMoveButDoNotCopy)
{
    // These conditions are checked while compiling, so breaking one stops the build instead of
    // failing a test.
    static_assert(!std::is_copy_constructible_v<RecipeState>);
    static_assert(!std::is_copy_assignable_v<RecipeState>);
    static_assert(std::is_nothrow_move_constructible_v<RecipeState>);
    DimensionRecipe recipe("r", false, false, false);
    fill(recipe);
    auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    // The snapshot passes from *state to moved and then into holder, where restore can take it as
    // a pointer. All three requirements must survive both moves.
    RecipeState moved = std::move(*state);
    auto holder = std::make_unique<RecipeState>(std::move(moved));
    DimensionRecipe target("t", false, false, false);
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, holder);
    EXPECT_EQ(target.getDimensions().size(), 3U);
}

}  // namespace
}  // namespace Vemo
