// DimensionEngine::calculatePartComplexityMeasurement: counts the views, curves and circular arcs of the
// chain and the requirements and proposals of one recipe, and turns them into a score.
#include "vemo/engine/PartComplexityMeasurement.h"

#include <algorithm>
#include <cmath>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

constexpr double kPi = 3.141592653589793;
// Tolerance of the interval an arc's parameter range is read into.
constexpr double kIntervalTolerance = 1e-12;

// a - b on the 32-bit counters, read as a signed 32-bit number (wrapping, never overflowing).
double signedDifference(std::uint32_t a, std::uint32_t b)
{
    return static_cast<double>(static_cast<std::int32_t>(a - b));
}

double atLeastZero(double value)
{
    return std::max(0.0, value);
}

// A circular arc is small when shorter than the length threshold, or else when its angle (length over
// radius) is below the angle threshold, given in degrees.
bool isSmallArc(const KrGeCircArc3d& arc, const RecipeSettings& settings)
{
    KrGeInterval interval(kIntervalTolerance);
    arc.getInterval(interval);
    const double length = arc.length(interval.lowerBound(), interval.upperBound(), KrGeContext::gTol.equalPoint());
    if (length < settings.smallArcLength) {
        return true;
    }
    // The sweep of a degenerate arc (radius 0) is not defined: only its length can make it small.
    const double radius = std::fabs(arc.radius());
    if (radius == 0.0) {
        return false;
    }
    return length / radius < settings.smallArcAngle * kPi / 180.0;
}

}  // namespace

PartComplexityMeasurement DimensionEngine::calculatePartComplexityMeasurement(std::uint64_t recipeId) const
{
    const AutoDimensionViewChainInfo& chainInfo = chainInfoOrThrow();
    const DimensionRecipe& measured = recipeOrThrow(recipeId);

    PartComplexityMeasurement measurement;
    measurement.numberOfViews = static_cast<std::uint32_t>(chainInfo.viewData.size());

    for (const AutoDimensionViewData& viewData : chainInfo.viewData) {
        const auto& curves = viewData.getEdges();
        for (const auto& curve : curves) {
            const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
            if (geometry == nullptr || !geometry->isKindOf(KrGe::kCircArc3d)) {
                continue;
            }
            const auto* arc = dynamic_cast<const KrGeCircArc3d*>(geometry);
            if (arc == nullptr) {
                continue;
            }
            if (!arc->isClosed(KrGeContext::gTol)) {
                ++measurement.numberOfOpenArcs;
            }
            if (isSmallArc(*arc, measured.settings())) {
                ++measurement.numberOfSmallArcs;
            }
        }
        measurement.numberOfCurves += static_cast<std::uint32_t>(curves.size());
    }

    const auto& requirements = measured.getDimensions();
    measurement.numberOfDimensions = static_cast<std::uint32_t>(requirements.size());
    for (const auto& requirement : requirements) {
        if (requirement) {
            measurement.numberOfFungibleConstraints +=
                static_cast<std::uint32_t>(requirement->fungibleConstraints().size());
        }
    }

    const PartComplexityMeasurement& m = measurement;
    const double views = atLeastZero(10.0 - 2.0 * std::fabs(signedDifference(m.numberOfViews, 2)));
    const double requirementsTerm =
        atLeastZero(25.0 - (0.2 * std::fabs(signedDifference(m.numberOfFungibleConstraints, m.numberOfDimensions)) +
                            atLeastZero(0.5 * signedDifference(m.numberOfDimensions, 20))));
    const double spare =
        atLeastZero(10.0 - 0.5 * std::fabs(static_cast<double>(static_cast<std::int32_t>(m.spareCount))));
    const double arcs = atLeastZero(20.0 - (static_cast<double>(static_cast<std::int32_t>(m.numberOfSmallArcs)) +
                                            0.3 * signedDifference(m.numberOfOpenArcs, m.numberOfSmallArcs)));
    const double curvesTerm = atLeastZero(25.0 - 0.2 * atLeastZero(signedDifference(m.numberOfCurves, 70)));
    measurement.score = views + requirementsTerm + spare + arcs + curvesTerm;
    return measurement;
}

}  // namespace Vemo
