// The common walk of the elliptical dimension generators: every elliptical arc of every view of the chain,
// handed to the concrete generator, which proposes that arc's size dimensions.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewEllipticalArc;

class EllipticalDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit EllipticalDimGenAlgo(Context context);
    EllipticalDimGenAlgo(const EllipticalDimGenAlgo&) = default;
    EllipticalDimGenAlgo(EllipticalDimGenAlgo&&) = default;
    ~EllipticalDimGenAlgo() override;

    // For every view in chain order, every curve of the view that is an elliptical arc goes to
    // createEllipticalDimensions; once the recipe is past its limit after an arc, the run ends. True.
    bool execute() override;

private:
    // Proposes the dimensions of one arc in the element's recipe.
    virtual void createEllipticalDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                            std::shared_ptr<IViewEllipticalArc>& arc) = 0;
};

}  // namespace Vemo
