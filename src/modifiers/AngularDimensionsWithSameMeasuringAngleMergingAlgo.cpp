// The merger of angular dimensions of equal angle and its definition's factory.
#include "vemo/modifiers/AngularDimensionsWithSameMeasuringAngleMergingAlgo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

// The angular tolerance of settings made from TurnOn, used when the algorithm has no settings.
constexpr double kDefaultAngleTolerance = 1e-4;

using Requirement = std::shared_ptr<NonFungibleConstraint>;

// The angular dimensions of the view, in recipe order.
std::vector<std::shared_ptr<AngularDimension>> angularDimensionsOf(const DimensionRecipe& recipe,
                                                                   const std::shared_ptr<IView>& view)
{
    std::vector<std::shared_ptr<AngularDimension>> result;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            // Views are compared by pointer identity, so a proposal counts only if it refers to
            // the very same view object.
            if (proposal && proposal->view() == view) {
                if (auto angular = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
                    result.push_back(std::move(angular));
                }
            }
        }
    }
    return result;
}

// The loop's curves that are lines.
std::unordered_set<const IViewCurve*> linesOf(const Loop& loop)
{
    std::unordered_set<const IViewCurve*> lines;
    for (const auto& curve : loop.curves()) {
        // The cast gives null for an empty entry as well as for a curve that is not a line, so
        // neither gets into the set. The set holds plain pointers and relies on the loop to keep
        // its curves alive.
        if (std::dynamic_pointer_cast<IViewLine>(curve)) {
            lines.insert(curve.get());
        }
    }
    return lines;
}

}  // namespace

AngularDimensionsWithSameMeasuringAngleMergingAlgo::AngularDimensionsWithSameMeasuringAngleMergingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

AngularDimensionsWithSameMeasuringAngleMergingAlgo::~AngularDimensionsWithSameMeasuringAngleMergingAlgo() = default;

bool AngularDimensionsWithSameMeasuringAngleMergingAlgo::execute()
{
    const double tolerance = algoSettings() ? algoSettings()->angularTolerance() : kDefaultAngleTolerance;
    for (auto& element : mContext.viewContexts) {
        executeForView(element, tolerance);
    }
    return true;
}

void AngularDimensionsWithSameMeasuringAngleMergingAlgo::executeForView(
    AutoDimensionViewDataDimPriorityModifierContext& element, double angleTolerance)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    DimensionRecipe& recipe = *element.recipe;
    // These are the dimensions that no loop has claimed yet. Each loop takes out those lying on
    // its lines, so a dimension is grouped at most once, by the first loop whose lines include
    // both of its edges.
    auto remaining = angularDimensionsOf(recipe, element.viewData->view());
    if (remaining.empty()) {
        return;
    }
    // The place of every requirement in the recipe. Merging only removes requirements, so the places keep
    // the order of those that remain; the merge target of a group is the one that stands first.
    std::unordered_map<const NonFungibleConstraint*, std::size_t> places;
    // The places must be recorded before the first merge, since merging changes the list. The
    // pointers serve only as lookup keys and are never dereferenced, so an entry whose requirement
    // has since been removed does no harm.
    for (std::size_t i = 0; i < recipe.getDimensions().size(); ++i) {
        places.emplace(recipe.getDimensions()[i].get(), i);
    }
    const auto placeOf = [&places](const Requirement& requirement) {
        const auto found = places.find(requirement.get());
        // A requirement that was not in the recipe at the start gets the map's size instead of an
        // index, which keeps the comparison defined.
        return found != places.end() ? found->second : places.size();
    };

    for (const auto& loop : element.viewData->loops()) {
        if (remaining.empty()) {
            break;
        }
        if (!loop) {
            continue;
        }
        const auto lines = linesOf(*loop);
        // The groups belong to one loop, so equal angles in different loops are not brought
        // together here. Angles that the comparator treats as equivalent under the tolerance share
        // one entry, whose key remains the first angle inserted.
        std::map<double, std::vector<std::shared_ptr<AngularDimension>>, DoubleComparator> groups{
            DoubleComparator(angleTolerance)};
        std::vector<std::shared_ptr<AngularDimension>> others;
        for (auto& dimension : remaining) {
            const auto& edge1 = dimension->edge1();
            const auto& edge2 = dimension->edge2();
            if (edge1 && edge2 && lines.count(edge1.get()) != 0 && lines.count(edge2.get()) != 0) {
                // The angle is read before the pointer is moved: the map lookup is evaluated
                // first, and the move happens only inside push_back. The edge references come from
                // the dimension and are not used after this point.
                groups[dimension->measuringAngle()].push_back(std::move(dimension));
            } else {
                others.push_back(std::move(dimension));
            }
        }
        // Every pointer in the old list has been moved from and is null by now, so the list must
        // be replaced before the next loop reads it.
        remaining = std::move(others);

        for (const auto& [angle, members] : groups) {
            (void)angle;
            std::vector<Requirement> requirements;
            for (const auto& member : members) {
                Requirement requirement = member->nonFungibleConstraint();
                // Several dimensions may share a requirement, and each is kept once so that none
                // is merged with itself. Members with requirements A, A and B leave A and B; a
                // member without a requirement is passed over.
                if (requirement &&
                    std::find(requirements.begin(), requirements.end(), requirement) == requirements.end()) {
                    requirements.push_back(std::move(requirement));
                }
            }
            // Equal angles that all belong to one requirement end here, as there is nothing left
            // to join.
            if (requirements.size() < 2) {
                continue;
            }
            // Members were collected in the order of the remaining dimensions, and sorting by
            // recorded place settles the target explicitly. Requirements at places 7, 2 and 5
            // become 2, 5, 7, so the one at 2 takes in the one at 5 and then the one at 7.
            std::stable_sort(
                requirements.begin(), requirements.end(),
                [&placeOf](const Requirement& a, const Requirement& b) { return placeOf(a) < placeOf(b); });
            // The local vector shares ownership of the requirements, so they stay alive through
            // these calls even when the recipe lets go of them.
            for (std::size_t i = 1; i < requirements.size(); ++i) {
                recipe.merge(requirements.front(), requirements[i]);
            }
        }
    }
}

// The create code of the built-in definition AngularDimensionsWithSameMeasuringAngleMergingAlgoDef.
template struct AlgorithmFactory<AngularDimensionsWithSameMeasuringAngleMergingAlgo>;

}  // namespace Vemo
