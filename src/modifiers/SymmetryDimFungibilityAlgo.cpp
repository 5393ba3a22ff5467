// The merger of repeated and mirrored dimensions of symmetric loops and its definition's factory.
#include "vemo/modifiers/SymmetryDimFungibilityAlgo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

using Requirement = std::shared_ptr<NonFungibleConstraint>;

// Coordinates within this distance are equal; the low half's bounds are relaxed by it.
constexpr double kTolerance = 1e-6;

// Symmetry byte values: mirror symmetry about the horizontal centre line governs the vertical dimensions,
// that about the vertical centre line the horizontal ones.
constexpr unsigned char kVerticalSymmetry = 1;
constexpr unsigned char kHorizontalSymmetry = 2;

bool equal(double a, double b)
{
    return std::fabs(a - b) <= kTolerance;
}

// The position a dimension end stands for: that of its dimension point, else that of the view point.
bool projectedPosition(const std::shared_ptr<IViewPoint>& point, KrGePoint3d& position)
{
    if (!point) {
        return false;
    }
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    position = dimensionPoint ? dimensionPoint->projectedPoint() : point->position();
    return true;
}

// The smallest and largest x and y of a loop's dimension points.
struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    void add(const KrGePoint3d& p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Limits included, no tolerance.
    bool holds(const KrGePoint3d& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// A linear dimension of the axis step with the coordinates of its ends along the step's axis.
struct AxisDimension {
    std::shared_ptr<FungibleConstraint> proposal;
    double start = 0.0;
    double end = 0.0;
    bool baselineMade = false;
};

// One axis of one loop: the coordinate (0 x for the horizontal dimensions, 1 y for the vertical ones), the
// low side of the loop's box and its centre.
struct Axis {
    int coordinate = 0;
    double low = 0.0;
    double mid = 0.0;
};

// The requirement that now holds the proposal.
Requirement requirementOf(const std::shared_ptr<FungibleConstraint>& proposal)
{
    return proposal->nonFungibleConstraint();
}

void stamp(const std::shared_ptr<FungibleConstraint>& a, const std::shared_ptr<FungibleConstraint>& b)
{
    a->setFootPrint(SymmetryDimFungibilityAlgoDef::footPrint());
    b->setFootPrint(SymmetryDimFungibilityAlgoDef::footPrint());
}

// The linear dimensions of one view with the positions of their ends, ordered by their smaller x, and the
// place of every requirement in the recipe, taken when the view's step begins. The modifier adds and
// removes no proposal and a proposal keeps its ends, so the index stays true while requirements merge;
// merging only removes requirements from the recipe's list, so the places keep the order of those that
// remain.
class LoopRequirementIndex {
public:
    LoopRequirementIndex(const DimensionRecipe& recipe, const std::shared_ptr<IView>& view)
    {
        const auto& requirements = recipe.getDimensions();
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            if (!requirements[i]) {
                continue;
            }
            mPlaces.emplace(requirements[i].get(), i);
            for (const auto& proposal : requirements[i]->fungibleConstraints()) {
                if (!proposal || proposal->type() != ConstraintType::LinearDimension || proposal->view() != view) {
                    continue;
                }
                const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
                Entry entry{proposal, {}, {}};
                if (dimension != nullptr && projectedPosition(dimension->startPoint(), entry.start) &&
                    projectedPosition(dimension->endPoint(), entry.end)) {
                    mEntries.push_back(std::move(entry));
                }
            }
        }
        std::stable_sort(mEntries.begin(), mEntries.end(),
                         [](const Entry& a, const Entry& b) { return a.smallerX() < b.smallerX(); });
    }

    // The requirements that now hold a linear dimension of the view whose two ends lie inside the box, each
    // once, in the order they stand in the recipe: what a walk of the recipe's requirements finds.
    std::vector<Requirement> requirementsInside(const Box& box) const
    {
        std::vector<Requirement> result;
        std::unordered_set<const NonFungibleConstraint*> taken;
        const auto first = std::lower_bound(mEntries.begin(), mEntries.end(), box.minX,
                                            [](const Entry& entry, double x) { return entry.smallerX() < x; });
        for (auto it = first; it != mEntries.end() && it->smallerX() <= box.maxX; ++it) {
            if (!box.holds(it->start) || !box.holds(it->end)) {
                continue;
            }
            Requirement requirement = it->proposal->nonFungibleConstraint();
            if (requirement && taken.insert(requirement.get()).second) {
                result.push_back(std::move(requirement));
            }
        }
        std::stable_sort(result.begin(), result.end(),
                         [this](const Requirement& a, const Requirement& b) { return placeOf(a) < placeOf(b); });
        return result;
    }

private:
    struct Entry {
        std::shared_ptr<FungibleConstraint> proposal;
        KrGePoint3d start;
        KrGePoint3d end;

        double smallerX() const { return std::min(start.x, end.x); }
    };

    std::size_t placeOf(const Requirement& requirement) const
    {
        const auto found = mPlaces.find(requirement.get());
        return found != mPlaces.end() ? found->second : mPlaces.size();
    }

    std::vector<Entry> mEntries;
    std::unordered_map<const NonFungibleConstraint*, std::size_t> mPlaces;
};

// Repeated dimensions of the low half merge through merge groups; then each dimension of the low half
// merges at once with every dimension of the other list that mirrors it about the centre.
void axisStep(const std::vector<Requirement>& requirements, const std::shared_ptr<IView>& view, const Axis& axis,
              AutoDimensionViewDataDimPriorityModifierContext& element)
{
    const bool horizontal = axis.coordinate == 0;
    const KrGeVector3d& measuring = horizontal ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
    const BitSet<2>& baseline = horizontal ? HorizontalBaseLineDimGenAlgorithmDef::footPrint()
                                           : VerticalBaseLineDimGenAlgorithmDef::footPrint();
    const auto inLowHalf = [&axis](double c) { return axis.low - kTolerance <= c && c <= axis.mid + kTolerance; };

    std::vector<AxisDimension> lower;
    std::vector<AxisDimension> others;
    MergeGroupList groups;
    for (const auto& requirement : requirements) {
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::LinearDimension || proposal->view() != view) {
                continue;
            }
            const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
            KrGePoint3d start;
            KrGePoint3d end;
            if (dimension == nullptr || !dimension->direction().isParallelTo(measuring, KrGeContext::gTol) ||
                !projectedPosition(dimension->startPoint(), start) || !projectedPosition(dimension->endPoint(), end)) {
                continue;
            }
            AxisDimension current{proposal, start[axis.coordinate], end[axis.coordinate],
                                  proposal->hasFootPrintOf(baseline)};
            if ((inLowHalf(current.start) && inLowHalf(current.end)) ||
                (current.baselineMade && inLowHalf(current.end))) {
                const AxisDimension* repeated = nullptr;
                for (const auto& candidate : lower) {
                    if (equal(candidate.start, current.start) && equal(candidate.end, current.end)) {
                        repeated = &candidate;
                        break;
                    }
                }
                if (repeated != nullptr) {
                    stamp(current.proposal, repeated->proposal);
                    addMergePair(groups, requirementOf(current.proposal), requirementOf(repeated->proposal));
                } else {
                    lower.push_back(std::move(current));
                }
            } else {
                others.push_back(std::move(current));
            }
        }
    }
    mergeGroups(groups, element);

    for (const auto& d : lower) {
        const double dS = std::fabs(d.start - axis.mid);
        const double dE = std::fabs(d.end - axis.mid);
        for (auto it = others.begin(); it != others.end();) {
            const double cS = std::fabs(it->start - axis.mid);
            const double cE = std::fabs(it->end - axis.mid);
            const bool mirrors = ((equal(dE, cE) || equal(dE, cS)) && (equal(dS, cE) || equal(dS, cS))) ||
                                 (d.baselineMade && it->baselineMade && equal(dS, cS));
            const Requirement target = mirrors ? requirementOf(d.proposal) : nullptr;
            const Requirement mirrored = mirrors ? requirementOf(it->proposal) : nullptr;
            if (target && mirrored) {
                stamp(d.proposal, it->proposal);
                element.recipe->merge(target, mirrored);
                it = others.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace

SymmetryDimFungibilityAlgo::SymmetryDimFungibilityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

SymmetryDimFungibilityAlgo::~SymmetryDimFungibilityAlgo() = default;

bool SymmetryDimFungibilityAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

void SymmetryDimFungibilityAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    const auto& loops = element.viewData->loops();
    const auto& symmetry = element.viewData->getLoopSymmetryInfo();
    if (loops.empty() || symmetry.size() != loops.size()) {
        return;
    }
    const std::shared_ptr<IView>& view = element.viewData->view();
    const LoopRequirementIndex index(*element.recipe, view);
    // Every loop is visited, each with its own symmetry byte, as the small-dimension modifier visits them.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // A loop without mirror symmetry has no axis step to run.
        if (!loops[i] || (symmetry[i] & (kVerticalSymmetry | kHorizontalSymmetry)) == 0) {
            continue;
        }
        Box box;
        bool hasPoints = false;
        for (const auto& point : loops[i]->points()) {
            if (point) {
                box.add(point->projectedPoint());
                hasPoints = true;
            }
        }
        if (!hasPoints) {
            continue;
        }
        const std::vector<Requirement> requirements = index.requirementsInside(box);
        if (requirements.size() < 2) {
            continue;
        }
        if ((symmetry[i] & kVerticalSymmetry) != 0) {
            axisStep(requirements, view, Axis{1, box.minY, (box.minY + box.maxY) / 2}, element);
        }
        if ((symmetry[i] & kHorizontalSymmetry) != 0) {
            axisStep(requirements, view, Axis{0, box.minX, (box.minX + box.maxX) / 2}, element);
        }
    }
}

// The create code of the built-in definition SymmetryDimFungibilityAlgoDef.
template struct AlgorithmFactory<SymmetryDimFungibilityAlgo>;

}  // namespace Vemo
