// Saving an engine in each form and restoring it into a new engine on the same view, as a host does with
// its documents; the restored requirements are compared proposal by proposal.
#include "PersistenceDemo.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace Example {

namespace {

using namespace Vemo;

// The same statement on the same geometry, ranked the same way.
bool sameProposal(const std::shared_ptr<FungibleConstraint>& a, const std::shared_ptr<FungibleConstraint>& b)
{
    return a && b && a->type() == b->type() && *a == *b && a->priority() == b->priority() && a->zone() == b->zone() &&
           a->footPrintValue() == b->footPrintValue();
}

bool sameRequirements(const DimensionEngine::RequirementList& a, const DimensionEngine::RequirementList& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& proposalsA = a[i]->fungibleConstraints();
        const auto& proposalsB = b[i]->fungibleConstraints();
        if (proposalsA.size() != proposalsB.size()) {
            return false;
        }
        for (std::size_t k = 0; k < proposalsA.size(); ++k) {
            if (!sameProposal(proposalsA[k], proposalsB[k])) {
                return false;
            }
        }
    }
    return true;
}

// Every recipe under the same id with the same requirements, and the same engine-level requirements.
bool sameRecipes(const DimensionEngine& a, const DimensionEngine& b, std::size_t& requirements)
{
    requirements = 0;
    if (a.recipes().size() != b.recipes().size() || !sameRequirements(a.existingDimensions(), b.existingDimensions())) {
        return false;
    }
    for (const auto& [id, recipe] : a.recipes()) {
        const auto found = b.recipes().find(id);
        if (found == b.recipes().end() || found->second->name() != recipe->name() ||
            !sameRequirements(recipe->getDimensions(), found->second->getDimensions())) {
            return false;
        }
        requirements += recipe->getDimensions().size();
    }
    return true;
}

}  // namespace

void saveAndRestore(const DimensionEngine& engine)
{
    const struct {
        SerializeFormat format;
        const char* name;
    } forms[] = {{SerializeFormat::Text, "text"}, {SerializeFormat::Binary, "binary"}, {SerializeFormat::Xml, "XML"}};
    for (const auto& form : forms) {
        // The state is a string the host keeps in its document; the deserializer reads it in place.
        const std::string state = EngineSerializer(engine, form.format).serialize();
        DimensionEngine restored(engine.view());
        EngineDeserializer(restored, state, form.format).deserialize();
        std::size_t requirements = 0;
        const bool same = sameRecipes(engine, restored, requirements);
        std::cout << "  " << form.name << ": " << state.size() << " bytes, " << restored.recipes().size()
                  << " recipe(s) with " << requirements << " requirement(s) restored, "
                  << (same ? "the requirements are the same" : "the requirements differ") << "\n";
        if (!same) {
            throw std::runtime_error(std::string("the restored requirements differ in the ") + form.name + " form");
        }
    }
}

}  // namespace Example
