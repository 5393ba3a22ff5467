// The symmetric dimension generator, its passes, its settings text and its definition's factory.
#include "vemo/dimensions/SymmetricDimsGenerator.h"

#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/dimensions/SymmetricPassesInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

constexpr const char* kStrategyKey = "Strategy";

constexpr const char* kEndToEndName = "-End-To-End";
constexpr const char* kEndToCenterName = "-End-To-Center";
constexpr const char* kCenterToEndName = "-Center-To-End";
constexpr const char* kCenterToEndWithSymmetryConstraintName = "-Center-To-End-With-Symmetry-Constraint";

// The loop symmetry bytes: mirror symmetry that governs the vertical dimensions, and the horizontal ones.
constexpr unsigned char kSymmetricAlongY = 1;
constexpr unsigned char kSymmetricAlongX = 2;

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The coordinate groups of the points along the helper's axis, in ascending order.
struct Groups {
    Groups(const DimensionPoints& points, const AxisAlignedLinearDimensionCreateHelper& helper)
        : grouping(sortDimensionPoints(helper.isHorizontal() ? 0 : 1, points))
    {
        for (const auto& entry : grouping) {
            ordered.push_back(&entry.second);
        }
    }
    // The ordered list points into the grouping.
    Groups(const Groups&) = delete;
    Groups& operator=(const Groups&) = delete;

    std::size_t size() const { return ordered.size(); }
    // Group k, counted from 1 as the passes count them.
    const DimensionPoints& operator()(std::size_t k) const { return *ordered[k - 1]; }

    DimensionPointGrouping grouping;
    std::vector<const DimensionPoints*> ordered;
};

// Dimensions the place of the first point of one list to that of the other's; false once the recipe is
// past its limit, so that the pass ends.
bool dimension(AxisAlignedLinearDimensionCreateHelper& helper, const DimensionPoints& from, const DimensionPoints& to)
{
    if (!from.empty() && !to.empty()) {
        helper.createAndAddLinearDimension(from.front(), to.front());
    }
    return !isDimensionLimitreached(helper.context());
}

bool dimension(AxisAlignedLinearDimensionCreateHelper& helper, const DimensionPoints& from,
               const std::shared_ptr<NonFungibleDimensionPoint>& to)
{
    return dimension(helper, from, DimensionPoints{to});
}

bool dimension(AxisAlignedLinearDimensionCreateHelper& helper, const std::shared_ptr<NonFungibleDimensionPoint>& from,
               const DimensionPoints& to)
{
    return dimension(helper, DimensionPoints{from}, to);
}

// The points of the view (all of them, or the points worth dimensioning) the centre passes look the
// centre up in.
const DimensionPoints& viewPoints(const AxisAlignedLinearDimensionCreateHelper& helper, bool dimensionPointsOnly)
{
    static const DimensionPoints kNone;
    const AutoDimensionViewData* viewData = helper.context().viewData;
    if (viewData == nullptr) {
        return kNone;
    }
    return dimensionPointsOnly ? viewData->getDimensionPoints() : viewData->getPoints();
}

// Each end is the baseline of the groups of its own half, and both ends are dimensioned to the centre:
// the point at the start of the centre construction line, else the first point on the middle line. False
// when there is no centre.
bool generateEndToCenterDimensions(const DimensionPoints& points,
                                   const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                   AxisAlignedLinearDimensionCreateHelper& helper)
{
    const Groups groups(points, helper);
    const std::size_t n = groups.size();
    if (n < 2) {
        return false;
    }
    const bool alongX = helper.isHorizontal();
    std::shared_ptr<NonFungibleDimensionPoint> centre;
    const auto line = getCenterConstructionLine(curves, groups.grouping, alongX);
    if (line && line->startPoint() && line->endPoint()) {
        centre = findNonFungiblePoint(viewPoints(helper, false), line->startPoint()->position());
    }
    if (!centre) {
        centre = getCenterPoint(viewPoints(helper, false), groups.grouping, alongX);
    }
    if (!centre) {
        return false;
    }
    if (n >= 4) {
        for (std::size_t k = 1; k + 1 <= n / 2; ++k) {
            if (!dimension(helper, groups(1), groups(1 + k)) || !dimension(helper, groups(n), groups(n - k))) {
                return true;
            }
        }
    }
    if (dimension(helper, groups(1), centre)) {
        dimension(helper, groups(n), centre);
    }
    return true;
}

// With a centre construction line, an offset dimension from the line to each group, outermost pairs
// first; without one, dimensions from the point on the middle line to each group. False when there is
// neither.
bool generateCenterToEndDimensions(const DimensionPoints& points,
                                   const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                   AxisAlignedLinearDimensionCreateHelper& helper, const BitSet<2>& footPrint,
                                   std::int64_t priority)
{
    const Groups groups(points, helper);
    const std::size_t n = groups.size();
    if (n < 2) {
        return false;
    }
    const bool alongX = helper.isHorizontal();
    AutoDimensionViewDataDimGeneratorContext& element = helper.context();
    // An offset dimension is measured from a line; a centre curve that is no line cannot serve.
    const auto line = std::dynamic_pointer_cast<IViewLine>(getCenterConstructionLine(curves, groups.grouping, alongX));
    if (line) {
        for (std::size_t k = 1; k <= n / 2; ++k) {
            for (const DimensionPoints* group : {&groups(k), &groups(n + 1 - k)}) {
                const auto& first = group->front();
                const auto viewPoint = first && !first->fungiblePoints().empty() ? first->fungiblePoints().front()
                                                                                 : std::shared_ptr<IViewPoint>();
                if (!viewPoint) {
                    continue;
                }
                auto offset = std::make_shared<OffsetDimension>(line, viewPoint);
                offset->setFootPrint(footPrint);
                offset->setPriority(priority);
                if (isDimensionLimitreached(element)) {
                    return true;
                }
                element.recipe->addDimension(offset, nullptr);
            }
        }
        return true;
    }
    const auto centre = getCenterPoint(viewPoints(helper, true), groups.grouping, alongX);
    if (!centre) {
        return false;
    }
    for (std::size_t k = 1; k <= n / 2; ++k) {
        if (!dimension(helper, centre, groups(k)) || !dimension(helper, centre, groups(n + 1 - k))) {
            return true;
        }
    }
    return true;
}

void dispatch(SymmetricDimsGeneratorAlgoSetting::Strategy strategy, const DimensionPoints& points,
              const std::vector<std::shared_ptr<IViewCurve>>& curves, AxisAlignedLinearDimensionCreateHelper& helper,
              const BitSet<2>& footPrint, std::int64_t priority)
{
    switch (strategy) {
    case SymmetricDimsGeneratorAlgoSetting::EndToEnd:
        generateEndToEndDimensions(points, helper);
        break;
    case SymmetricDimsGeneratorAlgoSetting::EndToCenter:
        if (!generateEndToCenterDimensions(points, curves, helper)) {
            generateEndToEndDimensions(points, helper);
        }
        break;
    case SymmetricDimsGeneratorAlgoSetting::CenterToEnd:
    case SymmetricDimsGeneratorAlgoSetting::CenterToEndWithSymmetryConstraint:
        if (!generateCenterToEndDimensions(points, curves, helper, footPrint, priority)) {
            generateEndToEndDimensions(points, helper);
        }
        break;
    default:
        break;
    }
}

}  // namespace

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(TurnOn on) : AlgoSettings(on) {}

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(TurnOff off) : AlgoSettings(off) {}

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(std::int64_t priority, Strategy strategyValue,
                                                                     double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      strategy(strategyValue)
{}

std::string SymmetricDimsGeneratorAlgoSetting::getStrategyName(Strategy strategyValue)
{
    switch (strategyValue) {
    case EndToEnd:
        return kEndToEndName;
    case EndToCenter:
        return kEndToCenterName;
    case CenterToEnd:
        return kCenterToEndName;
    default:
        return kCenterToEndWithSymmetryConstraintName;
    }
}

void SymmetricDimsGeneratorAlgoSetting::serializeData(std::string& text)
{
    addKeyValue(kStrategyKey, SettingsText::fromInt64(static_cast<std::int32_t>(strategy)), text);
}

void SymmetricDimsGeneratorAlgoSetting::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kStrategyKey) {
        strategy = static_cast<Strategy>(SettingsText::toInt(value));
    }
}

void generateEndToEndDimensions(const DimensionPoints& points, AxisAlignedLinearDimensionCreateHelper& helper)
{
    const Groups groups(points, helper);
    const std::size_t n = groups.size();
    if (n < 2) {
        return;
    }
    for (std::size_t k = 1; k <= n / 2; ++k) {
        if (!dimension(helper, groups(k), groups(n + 1 - k))) {
            return;
        }
    }
}

SymmetricDimsGenerator::SymmetricDimsGenerator(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

SymmetricDimsGenerator::~SymmetricDimsGenerator() = default;

bool SymmetricDimsGenerator::execute()
{
    const auto settings = runSettingsAs<SymmetricDimsGeneratorAlgoSetting>(algoSettings());
    const std::int64_t priority = settings->priorityValue();
    const auto strategy = settings->strategy;
    const BitSet<2>& footPrint = SymmetricDimsGeneratorDef::footPrint();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr || element.viewData->loops().empty()) {
            continue;
        }
        const AutoDimensionViewData& viewData = *element.viewData;
        const auto& loops = viewData.loops();
        const auto& symmetry = viewData.getLoopSymmetryInfo();
        static const std::vector<std::shared_ptr<IViewCurve>> kNoCurves;
        const auto& curves = viewData.view() ? viewData.view()->edges() : kNoCurves;
        // One helper per axis serves every loop of the view: the helper groups the view's points once.
        AxisAlignedLinearDimensionCreateHelper alongX(element, 0, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper alongY(element, 1, footPrint, priority);
        const auto groups = viewData.getUniqueLoops();
        for (const auto& group : groups) {
            if (group.empty()) {
                continue;
            }
            // The first loop stands for its group of congruent loops.
            const std::uint32_t index = group.front();
            if (index >= symmetry.size() || index >= loops.size() || !loops[index]) {
                continue;
            }
            const auto& points = loops[index]->points();
            if ((symmetry[index] & kSymmetricAlongY) != 0) {
                dispatch(strategy, points, curves, alongY, footPrint, priority);
            }
            if ((symmetry[index] & kSymmetricAlongX) != 0) {
                dispatch(strategy, points, curves, alongX, footPrint, priority);
            }
        }
    }
    return true;
}

// The create code of the built-in definition SymmetricDimsGeneratorDef.
template struct AlgorithmFactory<SymmetricDimsGenerator>;

}  // namespace Vemo
