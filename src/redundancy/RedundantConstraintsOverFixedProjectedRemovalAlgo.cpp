// The removal of proposals over fixed or projected geometry.
#include "vemo/redundancy/RedundantConstraintsOverFixedProjectedRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

using RemoverSupport::isFixedOrLinked;

bool isFixedOrProjected(const std::shared_ptr<IViewGeometry>& geometry)
{
    if (!geometry) {
        return false;
    }
    // The geometry's own state is asked first, so a geometry of any kind can pass here. The tests
    // below infer the answer from the points that define a line or an arc.
    if (isFixedOrLinked(geometry)) {
        return true;
    }
    if (geometry->type() == GeometryType::Line) {
        const auto line = std::dynamic_pointer_cast<IViewLine>(geometry);
        // Two held end points determine a segment, while a single free end still lets it turn or
        // stretch.
        return line && isFixedOrLinked(line->startPoint()) && isFixedOrLinked(line->endPoint());
    }
    const auto arc = std::dynamic_pointer_cast<IViewCircArc>(geometry);
    // A closed circle has no separate ends to settle its radius, so a held centre alone would
    // leave its size free. The curve is tested for null before it is asked whether it is closed.
    if (!arc || arc->curve() == nullptr || arc->curve()->isClosed(KrGeContext::gTol)) {
        return false;
    }
    return isFixedOrLinked(arc->startPoint()) && isFixedOrLinked(arc->endPoint()) &&
           isFixedOrLinked(arc->centerPoint());
}

RedundantConstraintsOverFixedProjectedRemovalAlgo::RedundantConstraintsOverFixedProjectedRemovalAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsOverFixedProjectedRemovalAlgo::~RedundantConstraintsOverFixedProjectedRemovalAlgo() = default;

bool RedundantConstraintsOverFixedProjectedRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        forEachAlternative(recipe, [](const auto& proposal, const auto&) {
            for (const auto& geometry : proposal->getGeometries()) {
                // One free geometry is enough to keep the proposal, as it may still constrain that
                // geometry. The return leaves the lambda for this proposal only, and the walk goes
                // on with the next. A distance from a fixed point to a free line, for example,
                // ends here at the line.
                if (!isFixedOrProjected(geometry)) {
                    return;
                }
            }
            moveToRedZone(*proposal, footPrint());
        });
    });
}

}  // namespace Vemo
