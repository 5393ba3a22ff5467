// The chamfer dimension generator and its definition's factory.
#include "vemo/dimensions/ChamferDimGenAlgo.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "vemo/dimensions/ChamferSpansInternal.h"
#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Chamfers whose lengths differ by no more than this share a bucket.
constexpr double kLengthTolerance = 1e-6;
// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

// A chamfer group holds the first neighbour at 0, the chamfer line at 1 and the second neighbour
// at 2. Groups of another size are skipped, which is what makes the fixed indices valid.
constexpr std::size_t kGroupSize = 3;

// The legs of the chamfers: per bucket of equal length, the horizontal legs become alternatives of the
// first horizontal leg's requirement and the vertical legs of the first vertical leg's.
void addEqualLengthLegs(const ChamferSpans::Groups& groups, const ChamferSpans::DimensionPoints& viewPoints,
                        Datum corner, DimensionRecipe& recipe, AxisAlignedLinearDimensionCreateHelper& horizontal,
                        AxisAlignedLinearDimensionCreateHelper& vertical)
{
    // The tolerance sits in the comparator, so lengths 2.0 and 2.0000005 find the same map key,
    // and the first length inserted stays as that key.
    std::map<double, std::vector<std::shared_ptr<IViewCurve>>, DoubleComparator> buckets{
        DoubleComparator(kLengthTolerance)};
    for (const auto& group : groups) {
        if (group.size() == kGroupSize && group[1]) {
            buckets[edgeDirection(*group[1]).length()].push_back(group[1]);
        }
    }
    for (const auto& [length, lines] : buckets) {
        (void)length;
        // The heads are declared inside the bucket loop, so legs of chamfers with different
        // lengths are not merged with each other.
        std::shared_ptr<NonFungibleConstraint> horizontalHead;
        std::shared_ptr<NonFungibleConstraint> verticalHead;
        for (const auto& line : lines) {
            ChamferSpans::DimensionPoints points;
            ChamferSpans::fillEdgePoints({line}, points, viewPoints);
            for (const int axis : {0, 1}) {
                // With null datums the record runs from the lowest to the highest coordinate of
                // the chamfer's own ends. A chamfer from (8,0) to (10,2) gives x 8 to 10 for axis
                // 0 and y 0 to 2 for axis 1.
                const auto record = ChamferSpans::spanRecord(points, axis, corner, nullptr, nullptr);
                auto leg = ChamferSpans::createSpanDimension(record, horizontal, vertical);
                auto& head = axis == 0 ? horizontalHead : verticalHead;
                // A leg that could not be made leaves the head empty, and the next chamfer's leg
                // then takes that place.
                if (!head) {
                    head = std::move(leg);
                } else {
                    recipe.merge(head, std::move(leg));
                }
            }
        }
    }
}

}  // namespace

ChamferDimGenAlgo::ChamferDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

// The unique_ptr helpers cannot be copied, so the copy is written out by hand and passes on only
// the base part.
ChamferDimGenAlgo::ChamferDimGenAlgo(const ChamferDimGenAlgo& other) : IAutoDimensionGeneratorAlgorithm(other) {}

ChamferDimGenAlgo::ChamferDimGenAlgo(ChamferDimGenAlgo&& other) noexcept = default;

// Defined here because the header only forward-declares the helper class, and unique_ptr needs the
// complete type to delete it.
ChamferDimGenAlgo::~ChamferDimGenAlgo() = default;

// Works in two stages per view: spans of the sides are first collected as records, then the
// chamfer legs enter the recipe, and after them the spans. Only the span loop tests the limit
// within a view, so the legs of a view that was started are all proposed.
bool ChamferDimGenAlgo::execute()
{
    const std::int64_t priority = GeneratorRun::priorityOf(*this, kDefaultPriority);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr || element.viewData->getDimensionPoints().empty()) {
            continue;
        }
        const auto& viewPoints = element.viewData->getDimensionPoints();
        // The helpers are bound to one view's element, so they are replaced before anything of the
        // next view is created.
        mHorizontalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(
            element, 0, ChamferDimGenAlgoDef::footPrint(), priority);
        mVerticalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(
            element, 1, ChamferDimGenAlgoDef::footPrint(), priority);

        ChamferSpans::SpanDatums datums;
        const RecipeSettings& recipeSettings = element.recipe->settings();
        datums.corner = recipeSettings.datum;
        element.recipe->datum(element.viewData->view(), datums.viewDatum);
        // For other strategy values both axis datums stay null, and spanRecord then measures from
        // the lowest to the highest coordinate instead of from a datum.
        if (recipeSettings.strategy == 2) {
            datums.horizontal = getDatum(true, recipeSettings.datum, viewPoints);
            datums.vertical = getDatum(false, recipeSettings.datum, viewPoints);
        }

        const ChamferSpans::Groups groups = getChamferEdgeGroups(element.viewData->getEdges(), viewPoints);
        ChamferSpans::NeighbourFlags flags(groups.size(), {false, false, false});
        std::vector<ChamferSpans::DimPoints> records;
        // This has to run before addUnattendedSpans, which reads the flags set here to tell which
        // sides already have a span.
        ChamferSpans::findSharedNeighbours(groups, datums, viewPoints, records, flags);
        // Without a datum point of the view the sides no other chamfer shares get no span.
        if (datums.viewDatum) {
            ChamferSpans::addUnattendedSpans(groups, datums, viewPoints, records, flags);
        }
        addEqualLengthLegs(groups, viewPoints, datums.corner, *element.recipe, *mHorizontalHelper, *mVerticalHelper);

        for (const auto& record : records) {
            ChamferSpans::createSpanDimension(record, *mHorizontalHelper, *mVerticalHelper);
            if (isDimensionLimitreached(element)) {
                return true;
            }
        }
    }
    return true;
}

// The create code of the built-in definition ChamferDimGenAlgoDef.
template struct AlgorithmFactory<ChamferDimGenAlgo>;

}  // namespace Vemo
