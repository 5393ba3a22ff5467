// The JSON sketch reader's driver: the section loops, the registration of items under their ids, the shared
// look-ups and the log.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchGeometryTypes;

namespace {

// Two positions closer than this are the same point for the look-up by position.
constexpr KrGeTol kSamePosition(1e-6, 1e-4);

// The square of the look-up's grid (twice its tolerance wide) that x and y fall into, moved by (dx, dy)
// squares; false for coordinates that give none.
bool positionSquare(double x, double y, int64_t dx, int64_t dy, uint64_t& key)
{
    // With squares twice the tolerance wide, two points within the tolerance are at most one
    // square apart in x and in y, so a look-up needs just the square and its eight neighbours. The
    // floor, unlike truncation, keeps squares equally wide across zero: -1e-6 falls into square -1
    // and 1e-6 into square 0.
    const double size = 2.0 * kSamePosition.equalPoint();
    const double sx = std::floor(x / size);
    const double sy = std::floor(y / size);
    constexpr double kLimit = 4.0e18;
    // The limit stays below the int64_t maximum of about 9.2e18, so the casts and the added offset
    // cannot overflow. The comparisons are negated so that NaN is refused as well. At a width of
    // 2e-6 the limit is reached at coordinates of 8e12.
    if (!(std::fabs(sx) < kLimit) || !(std::fabs(sy) < kLimit)) {
        return false;
    }
    // Unsigned from here on, so negative squares and the mixing below wrap around in a defined
    // way.
    const auto ix = static_cast<uint64_t>(static_cast<int64_t>(sx) + dx);
    const auto iy = static_cast<uint64_t>(static_cast<int64_t>(sy) + dy);
    // Two different squares can mix to one key, so an equal key only proposes a point; the caller
    // must still compare positions. The z coordinate takes no part.
    key = ix * 0x9E3779B97F4A7C15ull ^ (iy + 0x632BE59BD9B4E019ull + (ix << 6) + (ix >> 2));
    return true;
}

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

// Must run before any item is read, since items are made in mView. The view is a new object each
// time, so one returned earlier is not touched.
void SketchJsonReader::beginRead()
{
    mView = std::make_shared<View>();
    // Links left over from an earlier read that did not finish belong to an earlier view.
    mPendingEllipseAxes.clear();
    mPendingControlEdges.clear();
    mPendingTangentHandles.clear();
    mPendingParameterDependencies.clear();
}

// Expects the points and curves to be read and linked already; from the tree it takes only the two
// remaining sections.
std::shared_ptr<View> SketchJsonReader::finishRead(const ptree& tree)
{
    if (const auto constraints = tree.get_child_optional(kConstraintsSection)) {
        processConstraints(*constraints);
    }
    // After the constraints, so that a dimension can find a constraint by its id.
    if (const auto dimensions = tree.get_child_optional(kDimensionsSection)) {
        processDimensions(*dimensions);
    }
    // Last, because a dependency may name a parameter that a later item defines. Resolved earlier,
    // it would get a second parameter of that name.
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

// Confines a failure to its item: an exception becomes an error record and the section goes on
// with the next item. What the item did before throwing stays, for example a parameter already put
// in the table.
template <class Read>
void SketchJsonReader::readItem(const ptree& item, const std::string& itemId, const char* fixedType, Read&& read)
{
    // Found before the try block because the error record needs it. An item without a type is
    // still passed on, with an empty type.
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

// The type is fixed, so a point needs no type member. A null result registers nothing.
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
    // Only here are all curves registered, so only here can a link reach a curve that stands after
    // the one naming it.
    endCurves();
}

// The curve gets its id only after processCurve returns, so while it is being read it can find
// earlier curves but not itself.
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

// Constraints and dimensions share the view's one list and one map: a dimension whose id a constraint
// already uses stands in the list, and the map keeps the constraint.
void SketchJsonReader::processConstraints(const ptree& section)
{
    forEachItem(section, nullptr, [this](const ptree& item, const std::string& itemId, const std::string& itemType) {
        if (auto constraint = processConstraint(item, itemId)) {
            // Added to the list before the registration, which takes over the pointer and may
            // refuse the id.
            mView->addConstraint(constraint);
            mapConstraint(itemId, itemType, std::move(constraint));
        }
    });
}

void SketchJsonReader::processDimensions(const ptree& section)
{
    forEachItem(section, nullptr, [this](const ptree& item, const std::string& itemId, const std::string& itemType) {
        if (auto dimension = processDimension(item, itemId)) {
            mView->addConstraint(dimension);
            mapConstraint(itemId, itemType, std::move(dimension));
        }
    });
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

// Gives the same number for the same id and space on each call. Both spaces draw from one counter,
// so point "a" and curve "a" get different numbers, say 8 and 9; the counter moves only when the
// id is new to its space.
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
    // Only the point that holds the id joins this list, so a duplicate is not found by position
    // either. The position index stores places in this list, so it may only grow at its end.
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

// Although const, this brings the index up to date first, so calls must not overlap. The index
// holds pairs of square key and point number, sorted, and grows only when a look-up follows new
// points.
std::shared_ptr<ViewPoint> SketchJsonReader::getPoint(const KrGePoint3d& position) const
{
    // The points registered since the last look-up join the index (positions of points do not change).
    if (mIndexedPoints < mRegisteredPoints.size()) {
        // An offset and not an iterator, because the appending below may reallocate the vector.
        const auto firstNew = static_cast<std::ptrdiff_t>(mPointSquares.size());
        for (; mIndexedPoints < mRegisteredPoints.size(); ++mIndexedPoints) {
            const KrGePoint3d& at = mRegisteredPoints[mIndexedPoints]->position();
            const auto number = static_cast<uint32_t>(mIndexedPoints);
            uint64_t square = 0;
            if (positionSquare(at.x, at.y, 0, 0, square)) {
                mPointSquares.emplace_back(square, number);
            } else {
                mPointsWithoutSquare.push_back(number);
            }
        }
        // The older entries are already sorted, so only the new tail is sorted and then merged in.
        // The binary search below depends on the whole being in order.
        std::sort(mPointSquares.begin() + firstNew, mPointSquares.end());
        std::inplace_merge(mPointSquares.begin(), mPointSquares.begin() + firstNew, mPointSquares.end());
    }
    // The first registered point within the tolerance: it lies in the position's square or one next to
    // it, or among the points that have no square.
    uint32_t first = UINT32_MAX;
    // Keeps the lowest number, so the result does not depend on the order in which squares are
    // visited, and a point seen twice does no harm. UINT32_MAX stands for nothing found.
    const auto consider = [&](uint32_t number) {
        if (number < first && mRegisteredPoints[number]->position().isEqualTo(position, kSamePosition)) {
            first = number;
        }
    };
    for (uint32_t number : mPointsWithoutSquare) {
        consider(number);
    }
    // The neighbours matter even for very close points: x values 1.9e-6 and 2.1e-6 are within the
    // tolerance but fall into squares 0 and 1.
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            uint64_t square = 0;
            if (!positionSquare(position.x, position.y, dx, dy, square)) {
                continue;
            }
            // Number 0 is the lowest a pair can have, so the search lands on the first entry of
            // the square.
            auto at = std::lower_bound(mPointSquares.begin(), mPointSquares.end(), std::make_pair(square, uint32_t(0)));
            for (; at != mPointSquares.end() && at->first == square; ++at) {
                consider(at->second);
            }
        }
    }
    return first == UINT32_MAX ? nullptr : mRegisteredPoints[first];
}

std::shared_ptr<IViewCurve> SketchJsonReader::getCurve(const std::string& itemId) const
{
    const auto found = mIdToCurveMap.find(itemId);
    return found == mIdToCurveMap.end() ? nullptr : found->second;
}

// Null for an unknown id and also for a curve that is not a line.
std::shared_ptr<IViewLine> SketchJsonReader::getLine(const std::string& itemId) const
{
    return std::dynamic_pointer_cast<IViewLine>(getCurve(itemId));
}

// Points and curves have separate maps, so one id may name both; the point then wins.
std::shared_ptr<IViewGeometry> SketchJsonReader::getGeometry(const std::string& itemId) const
{
    if (auto point = getPoint(itemId)) {
        return point;
    }
    return getCurve(itemId);
}

// Finds dimensions too, as they share the map.
std::shared_ptr<FungibleConstraint> SketchJsonReader::getConstraint(const std::string& itemId) const
{
    const auto found = mIdToConstraintMap.find(itemId);
    return found == mIdToConstraintMap.end() ? nullptr : found->second;
}

}  // namespace Vemo
