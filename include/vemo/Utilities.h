// The utility functions every algorithm calls: geometric predicates and comparators, finders, dimension creation
// helpers, loop, edge and chamfer helpers, centre lines and membership tests, and the sketch type names.
#pragma once

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/utils/SketchTypeNames.h"
