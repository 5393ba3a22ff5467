// Reads a 2-D sketch written as JSON into a new sketch view (its points, curves, constraints, dimensions and
// parameters) and logs every problem with an item instead of failing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

namespace Vemo {

class FungibleConstraint;
class IViewCurve;
class SketchJsonReader;
class View;
class ViewPoint;

enum class JsonToViewConverterLogLevel : std::uint8_t {
    Error = 0,
    Warning = 1,
};

// One problem with one item of the document.
struct JsonToViewConverterLogItem {
    JsonToViewConverterLogItem(JsonToViewConverterLogLevel level, std::string type, std::string id,
                               std::string message);

    JsonToViewConverterLogLevel level;
    // The item's kind: its "type" text, "SketchPoint" for points, or the kind the reader names.
    std::string type;
    std::string id;
    std::string message;
};

// One converter reads one document. Its state only grows: a second execute makes a new view but keeps the
// maps, the numbering and the log, so the second document's ids count as duplicates and its references by
// id reach the first document's points, curves and constraints. A host that reads several documents uses
// one converter for each.
//
// The constraints and dimensions read stand in the view's own list (View::constraints), which no view
// interface operation returns; a host reaches them by item id through idToConstraintMap, and a
// dimension's parameter through the dimension.
class JsonToViewConverter {
public:
    using ptree = boost::property_tree::ptree;

    JsonToViewConverter();
    // A copy reads on from a copy of everything read so far; it shares the views already made.
    JsonToViewConverter(const JsonToViewConverter& other);
    JsonToViewConverter& operator=(const JsonToViewConverter& other);
    ~JsonToViewConverter();

    // Parses the whole stream as JSON and reads the tree. Text that is not JSON, or that nests arrays and
    // objects deeper than 512 levels, throws boost::property_tree::json_parser::json_parser_error.
    std::shared_ptr<View> execute(std::istream& stream);
    // Reads a parsed document into a new view, which becomes the converter's current view.
    std::shared_ptr<View> execute(const ptree& tree);
    // The text as a stream; an empty pointer when the stream cannot be made.
    std::shared_ptr<View> execute(const std::string& text);
    // The file as a stream; an empty pointer (and no record) when it cannot be opened.
    std::shared_ptr<View> execute(const std::filesystem::path& path);

    // The view of the last execute; empty before the first.
    const std::shared_ptr<View>& view() const;
    // Every record written so far, errors and warnings in the order they were found.
    const std::vector<JsonToViewConverterLogItem>& logs() const;
    const std::unordered_map<std::string, std::shared_ptr<ViewPoint>>& idToPointMap() const;
    const std::unordered_map<std::string, std::shared_ptr<IViewCurve>>& idToCurveMap() const;
    // Constraints and dimensions share one name space: of two items with one id the map keeps the first.
    const std::unordered_map<std::string, std::shared_ptr<FungibleConstraint>>& idToConstraintMap() const;

private:
    // What has been read so far and the readers of every item kind; never empty.
    std::unique_ptr<SketchJsonReader> mReader;
};

}  // namespace Vemo
