// Host drawings of the modifier tests that need what a JSON sketch cannot carry: curves projected from
// source curves of a chosen kind, and points projected from model points at chosen depths.
#pragma once

#include "support/DrawingFixtures.h"

namespace Vemo {

class ModifierDrawings {
public:
    // What the curves of a drawing were projected from.
    enum class Source {
        None,       // no source geometry
        LineOrArc,  // a line for a line, an arc for an arc
        Freeform,   // an elliptical outline for every curve, neither a line nor a circular arc
    };

    // The filleted rectangle of DrawingFixtures, with its names and coordinates, as host stubs: P1 (0, 0),
    // P2 (60, 0), P3 (60, 30), P4 (50, 40), P5 (0, 40), C1 (50, 30); lines L1 P1-P2, L2 P2-P3, arc A1 about
    // C1 from P3 to P4, lines L3 P4-P5, L4 P5-P1. Every curve carries a source curve of the given kind.
    static HostDrawing filletedRectangle(Source source);

    // A plate 100 x 60 (P1 (0, 0), P2 (100, 0), P3 (100, 60), P4 (0, 60); lines L1 .. L4) with two square
    // pockets 20 x 20: Q1 (20, 20), Q2 (40, 20), Q3 (40, 40), Q4 (20, 40) with lines M1 .. M4, and R1 (60, 20),
    // R2 (80, 20), R3 (80, 40), R4 (60, 40) with lines N1 .. N4. The plate's points carry source points at
    // depth 0, the first pocket's at the given depth; the second pocket's points carry none. One base view.
    static HostDrawing pocketedPlate(double pocketDepth);
};

}  // namespace Vemo
