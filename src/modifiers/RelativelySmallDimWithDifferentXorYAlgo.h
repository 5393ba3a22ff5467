// The relatively small dimension modifier: a linear dimension under 5 percent of the longest one of its
// view goes to the yellow zone when its ends, and those of each axis-aligned alternative, are offset
// across the measuring direction.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class RelativelySmallDimWithDifferentXorYAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit RelativelySmallDimWithDifferentXorYAlgo(Context context);
    RelativelySmallDimWithDifferentXorYAlgo(const RelativelySmallDimWithDifferentXorYAlgo&) = default;
    RelativelySmallDimWithDifferentXorYAlgo(RelativelySmallDimWithDifferentXorYAlgo&&) = default;
    ~RelativelySmallDimWithDifferentXorYAlgo() override;

    // View by view in chain order; dimensions the chamfer generator made are left alone, and priorities
    // stay. Returns true.
    bool execute() override;
};

}  // namespace Vemo
