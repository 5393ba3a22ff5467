// The system's input archives: their headers, their limits on what a stored length or count may claim,
// the checks of class and object identifiers, the clean-up of a failed pointer load, and the view registry
// of a load. The library's archive templates are instantiated here for the three archive classes.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <utility>

#include <boost/archive/iterators/dataflow_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/serialization/void_cast.hpp>

#include "vemo/persistence/ArchivesInternal.h"
#include "vemo/persistence/LinearDimMigrationInternal.h"

// The implementations of the library's archive templates, for the system's archive classes.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_binary_iarchive.ipp>
#include <boost/archive/impl/basic_binary_iprimitive.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>
#include <boost/archive/impl/xml_iarchive_impl.ipp>

#include "vemo/engine/views/ViewInterfaces.h"

namespace boost {
namespace archive {

template class detail::archive_serializer_map<Vemo::archive::text_iarchive>;
template class basic_text_iarchive<Vemo::archive::text_iarchive>;
template class text_iarchive_impl<Vemo::archive::text_iarchive>;

template class detail::archive_serializer_map<Vemo::archive::binary_iarchive>;
template class basic_binary_iarchive<Vemo::archive::binary_iarchive>;
template class basic_binary_iprimitive<Vemo::archive::binary_iarchive, char, std::char_traits<char>>;
template class binary_iarchive_impl<Vemo::archive::binary_iarchive, char, std::char_traits<char>>;

template class detail::archive_serializer_map<Vemo::archive::xml_iarchive>;
template class basic_xml_iarchive<Vemo::archive::xml_iarchive>;
template class xml_iarchive_impl<Vemo::archive::xml_iarchive>;

}  // namespace archive
}  // namespace boost

namespace Vemo {
namespace archive {

namespace {

using boost::archive::archive_exception;
using boost::archive::xml_archive_exception;

constexpr const char* kXmlWrapperTag = "<boost_serialization";
constexpr const char* kXmlVersionAttribute = "version=\"";
// The parts of an XML header are short; a longer one is not a header.
constexpr std::size_t kXmlHeaderPartLimit = 1024;
// A library version has at most this many digits.
constexpr std::size_t kVersionDigitsLimit = 9;

[[noreturn]] void throwStreamError()
{
    throw archive_exception(archive_exception::input_stream_error);
}

[[noreturn]] void throwXmlParsingError()
{
    throw xml_archive_exception(xml_archive_exception::xml_archive_parsing_error);
}

void checkLibraryVersion(unsigned long version)
{
    if (version > kFormatLibraryVersion) {
        throw archive_exception(archive_exception::unsupported_version);
    }
}

// Replaces the digits at the position with kFormatLibraryVersion.
void replaceDigits(std::string& data, std::size_t position)
{
    std::size_t end = position;
    while (end < data.size() && std::isdigit(static_cast<unsigned char>(data[end])) != 0) {
        ++end;
    }
    if (end == position) {
        throw std::logic_error("The archive header holds no library version");
    }
    data.replace(position, end - position, std::to_string(kFormatLibraryVersion));
}

// ---------------------------------------------------------------------------------------------
// The XML header, read part by part the way the library's grammar reads it: each part ends at the
// next '>'.

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string readXmlHeaderPart(std::istream& is)
{
    std::string part;
    char c = 0;
    while (part.size() < kXmlHeaderPartLimit && is.get(c)) {
        part += c;
        if (c == '>') {
            return part;
        }
    }
    throwXmlParsingError();
}

// A cursor over one header part.
class HeaderCursor {
public:
    explicit HeaderCursor(const std::string& text) : mText(text) {}

    void skipSpace()
    {
        while (mPos < mText.size() && isXmlSpace(mText[mPos])) {
            ++mPos;
        }
    }
    bool skipRequiredSpace()
    {
        const std::size_t start = mPos;
        skipSpace();
        return mPos > start;
    }
    bool literal(const char* text)
    {
        const std::size_t length = std::strlen(text);
        if (mText.compare(mPos, length, text) != 0) {
            return false;
        }
        mPos += length;
        return true;
    }
    // name = "value", with optional space around '='; false when the text does not hold one here.
    bool attribute(std::string& name, std::string& value)
    {
        const std::size_t nameStart = mPos;
        while (mPos < mText.size() && !isXmlSpace(mText[mPos]) && mText[mPos] != '=' && mText[mPos] != '>') {
            ++mPos;
        }
        name = mText.substr(nameStart, mPos - nameStart);
        skipSpace();
        if (name.empty() || !literal("=")) {
            return false;
        }
        skipSpace();
        if (!literal("\"")) {
            return false;
        }
        const std::size_t valueEnd = mText.find('"', mPos);
        if (valueEnd == std::string::npos) {
            return false;
        }
        value = mText.substr(mPos, valueEnd - mPos);
        mPos = valueEnd + 1;
        return true;
    }
    bool skipUntil(char c)
    {
        const std::size_t found = mText.find(c, mPos);
        if (found == std::string::npos) {
            return false;
        }
        mPos = found;
        return true;
    }
    bool atEnd() const { return mPos == mText.size(); }

private:
    const std::string& mText;
    std::size_t mPos = 0;
};

// <?xml version="1.0" ... ?>
void readXmlDeclaration(std::istream& is)
{
    const std::string part = readXmlHeaderPart(is);
    HeaderCursor cursor(part);
    cursor.skipSpace();
    if (!cursor.literal("<?xml") || !cursor.skipRequiredSpace() || !cursor.literal("version")) {
        throwXmlParsingError();
    }
    cursor.skipSpace();
    if (!cursor.literal("=")) {
        throwXmlParsingError();
    }
    cursor.skipSpace();
    if (!cursor.literal("\"1.0\"") || !cursor.skipUntil('?') || !cursor.literal("?>") || !cursor.atEnd()) {
        throwXmlParsingError();
    }
}

// <!DOCTYPE ...>
void readXmlDocumentType(std::istream& is)
{
    const std::string part = readXmlHeaderPart(is);
    HeaderCursor cursor(part);
    cursor.skipSpace();
    if (!cursor.literal("<!DOCTYPE")) {
        throwXmlParsingError();
    }
}

// <boost_serialization signature="serialization::archive" version="20">; returns the version.
unsigned long readXmlWrapper(std::istream& is)
{
    const std::string part = readXmlHeaderPart(is);
    HeaderCursor cursor(part);
    cursor.skipSpace();
    if (!cursor.literal(kXmlWrapperTag) || !cursor.skipRequiredSpace()) {
        throwXmlParsingError();
    }
    std::string signature;
    std::string version;
    bool haveSignature = false;
    bool haveVersion = false;
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && !cursor.skipRequiredSpace()) {
            throwXmlParsingError();
        }
        std::string name;
        std::string value;
        if (!cursor.attribute(name, value)) {
            throwXmlParsingError();
        }
        if (name == "signature" && !haveSignature) {
            signature = value;
            haveSignature = true;
        } else if (name == "version" && !haveVersion) {
            version = value;
            haveVersion = true;
        } else {
            throwXmlParsingError();
        }
    }
    cursor.skipSpace();
    if (!cursor.literal(">") || !cursor.atEnd()) {
        throwXmlParsingError();
    }
    if (signature != boost::archive::BOOST_ARCHIVE_SIGNATURE()) {
        throw archive_exception(archive_exception::invalid_signature);
    }
    if (version.empty() || version.size() > kVersionDigitsLimit ||
        !std::all_of(version.begin(), version.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        throwXmlParsingError();
    }
    return std::stoul(version);
}

// ---------------------------------------------------------------------------------------------
// UTF-8, as the library's XML output archive writes wide characters (up to six bytes a character).

void appendWide(std::wstring& ws, std::uint32_t code)
{
    if (sizeof(wchar_t) >= 4 || code < 0x10000U) {
        ws += static_cast<wchar_t>(code);
        return;
    }
    // Platforms with 16-bit wide characters get a surrogate pair.
    code -= 0x10000U;
    ws += static_cast<wchar_t>(0xD800U + (code >> 10));
    ws += static_cast<wchar_t>(0xDC00U + (code & 0x3FFU));
}

std::wstring decodeUtf8(const std::string& s)
{
    std::wstring ws;
    ws.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t continuation = 0;
        std::uint32_t code = 0;
        if (lead < 0x80U) {
            code = lead;
        } else if (lead >= 0xC0U && lead < 0xE0U) {
            continuation = 1;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0U && lead < 0xF0U) {
            continuation = 2;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0U && lead < 0xF8U) {
            continuation = 3;
            code = lead & 0x07U;
        } else if (lead >= 0xF8U && lead < 0xFCU) {
            continuation = 4;
            code = lead & 0x03U;
        } else if (lead >= 0xFCU && lead < 0xFEU) {
            continuation = 5;
            code = lead & 0x01U;
        } else {
            throw boost::archive::iterators::dataflow_exception(
                boost::archive::iterators::dataflow_exception::invalid_conversion);
        }
        if (s.size() - i - 1 < continuation) {
            throw boost::archive::iterators::dataflow_exception(
                boost::archive::iterators::dataflow_exception::invalid_conversion);
        }
        for (std::size_t k = 1; k <= continuation; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                throw boost::archive::iterators::dataflow_exception(
                    boost::archive::iterators::dataflow_exception::invalid_conversion);
            }
            code = (code << 6) | (next & 0x3FU);
        }
        appendWide(ws, code);
        i += continuation + 1;
    }
    return ws;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Header of saved archives

void stampLibraryVersion(std::string& data, bool binary)
{
    const std::string signature = boost::archive::BOOST_ARCHIVE_SIGNATURE();
    if (binary) {
        // The length of the signature (a std::size_t), the signature, then the version's low byte.
        const std::size_t offset = sizeof(std::size_t) + signature.size();
        if (data.size() <= offset + 1 || data.compare(sizeof(std::size_t), signature.size(), signature) != 0) {
            throw std::logic_error("The binary archive header is not where it was expected");
        }
        data[offset] = static_cast<char>(kFormatLibraryVersion);
        data[offset + 1] = 0;
        return;
    }
    const std::size_t wrapper = data.find(kXmlWrapperTag);
    if (wrapper != std::string::npos) {
        const std::size_t tagEnd = data.find('>', wrapper);
        const std::size_t attribute = data.find(kXmlVersionAttribute, wrapper);
        if (attribute == std::string::npos || attribute > tagEnd) {
            throw std::logic_error("The XML archive header holds no library version");
        }
        replaceDigits(data, attribute + std::strlen(kXmlVersionAttribute));
        return;
    }
    // Text: the signature's length, a space, the signature, a space, the version.
    const std::string prefix = std::to_string(signature.size()) + " " + signature + " ";
    if (data.compare(0, prefix.size(), prefix) != 0) {
        throw std::logic_error("The text archive header is not where it was expected");
    }
    replaceDigits(data, prefix.size());
}

// ---------------------------------------------------------------------------------------------
// View registry

namespace {

void storeGeometry(ViewRegistryEntry& entry, const std::shared_ptr<IViewGeometry>& geometry)
{
    if (geometry) {
        entry.geometries[geometry->id()] = geometry;
    }
}

ViewRegistryEntry& registerEntry(ViewRegistry& registry, const std::shared_ptr<IView>& view)
{
    ViewRegistryEntry& entry = registry[view->id()];
    entry.view = view;
    return entry;
}

// Walks the view and the views below it through child views, each view once (a view reached along two
// paths gives the same entries; a child-view relation with a cycle ends).
template <class Visit>
void walkViews(const std::shared_ptr<IView>& view, std::set<const IView*>& visited, const Visit& visit)
{
    if (!view || !visited.insert(view.get()).second) {
        return;
    }
    visit(view);
    for (const auto& child : view->childViews()) {
        walkViews(child, visited, visit);
    }
}

}  // namespace

iarchive_impl::iarchive_impl(std::streambuf& input) : mInput(input) {}

iarchive_impl::~iarchive_impl() = default;

void iarchive_impl::setMigrationContext(std::unique_ptr<LinearDimMigrationContext> context)
{
    mMigrationContext = std::move(context);
}

void iarchive_impl::registerView(const std::shared_ptr<IView>& view)
{
    std::set<const IView*> visited;
    walkViews(view, visited, [this](const std::shared_ptr<IView>& v) {
        ViewRegistryEntry& entry = registerEntry(mViewRegistry, v);
        for (const auto& curve : v->edges()) {
            storeGeometry(entry, curve);
        }
        for (const auto& point : v->points()) {
            storeGeometry(entry, point);
        }
    });
}

void iarchive_impl::registerViewOtherGeometry(const std::shared_ptr<IView>& view)
{
    std::set<const IView*> visited;
    walkViews(view, visited, [this](const std::shared_ptr<IView>& v) {
        ViewRegistryEntry& entry = registerEntry(mViewRegistry, v);
        for (const auto& curve : v->specialEdges()) {
            storeGeometry(entry, curve);
        }
        for (const auto& geometry : v->otherGeometries()) {
            storeGeometry(entry, geometry);
        }
    });
}

std::shared_ptr<IView> iarchive_impl::findView(std::uint64_t viewId) const
{
    const auto found = mViewRegistry.find(viewId);
    return found == mViewRegistry.end() ? nullptr : found->second.view;
}

std::shared_ptr<IViewGeometry> iarchive_impl::findGeometry(std::uint64_t viewId, std::uint64_t geometryId) const
{
    const auto view = mViewRegistry.find(viewId);
    if (view == mViewRegistry.end()) {
        return nullptr;
    }
    const auto geometry = view->second.geometries.find(geometryId);
    return geometry == view->second.geometries.end() ? nullptr : geometry->second;
}

std::shared_ptr<IViewPoint> iarchive_impl::resolveDimensionPoint(std::uint64_t viewId, std::uint64_t curveId,
                                                                 std::int32_t pointType) const
{
    const auto curve = std::dynamic_pointer_cast<IViewCurve>(findGeometry(viewId, curveId));
    if (!curve) {
        return nullptr;
    }
    switch (pointType) {
    case 1:
        return curve->startPoint();
    case 2:
        return curve->endPoint();
    case 3:
        if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            return arc->centerPoint();
        }
        if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
            return ellipse->centerPoint();
        }
        return nullptr;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Checks of what the input claims

std::size_t iarchive_impl::bytesLeft() const
{
    const std::streamsize available = mInput.in_avail();
    return available > 0 ? static_cast<std::size_t>(available) : 0;
}

void iarchive_impl::checkCount(std::uint64_t count, std::size_t unitSize) const
{
    if (unitSize == 0) {
        unitSize = 1;
    }
    if (count > bytesLeft() / unitSize) {
        throwStreamError();
    }
}

void iarchive_impl::noteCount(const boost::serialization::collection_size_type& count)
{
    if (std::exchange(mSkipCountCheck, false)) {
        return;
    }
    checkCount(static_cast<std::size_t>(count));
}

void iarchive_impl::noteSerializer(const boost::archive::detail::basic_iserializer& serializer)
{
    // The library numbers classes in the order in which it first meets them; so does this table.
    mClassIds.emplace(&serializer, static_cast<int>(mClassIds.size()));
}

void iarchive_impl::noteObjectLoad(void* address, const boost::archive::detail::basic_iserializer& serializer)
{
    noteSerializer(serializer);
    if (!mFrames.empty() && mFrames.back().awaitingObject) {
        // The first object a pointer load reads is the one it made.
        PointerFrame& frame = mFrames.back();
        frame.awaitingObject = false;
        frame.address = address;
        frame.serializer = &serializer;
    }
    mCurrentClass = mClassIds.at(&serializer);
    mPointerContext = false;
}

void iarchive_impl::noteClassId(const boost::archive::class_id_type& classId)
{
    // Read only for pointers. A class that the library has not met yet would have to be named in the
    // archive, and no class of the system is exported under a name; an identifier out of the table would
    // index past the library's own table.
    const int id = static_cast<int>(static_cast<std::int_least16_t>(classId));
    if (id == -1) {
        mPointerContext = false;
        return;
    }
    if (id < 0 || id >= static_cast<int>(mClassIds.size())) {
        throw archive_exception(archive_exception::unregistered_class);
    }
    mCurrentClass = id;
    mPointerContext = true;
}

void iarchive_impl::noteObjectId(const boost::archive::object_id_type& objectId)
{
    const auto id = static_cast<std::size_t>(static_cast<std::uint_least32_t>(objectId));
    if (id < mObjects.size()) {
        // A reference to an object read before: it must be of the class the archive names for it, a pointer
        // may refer only to an object that was itself read through a pointer, and a unique owner may not
        // take over an object that something else already holds.
        ObjectEntry& entry = mObjects[id];
        if (entry.classId != mCurrentClass) {
            throwStreamError();
        }
        if (mPointerContext) {
            if (!entry.loadedAsPointer || (!mFrames.empty() && mFrames.back().owned)) {
                throwStreamError();
            }
            if (!mFrames.empty()) {
                mFrames.back().referenced = static_cast<std::ptrdiff_t>(id);
            }
        }
        return;
    }
    mObjects.push_back(ObjectEntry{mCurrentClass, mPointerContext, mPointerContext, false});
    if (mPointerContext && !mFrames.empty()) {
        mFrames.back().entry = static_cast<std::ptrdiff_t>(mObjects.size() - 1);
    }
}

const boost::archive::detail::basic_pointer_iserializer*
iarchive_impl::loadPointer(boost::archive::detail::basic_iarchive& archive, void*& pointer,
                           const boost::archive::detail::basic_pointer_iserializer* serializer, Finder finder)
{
    PointerFrame frame;
    frame.base = serializer != nullptr ? &serializer->get_eti() : mNextPointerBase;
    frame.owned = mNextPointerOwned;
    mNextPointerBase = nullptr;
    mNextPointerOwned = false;
    mFrames.push_back(frame);

    const boost::archive::detail::basic_pointer_iserializer* loaded = nullptr;
    try {
        loaded = archive.load_pointer(pointer, serializer, finder);
    } catch (...) {
        abandonFrame();
        throw;
    }

    const PointerFrame done = mFrames.back();
    mFrames.pop_back();
    if (done.entry >= 0) {
        mObjects[static_cast<std::size_t>(done.entry)].inProgress = false;
    }
    // An object of another class than the pointer's must convert to it; otherwise the library would refuse
    // it only after this call, and a new object would be lost.
    if (pointer != nullptr && loaded != nullptr && loaded != serializer && done.base != nullptr &&
        boost::serialization::void_upcast(loaded->get_eti(), *done.base, pointer) == nullptr) {
        const bool shared = done.entry >= 0 && mObjects[static_cast<std::size_t>(done.entry)].sharedWhileInProgress;
        if (done.address != nullptr && !shared) {
            done.serializer->destroy(done.address);
        }
        pointer = nullptr;
        throw archive_exception(archive_exception::unregistered_class);
    }
    // A reference to an object that is still loading: the shared owner that takes this pointer over holds
    // that object from now on.
    if (done.referenced >= 0) {
        ObjectEntry& referenced = mObjects[static_cast<std::size_t>(done.referenced)];
        if (referenced.inProgress) {
            referenced.sharedWhileInProgress = true;
        }
    }
    return loaded;
}

void iarchive_impl::abandonFrame()
{
    const PointerFrame frame = mFrames.back();
    mFrames.pop_back();
    bool shared = false;
    if (frame.entry >= 0) {
        ObjectEntry& entry = mObjects[static_cast<std::size_t>(frame.entry)];
        entry.inProgress = false;
        shared = entry.sharedWhileInProgress;
    }
    // The library made the object and never handed it to an owner; a shared owner that met it while it
    // was loading holds it and frees it with the archive.
    if (frame.address != nullptr && !shared) {
        frame.serializer->destroy(frame.address);
    }
}

// ---------------------------------------------------------------------------------------------
// Text

text_iarchive::text_iarchive(std::istream& is, unsigned int flags) : checked_iarchive(is, flags)
{
    std::string signature;
    *this >> signature;
    if (signature != boost::archive::BOOST_ARCHIVE_SIGNATURE()) {
        throw archive_exception(archive_exception::invalid_signature);
    }
    unsigned long version = 0;
    if (!(this->is >> version)) {
        throwStreamError();
    }
    checkLibraryVersion(version);
    set_library_version(boost::archive::library_version_type(static_cast<unsigned int>(version)));
}

void text_iarchive::load(std::string& s)
{
    std::size_t size = 0;
    *this >> size;
    // The separating space, then the characters.
    is.get();
    checkCount(size);
    s.resize(size);
    if (size > 0 && !is.read(&s[0], static_cast<std::streamsize>(size))) {
        throwStreamError();
    }
}

void text_iarchive::load(std::wstring& ws)
{
    std::size_t size = 0;
    *this >> size;
    is.get();
    checkCount(size, sizeof(wchar_t));
    ws.resize(size);
    if (size > 0 && !is.read(reinterpret_cast<char*>(&ws[0]), static_cast<std::streamsize>(size * sizeof(wchar_t)))) {
        throwStreamError();
    }
}

void text_iarchive::load(boost::serialization::collection_size_type& t)
{
    text_iarchive_impl::load(t);
    noteCount(t);
}

// ---------------------------------------------------------------------------------------------
// Binary

binary_iarchive::binary_iarchive(std::istream& is, unsigned int flags) : checked_iarchive(is, flags)
{
    std::string signature;
    *this >> signature;
    if (signature != boost::archive::BOOST_ARCHIVE_SIGNATURE()) {
        throw archive_exception(archive_exception::invalid_signature);
    }
    // The library version in the library's layout: one byte, followed by a zero byte from version 8 on
    // (version 6 always, version 7 when it is zero).
    const int version = m_sb.sbumpc();
    if (version == std::char_traits<char>::eof()) {
        throwStreamError();
    }
    if (version == 6 || version >= 8) {
        m_sb.sbumpc();
    } else if (version == 7 && m_sb.sgetc() == 0) {
        m_sb.sbumpc();
    }
    checkLibraryVersion(static_cast<unsigned long>(version));
    set_library_version(boost::archive::library_version_type(static_cast<unsigned int>(version)));
    // The sizes of int, long, float and double and the byte order.
    basic_binary_iprimitive::init();
}

void binary_iarchive::load_override(boost::serialization::collection_size_type& t)
{
    checked_iarchive::load_override(t);
    noteCount(t);
}

void binary_iarchive::load(std::string& s)
{
    std::size_t size = 0;
    load(size);
    checkCount(size);
    s.resize(size);
    if (size > 0) {
        load_binary(&s[0], size);
    }
}

void binary_iarchive::load(std::wstring& ws)
{
    std::size_t size = 0;
    load(size);
    checkCount(size, sizeof(wchar_t));
    ws.resize(size);
    if (size > 0) {
        load_binary(&ws[0], size * sizeof(wchar_t));
    }
}

void binary_iarchive::load(bool& t)
{
    unsigned char byte = 0;
    load_binary(&byte, 1);
    if (byte > 1) {
        throwStreamError();
    }
    t = byte != 0;
}

// ---------------------------------------------------------------------------------------------
// XML

xml_iarchive::xml_iarchive(std::istream& is, unsigned int flags) : checked_iarchive(is, flags)
{
    readXmlDeclaration(this->is);
    readXmlDocumentType(this->is);
    const unsigned long version = readXmlWrapper(this->is);
    checkLibraryVersion(version);
    set_library_version(boost::archive::library_version_type(static_cast<unsigned int>(version)));
}

void xml_iarchive::load(std::wstring& ws)
{
    std::string s;
    if (!gimpl->parse_string(is, s)) {
        throwXmlParsingError();
    }
    ws = decodeUtf8(s);
}

void xml_iarchive::load(boost::serialization::collection_size_type& t)
{
    xml_iarchive_impl::load(t);
    noteCount(t);
}

void xml_iarchive::load_start(const char* name)
{
    rethrowPendingFailure();
    if (name == nullptr) {
        return;
    }
    if (!gimpl->parse_start_tag(is)) {
        throwStreamError();
    }
    if (gimpl->rv.object_name != name) {
        throw xml_archive_exception(xml_archive_exception::xml_archive_tag_mismatch, name);
    }
}

void xml_iarchive::load_end(const char* name)
{
    rethrowPendingFailure();
    if (name == nullptr) {
        return;
    }
    // The end tag of a pointer's element is read after the library made the object and before its owner
    // takes it over; a failure here is raised at the next element, once the owner holds the object, so
    // that the object is not lost.
    try {
        if (!gimpl->parse_end_tag(is)) {
            throwStreamError();
        }
        if (0 == (get_flags() & boost::archive::no_xml_tag_checking) && gimpl->rv.object_name != name) {
            throw xml_archive_exception(xml_archive_exception::xml_archive_tag_mismatch, name);
        }
    } catch (...) {
        mPendingFailure = std::current_exception();
    }
}

void xml_iarchive::finish()
{
    rethrowPendingFailure();
    if (!gimpl->windup(is)) {
        throwXmlParsingError();
    }
}

void xml_iarchive::rethrowPendingFailure()
{
    if (mPendingFailure) {
        std::rethrow_exception(std::exchange(mPendingFailure, nullptr));
    }
}

}  // namespace archive
}  // namespace Vemo
