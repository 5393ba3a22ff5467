// The equal parameter generator: binds the dimensions of a recipe that measure the same value (distances,
// angles, radial radii, diametral radii) to one shared parameter.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class FungibleDimension;

// Host-registered, with plain settings (AlgoSettings<EqualParameterGeneratorAlgoDef>), which it does not
// read. It has no algorithm number of its own (the host gives one) and stamps no footprint; it changes no
// priority, zone or requirement. Every parameter it makes is named "Vemo_Param" (hosts may look for that
// name) and holds the value of its group.
class EqualParameterGeneratorAlgo : public IParameterGeneratorAlgorithm {
public:
    // Dimensions by value, values within 1e-6 sharing the entry of the first one.
    using ValueMap = std::map<double, std::vector<std::shared_ptr<FungibleDimension>>, DoubleComparator>;

    explicit EqualParameterGeneratorAlgo(Context context);
    EqualParameterGeneratorAlgo(const EqualParameterGeneratorAlgo&) = default;
    EqualParameterGeneratorAlgo(EqualParameterGeneratorAlgo&&) = default;
    ~EqualParameterGeneratorAlgo() override;

protected:
    // Groups every proposal of the recipe outside the red zone (every alternative of every requirement):
    // linear and offset dimensions by distance, angular dimensions by angle, radial and diametral circular
    // dimensions by radius, each of the four apart, and binds each group. Always true.
    bool execute() override;

    // For every entry of two or more dimensions: the parameter of its first dimension that has one, or a
    // new one in the recipe's table valued at the entry's key, given to every dimension of the entry that
    // has none. Dimensions that have a parameter keep it.
    void createParameters(const ValueMap& values);
};

}  // namespace Vemo
