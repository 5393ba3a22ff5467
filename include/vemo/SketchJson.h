// The JSON sketch reader.
#pragma once

#include "sketchjson/JsonToViewConverter.h"
