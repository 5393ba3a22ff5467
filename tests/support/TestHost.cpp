// The one global interface of a test program.
#include "support/TestHost.h"

namespace Vemo {

GlobalInterface& TestHost::globalInterface()
{
    static TestGlobalInterface instance;
    return instance;
}

}  // namespace Vemo
