// Growable array of the geometry layer (a std::vector inside) and the
// point, vector and double arrays the curve queries fill.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

template <typename T>
class KrArray {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    KrArray() = default;
    explicit KrArray(std::vector<T> values) : mData(std::move(values)) {}
    KrArray(std::initializer_list<T> values) : mData(values) {}

    int length() const { return static_cast<int>(mData.size()); }
    bool isEmpty() const { return mData.empty(); }

    // Unchecked, as std::vector.
    T& operator[](int i) { return mData[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return mData[static_cast<std::size_t>(i)]; }
    // Checked: throws std::out_of_range.
    T& at(int i)
    {
        checkIndex(i);
        return mData[static_cast<std::size_t>(i)];
    }
    const T& at(int i) const
    {
        checkIndex(i);
        return mData[static_cast<std::size_t>(i)];
    }

    KrArray& append(const T& value)
    {
        mData.push_back(value);
        return *this;
    }
    KrArray& removeAll()
    {
        mData.clear();
        return *this;
    }
    // Resizes to n elements (a negative n gives 0); new elements are value-initialised.
    KrArray& setLogicalLength(int n)
    {
        mData.resize(n > 0 ? static_cast<std::size_t>(n) : 0u);
        return *this;
    }

    iterator begin() { return mData.begin(); }
    iterator end() { return mData.end(); }
    const_iterator begin() const { return mData.begin(); }
    const_iterator end() const { return mData.end(); }

private:
    void checkIndex(int i) const
    {
        if (i < 0 || static_cast<std::size_t>(i) >= mData.size()) {
            throw std::out_of_range("KrArray index out of range");
        }
    }

    std::vector<T> mData;
};

using KrGePoint3dArray = KrArray<KrGePoint3d>;
using KrGeVector3dArray = KrArray<KrGeVector3d>;
using KrGeDoubleArray = KrArray<double>;
