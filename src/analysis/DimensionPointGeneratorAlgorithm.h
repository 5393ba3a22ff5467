// The built-in dimension point generator: one dimension point for each distinct position among a view's
// points, holding every view point that lies there.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionPointGeneratorAlgorithm : public IDimensionPointGeneratorAlgorithm {
public:
    explicit DimensionPointGeneratorAlgorithm(Context context);
    DimensionPointGeneratorAlgorithm(const DimensionPointGeneratorAlgorithm&) = default;
    DimensionPointGeneratorAlgorithm(DimensionPointGeneratorAlgorithm&&) = default;
    ~DimensionPointGeneratorAlgorithm() override;

    // For every view of the chain, in chain order: groups the view's points by position (x, then y, then
    // z, within 1e-6; the first point met at a place fixes it) and appends one dimension point per group
    // to the view data, in ascending position order, each holding its view points in list order and
    // linked back from them. Only the view's own point list is read; empty entries are skipped. Always
    // true. The settings are not read.
    bool execute() override;
};

}  // namespace Vemo
