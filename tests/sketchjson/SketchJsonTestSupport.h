// Helpers of the JSON sketch reader's tests: reading a document, comparing the log with expected records,
// finding read objects by item id and counting the links between points and curves.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/views/SketchView.h"
#include "vemo/sketchjson/JsonToViewConverter.h"

namespace Vemo {
namespace SketchJsonTest {

using Level = JsonToViewConverterLogLevel;
constexpr Level kError = JsonToViewConverterLogLevel::Error;
constexpr Level kWarning = JsonToViewConverterLogLevel::Warning;

struct Record {
    Level level;
    std::string type;
    std::string id;
    std::string message;
};

inline bool operator==(const Record& a, const Record& b)
{
    return a.level == b.level && a.type == b.type && a.id == b.id && a.message == b.message;
}

inline std::ostream& operator<<(std::ostream& out, const Record& record)
{
    return out << (record.level == kError ? "Error" : "Warning") << " {" << record.type << "} {" << record.id << "} {"
               << record.message << "}";
}

inline std::vector<Record> records(const JsonToViewConverter& converter)
{
    std::vector<Record> result;
    for (const auto& item : converter.logs()) {
        result.push_back({item.level, item.type, item.id, item.message});
    }
    return result;
}

// The tree library's texts for a missing member and for a number that does not convert.
inline std::string noSuchNode(const std::string& member)
{
    return "No such node (" + member + ")";
}
inline const std::string kNotADouble = "conversion of data to type \"d\" failed";
inline const std::string kNotAnInt = "conversion of data to type \"i\" failed";
inline const std::string kNotABool = "conversion of data to type \"b\" failed";

// The curve registered under the id, as the given class (empty when absent or of another class).
template <class T>
std::shared_ptr<T> curveAs(const JsonToViewConverter& converter, const std::string& id)
{
    const auto found = converter.idToCurveMap().find(id);
    return found == converter.idToCurveMap().end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

inline std::shared_ptr<ViewPoint> pointOf(const JsonToViewConverter& converter, const std::string& id)
{
    const auto found = converter.idToPointMap().find(id);
    return found == converter.idToPointMap().end() ? nullptr : found->second;
}

// How many of the point's connected-curve links lead to the curve.
inline std::size_t linksTo(const IViewPoint& point, const std::shared_ptr<IViewCurve>& curve)
{
    const auto curves = point.curves();
    return static_cast<std::size_t>(std::count(curves.begin(), curves.end(), curve));
}

inline double distance(const KrGePoint3d& a, const KrGePoint3d& b)
{
    return a.distanceTo(b);
}

}  // namespace SketchJsonTest
}  // namespace Vemo
