// Redundancy removal: the frame every remover shares (footprints, actions, the shape of a run) and the
// built-in redundant dimension removal.
#pragma once

#include "vemo/redundancy/RedundancyRemovalFrame.h"
#include "vemo/redundancy/RedundantDimensionRemovalAlgorithm.h"
