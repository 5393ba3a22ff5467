// Fuzz target of the JSON sketch reader: any input is read into a view or refused with the parser's
// exception, without a crash, a hang, a leak or undefined behaviour.
#include "vemo/sketchjson/JsonToViewConverter.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/property_tree/json_parser.hpp>

#include "vemo/engine/views/SketchView.h"

namespace {

// Walks what was read the way the engine does: every curve's points and every point's curves.
void walk(const Vemo::View& view)
{
    for (const auto& curve : view.edges()) {
        if (curve->startPoint()) {
            static_cast<void>(curve->startPoint()->position());
        }
        if (curve->endPoint()) {
            static_cast<void>(curve->endPoint()->position());
        }
    }
    for (const auto& point : view.points()) {
        for (const auto& curve : point->curves()) {
            static_cast<void>(curve->id());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Vemo::JsonToViewConverter converter;
    try {
        // A second read with the same converter meets every id again.
        for (int pass = 0; pass < 2; ++pass) {
            if (const auto view = converter.execute(text)) {
                walk(*view);
            }
        }
    } catch (const boost::property_tree::json_parser::json_parser_error&) {
        // Text that is not JSON, or nests too deeply, is refused with this exception only.
    }
    return 0;
}
