// The merging of proposals that tie one geometry to two lines lying on one another.
#include "vemo/redundancy/RedundantConstraintsColinearGroupRemovalAlgo.h"

#include <cstddef>
#include <utility>

#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

}  // namespace

RedundantConstraintsColinearGroupRemovalAlgo::RedundantConstraintsColinearGroupRemovalAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsColinearGroupRemovalAlgo::~RedundantConstraintsColinearGroupRemovalAlgo() = default;

bool RedundantConstraintsColinearGroupRemovalAlgo::execute()
{
    const auto& settings = algoSettings();
    // The tolerance is built once and captured by reference below, so it has to outlive the pass
    // over the views, which it does as a local of this method.
    const KrGeTol tol(settings ? settings->linearTolerance() : kDefaultLinearTolerance,
                      settings ? settings->angularTolerance() : kDefaultAngularTolerance);
    return RemoverSupport::runRecipePassPerView(mContext, [&tol](auto& element, DimensionRecipe& recipe) {
        // The conditions run from the outside in, since each one reads through the pointer tested
        // before it. Returning here ends the work for this view only.
        if (element.viewData == nullptr || !element.viewData->getColinearLines() || !element.viewData->view()) {
            return;
        }
        const ColinearLinesGroup& groups = *element.viewData->getColinearLines();
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& edge : element.viewData->view()->edges()) {
            const auto line = std::dynamic_pointer_cast<IViewLine>(edge);
            // Complete overlap is a question about bounded stretches, so a line whose curve is not
            // a segment is left out.
            if (!line || !isLineSegment(line->curve())) {
                continue;
            }
            ColinearLinesGroup::Lines overlapping;
            // Two lines are the least that can form a pair, so a shorter list has nothing to
            // merge.
            if (!groups.getCompleteOverlapColinearLines(line, tol, overlapping) || overlapping.size() < 2) {
                continue;
            }
            // Writing the bound as i + 1 < size avoids subtracting from an unsigned size. With
            // three lines i takes the values 0 and 1; the last line needs no turn of its own, as
            // it has no later line to pair with.
            for (std::size_t i = 0; i + 1 < overlapping.size(); ++i) {
                const std::shared_ptr<IViewGeometry> a = overlapping[i];
                const auto onA = index.getConstraints(a);
                for (const auto& c1 : onA) {
                    for (const auto& g : c1->getGeometries()) {
                        // The walk goes from line a over c1 to another geometry g, and from there
                        // over c2 to a second line. A g equal to a would lead straight back to the
                        // start.
                        if (!g || g == a) {
                            continue;
                        }
                        const auto onG = index.getConstraints(g);
                        for (const auto& c2 : onG) {
                            // Only like relations can stand for one another: a parallel proposal
                            // and a distance on the same geometry ask for different things.
                            if (c2->type() != c1->type()) {
                                continue;
                            }
                            for (const auto& h : c2->getGeometries()) {
                                // The second line must differ from both a and g, or c2 would show
                                // no tie to another line of the group. This also drops the case
                                // where c2 is c1 and refers to nothing further.
                                if (!h || h == g || h == a || h->type() != GeometryType::Line) {
                                    continue;
                                }
                                bool listed = false;
                                // The search starts at i because earlier lines had their turn as
                                // a, so a pair is taken up from its lower index. Take lines L0 and
                                // L1 and a point P, with c1 tying P to L0 and c2 tying P to L1: at
                                // i = 0, g is P, h is L1, and it is found at k = 1.
                                for (std::size_t k = i; k < overlapping.size() && !listed; ++k) {
                                    listed = overlapping[k] == h;
                                }
                                if (!listed) {
                                    continue;
                                }
                                stampFootPrint(*c1, footPrint());
                                stampFootPrint(*c2, footPrint());
                                // The requirement of c1 is the one that absorbs the other, so the
                                // order of the two arguments below decides which survives. The
                                // same pair can turn up again from another edge of the group; both
                                // proposals then share one requirement and the merge is refused.
                                const auto kept = c1->nonFungibleConstraint();
                                auto merged = c2->nonFungibleConstraint();
                                if (kept && merged) {
                                    // A refused merge leaves the requirements as they are.
                                    recipe.merge(kept, std::move(merged));
                                }
                            }
                        }
                    }
                }
            }
        }
    });
}

}  // namespace Vemo
