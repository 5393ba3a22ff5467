// The ordinate dimension generator: per view and axis, a dimension from the view's origin to every
// coordinate at which dimension points lie, and the origin recorded as the view's ordinate origin.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class OrdinateDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit OrdinateDimGenAlgorithm(Context context);
    OrdinateDimGenAlgorithm(const OrdinateDimGenAlgorithm&) = default;
    OrdinateDimGenAlgorithm(OrdinateDimGenAlgorithm&&) = default;
    ~OrdinateDimGenAlgorithm() override;

    // Per view in chain order (stopping before a view once the recipe is past its limit), the vertical
    // ordinate dimensions of all the view's dimension points, then the horizontal ones. True, always.
    bool execute() override;
};

}  // namespace Vemo
