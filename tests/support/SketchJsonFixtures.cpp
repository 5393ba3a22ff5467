// Sketch fixtures written as JSON text.
#include "support/SketchJsonFixtures.h"

#include <exception>
#include <sstream>

#include <gtest/gtest.h>

#include "vemo/sketchjson/JsonToViewConverter.h"

namespace Vemo {

namespace {

// Serves both the point and the curve map; the mapped type only has to be constructible from
// nullptr. ADD_FAILURE does not stop the test, so a caller that goes on must expect the empty
// pointer.
template <class Map>
typename Map::mapped_type findItem(const Map& items, const std::string& id, const char* kind)
{
    const auto found = items.find(id);
    if (found == items.end()) {
        ADD_FAILURE() << "the sketch has no " << kind << " \"" << id << "\"";
        return nullptr;
    }
    return found->second;
}

}  // namespace

std::shared_ptr<ViewPoint> SketchDocument::point(const std::string& id) const
{
    return findItem(points, id, "point");
}

std::shared_ptr<IViewCurve> SketchDocument::curve(const std::string& id) const
{
    return findItem(curves, id, "curve");
}

// Being defined here, it lets the curveAs template in the header report a failure without
// including gtest there.
void SketchDocument::reportWrongClass(const std::string& id) const
{
    ADD_FAILURE() << "the sketch's curve \"" << id << "\" is not of the class asked for";
}

SketchDocument SketchJsonFixtures::read(const std::string& json)
{
    JsonToViewConverter converter;
    return read(json, converter);
}

SketchDocument SketchJsonFixtures::read(const std::string& json, JsonToViewConverter& converter)
{
    SketchDocument document;
    try {
        document.view = converter.execute(json);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the sketch's JSON text does not parse: " << error.what();
        // Both early exits put an empty view in place and leave the two maps empty, so later
        // lookups by id fail with their own message instead of dereferencing a null view.
        document.view = std::make_shared<View>();
        return document;
    }
    if (!document.view) {
        ADD_FAILURE() << "the JSON sketch reader gave no sketch";
        document.view = std::make_shared<View>();
        return document;
    }

    // Error records are gathered first, so that one failure lists them together.
    std::ostringstream errors;
    for (const auto& record : converter.logs()) {
        if (record.level == JsonToViewConverterLogLevel::Error) {
            errors << "\n  {" << record.type << "} {" << record.id << "} {" << record.message << "}";
        }
    }
    if (!errors.str().empty()) {
        ADD_FAILURE() << "the JSON sketch reader recorded errors:" << errors.str();
    }
    // The document holds its own maps, so it remains usable after the local converter of the other
    // overload is gone.
    document.points = converter.idToPointMap();
    document.curves = converter.idToCurveMap();
    return document;
}

std::shared_ptr<View> SketchJsonFixtures::readView(const std::string& json)
{
    return read(json).view;
}

}  // namespace Vemo
