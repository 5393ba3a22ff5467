// The host view of the tests, answering with its public fields.
#include "support/HostViewStubs.h"

namespace Vemo {
namespace HostStubs {

// Each override hands back the matching public field of StubView as it stands, so a test shapes
// the view by assigning fields. Lists, camera and transforms come back by reference: later edits
// show through references already held, which must not outlive the view.
std::shared_ptr<IView> StubView::parentView() const
{
    // Held weakly, so parent and child do not keep each other alive; an unset or destroyed parent
    // gives an empty pointer.
    return parent.lock();
}

const std::vector<std::shared_ptr<IView>>& StubView::childViews() const
{
    return children;
}

const std::vector<std::shared_ptr<IViewCurve>>& StubView::edges() const
{
    return edgeList;
}

const std::vector<std::shared_ptr<IViewPoint>>& StubView::points() const
{
    return pointList;
}

const std::vector<std::shared_ptr<IViewCurve>>& StubView::specialEdges() const
{
    return specialEdgeList;
}

const std::vector<std::shared_ptr<IViewGeometry>>& StubView::otherGeometries() const
{
    return otherGeometryList;
}

const KrGePoint3d& StubView::cameraPosition() const
{
    return position;
}

const KrGePoint3d& StubView::cameraTarget() const
{
    return target;
}

const KrGeVector3d& StubView::cameraUpVector() const
{
    return up;
}

const KrGeMatrix3d& StubView::viewToModelTransform() const
{
    return viewToModel;
}

const KrGeMatrix3d& StubView::modelToViewTransform() const
{
    return modelToView;
}

uint64_t StubView::id() const
{
    return viewId;
}

}  // namespace HostStubs
}  // namespace Vemo
