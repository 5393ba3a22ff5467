// The fixture of the remover tests: a JSON sketch whose "constraints" and "dimensions" sections hold the
// proposals that make a case, read into a harness recipe (each proposal a requirement of its own, in document
// order), then one remover run on it; the test compares what changed, by item id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/RecipeHarness.h"

namespace Vemo {

class RemoverFixture {
public:
    // A JSON sketch of the given "points" and "curves" members (the text inside the document's braces) with
    // the given members of "constraints" and of "dimensions".
    static std::string sketch(const std::string& geometry, const std::string& constraints,
                              const std::string& dimensions = std::string())
    {
        return "{" + geometry + ", \"constraints\": {" + constraints + "}, \"dimensions\": {" + dimensions + "}}";
    }

    // Reads the sketch (a parse failure or an error record of the reader fails the test), gives it the number
    // of empty child views asked for (so that the chain holds 1 + childViews views), builds the harness on it
    // and adds every constraint and dimension read as a requirement of its own, in document order.
    explicit RemoverFixture(const std::string& json, std::size_t childViews = 0);

    RecipeHarness& harness() { return mHarness; }
    const SketchDocument& document() const { return mHarness.document(); }
    // The number of views of the engine's chain.
    std::size_t viewCount();

    // The proposal read (or added) under the id; an unknown id fails the test and gives an empty pointer.
    std::shared_ptr<FungibleConstraint> proposal(const std::string& id) const;
    // Adds a proposal of the test's own under the id, as a requirement of its own (after those read).
    void add(const std::string& id, const std::shared_ptr<FungibleConstraint>& proposal);
    void setPriority(const std::string& id, std::int64_t priority);
    // Puts the proposal into the Dominant zone (exactly zone 1).
    void makeDominant(const std::string& id);

    // "p1 Green fp{}": the priority, the zones and the footprint bits of the proposal.
    std::string state(const std::string& id) const;

    // Runs the remover once on the recipe through a host definition of it, with enabled settings of the given
    // priorityValue (tolerances 1e-6 and 1e-4), after noting every proposal's state.
    template <class Remover, class NameDef>
    RecipeHarness::RunResult run(std::int64_t priorityValue = 50)
    {
        HostAlgorithmDef<Remover, AlgoSettings<NameDef>> definition;
        note();
        return mHarness.run(definition, std::make_shared<AlgoSettings<NameDef>>(priorityValue, 1e-6, 1e-4));
    }
    // Notes every proposal's state; run does it itself.
    void note();
    // "id state" for every proposal whose state differs from the one noted, in the order the ids were read.
    std::vector<std::string> changes() const;
    // The ids of every requirement's proposals, requirements in recipe order; a proposal of no id shows as
    // its description.
    std::vector<std::vector<std::string>> requirementIds() const;
    // Every proposal read or added is still held by a requirement of the recipe, and the recipe holds no
    // other proposal.
    void expectNothingDeleted() const;

private:
    using IdentifiedProposals = std::vector<std::pair<std::string, std::shared_ptr<FungibleConstraint>>>;

    // Reads the sketch and its proposals by id, in document order, and adds the child views.
    static SketchDocument readDocument(const std::string& json, std::size_t childViews, IdentifiedProposals& proposals);

    // What the reader made, before the harness takes it (declared before the harness, so made first).
    IdentifiedProposals mRead;
    RecipeHarness mHarness;
    IdentifiedProposals mProposals;
    std::vector<std::string> mNoted;
};

}  // namespace Vemo
