// The record of the one global interface and the registration of the built-in table on its creation.
#include "vemo/engine/GlobalInterface.h"

#include <stdexcept>

#include "vemo/framework/AlgorithmsInitializer.h"

namespace Vemo {

namespace {

constexpr const char* kMultipleGlobalInterfaceMessage = "Multiple GlobalInterface being created";

}  // namespace

GlobalInterface* GlobalInterface::sInstance = nullptr;

GlobalInterface::GlobalInterface()
{
    if (sInstance != nullptr) {
        throw std::runtime_error(kMultipleGlobalInterfaceMessage);
    }
    // Registers on the first call in the process only; a failed registration leaves nothing recorded.
    AlgorithmsInitializer::init();
    sInstance = this;
}

GlobalInterface::GlobalInterface(const GlobalInterface& /*other*/) {}

GlobalInterface& GlobalInterface::operator=(const GlobalInterface& /*other*/)
{
    return *this;
}

GlobalInterface::~GlobalInterface()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

GlobalInterface* GlobalInterface::get()
{
    return sInstance;
}

}  // namespace Vemo
