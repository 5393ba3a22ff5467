// The JSON sketch reader's entry points: text, streams and files are parsed into a property tree (after the
// guard against too deeply nested input) and handed to the reader, which keeps what was read.
#include "vemo/sketchjson/JsonToViewConverter.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include <boost/property_tree/json_parser.hpp>

#include "vemo/sketchjson/SketchJsonNamesInternal.h"
#include "vemo/sketchjson/SketchJsonReaderInternal.h"

namespace Vemo {

using namespace SketchJson;

namespace {

// Refuses text that nests arrays and objects deeper than the parser can take without exhausting the stack.
// Brackets inside strings do not count; a backslash in a string escapes the character after it.
void checkNestingDepth(const std::string& text)
{
    std::size_t depth = 0;
    unsigned long line = 1;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\n') {
            ++line;
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxNestingDepth) {
                throw boost::property_tree::json_parser::json_parser_error(kNestingTooDeep, std::string(), line);
            }
            break;
        case ']':
        case '}':
            // Unbalanced closing brackets are the parser's to report.
            if (depth > 0) {
                --depth;
            }
            break;
        default:
            break;
        }
    }
}

}  // namespace

JsonToViewConverterLogItem::JsonToViewConverterLogItem(JsonToViewConverterLogLevel level, std::string type,
                                                       std::string id, std::string message)
    : level(level),
      type(std::move(type)),
      id(std::move(id)),
      message(std::move(message))
{}

JsonToViewConverter::JsonToViewConverter() : mReader(std::make_unique<SketchJsonReader>()) {}

JsonToViewConverter::JsonToViewConverter(const JsonToViewConverter& other)
    : mReader(std::make_unique<SketchJsonReader>(*other.mReader))
{}

JsonToViewConverter& JsonToViewConverter::operator=(const JsonToViewConverter& other)
{
    if (this != &other) {
        *mReader = *other.mReader;
    }
    return *this;
}

JsonToViewConverter::~JsonToViewConverter() = default;

// ---------------------------------------------------------------------------------------------
// Entry points

std::shared_ptr<View> JsonToViewConverter::execute(std::istream& stream)
{
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    checkNestingDepth(text);
    std::istringstream parsed(text);
    ptree tree;
    boost::property_tree::json_parser::read_json(parsed, tree);
    return execute(tree);
}

std::shared_ptr<View> JsonToViewConverter::execute(const std::string& text)
{
    std::istringstream stream(text);
    if (!stream.good()) {
        return nullptr;
    }
    return execute(static_cast<std::istream&>(stream));
}

std::shared_ptr<View> JsonToViewConverter::execute(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    if (!stream.good()) {
        return nullptr;
    }
    return execute(static_cast<std::istream&>(stream));
}

std::shared_ptr<View> JsonToViewConverter::execute(const ptree& tree)
{
    return mReader->read(tree);
}

// ---------------------------------------------------------------------------------------------
// What has been read

const std::shared_ptr<View>& JsonToViewConverter::view() const
{
    return mReader->view();
}

const std::vector<JsonToViewConverterLogItem>& JsonToViewConverter::logs() const
{
    return mReader->logs();
}

const std::unordered_map<std::string, std::shared_ptr<ViewPoint>>& JsonToViewConverter::idToPointMap() const
{
    return mReader->idToPointMap();
}

const std::unordered_map<std::string, std::shared_ptr<IViewCurve>>& JsonToViewConverter::idToCurveMap() const
{
    return mReader->idToCurveMap();
}

const std::unordered_map<std::string, std::shared_ptr<FungibleConstraint>>&
JsonToViewConverter::idToConstraintMap() const
{
    return mReader->idToConstraintMap();
}

}  // namespace Vemo
