// Copy rules of the host data that every Object carries.
#include "vemo/engine/model/Object.h"

#include <utility>

namespace Vemo {

AppData::~AppData() = default;

Object::Object(const Object& other) : mAppData(other.mAppData ? other.mAppData->clone() : nullptr) {}

Object::Object(Object&& other) noexcept : mAppData(std::move(other.mAppData))
{
    other.mAppData.reset();
}

Object& Object::operator=(const Object& other)
{
    if (this == &other) {
        return *this;
    }
    if (!other.mAppData) {
        mAppData.reset();
    } else if (mAppData) {
        // Both carry data: the target keeps its object and takes over the source's content.
        if (mAppData != other.mAppData) {
            mAppData->assign(other.mAppData);
        }
    } else {
        mAppData = other.mAppData->clone();
    }
    return *this;
}

Object& Object::operator=(Object&& other) noexcept
{
    if (this != &other) {
        mAppData = std::move(other.mAppData);
        other.mAppData.reset();
    }
    return *this;
}

Object::~Object() = default;

}  // namespace Vemo
