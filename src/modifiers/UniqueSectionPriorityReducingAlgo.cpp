// The unique-section priority reducer and its definition's factory.
#include "vemo/modifiers/UniqueSectionPriorityReducingAlgo.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// The amount taken off without settings: the priority of enabled default settings.
constexpr std::int64_t kTurnOnPriority = 1;

using SectionType = UniqueSectionInLoop::Type;

// The loop's section of that kind, empty when it has none.
const UniqueSection* sectionOf(const UniqueSectionInLoop& sections, SectionType type)
{
    // A kind stored with an empty pointer gives the same null result as a kind that is not stored,
    // so callers need only one test. The pointer is borrowed from the record and must not outlive
    // it.
    const auto found = sections.uniqueSections.find(type);
    return found != sections.uniqueSections.end() ? found->second.get() : nullptr;
}

using PointSet = std::unordered_set<const NonFungibleDimensionPoint*>;

// The view point's dimension point is one of the section's (the same object).
bool isInside(const std::shared_ptr<IViewPoint>& point, const PointSet& section)
{
    // A view point without a dimension point counts as outside. Membership goes by address, so an
    // equal point held in another object does not match.
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    return dimensionPoint && section.count(dimensionPoint.get()) != 0;
}

}  // namespace

UniqueSectionPriorityReducingAlgo::UniqueSectionPriorityReducingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

UniqueSectionPriorityReducingAlgo::~UniqueSectionPriorityReducingAlgo() = default;

// Each view is handled on its own in three steps: sort its linear dimensions by axis, split them
// by loop, then demote those that leave a loop's section. A view that fails a check is skipped
// without ending the run.
bool UniqueSectionPriorityReducingAlgo::execute()
{
    const std::int64_t amount = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr || !element.viewData->view()) {
            continue;
        }
        const auto& loops = element.viewData->loops();
        const auto& sections = element.viewData->uniqueSectionInLoops();
        // Records and loops are matched by index further down, so sections[i] must describe
        // loops[i]. With 3 loops and 2 records the pairing is unknown and the view is left
        // untouched.
        if (loops.empty() || sections.size() != loops.size()) {
            continue;
        }
        // Without any section there is nothing to judge, and the split by loop is not worth making.
        const bool anySection = std::any_of(sections.begin(), sections.end(), [](const UniqueSectionInLoop& loop) {
            // A record may hold entries whose pointer is empty, so a map that is not empty does
            // not yet prove that there is a section.
            return std::any_of(loop.uniqueSections.begin(), loop.uniqueSections.end(),
                               [](const auto& entry) { return entry.second != nullptr; });
        });
        if (!anySection) {
            continue;
        }
        std::vector<LinearDimension*> horizontal;
        std::vector<LinearDimension*> vertical;
        for (const auto& proposal : getFungibleConstraintsForView(mContext, element.viewData->view())) {
            if (proposal->type() != ConstraintType::LinearDimension) {
                continue;
            }
            auto* dimension = dynamic_cast<LinearDimension*>(proposal.get());
            if (dimension == nullptr) {
                continue;
            }
            const KrGeVector3d direction = dimension->direction();
            // Parallel covers both senses, so a dimension measuring along negative X is horizontal
            // too. An oblique dimension enters neither list and keeps its zone and priority.
            if (direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
                horizontal.push_back(dimension);
            } else if (direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
                vertical.push_back(dimension);
            }
        }
        std::vector<std::vector<LinearDimension*>> horizontalPerLoop;
        std::vector<std::vector<LinearDimension*>> verticalPerLoop;
        // The loop below reads both results by loop index, so each needs one list per loop, in the
        // order of the loops.
        dimensionsPerLoop(horizontal, loops, horizontalPerLoop);
        dimensionsPerLoop(vertical, loops, verticalPerLoop);
        for (std::size_t i = 0; i < loops.size(); ++i) {
            // The three kinds are tested independently. With an amount of 1, a horizontal
            // dimension outside both the horizontal and the circular section of its loop is
            // reduced twice, by 2 in total.
            if (const UniqueSection* alongX = sectionOf(sections[i], SectionType::Horizontal)) {
                demoteOutside(horizontalPerLoop[i], *alongX, amount);
            }
            if (const UniqueSection* alongY = sectionOf(sections[i], SectionType::Vertical)) {
                demoteOutside(verticalPerLoop[i], *alongY, amount);
            }
            // A circular section has no axis of its own, so it judges both lists.
            if (const UniqueSection* circular = sectionOf(sections[i], SectionType::Circular)) {
                demoteOutside(horizontalPerLoop[i], *circular, amount);
                demoteOutside(verticalPerLoop[i], *circular, amount);
            }
        }
    }
    return true;
}

void UniqueSectionPriorityReducingAlgo::demoteOutside(const std::vector<LinearDimension*>& dimensions,
                                                      const UniqueSection& section, std::int64_t amount)
{
    if (dimensions.empty()) {
        return;
    }
    // An empty section leaves this set empty, and then every dimension in the list is demoted.
    PointSet inside;
    for (const auto& point : section.dimPoints) {
        if (point) {
            inside.insert(point.get());
        }
    }
    for (LinearDimension* dimension : dimensions) {
        // Both ends must lie in the section; a dimension with one end inside and one outside is
        // demoted.
        if (isInside(dimension->startPoint(), inside) && isInside(dimension->endPoint(), inside)) {
            continue;
        }
        // The current zone is not consulted, so yellow is set whatever zone the dimension was in.
        dimension->setZone(DimensionZone::Yellow);
        dimension->decreasePriority(amount);
        dimension->setFootPrint(UniqueSectionPriorityReducingAlgoDef::footPrint());
    }
}

// The create code of the built-in definition UniqueSectionPriorityReducingAlgoDef.
template struct AlgorithmFactory<UniqueSectionPriorityReducingAlgo>;

}  // namespace Vemo
