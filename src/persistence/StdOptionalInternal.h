// std::optional in the serialization library's form for optional values: "initialized", then "value"
// when it holds one, with class version 1. The installed library has no serializer for std::optional;
// newer releases bring their own in this form, and are used instead.
#pragma once

#include <boost/version.hpp>

#if BOOST_VERSION < 108400

#include <optional>

#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/version.hpp>

namespace boost {
namespace serialization {

template <class Archive, class T>
void save(Archive& ar, const std::optional<T>& t, const unsigned int /*version*/)
{
    const bool initialized = t.has_value();
    ar << boost::serialization::make_nvp("initialized", initialized);
    if (initialized) {
        ar << boost::serialization::make_nvp("value", *t);
    }
}

template <class Archive, class T>
void load(Archive& ar, std::optional<T>& t, const unsigned int version)
{
    bool initialized = false;
    ar >> boost::serialization::make_nvp("initialized", initialized);
    if (!initialized) {
        t.reset();
        return;
    }
    // Class version 0 held an item version before the value.
    if (version == 0) {
        item_version_type item_version(0);
        if (library_version_type(3) < ar.get_library_version()) {
            ar >> BOOST_SERIALIZATION_NVP(item_version);
        }
    }
    if (!t) {
        t.emplace();
    }
    ar >> boost::serialization::make_nvp("value", *t);
}

template <class Archive, class T>
void serialize(Archive& ar, std::optional<T>& t, const unsigned int version)
{
    boost::serialization::split_free(ar, t, version);
}

template <class T>
struct version<std::optional<T>> {
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<1> type;
    BOOST_STATIC_CONSTANT(int, value = 1);
};

}  // namespace serialization
}  // namespace boost

#else

#include <boost/serialization/optional.hpp>

#endif
