// Contours of loops: the generator that chains one loop's curves through shared dimension points, and the
// algorithm (registered by hosts that want contours) that stores the contours of every loop in the loop.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewCurve;
class IViewPoint;

class ChainingBasedContourGenerator {
public:
    using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

    // Copies the points, maps their view points to them and lists every curve connected to them as not
    // yet visited.
    explicit ChainingBasedContourGenerator(const Points& points);
    // The copy's point map answers from the copy's own points.
    ChainingBasedContourGenerator(const ChainingBasedContourGenerator& other);
    ChainingBasedContourGenerator(ChainingBasedContourGenerator&& other);
    ChainingBasedContourGenerator& operator=(const ChainingBasedContourGenerator&) = delete;
    ChainingBasedContourGenerator& operator=(ChainingBasedContourGenerator&&) = delete;
    ~ChainingBasedContourGenerator();

    // Every contour of the points' curves: the closed chains, and the open chains whose walks stopped at
    // branches. Each curve ends up in at most one contour. Meant to be called once per generator.
    std::vector<std::shared_ptr<Contour>> findContours();

private:
    // Walks away from the curve through the point, appending an edge per curve taken; false when the walk
    // stopped at a branch or could not start.
    bool chainCurvesFromPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point,
                              const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint,
                              std::vector<ContourEdge>& out);
    // The one curve that continues the chain at the view point, or at another view point of the same
    // dimension point; false when two or more could.
    static bool findConnectedCurve(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point,
                                   const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint,
                                   std::shared_ptr<IViewCurve>& next, std::shared_ptr<IViewPoint>& nextPoint);
    // Another curve of the same construction flag that starts or ends at the point.
    static bool isValidConnectedCurve(const std::shared_ptr<IViewCurve>& from,
                                      const std::shared_ptr<IViewCurve>& candidate,
                                      const std::shared_ptr<IViewPoint>& point);

    Points points;
    FungibleToNonFungiblePointMap pointMap;
    std::map<std::shared_ptr<IViewCurve>, bool> visitedCurves;
    // The curves of visitedCurves in the order the points first name them: contours start from curves in
    // this order, so one input gives the same contours on every run.
    std::vector<std::shared_ptr<IViewCurve>> curveOrder;
};

class ChainingBasedContourGeneratorAlgorithm : public IDimensionLoopGeneratorAlgorithm {
public:
    explicit ChainingBasedContourGeneratorAlgorithm(Context context);
    ChainingBasedContourGeneratorAlgorithm(const ChainingBasedContourGeneratorAlgorithm&) = default;
    ChainingBasedContourGeneratorAlgorithm(ChainingBasedContourGeneratorAlgorithm&&) = default;
    ~ChainingBasedContourGeneratorAlgorithm() override;

    // Replaces the contours of every loop of every view data; returns true.
    bool execute() override;
};

}  // namespace Vemo
