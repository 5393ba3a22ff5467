// Host definitions for tests that register definitions whose algorithm does nothing: an idle priority
// modifier and its definition, under the name and number the test gives.
#pragma once

#include <cstdint>
#include <utility>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/HostAlgorithmDef.h"

namespace Vemo {
namespace HostDefinitions {

// A priority modifier that changes nothing.
class IdleAlgorithm : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit IdleAlgorithm(Context context) : IAutoDimensionPriorityModifierAlgorithm(std::move(context)) {}
    bool execute() override { return true; }
};

// The idle modifier's definition, named by NameDef (a class with static std::string description()) and
// registered as a priority modifier unless given another stage.
template <class NameDef, std::uint32_t AlgoNum>
using IdleDef = HostAlgorithmDef<IdleAlgorithm, AlgoSettings<NameDef>, AlgoNum>;

}  // namespace HostDefinitions
}  // namespace Vemo
