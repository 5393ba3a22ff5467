// The concentric constraint generator over every view of the chain.
#include "vemo/constraints/ConcentricConstraintGeneratorAlgo.h"

#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

using Curves = std::vector<std::shared_ptr<IViewCurve>>;

// Both modes make their constraints here, so every one carries the same footprint and goes through
// the shared addProposal, which sets the priority before the recipe sees it.
void tie(AutoDimensionViewDataDimGeneratorContext& element, const std::shared_ptr<IViewCurve>& first,
         const std::shared_ptr<IViewCurve>& second, std::int64_t priority)
{
    ConstraintGeneratorSupport::addProposal(element, std::make_shared<ConcentricConstraint>(first, second), priority,
                                            ConcentricConstraintGeneratorAlgo::footPrint());
}

// The arcs centred at one of the dimension point's view points, in point order and, per point, in the
// order of its curves.
Curves arcsCentredAt(const NonFungibleDimensionPoint& dimensionPoint)
{
    Curves arcs;
    for (const auto& point : dimensionPoint.fungiblePoints()) {
        if (!point) {
            continue;
        }
        for (const auto& curve : point->curves()) {
            if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
                // The centre is compared by pointer, not by position: an arc counts only when its
                // centre is this very view point object, so a curve listed by the point for
                // another reason, such as ending there, is left out.
                if (arc->centerPoint() == point) {
                    arcs.push_back(curve);
                }
            } else if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
                if (ellipse->centerPoint() == point) {
                    arcs.push_back(curve);
                }
            }
        }
    }
    return arcs;
}

// Ties neighbours in the list only, so n arcs give n - 1 constraints: arcs A, B, C yield A-B and
// B-C, not A-C. Circular and elliptical arcs share one list and can be tied to each other. With no
// arc or one, the loop from k = 1 does not run.
void tieArcsAtOneDimensionPoint(AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority)
{
    for (const auto& dimensionPoint : element.viewData->getDimensionPoints()) {
        if (!dimensionPoint) {
            continue;
        }
        const Curves arcs = arcsCentredAt(*dimensionPoint);
        for (std::size_t k = 1; k < arcs.size(); ++k) {
            tie(element, arcs[k - 1], arcs[k], priority);
        }
    }
}

// The arcs of one kind with their centres; arcs without a centre point are left out.
struct CentredArcs {
    // The two vectors run in parallel: centres[i] belongs to arcs[i], so both must grow together,
    // as add does.
    Curves arcs;
    std::vector<KrGePoint3d> centres;

    void add(const std::shared_ptr<IViewCurve>& arc, const std::shared_ptr<IViewPoint>& centre)
    {
        if (centre) {
            arcs.push_back(arc);
            centres.push_back(centre->position());
        }
    }
};

void tieArcsWithNearCentres(AutoDimensionViewDataDimGeneratorContext& element, const CentredArcs& kind,
                            const KrGeTol& near, std::int64_t priority)
{
    for (std::size_t i = 0; i < kind.arcs.size(); ++i) {
        for (std::size_t j = i + 1; j < kind.arcs.size(); ++j) {
            // A pair is tied only when its centres differ under the library's global tolerance yet
            // agree under the settings' one; centres that already coincide are passed over.
            // Nearness does not carry over: with a linear tolerance of 0.01 and centres at x = 0,
            // 0.008 and 0.016, the first two and the last two are tied, but not the outer two.
            if (!kind.centres[i].isEqualTo(kind.centres[j], KrGeContext::gTol) &&
                kind.centres[i].isEqualTo(kind.centres[j], near)) {
                tie(element, kind.arcs[i], kind.arcs[j], priority);
            }
        }
    }
}

// Works from the view's edges rather than its dimension points, since near centres need not share
// one. A null edge fails both casts and is skipped.
void tieArcsWithNearCentres(AutoDimensionViewDataDimGeneratorContext& element, const KrGeTol& near,
                            std::int64_t priority)
{
    const auto& view = element.viewData->view();
    if (!view) {
        return;
    }
    CentredArcs circular;
    CentredArcs elliptical;
    for (const auto& curve : view->edges()) {
        if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            circular.add(curve, arc->centerPoint());
        } else if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
            elliptical.add(curve, ellipse->centerPoint());
        }
    }
    // The kinds are compared separately, so a circular arc is not tied to an elliptical one here,
    // unlike in normal mode.
    tieArcsWithNearCentres(element, circular, near, priority);
    tieArcsWithNearCentres(element, elliptical, near, priority);
}

}  // namespace

ConcentricConstraintGeneratorAlgo::ConcentricConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

ConcentricConstraintGeneratorAlgo::~ConcentricConstraintGeneratorAlgo() = default;

const BitSet<2>& ConcentricConstraintGeneratorAlgo::footPrint()
{
    // Built once, on the first call; the returned reference stays valid for later calls.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool ConcentricConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const KrGeTol near = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // The passes below dereference viewData without a check of their own, so this test must
        // come first.
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        // The mode is read from each element's own recipe, so one run can handle some views in
        // correction mode and others in normal mode.
        if (ConstraintGeneratorSupport::isCorrectionMode(element.recipe)) {
            tieArcsWithNearCentres(element, near, priority);
        } else {
            tieArcsAtOneDimensionPoint(element, priority);
        }
    }
    // True means there were view elements to go through, even if all were skipped or no constraint
    // was made.
    return true;
}

}  // namespace Vemo
