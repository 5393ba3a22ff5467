// Out-of-line parts of the algorithm base.
#include "vemo/framework/AlgorithmFamilies.h"

#include "vemo/framework/AlgoSettings.h"

namespace Vemo {

IAutoDimensionAlgorithm::~IAutoDimensionAlgorithm() = default;

bool IAutoDimensionAlgorithm::temp_canExecute() const
{
    return mSettings && mSettings->isEnabled() && canExecute();
}

bool IAutoDimensionAlgorithm::canExecute() const
{
    return true;
}

}  // namespace Vemo
