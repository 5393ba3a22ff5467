// The region filter and its definition's algorithm factory.
#include "vemo/analysis/DimensionRegionBasedFilterAlgorithm.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/InclusionExclusionRegion.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeCurve3d.h"

namespace Vemo {

namespace {

// How many points of a curve a circular dimension or a note is judged by.
constexpr int kSamplePointsPerCurve = 8;

// Whether any map of the list holds the point; the maps are tried in order, the first hit decides.
template <class Point>
bool liesInAny(const InclusionExclusionRegion::CellmapList& maps, const Point& point, double cellSize)
{
    for (const auto& map : maps) {
        if (map && checkIfPointLiesInCellMap(*map, point, cellSize)) {
            return true;
        }
    }
    return false;
}

// Updates the two flags for one point. filterIfAny ends true when the point lies in a soft exclusion
// map; filterIfAll ends true when the point lies outside every soft inclusion map (when there are such
// maps) or inside a hard exclusion map. A hard inclusion map that holds the point clears filterIfAny
// before the soft exclusion maps are tried. Each step reads the flags as the earlier steps left them.
template <class Point>
void classifyPoint(const InclusionExclusionRegion& region, const Point& point, bool& filterIfAny, bool& filterIfAll)
{
    const double cellSize = region.resolution();
    if (!filterIfAny && !region.softInclusionRegion().empty()) {
        filterIfAll = !liesInAny(region.softInclusionRegion(), point, cellSize);
    }
    if (!filterIfAll && liesInAny(region.hardInclusionRegion(), point, cellSize)) {
        filterIfAny = false;
    }
    if (!filterIfAny && !region.softExclusionRegion().empty()) {
        filterIfAny = liesInAny(region.softExclusionRegion(), point, cellSize);
    }
    if (!filterIfAll && liesInAny(region.hardExclusionRegion(), point, cellSize)) {
        filterIfAll = true;
    }
}

void classifyPointAgainstRegions(const InclusionExclusionRegion& region,
                                 const std::shared_ptr<NonFungibleDimensionPoint>& point, bool& filterIfAny,
                                 bool& filterIfAll)
{
    classifyPoint(region, point, filterIfAny, filterIfAll);
}

void classifyPointAgainstRegions(const InclusionExclusionRegion& region, const KrGePoint3d& point, bool& filterIfAny,
                                 bool& filterIfAll)
{
    classifyPoint(region, point, filterIfAny, filterIfAll);
}

// A linear dimension is rejected by one end in a soft exclusion map, or by both ends marked "all".
// An end without a dimension point is not classified and never counts as marked.
bool rejectsLinearDimension(const InclusionExclusionRegion& region, const LinearDimension& dimension)
{
    bool filterIfAny = false;
    bool filterIfAll[2] = {false, false};
    const std::shared_ptr<IViewPoint>* ends[2] = {&dimension.startPoint(), &dimension.endPoint()};
    for (int i = 0; i < 2; ++i) {
        const auto point = NonFungibleDimensionPoint::get(*ends[i]);
        if (!point) {
            continue;
        }
        classifyPointAgainstRegions(region, point, filterIfAny, filterIfAll[i]);
        if (filterIfAny) {
            return true;
        }
    }
    return filterIfAll[0] && filterIfAll[1];
}

// An angular dimension is judged by the end points of its two edges; without both edges it stays. An
// edge end that is missing is not classified and never counts as marked.
bool rejectsAngularDimension(const InclusionExclusionRegion& region, const AngularDimension& dimension)
{
    const auto& edge1 = dimension.edge1();
    const auto& edge2 = dimension.edge2();
    if (!edge1 || !edge2) {
        return false;
    }
    const IViewPoint* points[4] = {edge1->startPoint().get(), edge1->endPoint().get(), edge2->startPoint().get(),
                                   edge2->endPoint().get()};
    bool filterIfAny = false;
    bool all = true;
    for (const IViewPoint* point : points) {
        bool filterIfAll = false;
        if (point != nullptr) {
            classifyPointAgainstRegions(region, point->position(), filterIfAny, filterIfAll);
            if (filterIfAny) {
                return true;
            }
        }
        all = all && filterIfAll;
    }
    return all;
}

// Circular dimensions and notes are judged by 8 sample points of each of their curves. A point in a soft
// exclusion map skips the rest of its curve, but the next curve is still sampled (a hard inclusion map
// may then clear the mark). A proposal that yields no sample point at all is rejected.
bool rejectsCurves(const InclusionExclusionRegion& region, const std::vector<const IViewCurve*>& curves)
{
    bool filterIfAny = false;
    bool all = true;
    KrGePoint3dArray samples;
    for (const IViewCurve* curve : curves) {
        const KrGeCurve3d* geometry = curve != nullptr ? curve->curve() : nullptr;
        if (geometry == nullptr) {
            continue;
        }
        geometry->getSamplePoints(kSamplePointsPerCurve, samples);
        for (int i = 0; i < samples.length(); ++i) {
            bool filterIfAll = false;
            classifyPointAgainstRegions(region, samples[i], filterIfAny, filterIfAll);
            all = all && filterIfAll;
            if (filterIfAny) {
                break;
            }
        }
    }
    return filterIfAny || all;
}

bool rejects(const InclusionExclusionRegion& region, const FungibleConstraint& proposal)
{
    switch (proposal.type()) {
    case ConstraintType::LinearDimension:
        if (const auto* linear = dynamic_cast<const LinearDimension*>(&proposal)) {
            return rejectsLinearDimension(region, *linear);
        }
        return false;
    case ConstraintType::AngularDimension:
        if (const auto* angular = dynamic_cast<const AngularDimension*>(&proposal)) {
            return rejectsAngularDimension(region, *angular);
        }
        return false;
    case ConstraintType::CircularDimension:
        if (const auto* circular = dynamic_cast<const CircularDimension*>(&proposal)) {
            return rejectsCurves(region, {circular->edge().get()});
        }
        return false;
    case ConstraintType::HoleAndThreadNote:
        if (const auto* note = dynamic_cast<const HoleAndThreadNote*>(&proposal)) {
            std::vector<const IViewCurve*> curves;
            for (const auto& edge : note->edges()) {
                curves.push_back(edge.get());
            }
            return rejectsCurves(region, curves);
        }
        return false;
    default:
        return false;
    }
}

}  // namespace

DimensionRegionBasedFilterAlgorithm::DimensionRegionBasedFilterAlgorithm(Context context)
    : IDimensionFilterAlgorithm(std::move(context))
{}

DimensionRegionBasedFilterAlgorithm::~DimensionRegionBasedFilterAlgorithm() = default;

bool DimensionRegionBasedFilterAlgorithm::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        const std::shared_ptr<IView>& view = element.viewData->view();
        const auto proposals = getFungibleConstraintsForView(mContext, view);
        const std::optional<InclusionExclusionRegion> region = mContext.recipe->inclusionExclusionRegions(view);
        if (!region || !region->anyRegionPresent()) {
            continue;
        }
        for (const auto& proposal : proposals) {
            if (proposal && rejects(*region, *proposal)) {
                proposal->setFootPrint(DimensionRegionBasedFilterAlgorithmDef::footPrint());
                proposal->setZone(DimensionZone::Red);
            }
        }
    }
    return true;
}

// The create code of the built-in definition DimensionRegionBasedFilterAlgorithmDef.
template struct AlgorithmFactory<DimensionRegionBasedFilterAlgorithm>;

}  // namespace Vemo
