// Small helpers of the generator and modifier tests: a definition's registered default settings, the
// harness's proposals grouped by requirement, and recipe overrides that leave only some registered
// definitions on.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vemo {

class RecipeHarness;
struct IAlgoSettings;

// The descriptions of every requirement's proposals, requirement by requirement in recipe order.
using RequirementLines = std::vector<std::vector<std::string>>;

class GeneratorTestSupport {
public:
    // The registered default settings of the definition of that name (a copy-free shared object of the
    // registry); an unregistered name fails the test and gives an empty pointer.
    static std::shared_ptr<IAlgoSettings> registeredDefault(const std::string& name);

    // RecipeHarness::describe of every proposal, grouped by requirement; each line passed through rename
    // (for example HostDrawing::named) when it is given.
    static RequirementLines requirementLines(const RecipeHarness& harness,
                                             const std::function<std::string(const std::string&)>& rename = {});

    // Switches off, for the harness's recipe, every registered generator, priority modifier and redundancy
    // remover whose name is not listed, so that a pipeline run shows the listed definitions' work alone.
    static void leaveOnly(RecipeHarness& harness, const std::set<std::string>& names);
};

}  // namespace Vemo
