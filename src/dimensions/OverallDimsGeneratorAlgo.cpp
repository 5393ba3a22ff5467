// The overall dimension generator, the settings text of the overall generators and the definition's
// factory.
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"

#include <cmath>
#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/views/Extents.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

// Measures each view from its lowest to its highest point coordinate, once per axis, and carries
// the extra priority of the overall settings to and from text. execute() copies the settings into
// plain values, then hands overallPass one helper per axis. overallPass groups the points by
// coordinate and sets the helper's priority before it creates the dimension. A derived generator
// can reuse that pass with its own points and extents, and supplies its footprint through
// ownFootPrint().
constexpr const char* kActualOverallPriorityKey = "PriorityValueForActualOverallPriority";

}  // namespace

template <class Def>
void OverallDimsSettings<Def>::serializeData(std::string& text)
{
    // The base class depends on Def, so an unqualified addKeyValue would not be looked up there;
    // the IAlgoSettings qualifier is needed to compile.
    IAlgoSettings::addKeyValue(kActualOverallPriorityKey,
                               SettingsText::fromInt64(priorityValueForActualOverallPriority), text);
}

template <class Def>
void OverallDimsSettings<Def>::deserializeKeyValue(const std::string& key, const std::string& value)
{
    // A key other than this one is ignored and leaves the fields as they were.
    if (key == kActualOverallPriorityKey) {
        priorityValueForActualOverallPriority = SettingsText::toInt64(value);
    }
}

// The member bodies exist only in this source and the header declares these instances extern, so
// settings for a further Def need a line here too, or they fail to link.
template struct OverallDimsSettings<OverallDimsGeneratorAlgoDef>;
template struct OverallDimsSettings<OverallDimsGeneratorPerLoopAlgoDef>;

OverallDimsGeneratorAlgo::OverallDimsGeneratorAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

OverallDimsGeneratorAlgo::~OverallDimsGeneratorAlgo() = default;

const BitSet<2>& OverallDimsGeneratorAlgo::ownFootPrint() const
{
    return OverallDimsGeneratorAlgoDef::footPrint();
}

bool OverallDimsGeneratorAlgo::execute()
{
    const OverallValues values = valuesOf(*runSettingsAs<OverallDimsGeneratorAlgoSettings>(algoSettings()));
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        const auto& points = element.viewData->getDimensionPoints();
        if (points.empty()) {
            continue;
        }
        // The extents are only compared when the recipe asks for actual overall dimensions.
        const Extents extents =
            element.recipe->settings().useActualOverall ? getViewExtents(element.viewData->view()) : Extents();
        // Empty extents do no harm in the passes, because overallPass reads them only under the
        // same useActualOverall setting. The two conditions must stay in step.
        AxisAlignedLinearDimensionCreateHelper horizontal(element, 0, ownFootPrint(), values.priority);
        overallPass(horizontal, values, extents, points);
        AxisAlignedLinearDimensionCreateHelper vertical(element, 1, ownFootPrint(), values.priority);
        overallPass(vertical, values, extents, points);
    }
    return true;
}

void OverallDimsGeneratorAlgo::overallPass(AxisAlignedLinearDimensionCreateHelper& helper, const OverallValues& values,
                                           const Extents& extents,
                                           const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    const int axis = helper.isHorizontal() ? 0 : 1;
    const auto groups = sortDimensionPoints(axis, points);
    // A single coordinate group leaves no distance to measure. Points at x = 0, 10 and 40 give
    // three groups, and only 0 to 40 is dimensioned.
    if (groups.size() <= 1) {
        return;
    }
    const double lowest = groups.begin()->first;
    const double highest = groups.rbegin()->first;
    bool spansExtents = false;
    if (helper.context().recipe != nullptr && helper.context().recipe->settings().useActualOverall) {
        // Both ends have to match. If the curves reach from 0 to 42 but the points end at 40, the
        // upper end is off by 2 and the plain priority applies.
        spansExtents = std::fabs(extents.minPoint()[axis] - lowest) <= values.actualOverallTolerance &&
                       std::fabs(extents.maxPoint()[axis] - highest) <= values.actualOverallTolerance;
    }
    // Set in both cases, since a caller may pass the same helper again and the priority of an
    // earlier pass would otherwise stick.
    helper.setPriority(spansExtents ? values.actualOverallPriority : values.priority);
    const auto& low = groups.begin()->second;
    const auto& high = groups.rbegin()->second;
    if (!low.empty() && !high.empty()) {
        helper.createAndAddLinearDimension(low.front(), high.front());
    }
}

// The create code of the built-in definition OverallDimsGeneratorAlgoDef.
template struct AlgorithmFactory<OverallDimsGeneratorAlgo>;

}  // namespace Vemo
