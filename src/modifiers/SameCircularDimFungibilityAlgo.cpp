// The merger of circular dimensions of equal radius and its definition's factory.
#include "vemo/modifiers/SameCircularDimFungibilityAlgo.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"

namespace Vemo {

namespace {

// The linear tolerance of settings made from TurnOn, used when the algorithm has no settings.
constexpr double kDefaultRadiusTolerance = 1e-6;

// The circular dimensions of one radius, in the order the recipe holds them (a requirement holding two of
// them is met twice).
using RadiusGroups = std::map<double, std::vector<std::shared_ptr<FungibleConstraint>>, DoubleComparator>;

// Merges every further member's requirement into that of the first member of each group, in ascending
// radius. The requirements are taken when the merge happens, so that a member whose requirement an earlier
// group absorbed is merged from the requirement that now holds it.
void mergeByRadius(const RadiusGroups& groups, DimensionRecipe& recipe)
{
    for (const auto& [radius, members] : groups) {
        (void)radius;
        for (std::size_t i = 1; i < members.size(); ++i) {
            const auto target = members.front()->nonFungibleConstraint();
            const auto other = members[i]->nonFungibleConstraint();
            if (target && other) {
                recipe.merge(target, other);
            }
        }
    }
}

}  // namespace

SameCircularDimFungibilityAlgo::SameCircularDimFungibilityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

SameCircularDimFungibilityAlgo::~SameCircularDimFungibilityAlgo() = default;

bool SameCircularDimFungibilityAlgo::execute()
{
    const double tolerance = algoSettings() ? algoSettings()->linearTolerance() : kDefaultRadiusTolerance;
    for (auto& element : mContext.viewContexts) {
        executeForView(element, tolerance);
    }
    return true;
}

void SameCircularDimFungibilityAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element,
                                                    double radiusTolerance)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    const std::shared_ptr<IView>& view = element.viewData->view();
    RadiusGroups closedCurves{DoubleComparator(radiusTolerance)};
    RadiusGroups openArcs{DoubleComparator(radiusTolerance)};
    for (const auto& requirement : element.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::CircularDimension || proposal->view() != view) {
                continue;
            }
            const auto* dimension = dynamic_cast<const CircularDimension*>(proposal.get());
            const auto& edge = dimension != nullptr ? dimension->edge() : nullptr;
            const auto* arc = edge ? dynamic_cast<const KrGeCircArc3d*>(edge->curve()) : nullptr;
            if (arc == nullptr) {
                continue;
            }
            RadiusGroups& groups = arc->isClosed(KrGeContext::gTol) ? closedCurves : openArcs;
            groups[arc->radius()].push_back(proposal);
        }
    }
    mergeByRadius(openArcs, *element.recipe);
    mergeByRadius(closedCurves, *element.recipe);
}

// The create code of the built-in definition SameCircularDimFungibilityAlgoDef.
template struct AlgorithmFactory<SameCircularDimFungibilityAlgo>;

}  // namespace Vemo
