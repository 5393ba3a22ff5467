// The region filter: moves every proposal of a view that the view's inclusion and exclusion regions
// reject to the red zone and stamps the filter's footprint on it.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionRegionBasedFilterAlgorithm : public IDimensionFilterAlgorithm {
public:
    explicit DimensionRegionBasedFilterAlgorithm(Context context);
    DimensionRegionBasedFilterAlgorithm(const DimensionRegionBasedFilterAlgorithm&) = default;
    DimensionRegionBasedFilterAlgorithm(DimensionRegionBasedFilterAlgorithm&&) = default;
    ~DimensionRegionBasedFilterAlgorithm() override;

    // Marks the rejected linear, angular, circular and note dimensions of every view that has a region;
    // deletes nothing and returns true.
    bool execute() override;
};

}  // namespace Vemo
