// Tests of the per-view proposal list: every proposal of the recipe in the given view, in requirement and
// alternative order, whatever its kind or zone; nothing for other views, a null view or no recipe. Tests of
// merge groups: how adding pairs and groups absorbs overlapping groups, and what merging them leaves.
#include "vemo/engine/utils/ModifierUtils.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Proposals = std::vector<std::shared_ptr<FungibleConstraint>>;

struct Square {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    SketchFixtures::Rectangle outline = SketchFixtures::addRectangle(view, 0, 0, 10, 10);

    std::shared_ptr<FungibleConstraint> side(std::size_t from, std::size_t to, LinearDimension::Direction direction)
    {
        return std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(outline.corners[from]),
                                                 std::shared_ptr<IViewPoint>(outline.corners[to]), direction);
    }
};

template <class Element>
AutoDimensionViewChainInfoContext<Element> contextOf(DimensionRecipe* recipe)
{
    return AutoDimensionViewChainInfoContext<Element>({}, nullptr, recipe);
}

TEST(ModifierUtilsTest, ProposalsOfOneViewInRecipeOrder)
{
    Square first;
    Square second;
    DimensionRecipe recipe("Recipe", false, false, false);
    auto bottom = first.side(0, 1, LinearDimension::Horizontal);
    auto other = second.side(0, 1, LinearDimension::Horizontal);
    auto constraint = std::make_shared<HorizontalConstraint>(first.outline.sides[2]);
    auto alternative = first.side(3, 2, LinearDimension::Horizontal);
    auto radial = std::make_shared<CircularDimension>(nullptr);
    auto left = first.side(0, 3, LinearDimension::Vertical);
    auto requirement = recipe.addDimension(bottom, nullptr);
    recipe.addDimension(other, nullptr);
    recipe.addDimension(constraint, nullptr);
    // An alternative of the first requirement comes with it, before the later requirements.
    recipe.addDimension(alternative, requirement);
    // A proposal without a view belongs to no view.
    recipe.addDimension(radial, nullptr);
    recipe.addDimension(left, nullptr);
    left->setZone(DimensionZone::Red);
    recipe.addDimension(std::make_shared<NonFungibleConstraint>());

    const auto context = contextOf<DimensionFilterContext>(&recipe);
    EXPECT_EQ(getFungibleConstraintsForView(context, first.view), (Proposals{bottom, alternative, constraint, left}));
    EXPECT_EQ(getFungibleConstraintsForView(context, second.view), (Proposals{other}));
    // Every context family reads the same recipe.
    EXPECT_EQ(
        getFungibleConstraintsForView(contextOf<AutoDimensionViewDataDimPriorityModifierContext>(&recipe), second.view),
        (Proposals{other}));
    EXPECT_TRUE(getFungibleConstraintsForView(context, nullptr).empty());
}

TEST(ModifierUtilsTest, NothingWithoutRecipeOrProposals)
{
    Square square;
    DimensionRecipe empty("Empty", false, false, false);
    EXPECT_TRUE(getFungibleConstraintsForView(contextOf<DimensionFilterContext>(&empty), square.view).empty());
    EXPECT_TRUE(getFungibleConstraintsForView(contextOf<DimensionFilterContext>(nullptr), square.view).empty());

    // A view of the chain that no proposal refers to.
    Square unused;
    DimensionRecipe recipe("Recipe", false, false, false);
    recipe.addDimension(square.side(0, 1, LinearDimension::Horizontal), nullptr);
    const auto context = contextOf<RedundantDimensionRemovalContext>(&recipe);
    EXPECT_TRUE(getFungibleConstraintsForView(context, unused.view).empty());
}

// A recipe of requirements a, b, c, ... each holding one horizontal dimension of its own (named by the
// requirement's letter), so that merges can be read off the proposals each requirement ends up with.
struct Requirements {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    DimensionRecipe recipe{"Recipe", false, false, false};
    std::map<std::string, std::shared_ptr<NonFungibleConstraint>> byName;
    std::map<const FungibleConstraint*, std::string> proposalNames;

    explicit Requirements(const std::string& names)
    {
        const auto origin = SketchFixtures::addPoint(view, 0, 0);
        double x = 0;
        for (const char name : names) {
            auto dimension = std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(origin),
                                                               SketchFixtures::addPoint(view, x += 10, 0),
                                                               LinearDimension::Horizontal);
            byName[std::string(1, name)] = recipe.addDimension(dimension, nullptr);
            proposalNames[dimension.get()] = std::string(1, name);
        }
    }

    std::shared_ptr<NonFungibleConstraint> operator[](const char* name) const { return byName.at(name); }

    // The names of the group's members.
    std::string namesOf(const MergeGroup& group) const
    {
        std::string text;
        for (const auto& member : group) {
            for (const auto& [name, requirement] : byName) {
                if (requirement == member) {
                    text += name;
                }
            }
        }
        return text;
    }
    std::vector<std::string> namesOf(const MergeGroupList& groups) const
    {
        std::vector<std::string> names;
        for (const auto& group : groups) {
            names.push_back(namesOf(group));
        }
        return names;
    }
    // Per requirement of the recipe, in its order, the names of the proposals it holds.
    std::vector<std::string> holdings() const
    {
        std::vector<std::string> lines;
        for (const auto& requirement : recipe.getDimensions()) {
            std::string line;
            for (const auto& proposal : requirement->fungibleConstraints()) {
                line += proposalNames.at(proposal.get());
            }
            lines.push_back(line);
        }
        return lines;
    }
    AutoDimensionViewDataDimPriorityModifierContext element() { return {nullptr, &recipe}; }
};

using Names = std::vector<std::string>;

TEST(MergeGroupsTest, AddingGroupsAbsorbsTheGroupsTheyOverlap)
{
    struct Case {
        const char* name;
        std::vector<std::string> additions;  // a pair or group of requirement names per addition
        Names groups;
        Names holdings;  // after mergeGroups
    };
    const Case cases[] = {
        {"a chain of pairs becomes one group led by the last pair", {"ab", "cd", "bc"}, {"bcabcd"}, {"bcad", "e"}},
        {"the same pair twice", {"ab", "ab"}, {"abab"}, {"ab", "c", "d", "e"}},
        {"a pair of one requirement", {"aa"}, {"aa"}, {"a", "b", "c", "d", "e"}},
        {"groups that share nothing keep their order", {"ab", "cd", "e", "dc"}, {"ab", "e", "dccd"}, {"ab", "dc", "e"}},
        {"a group absorbs every group it overlaps", {"ab", "cd", "e", "bed"}, {"bedabcde"}, {"bedac"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Requirements r("abcde");
        MergeGroupList groups;
        for (const auto& addition : c.additions) {
            MergeGroup group;
            for (const char name : addition) {
                group.push_back(r[std::string(1, name).c_str()]);
            }
            if (group.size() == 2) {
                addMergePair(groups, group[0], group[1]);
            } else {
                addMergeGroup(groups, group);
            }
        }
        EXPECT_EQ(r.namesOf(groups), c.groups);
        auto element = r.element();
        mergeGroups(groups, element);
        EXPECT_TRUE(groups.empty());
        EXPECT_EQ(r.holdings(), c.holdings);
    }
}

TEST(MergeGroupsTest, RequirementsThatBothHoldADominantProposalStaySeparate)
{
    Requirements r("abc");
    r["a"]->fungibleConstraints().front()->setZone(DimensionZone::Dominant);
    r["b"]->fungibleConstraints().front()->setZone(DimensionZone::Dominant);
    MergeGroupList groups;
    addMergeGroup(groups, {r["a"], r["b"], r["c"]});
    auto element = r.element();
    mergeGroups(groups, element);
    // b is refused; c still joins a.
    EXPECT_EQ(r.holdings(), (Names{"ac", "b"}));
}

TEST(MergeGroupsTest, OneListServesOneViewAfterAnother)
{
    Requirements r("abcd");
    MergeGroupList groups;
    auto element = r.element();
    addMergePair(groups, r["a"], r["b"]);
    mergeGroups(groups, element);
    EXPECT_TRUE(groups.empty());
    addMergePair(groups, r["d"], r["c"]);
    EXPECT_EQ(r.namesOf(groups), (Names{"dc"}));
    mergeGroups(groups, element);
    EXPECT_EQ(r.holdings(), (Names{"ab", "dc"}));
}

TEST(MergeGroupsTest, WithoutARecipeNothingIsMergedAndTheListIsEmptied)
{
    Requirements r("ab");
    MergeGroupList groups;
    addMergePair(groups, r["a"], r["b"]);
    // A requirement not in the recipe, and an empty one, are refused.
    addMergePair(groups, r["a"], std::make_shared<NonFungibleConstraint>());
    addMergePair(groups, r["b"], nullptr);
    AutoDimensionViewDataDimPriorityModifierContext noRecipe;
    mergeGroups(groups, noRecipe);
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(r.holdings(), (Names{"a", "b"}));

    addMergePair(groups, r["a"], std::make_shared<NonFungibleConstraint>());
    addMergePair(groups, r["b"], nullptr);
    auto element = r.element();
    mergeGroups(groups, element);
    EXPECT_EQ(r.holdings(), (Names{"a", "b"}));
}

}  // namespace
}  // namespace Vemo
