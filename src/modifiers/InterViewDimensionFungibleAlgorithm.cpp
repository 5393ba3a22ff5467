// The merger of dimensions across views and its definition's factory.
#include "vemo/modifiers/InterViewDimensionFungibleAlgorithm.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/analysis/InterViewInfo.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

using Requirement = std::shared_ptr<NonFungibleConstraint>;
using Direction2d = InterViewInfo::Direction2d;
using Direction3d = InterViewInfo::Direction3d;

// Where a proposal stood when the run began: its requirement and its place in the recipe (requirements in
// order, proposals in order).
struct Standing {
    Requirement requirement;
    std::size_t place = 0;
};

// What one run works with: the cache and the look-ups reflect the recipe at the start of the run, and the
// merges wait until every pass has looked.
struct Run {
    explicit Run(const IAutoDimensionPriorityModifierAlgorithm::Context& runContext) : context(runContext) {}

    const IAutoDimensionPriorityModifierAlgorithm::Context& context;
    InterViewInfo info;
    std::unordered_map<const FungibleConstraint*, Standing> standings;
    std::vector<std::shared_ptr<IView>> views;
    MergeGroupList groups;

    const Standing* standingOf(const FungibleConstraint* proposal) const
    {
        const auto found = standings.find(proposal);
        return found != standings.end() ? &found->second : nullptr;
    }

    // The in-plane axis of the view that shows the world axis, as 0 (x) or 1 (y); -1 when neither does.
    int axisShowing(const std::shared_ptr<IView>& view, Direction3d worldAxis) const
    {
        const Direction2d axis = InterViewInfo::getDirection2d(info.cachedViewData(view), worldAxis);
        return axis == Direction2d::X ? 0 : axis == Direction2d::Y ? 1 : -1;
    }

    // The views other than the given one that show the world axis, in chain order.
    std::vector<std::shared_ptr<IView>> otherViewsShowing(const std::shared_ptr<IView>& view,
                                                          Direction3d worldAxis) const
    {
        std::vector<std::shared_ptr<IView>> result;
        if (worldAxis == Direction3d::None) {
            return result;
        }
        for (const auto& other : views) {
            if (other != view && axisShowing(other, worldAxis) >= 0) {
                result.push_back(other);
            }
        }
        return result;
    }

    // The linear dimension of the view that ends at a point of each set and does not run across the
    // view's axis k (0 x, any other value y); of several, the one that stands first in the recipe. Null
    // when there is none.
    FungibleConstraint* match(const InterViewInfo::PointSet& first, const InterViewInfo::PointSet& second,
                              const std::shared_ptr<IView>& view, int k) const
    {
        const InterViewInfo::Graph& graph = InterViewInfo::getGraph2d(info.cachedViewData(view));
        const KrGeVector3d& axis = k == 0 ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
        const auto isCandidate = [&axis](const FungibleConstraint* proposal) {
            const auto* dimension = dynamic_cast<const LinearDimension*>(proposal);
            return dimension != nullptr && !dimension->direction().isPerpendicularTo(axis, KrGeContext::gTol);
        };
        std::unordered_set<const FungibleConstraint*> atFirst;
        for (const auto& point : first) {
            for (FungibleConstraint* proposal : graph.dimensionsAt(point)) {
                if (isCandidate(proposal)) {
                    atFirst.insert(proposal);
                }
            }
        }
        FungibleConstraint* best = nullptr;
        std::size_t bestPlace = std::numeric_limits<std::size_t>::max();
        for (const auto& point : second) {
            for (FungibleConstraint* proposal : graph.dimensionsAt(point)) {
                if (atFirst.count(proposal) == 0) {
                    continue;
                }
                const Standing* standing = standingOf(proposal);
                if (standing != nullptr && standing->place < bestPlace) {
                    best = proposal;
                    bestPlace = standing->place;
                }
            }
        }
        return best;
    }

    // Queues the pair when the other view's dimension has a requirement.
    void pairWith(const Requirement& requirement, const FungibleConstraint* match)
    {
        const Standing* standing = match != nullptr ? standingOf(match) : nullptr;
        if (standing != nullptr && standing->requirement) {
            addMergePair(groups, requirement, standing->requirement);
        }
    }

    // The dimension points that stand for the point in the other views along the world axis, per view.
    InterViewInfo::ViewPointsMap correspondents(const std::shared_ptr<IViewPoint>& point, Direction3d worldAxis,
                                                const std::shared_ptr<IView>& ownView)
    {
        InterViewInfo::ViewPointsMap result;
        info.getInterViewPointsIncludingFungibleOnes(NonFungibleDimensionPoint::get(point), worldAxis, result);
        info.removeViewWhere3dDirectionIsNotVisible(result, worldAxis);
        result.erase(ownView);
        return result;
    }

    // The horizontal (d = 0) or vertical (d = 1) linear dimensions of the view, each paired with the
    // dimension of every other view that joins the same two points of the part along the same world axis.
    void linearPass(const std::shared_ptr<IView>& view, int d)
    {
        const Direction3d worldAxis =
            InterViewInfo::getDirection3d(info.cachedViewData(view), d == 0 ? Direction2d::X : Direction2d::Y);
        const auto others = otherViewsShowing(view, worldAxis);
        if (others.empty()) {
            return;
        }
        const KrGeVector3d& axis = d == 0 ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
        for (const auto& proposal : getFungibleConstraintsForView(context, view)) {
            const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
            if (dimension == nullptr || proposal->type() != ConstraintType::LinearDimension ||
                !dimension->direction().isParallelTo(axis, KrGeContext::gTol)) {
                continue;
            }
            const Standing* standing = standingOf(proposal.get());
            if (standing == nullptr || !standing->requirement) {
                continue;
            }
            const auto starts = correspondents(dimension->startPoint(), worldAxis, view);
            const auto ends = correspondents(dimension->endPoint(), worldAxis, view);
            for (const auto& other : others) {
                const auto start = starts.find(other);
                const auto end = ends.find(other);
                if (start == starts.end() || end == ends.end() || start->second.empty() || end->second.empty()) {
                    continue;
                }
                pairWith(standing->requirement,
                         match(start->second, end->second, other, axisShowing(other, worldAxis)));
            }
        }
    }

    // The circular dimension paired with the linear dimension across the circle's outline in every other
    // view that shows the world axis of one of the view's in-plane axes.
    void circularPass(const CircularDimension& dimension, const Requirement& requirement)
    {
        const auto& edge = dimension.edge();
        const auto* arc = edge ? dynamic_cast<const KrGeCircArc3d*>(edge->curve()) : nullptr;
        if (arc == nullptr || !isCircleOrArc(arc) || !requirement) {
            return;
        }
        const std::shared_ptr<IView> view = edge->view();
        const auto source = std::dynamic_pointer_cast<IViewCurve>(edge->sourceGeometry());
        const KrGeCurve3d* sourceCurve = source ? source->curve() : nullptr;
        if (sourceCurve == nullptr) {
            return;
        }
        const std::unique_ptr<KrGeCurve3d> unbounded = getUnboundedCurve(sourceCurve);
        const KrGeCurve3d* model = unbounded ? unbounded.get() : sourceCurve;

        // Across the circle along x, whose ends the view's x axis shows; then along y.
        for (const int d : {1, 0}) {
            const KrGeVector3d& across = d == 1 ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
            const Direction3d worldAxis =
                InterViewInfo::getDirection3d(info.cachedViewData(view), d == 1 ? Direction2d::X : Direction2d::Y);
            const auto others = otherViewsShowing(view, worldAxis);
            if (others.empty()) {
                continue;
            }
            KrGePoint3d first;
            KrGePoint3d second;
            if (!findPointOnCurveFromProjectedPoint(model, arc->center() - across * arc->radius(), first) ||
                !findPointOnCurveFromProjectedPoint(model, arc->center() + across * arc->radius(), second)) {
                continue;
            }
            for (const auto& other : others) {
                const int k = axisShowing(other, worldAxis);
                const auto& data = info.cachedViewData(other);
                const auto starts =
                    info.getFungiblePoints(data, InterViewInfo::transformPointToView(first, view, other, true), k);
                const auto ends =
                    info.getFungiblePoints(data, InterViewInfo::transformPointToView(second, view, other, true), k);
                if (!starts.empty() && !ends.empty()) {
                    pairWith(requirement, match(starts, ends, other, k));
                }
            }
        }
    }
};

}  // namespace

InterViewDimensionFungibleAlgorithm::InterViewDimensionFungibleAlgorithm(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

InterViewDimensionFungibleAlgorithm::~InterViewDimensionFungibleAlgorithm() = default;

bool InterViewDimensionFungibleAlgorithm::execute()
{
    if (mContext.recipe == nullptr || mContext.viewContexts.empty()) {
        return true;
    }
    const DimensionRecipe& recipe = *mContext.recipe;
    Run run(mContext);
    run.info.cacheViewData(mContext);
    std::size_t place = 0;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal) {
                run.standings.emplace(proposal.get(), Standing{requirement, place++});
            }
        }
    }
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData != nullptr && element.viewData->view()) {
            run.views.push_back(element.viewData->view());
        }
    }

    for (const auto& view : run.views) {
        run.linearPass(view, 0);
        run.linearPass(view, 1);
    }
    for (const auto& view : run.views) {
        for (const auto& proposal : getFungibleConstraintsForView(mContext, view)) {
            if (proposal->type() != ConstraintType::CircularDimension) {
                continue;
            }
            const auto* circular = dynamic_cast<const CircularDimension*>(proposal.get());
            const Standing* standing = run.standingOf(proposal.get());
            if (circular != nullptr && standing != nullptr) {
                run.circularPass(*circular, standing->requirement);
            }
        }
    }
    mergeGroups(run.groups, mContext.viewContexts.front());
    return true;
}

// The create code of the built-in definition InterViewDimensionFungibleAlgorithmDef.
template struct AlgorithmFactory<InterViewDimensionFungibleAlgorithm>;

}  // namespace Vemo
