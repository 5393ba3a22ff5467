// The symmetric generator with ordinate fallback and its definition's factory.
#include "vemo/dimensions/SymmetricWithOrdinateDimGenAlgorithm.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/dimensions/OrdinatePassInternal.h"
#include "vemo/dimensions/SymmetricPassesInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

constexpr unsigned char kSymmetricAlongY = 1;
constexpr unsigned char kSymmetricAlongX = 2;

// The points the ordinate dimensions of one direction reach: the view's dimension points, from which
// every symmetric loop's points are taken out (by identity, the others keeping their order) and its
// datum point appended, loop after loop. Built in one sweep at the end, so that the cost does not grow
// with the number of symmetric loops times the number of points.
class OrdinateTargets {
public:
    // The loop's points leave the list; its datum point (one of them, or none) is appended.
    void replace(const DimensionPoints& loopPoints, const std::shared_ptr<NonFungibleDimensionPoint>& datumPoint)
    {
        ++mStep;
        for (const auto& point : loopPoints) {
            mRemovedAt[point.get()] = mStep;
        }
        if (datumPoint) {
            mAppended.emplace_back(datumPoint, mStep);
        }
    }

    // The list as the replacements in their order leave it.
    DimensionPoints of(const DimensionPoints& viewPoints) const
    {
        DimensionPoints targets;
        targets.reserve(viewPoints.size() + mAppended.size());
        for (const auto& point : viewPoints) {
            if (mRemovedAt.count(point.get()) == 0) {
                targets.push_back(point);
            }
        }
        // An appended datum point stays unless a later loop takes it out again.
        for (const auto& [point, step] : mAppended) {
            const auto removed = mRemovedAt.find(point.get());
            if (removed == mRemovedAt.end() || removed->second <= step) {
                targets.push_back(point);
            }
        }
        return targets;
    }

private:
    std::size_t mStep = 0;
    std::unordered_map<const NonFungibleDimensionPoint*, std::size_t> mRemovedAt;
    std::vector<std::pair<std::shared_ptr<NonFungibleDimensionPoint>, std::size_t>> mAppended;
};

}  // namespace

SymmetricWithOrdinateDimGenAlgorithm::SymmetricWithOrdinateDimGenAlgorithm(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

SymmetricWithOrdinateDimGenAlgorithm::~SymmetricWithOrdinateDimGenAlgorithm() = default;

bool SymmetricWithOrdinateDimGenAlgorithm::execute()
{
    const std::int64_t priority = runPriority(algoSettings());
    const BitSet<2>& footPrint = SymmericWithOrdinateDimGenAlgorithmDef::footPrint();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const AutoDimensionViewData& viewData = *element.viewData;
        const auto& loops = viewData.loops();
        const auto& symmetry = viewData.getLoopSymmetryInfo();
        if (loops.empty() || symmetry.size() != loops.size()) {
            continue;
        }
        const Datum datum = element.recipe->settings().datum;
        const auto origin = ordinateOriginOf(element, datum);
        const KrGePoint3d datumPosition = origin ? origin->projectedPoint() : KrGePoint3d::kOrigin;

        // One helper per axis serves every symmetric loop of the view: a helper groups the view's points
        // once.
        AxisAlignedLinearDimensionCreateHelper alongX(element, 0, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper alongY(element, 1, footPrint, priority);
        OrdinateTargets xTargets;
        OrdinateTargets yTargets;
        const auto groups = viewData.getUniqueLoops();
        for (const auto& group : groups) {
            if (group.empty() || group.front() >= symmetry.size() || !loops[group.front()]) {
                continue;
            }
            const std::uint32_t index = group.front();
            const auto& points = loops[index]->points();
            if ((symmetry[index] & kSymmetricAlongX) != 0) {
                generateEndToEndDimensions(points, alongX);
                xTargets.replace(points, getDatumPoint(points, datum, true, datumPosition));
            }
            if ((symmetry[index] & kSymmetricAlongY) != 0) {
                generateEndToEndDimensions(points, alongY);
                yTargets.replace(points, getDatumPoint(points, datum, false, datumPosition));
            }
        }
        const auto& dimensionPoints = viewData.getDimensionPoints();
        generateOrdinateDimensions(datum, false, origin, yTargets.of(dimensionPoints), element, priority);
        generateOrdinateDimensions(datum, true, origin, xTargets.of(dimensionPoints), element, priority);
    }
    return true;
}

// The create code of the built-in definition SymmericWithOrdinateDimGenAlgorithmDef.
template struct AlgorithmFactory<SymmetricWithOrdinateDimGenAlgorithm>;

}  // namespace Vemo
