// The small drawings the generator and modifier tests share: a rectangle, a rectangle with a chamfer and one
// with a fillet, a straight and a circular slot and an L-shape as sketches read from JSON (item ids name
// their geometry), and, built from host stubs, a plate with two equal holes carrying hole features and a
// three-view block whose views carry their transforms and whose points carry the model points they show.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/HostViewStubs.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {

class Feature;
class IViewCurve;
class IViewGeometry;
class IViewPoint;

// A drawing of host stub views with its points and curves by item name. Every point and curve of the drawing
// has an id of its own across all its views (creation order from 0), so a harness description, which names
// geometry by id, can be turned back into item names with named().
struct HostDrawing {
    // The views, the base view first; the other views are its child views, in this order.
    std::vector<std::shared_ptr<HostStubs::StubView>> views;
    std::map<std::string, std::shared_ptr<IViewPoint>> points;
    std::map<std::string, std::shared_ptr<IViewCurve>> curves;

    // The base view.
    std::shared_ptr<IView> view() const;
    // The point or curve of the item name; an unknown name fails the test and gives an empty pointer.
    std::shared_ptr<IViewPoint> point(const std::string& name) const;
    std::shared_ptr<IViewCurve> curve(const std::string& name) const;
    // The item name of the geometry, "-" for a null one, "?" for geometry not of the drawing.
    std::string nameOf(const std::shared_ptr<IViewGeometry>& geometry) const;
    // The descriptions with every id between the first brackets replaced by the item name of that id, so
    //   "LinearDimension [0 1] p100 Green fp{1}"  reads  "LinearDimension [P1 P2] p100 Green fp{1}".
    std::string named(const std::string& description) const;
    std::vector<std::string> named(const std::vector<std::string>& descriptions) const;
};

class DrawingFixtures {
public:
    // The JSON sketches; the document functions read them (a reader error fails the test).
    //
    // Rectangle 60 x 40: P1 (0, 0), P2 (60, 0), P3 (60, 40), P4 (0, 40); lines L1 P1-P2, L2 P2-P3, L3 P3-P4,
    // L4 P4-P1.
    static const std::string& rectangleJson();
    static SketchDocument rectangle();

    // The rectangle with its corner at (60, 40) cut by a 10 x 10 chamfer: P1 (0, 0), P2 (60, 0), P3 (60, 30),
    // P4 (50, 40), P5 (0, 40); lines L1 P1-P2, L2 P2-P3, L3 P3-P4 (the chamfer), L4 P4-P5, L5 P5-P1.
    static const std::string& chamferedRectangleJson();
    static SketchDocument chamferedRectangle();

    // The rectangle with its corner at (60, 40) rounded by a fillet of radius 10 about C1 (50, 30): P1 (0, 0),
    // P2 (60, 0), P3 (60, 30), P4 (50, 40), P5 (0, 40); lines L1 P1-P2, L2 P2-P3, arc A1 from P3 to P4 (tangent
    // to L2 and L3 at its ends), lines L3 P4-P5, L4 P5-P1.
    static const std::string& filletedRectangleJson();
    static SketchDocument filletedRectangle();

    // A straight slot 60 long and 20 wide, its arc centres C1 (20, 20) and C2 (60, 20): P1 (20, 10),
    // P2 (60, 10), P3 (60, 30), P4 (20, 30); line L1 P1-P2, arc A1 about C2 from P2 to P3, line L2 P3-P4,
    // arc A2 about C1 from P4 to P1.
    static const std::string& straightSlotJson();
    static SketchDocument straightSlot();

    // A circular slot of width 20 along a quarter circle of radius 50 about C1 (0, 0), from angle 0 to 90
    // degrees: P1 (40, 0), P2 (60, 0), P3 (0, 60), P4 (0, 40); outer arc A1 about C1 from P2 to P3, end cap A2
    // about C3 (0, 50) from P3 to P4, inner arc A3 about C1 from P1 to P4, end cap A4 about C2 (50, 0) from P1
    // to P2.
    static const std::string& circularSlotJson();
    static SketchDocument circularSlot();

    // An L-shape: P1 (0, 0), P2 (60, 0), P3 (60, 20), P4 (20, 20), P5 (20, 50), P6 (0, 50); lines L1 P1-P2,
    // L2 P2-P3, L3 P3-P4, L4 P4-P5, L5 P5-P6, L6 P6-P1.
    static const std::string& lShapeJson();
    static SketchDocument lShape();

    // A plate 100 x 60 with two holes of radius 8: P1 (0, 0), P2 (100, 0), P3 (100, 60), P4 (0, 60); lines
    // L1 P1-P2, L2 P2-P3, L3 P3-P4, L4 P4-P1; hole centres H1 (30, 30) and H2 (70, 30) with the circles C1 and
    // C2. Without arguments both circles carry one HoleFeature object; otherwise C1 carries first and C2
    // carries second (either may be empty). One base view, id 1, identity transforms.
    static HostDrawing plateWithTwoHoles();
    static HostDrawing plateWithTwoHoles(std::shared_ptr<Feature> first, std::shared_ptr<Feature> second);

    // A block 60 (x) by 40 (y) by 30 (z) in three views, each a rectangle of four points and four lines:
    // - front (base view, id 1): looks along -z with y up; view and model coordinates coincide. F1 (0, 0),
    //   F2 (60, 0), F3 (60, 40), F4 (0, 40); lines FL1 F1-F2, FL2 F2-F3, FL3 F3-F4, FL4 F4-F1.
    // - top (child view, id 2): looks along -y with -z up; the view point (u, v, w) is the model point
    //   (u, w, 30 - v). T1 (0, 0), T2 (60, 0), T3 (60, 30), T4 (0, 30); lines TL1 .. TL4 likewise.
    // - right (child view, id 3): looks along -x with y up; the view point (u, v, w) is the model point
    //   (w, v, 30 - u). R1 (0, 0), R2 (30, 0), R3 (30, 40), R4 (0, 40); lines RL1 .. RL4 likewise.
    // Every view point's source geometry is a point (of no view) at the view coordinates of the corner of the
    // face the view looks at (front face z = 30, top face y = 40, right face x = 60), so the inter-view cache
    // carries every point into the other views: F1 lands on the x = 0 side of the top view (T1, T4) and on
    // the y = 0 side of the right view (R1, R2).
    static HostDrawing threeViewBlock();
};

}  // namespace Vemo
