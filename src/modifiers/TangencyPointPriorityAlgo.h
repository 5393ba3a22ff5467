// The tangency point modifier: dimensions that end on a tangency point whose common tangent does not run
// across the measuring direction go to the red zone (or the yellow one, as its settings say), since such
// a point does not mark the extent of the curve along the dimension; and its settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/PointCheckingPriorityAlgo.h"

namespace Vemo {

class LinearDimension;
class OffsetDimension;

// Settings of the tangency point priority modifier: whether the dimensions it picks go to the yellow zone
// rather than the red one (key "MoveToYelloZone").
struct TangencyPointPriorityAlgoSettings : AlgoSettings<TangencyPointPriorityAlgoDef> {
    explicit TangencyPointPriorityAlgoSettings(TurnOn on);
    explicit TangencyPointPriorityAlgoSettings(TurnOff off);
    TangencyPointPriorityAlgoSettings(std::int64_t priority = 1, bool moveToYellowZoneValue = false,
                                      double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    bool moveToYellowZone() const { return moveToYellowZoneFlag; }

    // Writes the flag as "0" or "1".
    void serializeData(std::string& text) override;
    // Any number other than 0 sets the flag.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    bool moveToYellowZoneFlag = false;
};

class TangencyPointPriorityAlgo : public PointCheckingPriorityAlgo {
public:
    explicit TangencyPointPriorityAlgo(Context context);
    TangencyPointPriorityAlgo(const TangencyPointPriorityAlgo&) = default;
    TangencyPointPriorityAlgo(TangencyPointPriorityAlgo&&) = default;
    ~TangencyPointPriorityAlgo() override;

protected:
    // A linear dimension with an end on a tangency point whose tangent is not parallel to the normal of its
    // measuring direction (only the end point in an ordinate recipe), or an offset dimension to a tangency
    // point whose tangent is not parallel to its line, is demoted; an overall dimension with such an end on
    // curves projected from neither lines nor circular arcs is left alone. Priorities stay.
    void checkDimension(const std::shared_ptr<FungibleConstraint>& proposal) override;

private:
    void checkLinearDimension(const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension);
    void checkOffsetDimension(const std::shared_ptr<FungibleConstraint>& proposal, const OffsetDimension& dimension);
    // To the red zone, or the yellow one when the settings ask for it, with this modifier's bit.
    void demote(FungibleConstraint& proposal) const;
};

}  // namespace Vemo
