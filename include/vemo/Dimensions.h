// Dimension generators.
#pragma once

#include "vemo/dimensions/AxialOffsetDimGenAlgo.h"
#include "vemo/dimensions/CVSplineDimGenAlgo.h"
#include "vemo/dimensions/ConcentricCirclesDimensionGeneratorAlgo.h"
#include "vemo/dimensions/DatumToFixedPointDimGenAlgo.h"
#include "vemo/dimensions/EllipticalDiameterDimGenAlgo.h"
#include "vemo/dimensions/EllipticalDimGenAlgo.h"
#include "vemo/dimensions/EllipticalRadiusDimGenAlgo.h"
#include "vemo/dimensions/FitPointSplineDimGenAlgo.h"
#include "vemo/dimensions/InterLoopAngularDimGenAlgo.h"
#include "vemo/dimensions/InterLoopOffsetDimGenAlgo.h"
#include "vemo/dimensions/LinearDiameterDimensionGeneratorAlgo.h"
#include "vemo/dimensions/NonAxialOffsetDimGenAlgo.h"
#include "vemo/dimensions/OffsetDimGenAlgo.h"
#include "vemo/dimensions/ThreePointAngularDimensionGeneratorAlgo.h"
#include "vemo/dimensions/ViewDatumToLoopDatumDimGenAlgo.h"
