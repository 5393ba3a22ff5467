// The projected-versus-model length check: moves to the red zone every horizontal or vertical linear
// dimension along one straight view edge whose drawn length differs from the length of the model edge the
// view edge was projected from, since such a dimension would state a false length.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewCurve;

class ProjecteAnd3dLengthCheckAlgorithm : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit ProjecteAnd3dLengthCheckAlgorithm(Context context);
    ProjecteAnd3dLengthCheckAlgorithm(const ProjecteAnd3dLengthCheckAlgorithm&) = default;
    ProjecteAnd3dLengthCheckAlgorithm(ProjecteAnd3dLengthCheckAlgorithm&&) = default;
    ~ProjecteAnd3dLengthCheckAlgorithm() override;

    // Walks the recipe's requirements and their proposals in order; a demoted proposal gets the red zone
    // and the check's footprint and stays in its requirement. True, always.
    bool execute() override;

private:
    // True when the edge's drawn length equals its model edge's, or when the test does not apply: the
    // edge has no model edge that is a straight view curve, or it does not run along the dimension's axis
    // (horizontal for a horizontal dimension, else vertical).
    static bool lengthsAgree(bool horizontal, const std::shared_ptr<IViewCurve>& edge);
};

}  // namespace Vemo
