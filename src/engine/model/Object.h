// Object, the polymorphic root of recipes, proposals, requirements, dimension points and parameters,
// and AppData, the host's payload that any Object may carry.
#pragma once

#include <memory>
#include <unordered_map>

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class OStream;
class IStream;
class EngineDeserializer;
class EngineSerializer;
class Object;

// Leads from every source object of a deep copy to its copy; keyed by the source object's address.
using ObjectMap = std::unordered_map<std::shared_ptr<Object>, std::shared_ptr<Object>>;

// Data the host attaches to an Object. The engine copies, merges and persists it only through
// these operations.
class AppData {
public:
    virtual ~AppData();
    // A new, independent copy of this data.
    virtual std::shared_ptr<AppData> clone() const = 0;
    // Takes over the content of another object's host data.
    virtual void assign(const std::shared_ptr<AppData>& other) = 0;
    // Lets data that refers to other objects point at their copies after a deep copy.
    virtual void remapReferences(const ObjectMap& copies) = 0;
    virtual void save(OStream& stream) const = 0;
    virtual void load(IStream& stream, const EngineDeserializer* deserializer) = 0;
};

class Object {
public:
    Object() = default;
    Object(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(const Object& other);
    Object& operator=(Object&& other) noexcept;
    virtual ~Object();

    std::shared_ptr<AppData>& appData() { return mAppData; }
    const std::shared_ptr<AppData>& appData() const { return mAppData; }

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    std::shared_ptr<AppData> mAppData;
};

}  // namespace Vemo
