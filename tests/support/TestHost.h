// The global interface of test programs: a host class for tests and the one instance a test program
// shares, since the built-in algorithm table registers once per process.
#pragma once

#include "vemo/engine/GlobalInterface.h"

namespace Vemo {

class DimensionEngine;

// The host class tests use; tests of the global interface itself may make their own objects of it.
class TestGlobalInterface : public GlobalInterface {
public:
    void hostOperation() override {}
};

class TestHost {
public:
    // The program's global interface, created on the first call (which registers the built-in table) and
    // kept until the program ends. Tests that build engines call it first; a test that needs no instance to
    // exist belongs in an isolated test program that never calls it.
    static GlobalInterface& globalInterface();
    // An engine on an empty sketch, for calls that take an engine they do not read.
    static const DimensionEngine& engineOnEmptySketch();
};

}  // namespace Vemo
