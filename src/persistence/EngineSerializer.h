// Saving the state of an engine to a string, in one of the three forms a saved state takes.
#pragma once

#include <cstdint>
#include <string>

namespace Vemo {

class DimensionEngine;

// The form of a saved engine state. Only Xml is portable between platforms: Text and Binary keep the
// platform's own representation of wide strings (Binary also of every number).
enum class SerializeFormat : std::int32_t {
    Text = 0,
    Binary = 1,
    Xml = 2,
};

// Writes the whole state of an engine (its view chain with the per-view analysis data, its recipes, the
// engine-level recipe, the settings overrides and the records of the views' bookkeeping objects). The
// host's views and geometry are not written: the state refers to them by their identifiers, so it restores
// only into an engine built on views that carry the same identifiers. The engine must outlive the
// serializer, which copies nothing of it.
class EngineSerializer {
public:
    EngineSerializer(const DimensionEngine& engine, SerializeFormat format);

    const DimensionEngine& engine() const { return mEngine; }

    // The state in the chosen form; an empty string, without reading the engine, for a format value
    // outside the three. The serialization library's archive exceptions and std::runtime_error "Type not
    // registered" (host data of a class AppDataTypeManager does not know) pass out; no string is returned.
    std::string serialize() const;

private:
    std::string serializeToText() const;
    std::string serializeToBinary() const;
    std::string serializeToXml() const;

    const DimensionEngine& mEngine;
    SerializeFormat mFormat;
};

}  // namespace Vemo
