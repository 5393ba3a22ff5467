// Fuzz target of the text form of saved engine states: any input is restored into an engine on a fixed
// sketch or refused with an exception.
#include "PersistenceFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    PersistenceFuzz::writeSeeds(Vemo::SerializeFormat::Text);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return PersistenceFuzz::loadInput(data, size, Vemo::SerializeFormat::Text);
}
