// What the constraint generators share: the values they read from their settings (with the defaults of
// a run without settings), the recipe's correction mode, the curves they take as line segments, and the one
// way every proposal enters the recipe.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {
namespace ConstraintGeneratorSupport {

// The values of a run without a settings object.
constexpr std::int64_t kDefaultPriority = 1;
constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

// The tolerance under which a relation counts as holding exactly, in correction mode.
inline KrGeTol exactnessTolerance()
{
    return KrGeTol(kDefaultLinearTolerance, kDefaultAngularTolerance);
}

inline std::int64_t priorityOf(const std::shared_ptr<IAlgoSettings>& settings)
{
    return settings ? settings->priorityValue() : kDefaultPriority;
}

inline double angularToleranceOf(const std::shared_ptr<IAlgoSettings>& settings)
{
    return settings ? settings->angularTolerance() : kDefaultAngularTolerance;
}

// Equal point: the linear tolerance; equal vector: the angular tolerance.
inline KrGeTol toleranceOf(const std::shared_ptr<IAlgoSettings>& settings)
{
    return settings ? KrGeTol(settings->linearTolerance(), settings->angularTolerance())
                    : KrGeTol(kDefaultLinearTolerance, kDefaultAngularTolerance);
}

// The priority as the shared loop-pair routine takes it (a 32-bit int): values beyond that range are held
// at its limits rather than cut to their low bits.
inline int clampedToInt(std::int64_t priority)
{
    if (priority > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (priority < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(priority);
}

// The element refers to both a view's data and a recipe.
inline bool isUsable(const AutoDimensionViewDataDimGeneratorContext& element)
{
    return element.viewData != nullptr && element.recipe != nullptr;
}

inline bool isCorrectionMode(const DimensionRecipe* recipe)
{
    return recipe != nullptr && recipe->settings().geometryCorrectionMode;
}

// Every coordinate is a number, so the point can key a tolerant ordering.
inline bool isFinite(const KrGePoint3d& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// The curve's geometry when it is a line segment and the curve is not a construction curve; else null.
inline const KrGeLineSeg3d* nonConstructionSegment(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve || curve->isConstruction() || !isLineSegment(curve->curve())) {
        return nullptr;
    }
    return static_cast<const KrGeLineSeg3d*>(curve->curve());
}

// Gives the proposal its priority and footprint and adds it to the element's recipe as a new requirement;
// an equivalent proposal already held absorbs it, and a recipe past its limit drops it.
inline void addProposal(AutoDimensionViewDataDimGeneratorContext& element,
                        const std::shared_ptr<FungibleConstraint>& proposal, std::int64_t priority,
                        const BitSet<2>& footPrint)
{
    if (!proposal || element.recipe == nullptr) {
        return;
    }
    proposal->setPriority(priority);
    proposal->setFootPrint(footPrint);
    element.recipe->addDimension(proposal, nullptr);
}

}  // namespace ConstraintGeneratorSupport
}  // namespace Vemo
