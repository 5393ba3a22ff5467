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
#include <boost/serialization/version.hpp>

namespace boost {
namespace serialization {

// Saving and loading have names of their own and are chosen without the library's split: an unqualified
// call of load on an optional value would also consider the library's declaration of load for shared
// pointer templates, whose check instantiates std::optional of an incomplete class.
template <class Archive, class T>
void saveStdOptional(Archive& ar, const std::optional<T>& t)
{
    const bool initialized = t.has_value();
    ar << boost::serialization::make_nvp("initialized", initialized);
    if (initialized) {
        ar << boost::serialization::make_nvp("value", *t);
    }
}

template <class Archive, class T>
void loadStdOptional(Archive& ar, std::optional<T>& t, const unsigned int version)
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
    if constexpr (Archive::is_saving::value) {
        saveStdOptional(ar, t);
    } else {
        loadStdOptional(ar, t, version);
    }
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
