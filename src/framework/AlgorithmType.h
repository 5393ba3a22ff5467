// The pipeline stage of an algorithm definition: definitions run in ascending
// type, those below 13 once when the engine initialises, the others per recipe.
#pragma once

#include <cstdint>

namespace Vemo {

// Any 32-bit value is accepted; the enumerators are the stages of the
// built-in definitions. Types compare as signed 32-bit integers.
enum class AlgorithmType : std::int32_t {
    DimensionPointGenerator = 2,
    DimensionLoopGenerator = 5,
    UniqueSectionGenerator = 7,
    RecipeSetting = 9,
    DimensionGenerator = 15,
    PriorityModifier = 16,
    DimensionFilter = 17,
    RedundantDimensionRemoval = 18,
};

}  // namespace Vemo
