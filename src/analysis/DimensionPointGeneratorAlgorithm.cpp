// The dimension point generator and its definition's factory.
#include "vemo/analysis/DimensionPointGeneratorAlgorithm.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

// Positions closer than this in every coordinate are one place.
constexpr double kPositionTolerance = 1e-6;

// The first point of each place, by position. Later points of a place are chained behind the first
// (through indices into the view's list), so the map holds no copies of shared pointers and no list per
// place.
using FirstPointByPosition = std::map<KrGePoint3d, std::size_t, KrGePoint3dComparator>;
constexpr std::size_t kNoNext = static_cast<std::size_t>(-1);

void generateDimensionPoints(AutoDimensionViewData& viewData)
{
    const std::shared_ptr<IView>& view = viewData.view();
    if (!view) {
        return;
    }
    const std::vector<std::shared_ptr<IViewPoint>>& points = view->points();
    FirstPointByPosition places{KrGePoint3dComparator(kPositionTolerance)};
    std::vector<std::size_t> next(points.size(), kNoNext);
    std::vector<std::size_t> last(points.size(), kNoNext);
    std::vector<std::size_t> count(points.size(), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) {
            continue;
        }
        // Finds the place equivalent to the position, or opens one keyed by it.
        const auto [place, opened] = places.try_emplace(points[i]->position(), i);
        const std::size_t first = place->second;
        if (!opened) {
            next[last[first]] = i;
        }
        last[first] = i;
        ++count[first];
    }
    for (const auto& place : places) {
        std::vector<std::shared_ptr<IViewPoint>> group;
        group.reserve(count[place.second]);
        for (std::size_t i = place.second; i != kNoNext; i = next[i]) {
            group.push_back(points[i]);
        }
        viewData.addDimensionPoint(std::make_shared<NonFungibleDimensionPoint>(group));
    }
}

}  // namespace

DimensionPointGeneratorAlgorithm::DimensionPointGeneratorAlgorithm(Context context)
    : IDimensionPointGeneratorAlgorithm(std::move(context))
{}

DimensionPointGeneratorAlgorithm::~DimensionPointGeneratorAlgorithm() = default;

bool DimensionPointGeneratorAlgorithm::execute()
{
    for (const ViewDimensionPointGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData != nullptr) {
            generateDimensionPoints(*element.viewData);
        }
    }
    return true;
}

// The create code of the built-in definition DimensionPointGeneratorAlgorithmDef.
template struct AlgorithmFactory<DimensionPointGeneratorAlgorithm>;

}  // namespace Vemo
