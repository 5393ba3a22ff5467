// Saving an engine: the library's output archive of the chosen form over a string stream, the engine as
// the root record, and the library version of the format written into the header.
#include "vemo/persistence/EngineSerializer.h"

#include <sstream>

#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

constexpr const char* kRootElementName = "dimension_engine";

template <class Archive>
std::string saveEngine(const DimensionEngine& engine, std::ios_base::openmode mode, bool binary)
{
    std::ostringstream out(mode);
    {
        // Flags 0: the library writes its header. The archive is closed before the string is taken, so
        // that what it writes when it closes (the end of an XML document) is part of the result.
        Archive archive(out, 0);
        archive << boost::serialization::make_nvp(kRootElementName, engine);
    }
    std::string data = out.str();
    archive::stampLibraryVersion(data, binary);
    return data;
}

}  // namespace

EngineSerializer::EngineSerializer(const DimensionEngine& engine, SerializeFormat format)
    : mEngine(engine),
      mFormat(format)
{}

std::string EngineSerializer::serialize() const
{
    switch (mFormat) {
    case SerializeFormat::Text:
        return serializeToText();
    case SerializeFormat::Binary:
        return serializeToBinary();
    case SerializeFormat::Xml:
        return serializeToXml();
    }
    return std::string();
}

std::string EngineSerializer::serializeToText() const
{
    return saveEngine<boost::archive::text_oarchive>(mEngine, std::ios_base::out, false);
}

std::string EngineSerializer::serializeToBinary() const
{
    return saveEngine<boost::archive::binary_oarchive>(mEngine, std::ios_base::out | std::ios_base::binary, true);
}

std::string EngineSerializer::serializeToXml() const
{
    return saveEngine<boost::archive::xml_oarchive>(mEngine, std::ios_base::out, false);
}

}  // namespace Vemo
