// View analysis: dimension points, rasterisation into cellmaps, loops with their shapes and contours, unique sections,
// colinear groups, fixed points and datums, regions with the region filter, the symmetric recipe setting and the
// inter-view cache.
#pragma once

#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"
#include "vemo/analysis/ChainingBasedContourGeneratorAlgorithm.h"
#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/analysis/DatumIdentifierAlgo.h"
#include "vemo/analysis/DimensionPointGeneratorAlgorithm.h"
#include "vemo/analysis/DimensionRegionBasedFilterAlgorithm.h"
#include "vemo/analysis/FixedPointIdentifierAlgo.h"
#include "vemo/analysis/FixedPointsIdentifierAlgo.h"
#include "vemo/analysis/GraphBasedLoopGeneratorAlgorithm.h"
#include "vemo/analysis/InterViewInfo.h"
#include "vemo/analysis/LinearDimensionGraph.h"
#include "vemo/analysis/LoopCellmapUtils.h"
#include "vemo/analysis/LoopDatumIdentifierAlgo.h"
#include "vemo/analysis/SketchDatumIdentifierAlgo.h"
#include "vemo/analysis/SketchDatumsIdentifierAlgo.h"
#include "vemo/analysis/SymmetricRecipeSettingAlgo.h"
#include "vemo/analysis/UniqueSectionGeneratorAlgorithm.h"
#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/InclusionExclusionRegion.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
