// The cellmap library: raster maps of cell flags and the operations on them.
#pragma once

#include "vemo/trell/Cell.h"
#include "vemo/trell/Cellmap.h"
#include "vemo/trell/CellmapBuilder.h"
#include "vemo/trell/CellmapUtils.h"
#include "vemo/trell/Resolution.h"
#include "vemo/trell/ResolutionUtil.h"
#include "vemo/trell/Status.h"
