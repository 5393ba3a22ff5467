// The built-in recipe setting: switches the chain's default recipe to the symmetric one when the base
// view's geometry is mirror-symmetric.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SymmetricRecipeSettingAlgo : public ISettingsAlgorithm {
public:
    explicit SymmetricRecipeSettingAlgo(Context context);
    SymmetricRecipeSettingAlgo(const SymmetricRecipeSettingAlgo&) = default;
    SymmetricRecipeSettingAlgo(SymmetricRecipeSettingAlgo&&) = default;
    ~SymmetricRecipeSettingAlgo() override;

    // Examines the first view of the chain without a parent view; returns true.
    bool execute() override;
};

}  // namespace Vemo
