// The removal of relations among the entities of a polygon constraint.
#include "vemo/redundancy/RedundantConstraintsOverPolygonConstraintRemovalAlgo.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

RedundantConstraintsOverPolygonConstraintRemovalAlgo::RedundantConstraintsOverPolygonConstraintRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsOverPolygonConstraintRemovalAlgo::~RedundantConstraintsOverPolygonConstraintRemovalAlgo() = default;

// Works by pairs: for each polygon it gathers the members, then asks the recipe's index what any
// two of them have in common.
bool RedundantConstraintsOverPolygonConstraintRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& proposal : RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::PolygonConstraint})) {
            const auto* polygon = dynamic_cast<const PolygonConstraint*>(proposal.get());
            if (polygon == nullptr) {
                continue;
            }
            std::vector<std::shared_ptr<IViewGeometry>> members;
            for (const auto& line : polygon->polygonLines()) {
                // A null line is passed over here because its end points are read through it just
                // below.
                if (line) {
                    RemoverSupport::appendOnce(members, line);
                    RemoverSupport::appendOnce(members, line->startPoint());
                    RemoverSupport::appendOnce(members, line->endPoint());
                }
            }
            RemoverSupport::appendOnce(members, polygon->center());
            // Starting j after i visits each unordered pair once and never pairs a member with
            // itself. A square with four lines, four shared corners and a centre has 9 members, so
            // 36 look-ups.
            for (std::size_t i = 0; i < members.size(); ++i) {
                for (std::size_t j = i + 1; j < members.size(); ++j) {
                    for (const auto& common : index.getCommonConstraints({members[i], members[j]})) {
                        // The polygon constraint is itself common to its members, so without the
                        // second test it would demote itself.
                        if (common->type() != ConstraintType::LinearDimension &&
                            common->type() != ConstraintType::PolygonConstraint) {
                            // There is no Dominant test before this call, unlike in the symmetry
                            // remover. A proposal that refers to three members comes up for
                            // several pairs and is moved again each time.
                            moveToRedZone(*common, footPrint());
                        }
                    }
                }
            }
        }
    });
}

}  // namespace Vemo
