// Result codes of the cellmap operations: 0 is success.
#pragma once

#include <cstdint>

namespace Trell {

enum Status : int32_t {
    kSuccess = 0,
    kInvalidInput = 1,  // empty pointer, inconsistent map, or a map that cannot be built
    kNotFound = 2       // valid input without the thing asked for (no piece, no period, no symmetry)
};

}  // namespace Trell
