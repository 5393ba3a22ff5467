// The swept angles of circular slots.
#include "vemo/dimensions/ThreePointAngularDimensionGeneratorAlgo.h"

#include <map>
#include <utility>
#include <vector>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

using ArcsByCentre = std::map<KrGePoint3d, std::vector<std::shared_ptr<IViewCircArc>>, KrGePoint3dComparator>;

// [centre of one end arc, the shared centre, centre of the other end arc], or nothing. The arcs of the loop
// are grouped by centre position: a centre held by two or three arcs is the slot centre (the last such in
// position order), the centres held by one arc each are the ends (the first and the last in position order).
std::vector<std::shared_ptr<IViewPoint>> slotPoints(const Loop& loop, const KrGeTol& tol)
{
    ArcsByCentre arcs{KrGePoint3dComparator(tol.equalPoint())};
    for (const auto& curve : loop.curves()) {
        auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
        if (arc && arc->centerPoint()) {
            arcs[arc->centerPoint()->position()].push_back(arc);
        }
    }
    const std::vector<std::shared_ptr<IViewCircArc>>* shared = nullptr;
    std::shared_ptr<IViewCircArc> endA;
    std::shared_ptr<IViewCircArc> endB;
    for (const auto& [centre, members] : arcs) {
        if (members.size() == 2 || members.size() == 3) {
            shared = &members;
        } else if (members.size() == 1) {
            if (!endA) {
                endA = members.front();
            } else {
                endB = members.front();
            }
        }
    }
    if (shared == nullptr || !endA || !endB) {
        return {};
    }
    return {endA->centerPoint(), shared->front()->centerPoint(), endB->centerPoint()};
}

}  // namespace

const BitSet<2>& ThreePointAngularDimensionGeneratorAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

ThreePointAngularDimensionGeneratorAlgo::ThreePointAngularDimensionGeneratorAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

ThreePointAngularDimensionGeneratorAlgo::~ThreePointAngularDimensionGeneratorAlgo() = default;

bool ThreePointAngularDimensionGeneratorAlgo::execute()
{
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

void ThreePointAngularDimensionGeneratorAlgo::executeForView(AutoDimensionViewDataDimGeneratorContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    for (const auto& loop : element.viewData->loops()) {
        if (loop && loop->getShapeType() == VemoCanonicalShapeType::CircularSlot) {
            createAngularDimensionForCircularSlot(element, loop);
        }
    }
}

void ThreePointAngularDimensionGeneratorAlgo::createAngularDimensionForCircularSlot(
    AutoDimensionViewDataDimGeneratorContext& element, const std::shared_ptr<Loop>& loop)
{
    const std::vector<std::shared_ptr<IViewPoint>> points = slotPoints(*loop, GeneratorRun::toleranceOf(*this));
    if (points.size() != 3) {
        return;
    }
    auto dimension = std::make_shared<ThreePointAngularDimension>(points[0], points[1], points[2]);
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    dimension->setFootPrint(footPrint());
    element.recipe->addDimension(dimension, nullptr);
}

}  // namespace Vemo
