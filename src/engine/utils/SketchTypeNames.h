// The type names under which proposals and view geometry are written in the JSON form of a sketch, and
// the per-view line sets that tell the special kinds of line apart.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

// The words themselves: SketchGeometryTypes and SketchProposalTypes.
#include "vemo/engine/model/SketchJsonTypes.h"

namespace Vemo {

class FungibleConstraint;
class IView;
class IViewGeometry;
class IViewLine;

using ViewLineSet = std::unordered_set<std::shared_ptr<IViewLine>>;

// The name of the proposal's kind; the empty string for hole and thread notes, for kinds without a
// name, and for a null proposal.
std::string getSketchJsonType(const std::shared_ptr<FungibleConstraint>& proposal);

// The name of the geometry's kind, lines told apart by the three sets of the geometry's view; the empty
// string for generic curves, for a null geometry and for a geometry whose class does not have the
// interface its type names.
std::string getSketchJsonType(const std::shared_ptr<IViewGeometry>& geometry, const ViewLineSet& ellipticalArcAxes,
                              const ViewLineSet& controlEdges, const ViewLineSet& tangentHandles);

// The major and minor axis lines of the view's elliptical arcs.
ViewLineSet getEllipticalArcAxes(const std::shared_ptr<IView>& view);
// The control polygon lines of the view's splines.
ViewLineSet getControlEdges(const std::shared_ptr<IView>& view);
// The tangent handle lines at the fit points of the view's splines.
ViewLineSet getTangentHandles(const std::shared_ptr<IView>& view);

}  // namespace Vemo
