// The dimension generators and the settings classes of those with keys of their own.
#pragma once

#include "vemo/dimensions/AlignedDimGenAlgo.h"
#include "vemo/dimensions/AngularDimGenAlgo.h"
#include "vemo/dimensions/ChamferDimGenAlgo.h"
#include "vemo/dimensions/ChamferDimGenSketchAlgo.h"
#include "vemo/dimensions/ProjecteAnd3dLengthCheckAlgorithm.h"
