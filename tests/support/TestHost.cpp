// The one global interface of a test program.
#include "support/TestHost.h"

#include <memory>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/views/SketchView.h"

namespace Vemo {

GlobalInterface& TestHost::globalInterface()
{
    static TestGlobalInterface instance;
    return instance;
}

const DimensionEngine& TestHost::engineOnEmptySketch()
{
    globalInterface();
    static const DimensionEngine engine(std::make_shared<View>());
    return engine;
}

}  // namespace Vemo
