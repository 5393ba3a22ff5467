// The dimension generators and the settings classes of those with keys of their own.
#pragma once

#include "vemo/dimensions/CircularDimGenAlgorithm.h"
#include "vemo/dimensions/EdgeDimGenAlgo.h"
#include "vemo/dimensions/OrdinateDimGenAlgorithm.h"
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"
#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/dimensions/SymmetricWithBaselineDimsGenerator.h"
#include "vemo/dimensions/SymmetricWithOrdinateDimGenAlgorithm.h"
