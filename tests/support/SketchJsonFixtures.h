// Sketch fixtures written as JSON text: the document is read through the JSON sketch reader, and a text that
// does not parse or a document the reader records an error for fails the test that reads it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "vemo/engine/views/SketchView.h"

namespace Vemo {

class JsonToViewConverter;

// A sketch read from JSON with its points and curves by item id.
struct SketchDocument {
    // Never empty: a text that does not parse gives an empty sketch.
    std::shared_ptr<View> view;
    std::unordered_map<std::string, std::shared_ptr<ViewPoint>> points;
    std::unordered_map<std::string, std::shared_ptr<IViewCurve>> curves;

    // The point or curve read under the item id; an unknown id fails the test and gives an empty pointer.
    std::shared_ptr<ViewPoint> point(const std::string& id) const;
    std::shared_ptr<IViewCurve> curve(const std::string& id) const;
    // The curve as the given class; an unknown id or another class fails the test and gives an empty pointer.
    template <class Curve>
    std::shared_ptr<Curve> curveAs(const std::string& id) const
    {
        auto cast = std::dynamic_pointer_cast<Curve>(curve(id));
        if (!cast && curves.count(id) != 0) {
            reportWrongClass(id);
        }
        return cast;
    }

private:
    void reportWrongClass(const std::string& id) const;
};

class SketchJsonFixtures {
public:
    // Reads the JSON text into a new sketch. A text that does not parse, or any error record of the reader,
    // fails the current test (non-fatally; the message names the parse error or every error record) and the
    // test goes on with what was read. Warning records are allowed.
    static SketchDocument read(const std::string& json);
    // The same with the caller's reader, which keeps what it read (its maps of item ids) for the caller.
    static SketchDocument read(const std::string& json, JsonToViewConverter& converter);
    // The sketch of read(json).
    static std::shared_ptr<View> readView(const std::string& json);
};

}  // namespace Vemo
