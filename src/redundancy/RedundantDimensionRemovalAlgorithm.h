// The built-in redundant dimension removal: keeps, along each world axis and across the chained views, the
// best-ranked linear dimension that fixes each point, and per view one angular dimension for each slanted
// line; the linear and angular alternatives of every requirement with nothing kept go to the yellow zone
// with a lower priority. Nothing is deleted or merged.
#pragma once

#include <memory>
#include <set>

#include "vemo/analysis/InterViewInfo.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class FungibleConstraint;
class IViewCurve;

// A slanted line: a curve whose geometry is a line segment that is neither horizontal nor vertical (the
// direction compared with the unit x and y vectors at 1e-8). False for a null curve.
bool isSlantedLine(const std::shared_ptr<IViewCurve>& curve);

// The order of lines by which a view's reference line is chosen: a is less than b when b is longer (by
// more than 1e-6); at equal lengths, when a's direction (start to end) makes the greater angle with the
// unit x vector (by more than 1e-6); then when a's midpoint is less (x, then y, then z, at 1e-6). So the
// greatest line is the longest, then the one with the smaller angle, then the one with the greater
// midpoint. A curve that is not a line segment counts as a line of length 0 at the origin.
bool referenceLineLess(const std::shared_ptr<IViewCurve>& a, const std::shared_ptr<IViewCurve>& b);

class RedundantDimensionRemovalAlgorithm : public IRedundantDimensionRemovalAlgorithm {
public:
    explicit RedundantDimensionRemovalAlgorithm(Context context);
    RedundantDimensionRemovalAlgorithm(const RedundantDimensionRemovalAlgorithm&) = delete;
    RedundantDimensionRemovalAlgorithm& operator=(const RedundantDimensionRemovalAlgorithm&) = delete;
    ~RedundantDimensionRemovalAlgorithm() override;

    // Walks along the axes, selects the angular dimensions of every view, then demotes, for every
    // requirement none of whose alternatives is needed, its linear and angular alternatives: yellow zone
    // (a Dominant one stays Dominant), priority lowered by the settings' priorityValue, footprint bit 23.
    // Changes nothing when the context holds no view. Always returns true.
    bool execute() override;

private:
    // Records, per point and view axis, the best dimension that fixes the point; they become needed.
    void walkAlongAxes();
    // Adds the angular dimensions that fix the directions of the view's slanted lines to the needed ones.
    void selectAngularDimensions(const RedundantDimensionRemovalContext& element);
    void demoteUnneededRequirements();

    // The dimensions to keep (membership only).
    std::set<const FungibleConstraint*> neededDimensions;
    InterViewInfo mInterViewInfo;
};

}  // namespace Vemo
