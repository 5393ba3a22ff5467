// Dimension generators: the chain, baseline and tangency walks with their generators, and the other
// generators that propose dimensions and notes for every recipe.
#pragma once

#include "vemo/dimensions/GenerateDimensions.h"
#include "vemo/dimensions/HoleAndThreadNoteGeneratorAlgo.h"
#include "vemo/dimensions/HorizontalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/HorizontalChainDimGenAlgorithm.h"
#include "vemo/dimensions/InterLoopDimGenerator.h"
#include "vemo/dimensions/SimilarHoleIdentifierAlgo.h"
#include "vemo/dimensions/TangencyPointDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalChainDimGenAlgorithm.h"
