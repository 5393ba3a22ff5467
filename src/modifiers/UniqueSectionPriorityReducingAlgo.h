// The unique-section priority reducer: in a loop that repeats along X, along Y or around a centre, the
// horizontal and vertical dimensions that reach outside its non-repeated part go to the yellow zone with
// a lower priority.
#pragma once

#include <cstdint>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class LinearDimension;
struct UniqueSection;

class UniqueSectionPriorityReducingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit UniqueSectionPriorityReducingAlgo(Context context);
    UniqueSectionPriorityReducingAlgo(const UniqueSectionPriorityReducingAlgo&) = default;
    UniqueSectionPriorityReducingAlgo(UniqueSectionPriorityReducingAlgo&&) = default;
    ~UniqueSectionPriorityReducingAlgo() override;

    // View by view in chain order; a view whose loops and unique-section records do not pair up is passed
    // over. Returns true.
    bool execute() override;

private:
    // Demotes every dimension of the list with an end outside the section, once per call.
    static void demoteOutside(const std::vector<LinearDimension*>& dimensions, const UniqueSection& section,
                              std::int64_t amount);
};

}  // namespace Vemo
