// The host's process-wide global interface: the one object a host creates before any engine, whose first
// construction registers the built-in algorithms.
#pragma once

namespace Vemo {

// Abstract: the host derives its own class and creates one object of it. At most one object is recorded
// as the instance at a time; engines refuse to be built while none is.
class GlobalInterface {
public:
    // Throws std::runtime_error "Multiple GlobalInterface being created" while an instance is recorded
    // (the recorded one stays); otherwise registers the built-in algorithm table (the first time in the
    // process only) and records this object.
    GlobalInterface();
    // A copy is never recorded and registers nothing.
    GlobalInterface(const GlobalInterface& other);
    // Does nothing.
    GlobalInterface& operator=(const GlobalInterface& other);
    // Clears the record when it is this object; destroying a copy leaves the live instance recorded.
    virtual ~GlobalInterface();

    // Left to the host: the engine never calls it; implementing it (with any body) makes the host's
    // class concrete.
    virtual void hostOperation() = 0;

    // The recorded instance, or null.
    static GlobalInterface* get();

private:
    // Not owning: the host owns its object. Created and destroyed on one thread before engines run.
    static GlobalInterface* sInstance;
};

}  // namespace Vemo
