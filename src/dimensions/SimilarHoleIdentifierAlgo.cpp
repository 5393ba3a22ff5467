// The similar hole identifier and its definition's factory.
#include "vemo/dimensions/SimilarHoleIdentifierAlgo.h"

#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"

namespace Vemo {

namespace {

using Requirement = std::shared_ptr<NonFungibleConstraint>;

// Radii closer than this are one radius.
constexpr double kRadiusTolerance = 1e-6;

// The requirements of one radius, each listed once, in the order they were met (the recipe's order).
struct Bucket {
    std::vector<Requirement> requirements;
    std::unordered_set<const NonFungibleConstraint*> listed;
};

// The largest radius of the note's circles and arcs; 0 when it has none.
double largestRadius(const HoleAndThreadNote& note)
{
    double radius = 0.0;
    for (const auto& curve : note.edges()) {
        const auto* arc = curve ? dynamic_cast<const KrGeCircArc3d*>(curve->curve()) : nullptr;
        if (arc != nullptr && isCircleOrArc(arc) && arc->radius() - radius > kRadiusTolerance) {
            radius = arc->radius();
        }
    }
    return radius;
}

// The feature a requirement's notes are compared by: that of the first curve of its first proposal, when
// that proposal is a note. A requirement of another shape (its first proposal no note, or a note whose first
// curve has no feature) has none: it is compared with nothing and stays as it is.
std::shared_ptr<Feature> featureOf(const NonFungibleConstraint& requirement)
{
    const auto& proposals = requirement.fungibleConstraints();
    if (proposals.empty()) {
        return nullptr;
    }
    const auto note = std::dynamic_pointer_cast<HoleAndThreadNote>(proposals.front());
    if (!note || note->edges().empty() || !note->edges().front()) {
        return nullptr;
    }
    return note->edges().front()->feature();
}

// The view's notes by their largest radius (within 1e-6), in ascending radius.
std::map<double, Bucket, DoubleComparator> notesByRadius(const DimensionRecipe& recipe,
                                                         const std::shared_ptr<IView>& view)
{
    std::map<double, Bucket, DoubleComparator> buckets{DoubleComparator(kRadiusTolerance)};
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::HoleAndThreadNote || proposal->view() != view) {
                continue;
            }
            const auto* note = dynamic_cast<const HoleAndThreadNote*>(proposal.get());
            if (note == nullptr) {
                continue;
            }
            Bucket& bucket = buckets[largestRadius(*note)];
            if (bucket.listed.insert(requirement.get()).second) {
                bucket.requirements.push_back(requirement);
            }
        }
    }
    return buckets;
}

}  // namespace

SimilarHoleIdentifierAlgo::SimilarHoleIdentifierAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

SimilarHoleIdentifierAlgo::~SimilarHoleIdentifierAlgo() = default;

bool SimilarHoleIdentifierAlgo::execute()
{
    for (const AutoDimensionViewDataDimPriorityModifierContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || element.viewData == nullptr || !element.viewData->view()) {
            continue;
        }
        // Groups of alike requirements: each requirement joins the first group whose first requirement's
        // feature its own feature finds alike. They are all formed before anything is merged.
        std::vector<std::vector<Requirement>> groups;
        for (const auto& [radius, bucket] : notesByRadius(*element.recipe, element.viewData->view())) {
            (void)radius;
            std::vector<std::pair<std::shared_ptr<Feature>, std::size_t>> bucketGroups;
            for (const auto& requirement : bucket.requirements) {
                const std::shared_ptr<Feature> feature = featureOf(*requirement);
                bool joined = false;
                if (feature) {
                    for (const auto& [groupFeature, index] : bucketGroups) {
                        if (groupFeature && feature->isSimilarTo(groupFeature)) {
                            groups[index].push_back(requirement);
                            joined = true;
                            break;
                        }
                    }
                }
                if (!joined) {
                    bucketGroups.emplace_back(feature, groups.size());
                    groups.push_back({requirement});
                }
            }
        }
        for (const auto& group : groups) {
            for (std::size_t i = 1; i < group.size(); ++i) {
                element.recipe->merge(group.front(), group[i]);
            }
        }
    }
    return true;
}

// The create code of the built-in definition SimilarHoleIdentifierAlgoDef.
template struct AlgorithmFactory<SimilarHoleIdentifierAlgo>;

}  // namespace Vemo
