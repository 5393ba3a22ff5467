// A priority modifier a host registers: moves to the yellow zone the dimensions that end on the free end
// of a construction line, a point that fixes auxiliary geometry rather than the part.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewPoint;

// Registered by a host, for example as
//   HostAlgorithmDef<MoveConstructionLineDimsToYellowZoneAlgo,
//   AlgoSettings<MoveConstructionLineDimsToYellowZoneAlgoDef>>
// (a priority modifier under the number 70); no settings value is read.
class MoveConstructionLineDimsToYellowZoneAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 70;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit MoveConstructionLineDimsToYellowZoneAlgo(Context context);
    MoveConstructionLineDimsToYellowZoneAlgo(const MoveConstructionLineDimsToYellowZoneAlgo&) = default;
    MoveConstructionLineDimsToYellowZoneAlgo(MoveConstructionLineDimsToYellowZoneAlgo&&) = default;
    ~MoveConstructionLineDimsToYellowZoneAlgo() override;

    // Every linear dimension with an end, and every offset dimension whose second geometry is a point,
    // on a dangling construction-line point gets the yellow zone and the algorithm's bit (all views, all
    // zones; a user's dimension stays in the dominant zone). True, always.
    bool execute() override;

private:
    // The point touches construction geometry and nothing else: some curve at it is a construction
    // curve, it has no further curve, no other view point at its place has a curve, and no coincident
    // constraint of the recipe ties it to a curve. A point without a dimension point is judged by its own
    // curves and constraints alone.
    bool isDanglingConstructionLinePoint(const std::shared_ptr<IViewPoint>& point) const;
};

}  // namespace Vemo
