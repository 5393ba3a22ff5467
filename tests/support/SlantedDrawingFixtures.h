// The drawings of the slanted-edge and chamfer generator tests: sketches with inclined sides (a trapezoid, a
// right triangle, a small rhombus, a tilted rectangle, tilted rounded shapes and a tilted slot), sketches
// with chamfers (four equal ones, two unequal ones, one with a third curve at an end, one between inclined
// lines, one beside a spline), and host views whose lines carry the model edges they were projected from.
#pragma once

#include <array>
#include <string>

#include "vemo/krge/KrGePoint3d.h"

#include "support/DrawingFixtures.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {

class SlantedDrawingFixtures {
public:
    // A trapezoid: P1 (0, 0), P2 (60, 0), P3 (45, 30), P4 (15, 30); lines L1 P1-P2, L2 P2-P3 (inclined),
    // L3 P3-P4, L4 P4-P1 (inclined).
    static const std::string& trapezoidJson();
    static SketchDocument trapezoid();

    // A right triangle: P1 (0, 0), P2 (30, 0), P3 (0, 40); lines L1 P1-P2, L2 P2-P3 (inclined, 50 long),
    // L3 P3-P1.
    static SketchDocument rightTriangle();

    // A rhombus of four inclined sides 2 long: P1 (0, 0), P2 (1.6, 1.2), P3 (0, 2.4), P4 (-1.6, 1.2); lines
    // L1 P1-P2, L2 P2-P3, L3 P3-P4, L4 P4-P1.
    static SketchDocument rhombus();

    // A rectangle 50 x 25 turned by the angle whose cosine is 0.8: P1 (0, 0), P2 (40, 30), P3 (25, 50),
    // P4 (-15, 20); lines L1 P1-P2, L2 P2-P3, L3 P3-P4, L4 P4-P1, every one inclined.
    static const std::string& tiltedRectangleJson();
    static SketchDocument tiltedRectangle();

    // The tilted rectangle with corners rounded by quarter-circle fillets of radius 5. Every corner rounded:
    // lines L1 .. L4 (bottom, right, top, left before turning) and arcs A1 .. A4 (after L1 .. L4), points P1 ..
    // P8 (start and end of each line in turn) and centres C1 .. C4. Only the corner between L1 and L2 rounded:
    // lines L1 P1-P2, arc A1 P2-P3 about C1, lines L2 P3-P4, L3 P4-P5, L4 P5-P1.
    static SketchDocument tiltedRoundedRectangle();
    static SketchDocument tiltedRectangleWithOneRoundedCorner();

    // A straight slot turned likewise: lines L1 P1-P2 and L2 P3-P4, parallel, joined by the half circles A1
    // (P2-P3 about C2) and A2 (P4-P1 about C1).
    static SketchDocument tiltedSlot();

    // The rectangle 60 x 40 with every corner cut by a 10 x 10 chamfer: P1 (10, 0), P2 (50, 0), P3 (60, 10),
    // P4 (60, 30), P5 (50, 40), P6 (10, 40), P7 (0, 30), P8 (0, 10); lines L1 P1-P2, C1 P2-P3 (chamfer), L2
    // P3-P4, C2 P4-P5, L3 P5-P6, C3 P6-P7, L4 P7-P8, C4 P8-P1.
    static const std::string& fourChamfersJson();
    static SketchDocument fourChamfers();

    // The rectangle 60 x 40 with a 5 x 5 chamfer at (60, 0) and a 10 x 10 one at (60, 40): P1 (0, 0), P2 (55, 0),
    // P3 (60, 5), P4 (60, 30), P5 (50, 40), P6 (0, 40); lines L1 P1-P2, C1 P2-P3, L2 P3-P4, C2 P4-P5, L3 P5-P6,
    // L4 P6-P1.
    static SketchDocument unequalChamfers();

    // The chamfered rectangle of the shared drawings with a further line X1 from the chamfer's start point P3
    // (60, 30) to P6 (80, 30).
    static SketchDocument chamferWithThirdCurve();

    // The tilted rectangle with its corner at (40, 30) cut by a chamfer: P1 (0, 0), P2 (36, 27), P3 (37, 34),
    // P4 (25, 50), P5 (-15, 20); lines L1 P1-P2, C1 P2-P3 (the chamfer), L2 P3-P4, L3 P4-P5, L4 P5-P1.
    static SketchDocument chamferBetweenInclinedLines();

    // The chamfered rectangle of the shared drawings whose top side L4 is a straight control point spline S1.
    static SketchDocument chamferBesideSpline();

    // An L-shape whose outer corner at (60, 20) is cut by a 5 x 5 chamfer: P1 (0, 0), P2 (60, 0), P3 (60, 15),
    // P4 (55, 20), P5 (20, 20), P6 (20, 50), P7 (0, 50); lines L1 P1-P2, L2 P2-P3, C1 P3-P4 (the chamfer),
    // L3 P4-P5, L4 P5-P6, L5 P6-P7, L6 P7-P1. The chamfer's group spans x 20 to 60 and y 0 to 20 only.
    static SketchDocument lShapeWithChamfer();

    // The rectangle 60 x 40 with two 45-degree chamfers of the given lengths: C1 (P2-P3) at (60, 0) and C2
    // (P4-P5) at (60, 40): P1 (0, 0), P2, P3, P4, P5, P6 (0, 40); lines L1 P1-P2, C1, L2 P3-P4, C2, L3 P5-P6,
    // L4 P6-P1.
    static SketchDocument rectangleWithTwoChamfers(double firstLength, double secondLength);

    // The tilted rectangle (50 x 25 before turning) with both ends of its bottom side L1 cut by 5 x 5
    // chamfers, so that the two chamfers share the inclined side: P1 .. P6 (local (5, 0), (45, 0), (50, 5),
    // (50, 25), (0, 25), (0, 5)); lines L1 P1-P2, C1 P2-P3, L2 P3-P4, L3 P4-P5, L4 P5-P6, C2 P6-P1.
    static SketchDocument tiltedRectangleWithTwoChamfers();

    // One view (id 1) of a four-sided face: points F1 .. F4 at the view corners, lines FL1 F1-F2, FL2 F2-F3,
    // FL3 F3-F4, FL4 F4-F1, each with the model edge between the matching model corners (lines ML1 .. ML4 of
    // no view) as its source geometry.
    static HostDrawing faceWithModelEdges(const std::array<KrGePoint3d, 4>& viewCorners,
                                          const std::array<KrGePoint3d, 4>& modelCorners);

    // The top view of the three-view block (60 x 30 in view coordinates) seen at 45 degrees about its x axis:
    // the depth edges FL2 and FL4, 30 long in the model, are drawn 21.21 long; FL1 and FL3 keep their 60.
    static HostDrawing blockTopViewSeenAtAnAngle();
};

}  // namespace Vemo
