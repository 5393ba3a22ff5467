// Tests of the records of requirements, proposals and parameters: every class that has a record comes
// back in the three forms with what its record holds, parameters and other shared objects stay shared, the
// fields the records do not hold come back at their defaults, the classes without a record cannot be
// saved, and the proposal classes are numbered in their fixed order.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/OffsetCurveDimension.h"

#include "persistence/ProposalTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

struct RecipeFixture {
    ProposalView v;
    EngineOnView fixture;
    std::uint64_t id = 0;
    std::shared_ptr<Parameter> shared;
    std::vector<std::shared_ptr<FungibleConstraint>> proposals;

    DimensionRecipe& recipe() const { return fixture.engine->recipe(id); }
};

// An initialised engine on the proposal view with a recipe of every saveable proposal class.
RecipeFixture everyProposalClass()
{
    RecipeFixture f;
    f.v = makeProposalView();
    f.fixture = initialised(f.v.view);
    f.id = f.fixture.engine->createRecipe("every class", false, false);
    f.shared = Parameter::make(f.recipe().parameterTable());
    f.shared->setName(L"width");
    f.shared->setSystemName(L"d0");
    f.shared->setExpression(L"40");
    f.shared->setValue(40.0);
    f.proposals = addEveryProposalClass(f.recipe(), f.v, f.shared);
    return f;
}

std::shared_ptr<DimensionEngine> restoredFrom(const RecipeFixture& f, const std::string& data, SerializeFormat format)
{
    std::shared_ptr<DimensionEngine> restored = engineOn(f.v.view);
    load(*restored, data, format);
    return restored;
}

class ProposalRecords : public ::testing::TestWithParam<SerializeFormat> {};

// Every class comes back with every field its record holds, each requirement with its proposals, and the
// restored engine saves to the same bytes.
TEST_P(ProposalRecords, EveryClassComesBackAndSavesToTheSameBytes)
{
    auto f = everyProposalClass();
    // A requirement with two interchangeable proposals.
    auto alternative = std::make_shared<OffsetDimension>(f.v.rectangle.sides[3], f.v.rectangle.sides[1]);
    f.recipe().getDimensions().front()->merge(std::make_shared<NonFungibleConstraint>(alternative));
    const std::string data = save(*f.fixture.engine, GetParam());

    const auto restored = restoredFrom(f, data, GetParam());
    const DimensionRecipe& loaded = restored->recipe(f.id);
    EXPECT_EQ(describeRequirements(loaded), describeRequirements(f.recipe()));
    ASSERT_EQ(loaded.getDimensions().size(), 21u);
    for (std::size_t i = 0; i < loaded.getDimensions().size(); ++i) {
        const auto& requirement = loaded.getDimensions()[i];
        EXPECT_EQ(requirement->recipe(), &loaded);
        const auto& saved = f.recipe().getDimensions()[i]->fungibleConstraints();
        ASSERT_EQ(requirement->fungibleConstraints().size(), saved.size());
        for (std::size_t k = 0; k < saved.size(); ++k) {
            const FungibleConstraint& restoredProposal = *requirement->fungibleConstraints()[k];
            const FungibleConstraint& savedProposal = *saved[k];
            EXPECT_EQ(restoredProposal.nonFungibleConstraint(), requirement);
            EXPECT_EQ(typeid(restoredProposal), typeid(savedProposal)) << i << "/" << k;
        }
    }
    // The geometry index is rebuilt over the restored proposals.
    EXPECT_EQ(loaded.geomToConstraintsMap().getConstraints(f.v.rectangle.sides[0]).size(),
              f.recipe().geomToConstraintsMap().getConstraints(f.v.rectangle.sides[0]).size());
    EXPECT_EQ(save(*restored, GetParam()), data);
}

// A parameter shared by two dimensions, a pattern and the table is one object after loading; so is a
// proposal held by two requirements, and a dimension point that the host data of two proposals and the
// view data hold.
TEST_P(ProposalRecords, SharedObjectsStayShared)
{
    ProposalNote::registerType();
    auto f = everyProposalClass();
    DimensionRecipe& recipe = f.recipe();
    const auto& point = f.fixture.engine->viewChainInfo().viewData.front().getDimensionPoints().front();
    auto first = std::make_shared<ProposalNote>();
    first->anchor = point;
    first->related = f.proposals[2];
    auto second = std::make_shared<ProposalNote>();
    second->anchor = point;
    second->related = f.proposals[0];
    f.proposals[3]->appData() = first;
    f.proposals[20]->appData() = second;
    recipe.addDimension(std::make_shared<NonFungibleConstraint>(f.proposals[5]));

    const auto restored = restoredFrom(f, save(*f.fixture.engine, GetParam()), GetParam());
    const DimensionRecipe& loaded = restored->recipe(f.id);
    const auto proposal = [&](std::size_t i) { return loaded.getDimensions()[i]->fungibleConstraints().front(); };
    const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal(0));
    const auto circular = std::dynamic_pointer_cast<CircularDimension>(proposal(1));
    const auto pattern = std::dynamic_pointer_cast<RectangularPatternConstraint>(proposal(14));
    const auto circularPattern = std::dynamic_pointer_cast<CircularPatternConstraint>(proposal(15));
    ASSERT_TRUE(linear && circular && pattern && circularPattern);
    ASSERT_NE(linear->parameter(), nullptr);
    EXPECT_EQ(circular->parameter(), linear->parameter());
    EXPECT_EQ(pattern->uCountParameter(), linear->parameter());
    EXPECT_EQ(circularPattern->angleParameter(), pattern->uDistanceParameter());
    const auto& table = loaded.parameterTable()->parameters();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], linear->parameter());
    EXPECT_EQ(table[1], pattern->uDistanceParameter());
    linear->parameter()->setValue(41.0);
    EXPECT_EQ(table[0]->value(), 41.0);

    EXPECT_EQ(loaded.getDimensions().back()->fungibleConstraints().front(), proposal(5));
    const auto firstNote = std::dynamic_pointer_cast<ProposalNote>(proposal(3)->appData());
    const auto secondNote = std::dynamic_pointer_cast<ProposalNote>(proposal(20)->appData());
    ASSERT_TRUE(firstNote && secondNote);
    EXPECT_EQ(firstNote->anchor, secondNote->anchor);
    EXPECT_EQ(firstNote->anchor, restored->viewChainInfo().viewData.front().getDimensionPoints().front());
    EXPECT_EQ(firstNote->related, proposal(2));
    EXPECT_EQ(secondNote->related, proposal(0));
}

// The fields the records do not hold: the parameter, text position and driven flag of elliptical,
// linear diameter and offset dimensions, the offset constraint's distance, a parameter's flags and table
// link, a requirement's host data; a parameter that only a dimension holds is gone after loading.
TEST_P(ProposalRecords, FieldsWithoutRecordComeBackAtTheirDefaults)
{
    ProposalNote::registerType();
    auto f = everyProposalClass();
    for (std::size_t i : {4u, 17u, 20u}) {
        auto dimension = std::dynamic_pointer_cast<FungibleDimension>(f.proposals[i]);
        ASSERT_NE(dimension, nullptr) << i;
        dimension->setParameter(f.shared);
        dimension->textPosition(KrGePoint3d(1, 1, 0));
        dimension->driven(true);
    }
    std::dynamic_pointer_cast<OffsetConstraint>(f.proposals[16])->distance(3.0);
    f.shared->markAsUserParameter();
    f.shared->markAsNewParameter();
    f.recipe().getDimensions()[0]->appData() = std::make_shared<ProposalNote>();
    // Held by the angular dimension alone.
    auto loose = Parameter::make(ParameterTable::make());
    std::dynamic_pointer_cast<AngularDimension>(f.proposals[3])->setParameter(loose);

    const auto restored = restoredFrom(f, save(*f.fixture.engine, GetParam()), GetParam());
    const DimensionRecipe& loaded = restored->recipe(f.id);
    const auto proposal = [&](std::size_t i) { return loaded.getDimensions()[i]->fungibleConstraints().front(); };
    for (std::size_t i : {4u, 17u, 20u}) {
        const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(proposal(i));
        EXPECT_EQ(dimension->parameter(), nullptr) << i;
        EXPECT_FALSE(dimension->textPosition().has_value()) << i;
        EXPECT_FALSE(dimension->driven()) << i;
    }
    EXPECT_FALSE(std::dynamic_pointer_cast<OffsetConstraint>(proposal(16))->distance().has_value());
    const auto parameter = std::dynamic_pointer_cast<LinearDimension>(proposal(0))->parameter();
    EXPECT_TRUE(parameter->isModelParameter());
    EXPECT_TRUE(parameter->isExistingParameter());
    EXPECT_EQ(parameter->parameterTable(), nullptr);
    EXPECT_EQ(loaded.getDimensions()[0]->appData(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<AngularDimension>(proposal(3))->parameter(), nullptr);
}

// A dependent link that had expired keeps its place in the list: it loads empty and saves again as it was.
TEST_P(ProposalRecords, ExpiredDependentsKeepTheirPlace)
{
    auto f = everyProposalClass();
    {
        auto gone = Parameter::make(ParameterTable::make());
        f.shared->addDependentParameter(gone);
    }
    auto kept = Parameter::make(f.recipe().parameterTable());
    kept->setName(L"kept");
    f.shared->addDependentParameter(kept);
    const std::string data = save(*f.fixture.engine, GetParam());
    const auto restored = restoredFrom(f, data, GetParam());
    const auto& table = restored->recipe(f.id).parameterTable()->parameters();
    ASSERT_EQ(table.size(), 3u);
    ASSERT_EQ(table[0]->dependentParameters().size(), 1u);
    EXPECT_EQ(table[0]->dependentParameters().front(), table[2]);
    EXPECT_EQ(save(*restored, GetParam()), data);
}

INSTANTIATE_TEST_SUITE_P(Forms, ProposalRecords, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatName(info.param); });

// ---------------------------------------------------------------------------------------------
// Classes without a record

struct Unsaveable {
    const char* name;
    std::function<std::shared_ptr<NonFungibleConstraint>(const ProposalView&)> make;
};

std::shared_ptr<NonFungibleConstraint> holding(std::shared_ptr<FungibleConstraint> proposal)
{
    return std::make_shared<NonFungibleConstraint>(std::move(proposal));
}

const std::vector<Unsaveable>& unsaveables()
{
    static const std::vector<Unsaveable> cases = {
        {"Symmetry",
         [](const ProposalView& v) {
             return holding(std::make_shared<SymmetryConstraint>(v.rectangle.corners[0], v.rectangle.corners[1],
                                                                 v.rectangle.sides[1]));
         }},
        {"Coincident",
         [](const ProposalView& v) {
             return holding(std::make_shared<CoincidentConstraint>(v.rectangle.corners[0], v.rectangle.corners[1]));
         }},
        {"MidPoint",
         [](const ProposalView& v) {
             return holding(std::make_shared<MidPointConstraint>(v.holeCentre, v.rectangle.sides[0]));
         }},
        {"Polygon",
         [](const ProposalView& v) {
             return holding(std::make_shared<PolygonConstraint>(
                 std::vector<std::shared_ptr<IViewPoint>>(v.rectangle.corners.begin(), v.rectangle.corners.end()),
                 std::vector<std::shared_ptr<IViewLine>>(v.rectangle.sides.begin(), v.rectangle.sides.end()),
                 v.holeCentre));
         }},
        {"TangentDistance",
         [](const ProposalView& v) {
             return holding(std::make_shared<TangentDistanceDimension>(v.rectangle.sides[0], v.hole));
         }},
        {"OffsetCurve",
         [](const ProposalView& v) {
             auto offset =
                 std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{v.rectangle.sides[0]},
                                                    std::vector<std::shared_ptr<IViewCurve>>{v.rectangle.sides[2]});
             return holding(std::make_shared<OffsetCurveDimension>(offset));
         }},
        {"RequirementLevelDimension",
         [](const ProposalView& v) {
             return std::make_shared<NonFungibleDimension>(std::make_shared<LinearDimension>(
                 v.rectangle.corners[0], v.rectangle.corners[1], LinearDimension::Horizontal));
         }},
    };
    return cases;
}

class UnsaveableClasses : public ::testing::TestWithParam<Unsaveable> {};

// A recipe that holds a proposal of a class without a record, or a bare requirement-level dimension,
// cannot be saved in any form: serialize throws the library's unregistered-class exception and returns
// nothing, also when the proposal is an alternative of a saveable one.
TEST_P(UnsaveableClasses, SavingThrowsTheUnregisteredClassException)
{
    auto v = makeProposalView();
    auto fixture = initialised(v.view);
    DimensionRecipe& recipe = fixture.engine->recipe(fixture.engine->createRecipe("recipe", false, false));
    recipe.addDimension(holding(std::make_shared<HorizontalConstraint>(v.rectangle.sides[0])));
    recipe.addDimension(GetParam().make(v));
    for (SerializeFormat format : allFormats()) {
        std::string data = "unchanged";
        const Thrown thrown = thrownBy([&] { data = save(*fixture.engine, format); });
        EXPECT_EQ(thrown.type, kArchiveException) << formatName(format);
        EXPECT_EQ(thrown.what.rfind("unregistered class", 0), 0u) << thrown.what;
        EXPECT_EQ(data, "unchanged");
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, UnsaveableClasses, ::testing::ValuesIn(unsaveables()),
                         [](const auto& info) { return std::string(info.param.name); });

// Proposal classes are registered with the archive only by a requirement record: a user-deleted
// constraint of a recipe saved before any requirement meets an unregistered class and is refused; once a
// requirement has been written, the same list saves.
TEST(ProposalRecordsXml, DeletedConstraintsBeforeTheFirstRequirementAreRefused)
{
    auto v = makeProposalView();
    auto fixture = initialised(v.view);
    DimensionRecipe& first = fixture.engine->recipe(fixture.engine->createRecipe("first", false, false));
    first.recordUserDeletedConstraint(std::make_shared<HorizontalConstraint>(v.rectangle.sides[0]));
    const Thrown thrown = thrownBy([&] { save(*fixture.engine, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.type, kArchiveException);
    EXPECT_EQ(thrown.what.rfind("unregistered class", 0), 0u) << thrown.what;

    first.addDimension(holding(std::make_shared<VerticalConstraint>(v.rectangle.sides[1])));
    const std::string data = save(*fixture.engine, SerializeFormat::Xml);
    auto restored = engineOn(v.view);
    load(*restored, data, SerializeFormat::Xml);
    const auto remaining = restored->recipe(0).userDeletedConstraintsNotPresentInCurrentRecipe();
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(describe(remaining.front()), describe(first.userDeletedConstraintsNotPresentInCurrentRecipe().front()));
}

// ---------------------------------------------------------------------------------------------
// The XML form

// Each proposal's class number is the requirement class's number plus one plus the class's place in the
// fixed registration order, whatever order the proposals come in.
TEST(ProposalRecordsXml, ProposalClassesAreNumberedInTheirFixedOrder)
{
    const std::map<ConstraintType, int> order = {
        {ConstraintType::LinearDimension, 0},
        {ConstraintType::CircularDimension, 1},
        {ConstraintType::HoleAndThreadNote, 2},
        {ConstraintType::AngularDimension, 3},
        {ConstraintType::HorizontalConstraint, 4},
        {ConstraintType::VerticalConstraint, 5},
        {ConstraintType::ConcentricConstraint, 6},
        {ConstraintType::CollinearConstraint, 7},
        {ConstraintType::TangentConstraint, 8},
        {ConstraintType::SmoothConstraint, 9},
        {ConstraintType::PerpendicularConstraint, 10},
        {ConstraintType::ParallelConstraint, 11},
        {ConstraintType::EqualConstraint, 12},
        {ConstraintType::RectangularPatternConstraint, 13},
        {ConstraintType::CircularPatternConstraint, 14},
        {ConstraintType::OffsetConstraint, 15},
        {ConstraintType::OffsetDimension, 16},
        {ConstraintType::EllipticalDimension, 17},
        {ConstraintType::ConcentricCirclesDimension, 18},
        {ConstraintType::ThreePointAngularDimension, 19},
        {ConstraintType::LinearDiameterDimension, 20},
    };
    auto v = makeProposalView();
    auto fixture = initialised(v.view);
    DimensionRecipe& scratch = fixture.engine->recipe(fixture.engine->createRecipe("scratch", false, false));
    auto proposals = addEveryProposalClass(scratch, v, Parameter::make(scratch.parameterTable()));
    fixture.engine->removeRecipeById(0);
    DimensionRecipe& recipe = fixture.engine->recipe(fixture.engine->createRecipe("reversed", false, false));
    std::reverse(proposals.begin(), proposals.end());
    for (const auto& proposal : proposals) {
        recipe.addDimension(holding(proposal));
    }
    const std::string xml = save(*fixture.engine, SerializeFormat::Xml);

    // The first requirement's pointer defines the requirement class; each proposal's pointer follows its
    // "fungibleConstraints" list's head.
    std::smatch match;
    const std::size_t dimensions = xml.find("<dimensions class_id=");
    ASSERT_NE(dimensions, std::string::npos);
    const std::string rest = xml.substr(dimensions);
    ASSERT_TRUE(std::regex_search(rest, match, std::regex("<px class_id=\"([0-9]+)\" tracking_level=\"1\"")));
    const int requirementClass = std::stoi(match[1].str());
    const std::regex proposalPointer("<fungibleConstraints[^>]*>\\s*<count>1</count>\\s*<item_version>1</"
                                     "item_version>\\s*<item[^>]*>\\s*<px class_id=\"([0-9]+)\"");
    std::size_t i = 0;
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), proposalPointer); it != std::sregex_iterator();
         ++it, ++i) {
        ASSERT_LT(i, proposals.size());
        EXPECT_EQ(std::stoi((*it)[1].str()), requirementClass + 1 + order.at(proposals[i]->type()))
            << describe(proposals[i]);
    }
    EXPECT_EQ(i, proposals.size());
}

// An unset text position writes "initialized" false and no value; a set one writes the point.
TEST(ProposalRecordsXml, TextPositionsUseTheOptionalForm)
{
    auto f = everyProposalClass();
    const std::string xml = save(*f.fixture.engine, SerializeFormat::Xml);
    EXPECT_NE(xml.find("<textPosition class_id=\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(
        xml, std::regex("<textPosition[^>]*>\\s*<initialized>1</initialized>\\s*<value>\\s*<Px>2.0*e\\+01</Px>")));
    EXPECT_TRUE(
        std::regex_search(xml, std::regex("<textPosition>\\s*<initialized>0</initialized>\\s*</textPosition>")));
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
