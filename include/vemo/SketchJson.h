// The JSON sketch reader.
#pragma once

#include "vemo/sketchjson/JsonToViewConverter.h"
