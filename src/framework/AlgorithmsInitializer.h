// Registers the built-in algorithm definitions and their default settings
// with the registry, once per process.
#pragma once

namespace Vemo {

class AlgorithmsInitializer {
public:
    // Registers the built-in table on the first call; later calls return at
    // once. When a registration fails, the exception leaves init and the next
    // call starts the table again from its first row.
    static void init();

private:
    AlgorithmsInitializer();
};

}  // namespace Vemo
