// Redundancy removal: the frame every remover shares (footprints, actions, the shape of a run), the
// built-in redundant dimension removal and the removers a host registers.
#pragma once

#include "vemo/redundancy/RedundancyRemovalFrame.h"
#include "vemo/redundancy/RedundantCoincidentConstraintsOverConcentricRemovalAlgo.h"
#include "vemo/redundancy/RedundantCoincidentConstraintsOverMidpointRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsColinearGroupRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverFixedProjectedRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverOffsetConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverPatternConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverPolygonConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantConstraintsOverSymmetryConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantDimensionRemovalAlgorithm.h"
#include "vemo/redundancy/RedundantDirectionConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantEqualConstraintsInRectangleRemovalAlgo.h"
#include "vemo/redundancy/RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo.h"
#include "vemo/redundancy/RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo.h"
#include "vemo/redundancy/RedundantHorizontalAndVerticalConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantLinearDimOverEqualConstraintRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintOverOffsetDimRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintsOverCoLinearRemovalAlgo.h"
#include "vemo/redundancy/RedundantParallelConstraintsOverPerpendicularRemovalAlgo.h"
#include "vemo/redundancy/ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo.h"
