// Dimension generators: the chain, baseline and tangency walks with their generators, the other generators
// that propose dimensions and notes for every recipe, and the settings classes of those with keys of their
// own.
#pragma once

#include "vemo/dimensions/AlignedDimGenAlgo.h"
#include "vemo/dimensions/AngularDimGenAlgo.h"
#include "vemo/dimensions/ChamferDimGenAlgo.h"
#include "vemo/dimensions/ChamferDimGenSketchAlgo.h"
#include "vemo/dimensions/CircularDimGenAlgorithm.h"
#include "vemo/dimensions/EdgeDimGenAlgo.h"
#include "vemo/dimensions/GenerateDimensions.h"
#include "vemo/dimensions/HoleAndThreadNoteGeneratorAlgo.h"
#include "vemo/dimensions/HorizontalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/HorizontalChainDimGenAlgorithm.h"
#include "vemo/dimensions/InterLoopDimGenerator.h"
#include "vemo/dimensions/OrdinateDimGenAlgorithm.h"
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"
#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/dimensions/ProjecteAnd3dLengthCheckAlgorithm.h"
#include "vemo/dimensions/SimilarHoleIdentifierAlgo.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/dimensions/SymmetricWithBaselineDimsGenerator.h"
#include "vemo/dimensions/SymmetricWithOrdinateDimGenAlgorithm.h"
#include "vemo/dimensions/TangencyPointDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalChainDimGenAlgorithm.h"
