// The result model: proposals (dimensions and constraints), requirements, dimension points, parameters and the
// geometry-to-proposals index.
#pragma once

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/Object.h"
#include "vemo/engine/model/OffsetCurveDimension.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/SketchJsonTypes.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
