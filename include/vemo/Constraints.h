// Constraint generators: the host-registered algorithms that propose geometric constraints for a sketch
// (horizontal and vertical, coincident, collinear, concentric, equal, midpoint, parallel, perpendicular,
// polygon, symmetry, tangent and smooth), the missing offset-curve dimension generator and the equal
// parameter generator, with their settings classes.
#pragma once

#include "vemo/constraints/AxialConstraintGeneratorAlgo.h"
#include "vemo/constraints/BaseAxialConstraint.h"
#include "vemo/constraints/CoincidentConstraintGeneratorAlgo.h"
#include "vemo/constraints/CollinearConstraintGeneratorAlgo.h"
#include "vemo/constraints/ConcentricConstraintGeneratorAlgo.h"
#include "vemo/constraints/EqualConstraintGeneratorAlgo.h"
#include "vemo/constraints/EqualParameterGeneratorAlgo.h"
#include "vemo/constraints/InterLoopAxialPointConstraintGeneratorAlgo.h"
#include "vemo/constraints/InterLoopParallelConstraintGeneratorAlgo.h"
#include "vemo/constraints/InterLoopPerpendicularConstraintGeneratorAlgo.h"
#include "vemo/constraints/MidPointConstraintGeneratorAlgo.h"
#include "vemo/constraints/MissingOffsetCurveDimensionGeneratorAlgo.h"
#include "vemo/constraints/ParallelConstraintGeneratorAlgo.h"
#include "vemo/constraints/PerpendicularConstraintGeneratorAlgo.h"
#include "vemo/constraints/PolygonConstraintGeneratorAlgo.h"
#include "vemo/constraints/SymmetryConstraintGeneratorAlgo.h"
#include "vemo/constraints/TangentAndSmoothConstraintGeneratorAlgo.h"
