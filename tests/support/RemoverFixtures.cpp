// The fixture of the remover tests.
#include "support/RemoverFixtures.h"

#include <exception>
#include <sstream>

#include <gtest/gtest.h>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/sketchjson/JsonToViewConverter.h"

#include "support/SketchFixtures.h"

namespace Vemo {

namespace {

// Picks the requirement class from the proposal's runtime class: a FungibleDimension gets a
// NonFungibleDimension, and anything else a plain NonFungibleConstraint.
std::shared_ptr<NonFungibleConstraint> requirementFor(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (auto dimension = std::dynamic_pointer_cast<FungibleDimension>(proposal)) {
        return std::make_shared<NonFungibleDimension>(std::move(dimension));
    }
    return std::make_shared<NonFungibleConstraint>(proposal);
}

}  // namespace

// Static because it runs while mHarness is still being constructed. Failures are recorded without
// stopping, and the document returned has a view in every case, so the harness can be built even
// for a failing test.
SketchDocument RemoverFixture::readDocument(const std::string& json, std::size_t childViews,
                                            IdentifiedProposals& proposals)
{
    SketchDocument document;
    JsonToViewConverter converter;
    try {
        document.view = converter.execute(json);
    } catch (const std::exception& error) {
        // ADD_FAILURE does not leave the function. The view stays null after an exception, so the
        // next check records a second failure and supplies an empty sketch.
        ADD_FAILURE() << "the sketch's JSON text does not parse: " << error.what();
    }
    if (!document.view) {
        ADD_FAILURE() << "the JSON sketch reader gave no sketch";
        document.view = std::make_shared<View>();
        return document;
    }
    // Gathers the error records into one failure message, so a faulty sketch shows them all at
    // once.
    std::ostringstream errors;
    for (const auto& record : converter.logs()) {
        if (record.level == JsonToViewConverterLogLevel::Error) {
            errors << "\n  {" << record.type << "} {" << record.id << "} {" << record.message << "}";
        }
    }
    if (!errors.str().empty()) {
        ADD_FAILURE() << "the JSON sketch reader recorded errors:" << errors.str();
    }
    document.points = converter.idToPointMap();
    document.curves = converter.idToCurveMap();
    // Document order is the order of the view's list; the ids come from the reader's map.
    for (const auto& proposal : SketchFixtures::constraints(*document.view)) {
        // The map leads from id to proposal, so the id is found by scanning for the pointer. A
        // proposal absent from the map is kept with an empty id.
        std::string id;
        for (const auto& [itemId, mapped] : converter.idToConstraintMap()) {
            if (mapped == proposal) {
                id = itemId;
            }
        }
        proposals.emplace_back(id, proposal);
    }
    for (std::size_t i = 0; i < childViews; ++i) {
        SketchFixtures::addChildView(document.view, SketchFixtures::makeView());
    }
    return document;
}

// readDocument fills mRead while mHarness is being initialised, so mRead must stay declared before
// mHarness. The proposals enter the recipe only in the body, once the harness has created it, and
// add then records them in mProposals, which makes mRead redundant.
RemoverFixture::RemoverFixture(const std::string& json, std::size_t childViews)
    : mHarness(readDocument(json, childViews, mRead))
{
    for (const auto& [id, proposal] : mRead) {
        add(id, proposal);
    }
    mRead.clear();
}

std::size_t RemoverFixture::viewCount()
{
    return mHarness.chainInfo().viewData.size();
}

// Returns the first match, so ids need to be unique for each proposal to be reachable.
std::shared_ptr<FungibleConstraint> RemoverFixture::proposal(const std::string& id) const
{
    for (const auto& [itemId, proposal] : mProposals) {
        if (itemId == id) {
            return proposal;
        }
    }
    ADD_FAILURE() << "the fixture has no proposal \"" << id << "\"";
    return nullptr;
}

void RemoverFixture::add(const std::string& id, const std::shared_ptr<FungibleConstraint>& proposal)
{
    // A ready-made requirement: the recipe takes it without looking for an equivalent proposal, so two
    // proposals stating one thing stay two.
    mHarness.recipe().addDimension(requirementFor(proposal));
    // This shared pointer keeps the proposal alive after a remover drops it from the recipe, so
    // its state can still be read and its absence checked.
    mProposals.emplace_back(id, proposal);
}

void RemoverFixture::setPriority(const std::string& id, std::int64_t priority)
{
    // For an unknown id the lookup has already recorded the failure, so the null is just skipped.
    if (const auto held = proposal(id)) {
        held->setPriority(priority);
    }
}

void RemoverFixture::makeDominant(const std::string& id)
{
    if (const auto held = proposal(id)) {
        held->setZone(DimensionZone::Dominant);
    }
}

// Cuts the description after the first "] ": "LinearDimension [0 1] p100 Green fp{1}" becomes
// "p100 Green fp{1}". Text without that mark, such as "null", is returned whole.
std::string RemoverFixture::state(const std::string& id) const
{
    const std::string description = mHarness.describe(proposal(id));
    const auto end = description.find("] ");
    return end == std::string::npos ? description : description.substr(end + 2);
}

// Entry i of mNoted belongs to entry i of mProposals; changes relies on this pairing.
void RemoverFixture::note()
{
    mNoted.clear();
    for (const auto& entry : mProposals) {
        mNoted.push_back(state(entry.first));
    }
}

std::vector<std::string> RemoverFixture::changes() const
{
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < mProposals.size(); ++i) {
        const std::string now = state(mProposals[i].first);
        // A proposal added after the last note has no noted entry and counts as changed. If c1 was
        // noted as "p1 Green fp{}" and is now at priority 50, the line is "c1 p50 Green fp{}".
        // Deletion alone does not show here, since the state is read from the proposal and not
        // from the recipe.
        if (i >= mNoted.size() || now != mNoted[i]) {
            changed.push_back(mProposals[i].first + " " + now);
        }
    }
    return changed;
}

std::vector<std::vector<std::string>> RemoverFixture::requirementIds() const
{
    std::vector<std::vector<std::string>> ids;
    for (const auto& requirement : mHarness.requirements()) {
        std::vector<std::string> held;
        for (const auto& proposal : requirement->fungibleConstraints()) {
            std::string name = mHarness.describe(proposal);
            for (const auto& [id, known] : mProposals) {
                if (known == proposal) {
                    name = id;
                }
            }
            held.push_back(name);
        }
        ids.push_back(held);
    }
    return ids;
}

// Both checks are needed: the count catches extra proposals, and the lookup catches one replaced
// by another object, which leaves the count unchanged.
void RemoverFixture::expectNothingDeleted() const
{
    EXPECT_EQ(mHarness.proposals().size(), mProposals.size());
    for (const auto& [id, proposal] : mProposals) {
        EXPECT_TRUE(mHarness.requirementOf(proposal)) << id << " is no longer held by a requirement";
    }
}

}  // namespace Vemo
