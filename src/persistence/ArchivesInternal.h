// The input archives of saved engine states, one per form: the serialization library's text, binary and
// XML input archives with the system's own header check, limits on stored lengths and counts, checks of
// the class and object identifiers that pointers carry, clean-up of objects a failed load left half
// built, and the state that a load shares with the records (the view registry and the running
// deserializer). The output archives are the library's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <istream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/binary_iarchive_impl.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/detail/basic_iarchive.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/array_optimization.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/extended_type_info.hpp>

namespace Vemo {

class EngineDeserializer;
class IView;
class IViewGeometry;
class IViewPoint;

namespace archive {

class LinearDimMigrationContext;

// The library version that the header of every saved state carries, and the highest one a load accepts.
// The versions from the one the installed library writes up to this one encode records identically.
constexpr unsigned int kFormatLibraryVersion = 20;

// Writes kFormatLibraryVersion into the header of an archive that the library has just written.
void stampLibraryVersion(std::string& data, bool binary);

// The views and geometry that a load resolves references against, by view identifier.
struct ViewRegistryEntry {
    std::map<std::uint64_t, std::shared_ptr<IViewGeometry>> geometries;
    std::shared_ptr<IView> view;
};
using ViewRegistry = std::map<std::uint64_t, ViewRegistryEntry>;

// What the three input archives share: the registry of the load, the conversion of old linear dimensions
// and the running deserializer, which the records reach by converting the archive they are given to this class, and the
// bookkeeping with which the archives check what a damaged or hostile input holds before the library acts on it.
class iarchive_impl {
public:
    using Finder =
        const boost::archive::detail::basic_pointer_iserializer* (*)(const boost::serialization::extended_type_info&);

    iarchive_impl(const iarchive_impl&) = delete;
    iarchive_impl& operator=(const iarchive_impl&) = delete;

    // Registers the view, its edges and points under their identifiers, then its child views the same way.
    void registerView(const std::shared_ptr<IView>& view);
    // Registers the view again with its special edges and its further geometry, then its child views.
    void registerViewOtherGeometry(const std::shared_ptr<IView>& view);
    const ViewRegistry& viewRegistry() const { return mViewRegistry; }

    // The registered view of the identifier, or empty.
    std::shared_ptr<IView> findView(std::uint64_t viewId) const;
    // The registered geometry of the two identifiers, or empty.
    std::shared_ptr<IViewGeometry> findGeometry(std::uint64_t viewId, std::uint64_t geometryId) const;
    // The view point that an old reference by curve and point type names (1 start, 2 end, 3 centre of a
    // circular or elliptical arc), or empty.
    std::shared_ptr<IViewPoint> resolveDimensionPoint(std::uint64_t viewId, std::uint64_t curveId,
                                                      std::int32_t pointType) const;

    // The conversion of old linear dimensions while an engine record of an old version loads; null
    // otherwise.
    LinearDimMigrationContext* migrationContext() const { return mMigrationContext.get(); }
    // Installs the context, deleting the one installed before; an empty pointer deletes it.
    void setMigrationContext(std::unique_ptr<LinearDimMigrationContext> context);

    const EngineDeserializer* deserializer() const { return mDeserializer; }
    void setDeserializer(const EngineDeserializer* deserializer) { mDeserializer = deserializer; }

    // How many bytes the input still holds.
    std::size_t bytesLeft() const;
    // Throws the library's input_stream_error when count elements of at least unitSize bytes each cannot
    // stand in what is left of the input: a stored length or count never makes a giant allocation.
    void checkCount(std::uint64_t count, std::size_t unitSize = 1) const;

    // The next stored count is not a number of elements (a hash table's bucket count) and is not checked.
    void skipNextCountCheck() { mSkipCountCheck = true; }
    // The next pointer that loads is taken over by a unique owner: a reference to an object that was
    // loaded before is refused.
    void expectOwnedPointer() { mNextPointerOwned = true; }
    // The next pointer that loads points to an abstract class: a new object of a class that does not
    // convert to it is refused.
    void expectPointerBase(const boost::serialization::extended_type_info& base) { mNextPointerBase = &base; }

protected:
    explicit iarchive_impl(std::streambuf& input);
    ~iarchive_impl();

    // The hooks through which the three archives pass the library's calls. They keep a copy of the
    // library's class table and object table, so that a class identifier or an object identifier read
    // from the input is checked before the library indexes its tables with it, and they free the object
    // a pointer load was building when the load fails.
    void noteSerializer(const boost::archive::detail::basic_iserializer& serializer);
    void noteObjectLoad(void* address, const boost::archive::detail::basic_iserializer& serializer);
    void noteClassId(const boost::archive::class_id_type& classId);
    void noteObjectId(const boost::archive::object_id_type& objectId);
    void noteCount(const boost::serialization::collection_size_type& count);
    const boost::archive::detail::basic_pointer_iserializer*
    loadPointer(boost::archive::detail::basic_iarchive& archive, void*& pointer,
                const boost::archive::detail::basic_pointer_iserializer* serializer, Finder finder);

private:
    struct ObjectEntry {
        int classId;
        bool loadedAsPointer;
        bool inProgress;
        // A pointer met the object while it was still loading: a shared owner holds it from then on.
        bool sharedWhileInProgress;
    };
    struct PointerFrame {
        const boost::serialization::extended_type_info* base = nullptr;
        bool owned = false;
        bool awaitingObject = true;
        void* address = nullptr;
        const boost::archive::detail::basic_iserializer* serializer = nullptr;
        // The object table entry of the object the pointer loads: made by this load, or referred to.
        std::ptrdiff_t entry = -1;
        std::ptrdiff_t referenced = -1;
    };

    // Ends the innermost pointer frame after a failure: frees the object it was building unless a shared
    // owner already holds it.
    void abandonFrame();

    ViewRegistry mViewRegistry;
    std::unique_ptr<LinearDimMigrationContext> mMigrationContext;
    const EngineDeserializer* mDeserializer = nullptr;
    std::streambuf& mInput;

    bool mSkipCountCheck = false;
    bool mNextPointerOwned = false;
    const boost::serialization::extended_type_info* mNextPointerBase = nullptr;

    std::unordered_map<const boost::archive::detail::basic_iserializer*, int> mClassIds;
    std::vector<ObjectEntry> mObjects;
    int mCurrentClass = -1;
    bool mPointerContext = false;
    std::vector<PointerFrame> mFrames;
};

// The hooks common to the three forms, between the library's archive implementation and the system's
// archive class of the form.
template <class Impl>
class checked_iarchive : public Impl, public iarchive_impl {
public:
    using Impl::load_override;

    void load_override(boost::archive::class_id_type& t)
    {
        Impl::load_override(t);
        noteClassId(t);
    }
    void load_override(boost::archive::object_id_type& t)
    {
        Impl::load_override(t);
        noteObjectId(t);
    }

    void register_basic_serializer(const boost::archive::detail::basic_iserializer& serializer)
    {
        noteSerializer(serializer);
        boost::archive::detail::basic_iarchive::register_basic_serializer(serializer);
    }
    void load_object(void* address, const boost::archive::detail::basic_iserializer& serializer)
    {
        noteObjectLoad(address, serializer);
        boost::archive::detail::basic_iarchive::load_object(address, serializer);
    }
    const boost::archive::detail::basic_pointer_iserializer*
    load_pointer(void*& pointer, const boost::archive::detail::basic_pointer_iserializer* serializer, Finder finder)
    {
        return loadPointer(*this, pointer, serializer, finder);
    }

protected:
    checked_iarchive(std::istream& is, unsigned int flags)
        : Impl(is, flags | boost::archive::no_header),
          iarchive_impl(*is.rdbuf())
    {}
};

// Text form. Strings keep the library's form: a length, a space and the characters (wide strings their
// raw bytes, so that the text form is not portable between platforms).
class text_iarchive : public checked_iarchive<boost::archive::text_iarchive_impl<text_iarchive>> {
public:
    // Reads and checks the header: the signature, and a library version of at most kFormatLibraryVersion.
    explicit text_iarchive(std::istream& is, unsigned int flags = 0);

    using checked_iarchive::load_override;
    using text_iarchive_impl::load;
    void load(std::string& s);
    void load(std::wstring& ws);
    void load(boost::serialization::collection_size_type& t);

    // Nothing is read after the root record.
    void finish() {}
};

// Native binary form.
class binary_iarchive
    : public checked_iarchive<boost::archive::binary_iarchive_impl<binary_iarchive, char, std::char_traits<char>>> {
public:
    // Reads and checks the header: the signature, a library version of at most kFormatLibraryVersion,
    // the sizes of the integer and floating types and the byte order.
    explicit binary_iarchive(std::istream& is, unsigned int flags = 0);

    using checked_iarchive::load_override;
    void load_override(boost::serialization::collection_size_type& t);
    using binary_iarchive_impl::load;
    void load(std::string& s);
    void load(std::wstring& ws);
    // A stored byte other than 0 or 1 is refused instead of being read into a bool.
    void load(bool& t);

    void finish() {}
};

// XML form. Element names are checked on both tags with bounds, and wide strings are read as the UTF-8
// that the library writes, whatever the process's locale.
class xml_iarchive : public checked_iarchive<boost::archive::xml_iarchive_impl<xml_iarchive>> {
public:
    // Reads and checks the XML declaration, the document type and the wrapper element with its signature
    // and a library version of at most kFormatLibraryVersion.
    explicit xml_iarchive(std::istream& is, unsigned int flags = 0);

    using checked_iarchive::load_override;
    using xml_iarchive_impl::load;
    void load(std::wstring& ws);
    void load(boost::serialization::collection_size_type& t);

    void load_start(const char* name);
    void load_end(const char* name);

    // Reads the end of the document after the root record.
    void finish();

private:
    void rethrowPendingFailure();

    // A failure at an end tag, raised at the next element or at the end of the document.
    std::exception_ptr mPendingFailure;
};

}  // namespace archive
}  // namespace Vemo

// Arrays of plain numbers go through the binary archive in one block, as through the library's own binary
// archives: the library writes them that way, so the system's binary archive must read them that way.
BOOST_SERIALIZATION_USE_ARRAY_OPTIMIZATION(Vemo::archive::binary_iarchive)
