// Saving and restoring the state of an engine: the serializer and deserializer with the form of a saved
// state, the registry of the host's data classes, the typed streams host data writes and reads through,
// and the converters of older saved data.
#pragma once

#include "vemo/persistence/AppDataTypeManager.h"
#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/EngineSerializer.h"
#include "vemo/persistence/Migrators.h"
#include "vemo/persistence/TypedStreams.h"
