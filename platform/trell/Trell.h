// The cellmap library: raster maps of cell flags and the operations on them.
#pragma once

#include "trell/Cell.h"
#include "trell/Cellmap.h"
#include "trell/CellmapUtils.h"
#include "trell/Resolution.h"
#include "trell/ResolutionUtil.h"
#include "trell/Status.h"
