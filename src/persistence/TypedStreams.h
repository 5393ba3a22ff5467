// The streams through which host data writes and reads its named values in the archive of a running save
// or restore.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vemo {

class FungibleConstraint;
struct NonFungibleDimensionPoint;

// In the XML form every value becomes an element of the given name, right after the owner's
// "appDataTypeId", and the names are checked when reading: they must be XML names. The text and binary
// forms write the values alone. A dimension point or proposal that the state holds elsewhere is written
// once and restores as that same object.
class OStream {
public:
    virtual ~OStream();

    virtual void write(const std::string& name, const std::shared_ptr<NonFungibleDimensionPoint>& value) = 0;
    virtual void write(const std::string& name, const std::shared_ptr<FungibleConstraint>& value) = 0;
    virtual void write(const std::string& name, const std::string& value) = 0;
    virtual void write(const std::string& name, float value) = 0;
    virtual void write(const std::string& name, double value) = 0;
    virtual void write(const std::string& name, std::uint64_t value) = 0;
    virtual void write(const std::string& name, std::int64_t value) = 0;
    virtual void write(const std::string& name, std::uint32_t value) = 0;
    virtual void write(const std::string& name, std::int32_t value) = 0;
    virtual void write(const std::string& name, std::uint16_t value) = 0;
    virtual void write(const std::string& name, std::int16_t value) = 0;
    virtual void write(const std::string& name, unsigned char value) = 0;
    virtual void write(const std::string& name, char value) = 0;
    virtual void write(const std::string& name, bool value) = 0;

    // A text given as a literal: without this overload it would be written as a bool.
    void write(const std::string& name, const char* value) { write(name, std::string(value)); }
};

class IStream {
public:
    virtual ~IStream();

    virtual void read(const std::string& name, std::shared_ptr<NonFungibleDimensionPoint>& value) = 0;
    virtual void read(const std::string& name, std::shared_ptr<FungibleConstraint>& value) = 0;
    virtual void read(const std::string& name, std::string& value) = 0;
    virtual void read(const std::string& name, float& value) = 0;
    virtual void read(const std::string& name, double& value) = 0;
    virtual void read(const std::string& name, std::uint64_t& value) = 0;
    virtual void read(const std::string& name, std::int64_t& value) = 0;
    virtual void read(const std::string& name, std::uint32_t& value) = 0;
    virtual void read(const std::string& name, std::int32_t& value) = 0;
    virtual void read(const std::string& name, std::uint16_t& value) = 0;
    virtual void read(const std::string& name, std::int16_t& value) = 0;
    virtual void read(const std::string& name, unsigned char& value) = 0;
    virtual void read(const std::string& name, char& value) = 0;
    virtual void read(const std::string& name, bool& value) = 0;
};

}  // namespace Vemo
