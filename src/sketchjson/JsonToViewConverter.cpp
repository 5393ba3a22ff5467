// The JSON sketch reader's driver: its entry points, the guard against too deeply nested input, the section
// loops, the registration of items under their ids, the shared look-ups and the log.
#include "vemo/sketchjson/JsonToViewConverter.h"

#include <boost/property_tree/json_parser.hpp>

#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "vemo/krge/KrGeTol.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;

namespace {

// Two positions closer than this are the same point for the look-up by position.
constexpr KrGeTol kSamePosition(1e-6, 1e-4);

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
    : level(level), type(std::move(type)), id(std::move(id)), message(std::move(message))
{
}

JsonToViewConverter::JsonToViewConverter() = default;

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
    mView = std::make_shared<View>();
    // Links left over from an earlier call that did not finish belong to an earlier view.
    mPendingEllipseAxes.clear();
    mPendingControlEdges.clear();
    mPendingTangentHandles.clear();
    mPendingParameterDependencies.clear();

    // Sections are looked up by name but read in this order: references reach only earlier sections.
    if (const auto points = tree.get_child_optional(kPointsSection)) {
        processPoints(*points);
    }
    if (const auto curves = tree.get_child_optional(kCurvesSection)) {
        processCurves(*curves);
    }
    // "constraints" and "dimensions" are not read yet; their loops belong here, before the parameters.
    postProcessParameters();
    return mView;
}

// ---------------------------------------------------------------------------------------------
// Section loops

template <class Read>
void JsonToViewConverter::forEachItem(const ptree& section, const char* fixedType, Read&& read)
{
    for (const auto& member : section) {
        const std::string& itemId = member.first;
        const ptree& item = member.second;
        const std::string itemType =
            fixedType != nullptr ? std::string(fixedType) : item.get_optional<std::string>(kType).value_or("");
        try {
            read(item, itemId, itemType);
        } catch (const std::exception& exception) {
            addError(itemType, itemId, exception.what());
        }
    }
}

void JsonToViewConverter::processPoints(const ptree& section)
{
    forEachItem(section, kSketchPoint, [this](const ptree& item, const std::string& itemId, const std::string&) {
        if (auto point = processPoint(item, itemId)) {
            mapPoint(itemId, std::move(point));
        }
    });
}

void JsonToViewConverter::processCurves(const ptree& section)
{
    forEachItem(section, nullptr, [this](const ptree& item, const std::string& itemId, const std::string& itemType) {
        if (auto curve = processCurve(item, itemId)) {
            mapCurve(itemId, itemType, std::move(curve));
        }
    });
    postProcessEllipses();
    postProcessControlPointSplines();
    postProcessTangentHandles();
}

// ---------------------------------------------------------------------------------------------
// Log and registration

void JsonToViewConverter::addError(std::string type, std::string id, std::string message)
{
    mLogs.emplace_back(JsonToViewConverterLogLevel::Error, std::move(type), std::move(id), std::move(message));
}

void JsonToViewConverter::addWarning(std::string type, std::string id, std::string message)
{
    mLogs.emplace_back(JsonToViewConverterLogLevel::Warning, std::move(type), std::move(id), std::move(message));
}

uint64_t JsonToViewConverter::getNumericId(const std::string& itemId, IdSpace space)
{
    auto& ids = space == IdSpace::Point ? mPointIdToNumericIdMap : mCurveIdToNumericIdMap;
    const auto inserted = ids.emplace(itemId, mNextNumericId);
    if (inserted.second) {
        ++mNextNumericId;
    }
    return inserted.first->second;
}

void JsonToViewConverter::mapPoint(const std::string& itemId, std::shared_ptr<ViewPoint> point)
{
    const auto inserted = mIdToPointMap.emplace(itemId, point);
    if (!inserted.second) {
        addError(kSketchPoint, itemId, kDuplicatePointId);
        return;
    }
    mRegisteredPoints.push_back(std::move(point));
}

void JsonToViewConverter::mapCurve(const std::string& itemId, const std::string& itemType,
                                   std::shared_ptr<IViewCurve> curve)
{
    if (!mIdToCurveMap.emplace(itemId, std::move(curve)).second) {
        addError(itemType, itemId, kDuplicateCurveId);
    }
}

void JsonToViewConverter::mapConstraint(const std::string& itemId, const std::string& itemType,
                                        std::shared_ptr<FungibleConstraint> proposal)
{
    if (!mIdToConstraintMap.emplace(itemId, std::move(proposal)).second) {
        addError(itemType, itemId, kDuplicateConstraintId);
    }
}

// ---------------------------------------------------------------------------------------------
// Look-ups

std::shared_ptr<ViewPoint> JsonToViewConverter::getPoint(const std::string& itemId) const
{
    const auto found = mIdToPointMap.find(itemId);
    return found == mIdToPointMap.end() ? nullptr : found->second;
}

std::shared_ptr<ViewPoint> JsonToViewConverter::getPoint(const ptree& item, const char* member) const
{
    const auto reference = item.get_child_optional(member);
    return reference ? getPoint(reference->data()) : nullptr;
}

std::shared_ptr<ViewPoint> JsonToViewConverter::getPoint(const KrGePoint3d& position) const
{
    for (const auto& point : mRegisteredPoints) {
        if (point->position().isEqualTo(position, kSamePosition)) {
            return point;
        }
    }
    return nullptr;
}

std::shared_ptr<IViewCurve> JsonToViewConverter::getCurve(const std::string& itemId) const
{
    const auto found = mIdToCurveMap.find(itemId);
    return found == mIdToCurveMap.end() ? nullptr : found->second;
}

std::shared_ptr<IViewLine> JsonToViewConverter::getLine(const std::string& itemId) const
{
    return std::dynamic_pointer_cast<IViewLine>(getCurve(itemId));
}

std::shared_ptr<IViewGeometry> JsonToViewConverter::getGeometry(const std::string& itemId) const
{
    if (auto point = getPoint(itemId)) {
        return point;
    }
    return getCurve(itemId);
}

std::shared_ptr<FungibleConstraint> JsonToViewConverter::getConstraint(const std::string& itemId) const
{
    const auto found = mIdToConstraintMap.find(itemId);
    return found == mIdToConstraintMap.end() ? nullptr : found->second;
}

void JsonToViewConverter::linkCurve(ViewPoint& point, const std::shared_ptr<IViewCurve>& curve)
{
    point.mCurves.push_back(curve);
}

}  // namespace Vemo
