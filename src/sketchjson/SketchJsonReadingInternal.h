// What the reader's source files share beyond the reader's declaration: the property tree, the sketch
// view classes, the flag readers that every point and curve reader calls and the linking of an arc's points.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "vemo/engine/views/SketchView.h"
#include "vemo/sketchjson/SketchJsonNamesInternal.h"
#include "vemo/sketchjson/SketchJsonReaderInternal.h"

namespace Vemo {
namespace SketchJson {

// A position object: "x", "y" and "z", each 0 when missing or not a number.
KrGePoint3d readPoint(const boost::property_tree::ptree& object);
// A vector object: "x", "y" and "z" as for a position, then scaled to "length" when that is given and the
// vector is not of zero length.
KrGeVector3d readVector(const boost::property_tree::ptree& object);
// The vector object of a required member; a missing member throws the tree library's error.
KrGeVector3d readVector(const boost::property_tree::ptree& item, const char* member);
// The vector object of an optional member, or the default.
KrGeVector3d readVector(const boost::property_tree::ptree& item, const char* member, const KrGeVector3d& defaultVector);

}  // namespace SketchJson

template <class I>
void SketchJsonReader::readGeometryFlags(ViewGeometry<I>& geometry, const ptree& item)
{
    using namespace SketchJson;
    // A value that is not a boolean counts as absent.
    ViewGeometryFlags flags;
    flags.isFixed = item.get_optional<bool>(kFixed).value_or(false);
    flags.isLinked = item.get_optional<bool>(kLinked).value_or(false);
    flags.isReference = item.get_optional<bool>(kReference).value_or(false);
    flags.isFullyConstrained = item.get_optional<bool>(kFullyConstrained).value_or(false);
    flags.isVisible = item.get_optional<bool>(kVisible).value_or(true);
    geometry.setFlags(flags);
}

template <class Self, class I, class G>
void SketchJsonReader::readCurveFlags(ViewCurve<Self, I, G>& curve, const ptree& item)
{
    readGeometryFlags(curve, item);
    curve.setConstruction(item.get_optional<bool>(SketchJson::kConstructionGeom).value_or(false));
}

template <class Arc>
void SketchJsonReader::attachArcPoints(const std::shared_ptr<Arc>& arc, const std::shared_ptr<ViewPoint>& start,
                                       const std::shared_ptr<ViewPoint>& end, const std::shared_ptr<ViewPoint>& center,
                                       const ptree& item)
{
    arc->setEndPoints(start, end);
    arc->setCenterPoint(center);
    start->linkCurve(arc);
    end->linkCurve(arc);
    center->linkCurve(arc);
    readCurveFlags(*arc, item);
}

}  // namespace Vemo
