// The recipe's datum of a sketch: from the user datum in every view, or else from the base view's points.
#include "vemo/analysis/SketchDatumIdentifierAlgo.h"

#include <limits>
#include <optional>
#include <unordered_set>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

namespace {

// A fixed or linked point qualifies as such only farther than this from the reference point.
constexpr double kAtReference = 1e-6;

// The centre points of the recipe's circular patterns.
DatumIdentifierUtils::ViewPointSet patternCentres(const DimensionRecipe& recipe)
{
    DatumIdentifierUtils::ViewPointSet centres;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::CircularPatternConstraint) {
                continue;
            }
            const auto* pattern = dynamic_cast<const CircularPatternConstraint*>(proposal.get());
            if (pattern != nullptr && pattern->center()) {
                centres.insert(pattern->center());
            }
        }
    }
    return centres;
}

// The base view's datum candidate: the point nearest to the reference among the fixed or linked points away
// from it, the pattern centres and the points with curves; failing those, a point without curves.
std::shared_ptr<NonFungibleDimensionPoint> baseViewCandidate(const AutoDimensionViewData& viewData,
                                                             const DimensionRecipe& recipe,
                                                             const DatumIdentifierUtils::ViewPointSet& centres)
{
    const DatumIdentifierUtils::ViewPointSet offsetChildren =
        DatumIdentifierUtils::offsetChildPoints(recipe, viewData.view());
    const KrGePoint3d reference = recipe.fixedPoint() ? recipe.fixedPoint()->projectedPoint() : KrGePoint3d();

    double bestDistance = std::numeric_limits<double>::max();
    std::shared_ptr<NonFungibleDimensionPoint> primary;
    std::shared_ptr<NonFungibleDimensionPoint> secondary;
    for (const auto& point : viewData.getDimensionPoints()) {
        if (!DatumIdentifierUtils::isDatumCandidate(point, offsetChildren)) {
            continue;
        }
        const double distance = point->projectedPoint().distanceTo(reference);
        const bool isCentre = DatumIdentifierUtils::holdsAnyOf(point, centres);
        if ((DatumIdentifierUtils::isFixedOrLinked(point) && distance > kAtReference) || isCentre ||
            DatumIdentifierUtils::hasEdges(point)) {
            if (distance < bestDistance) {
                bestDistance = distance;
                primary = point;
            }
        } else if (!secondary || distance < bestDistance) {
            // A point without curves: kept as the fallback; the best distance stays as it is.
            secondary = point;
        }
    }
    return primary ? primary : secondary;
}

}  // namespace

SketchDatumIdentifierAlgo::SketchDatumIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

SketchDatumIdentifierAlgo::~SketchDatumIdentifierAlgo() = default;

bool SketchDatumIdentifierAlgo::execute()
{
    std::optional<DatumIdentifierUtils::ViewPointSet> centres;
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || element.viewData == nullptr || !element.viewData->view()) {
            continue;
        }
        DimensionRecipe& recipe = *element.recipe;
        const AutoDimensionViewData& viewData = *element.viewData;
        const std::optional<KrGePoint3d> userDatum = recipe.userDatum();

        std::shared_ptr<NonFungibleDimensionPoint> candidate;
        if (userDatum) {
            candidate = getClosestPointTo(viewData.getDimensionPoints(), *userDatum);
        } else if (DatumIdentifierUtils::isBaseView(&viewData)) {
            if (!centres) {
                centres = patternCentres(recipe);
            }
            candidate = baseViewCandidate(viewData, recipe, *centres);
        }
        if (!candidate) {
            continue;
        }
        recipe.settings().datum = kDatumPoint;
        DatumIdentifierUtils::setViewDatum(recipe, viewData.view(), candidate);
        if (userDatum) {
            recipe.settings().sketchDatumIdentified = true;
        }
    }
    return true;
}

std::string SketchDatumIdentifierAlgoDef::description()
{
    return "SketchDatumIdentifierAlgo";
}

}  // namespace Vemo
