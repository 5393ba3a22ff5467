// Contour edges and contours.
#include "vemo/engine/model/Contour.h"

#include <utility>

namespace Vemo {

ContourEdge::ContourEdge(std::shared_ptr<IViewCurve> curve, std::shared_ptr<NonFungibleDimensionPoint> start,
                         std::shared_ptr<NonFungibleDimensionPoint> end)
    : curve(std::move(curve)),
      start(std::move(start)),
      end(std::move(end))
{}

Contour::Contour(const std::vector<ContourEdge>& edges) : mEdges(edges) {}

bool Contour::isClosed() const
{
    if (mEdges.empty()) {
        return false;
    }
    if (mEdges.size() == 1) {
        return mEdges.front().start == mEdges.front().end;
    }
    return mEdges.front().start && mEdges.front().start == mEdges.back().end;
}

}  // namespace Vemo
