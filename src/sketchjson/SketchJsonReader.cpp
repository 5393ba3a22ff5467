// The JSON sketch reader's driver: the section loops, the registration of items under their ids, the shared
// look-ups and the log.
#include <exception>
#include <utility>

#include "vemo/krge/KrGeTol.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchGeometryTypes;

namespace {

// Two positions closer than this are the same point for the look-up by position.
constexpr KrGeTol kSamePosition(1e-6, 1e-4);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Driver

std::shared_ptr<View> SketchJsonReader::read(const ptree& tree)
{
    beginRead();
    // Sections are looked up by name but read in this order: references reach only earlier sections.
    if (const auto points = tree.get_child_optional(kPointsSection)) {
        processPoints(*points);
    }
    if (const auto curves = tree.get_child_optional(kCurvesSection)) {
        processCurves(*curves);
    }
    return finishRead(tree);
}

void SketchJsonReader::beginRead()
{
    mView = std::make_shared<View>();
    // Links left over from an earlier read that did not finish belong to an earlier view.
    mPendingEllipseAxes.clear();
    mPendingControlEdges.clear();
    mPendingTangentHandles.clear();
    mPendingParameterDependencies.clear();
}

std::shared_ptr<View> SketchJsonReader::finishRead(const ptree& tree)
{
    (void)tree;
    // "constraints" and "dimensions" are not read yet; their loops belong here, before the parameters.
    postProcessParameters();
    return mView;
}

// ---------------------------------------------------------------------------------------------
// Section loops

template <class Read>
void SketchJsonReader::forEachItem(const ptree& section, const char* fixedType, Read&& read)
{
    for (const auto& member : section) {
        readItem(member.second, member.first, fixedType, read);
    }
}

template <class Read>
void SketchJsonReader::readItem(const ptree& item, const std::string& itemId, const char* fixedType, Read&& read)
{
    const std::string itemType =
        fixedType != nullptr ? std::string(fixedType) : item.get_optional<std::string>(kType).value_or("");
    try {
        read(item, itemId, itemType);
    } catch (const std::exception& exception) {
        addError(itemType, itemId, exception.what());
    }
}

void SketchJsonReader::processPoints(const ptree& section)
{
    for (const auto& member : section) {
        readPointItem(member.second, member.first);
    }
}

void SketchJsonReader::readPointItem(const ptree& item, const std::string& itemId)
{
    readItem(item, itemId, kSketchPoint, [this](const ptree& pointItem, const std::string& id, const std::string&) {
        if (auto point = processPoint(pointItem, id)) {
            mapPoint(id, std::move(point));
        }
    });
}

void SketchJsonReader::processCurves(const ptree& section)
{
    for (const auto& member : section) {
        readCurveItem(member.second, member.first);
    }
    endCurves();
}

void SketchJsonReader::readCurveItem(const ptree& item, const std::string& itemId)
{
    readItem(item, itemId, nullptr, [this](const ptree& curveItem, const std::string& id, const std::string& type) {
        if (auto curve = processCurve(curveItem, id)) {
            mapCurve(id, type, std::move(curve));
        }
    });
}

void SketchJsonReader::endCurves()
{
    postProcessEllipses();
    postProcessControlPointSplines();
    postProcessTangentHandles();
}

// ---------------------------------------------------------------------------------------------
// Log and registration

void SketchJsonReader::addError(std::string type, std::string id, std::string message)
{
    mLogs.emplace_back(JsonToViewConverterLogLevel::Error, std::move(type), std::move(id), std::move(message));
}

void SketchJsonReader::addWarning(std::string type, std::string id, std::string message)
{
    mLogs.emplace_back(JsonToViewConverterLogLevel::Warning, std::move(type), std::move(id), std::move(message));
}

uint64_t SketchJsonReader::getNumericId(const std::string& itemId, IdSpace space)
{
    auto& ids = space == IdSpace::Point ? mPointIdToNumericIdMap : mCurveIdToNumericIdMap;
    const auto inserted = ids.emplace(itemId, mNextNumericId);
    if (inserted.second) {
        ++mNextNumericId;
    }
    return inserted.first->second;
}

void SketchJsonReader::mapPoint(const std::string& itemId, std::shared_ptr<ViewPoint> point)
{
    const auto inserted = mIdToPointMap.emplace(itemId, point);
    if (!inserted.second) {
        addError(kSketchPoint, itemId, kDuplicatePointId);
        return;
    }
    mRegisteredPoints.push_back(std::move(point));
}

void SketchJsonReader::mapCurve(const std::string& itemId, const std::string& itemType,
                                std::shared_ptr<IViewCurve> curve)
{
    if (!mIdToCurveMap.emplace(itemId, std::move(curve)).second) {
        addError(itemType, itemId, kDuplicateCurveId);
    }
}

void SketchJsonReader::mapConstraint(const std::string& itemId, const std::string& itemType,
                                     std::shared_ptr<FungibleConstraint> proposal)
{
    if (!mIdToConstraintMap.emplace(itemId, std::move(proposal)).second) {
        addError(itemType, itemId, kDuplicateConstraintId);
    }
}

// ---------------------------------------------------------------------------------------------
// Look-ups

std::shared_ptr<ViewPoint> SketchJsonReader::getPoint(const std::string& itemId) const
{
    const auto found = mIdToPointMap.find(itemId);
    return found == mIdToPointMap.end() ? nullptr : found->second;
}

std::shared_ptr<ViewPoint> SketchJsonReader::getPoint(const ptree& item, const char* member) const
{
    const auto reference = item.get_child_optional(member);
    return reference ? getPoint(reference->data()) : nullptr;
}

std::shared_ptr<ViewPoint> SketchJsonReader::getPoint(const KrGePoint3d& position) const
{
    for (const auto& point : mRegisteredPoints) {
        if (point->position().isEqualTo(position, kSamePosition)) {
            return point;
        }
    }
    return nullptr;
}

std::shared_ptr<IViewCurve> SketchJsonReader::getCurve(const std::string& itemId) const
{
    const auto found = mIdToCurveMap.find(itemId);
    return found == mIdToCurveMap.end() ? nullptr : found->second;
}

std::shared_ptr<IViewLine> SketchJsonReader::getLine(const std::string& itemId) const
{
    return std::dynamic_pointer_cast<IViewLine>(getCurve(itemId));
}

std::shared_ptr<IViewGeometry> SketchJsonReader::getGeometry(const std::string& itemId) const
{
    if (auto point = getPoint(itemId)) {
        return point;
    }
    return getCurve(itemId);
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::getConstraint(const std::string& itemId) const
{
    const auto found = mIdToConstraintMap.find(itemId);
    return found == mIdToConstraintMap.end() ? nullptr : found->second;
}

}  // namespace Vemo
