// BitSet<N>: a fixed set of N * 64 bits in N unsigned 64-bit words; BitSet<2> is the footprint of a
// proposal, one bit per algorithm number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vemo {

template <std::size_t N>
class BitSet {
public:
    static constexpr std::size_t kWordCount = N;
    static constexpr std::size_t kBitCount = N * 64;

    constexpr BitSet() = default;

    // The set holding the single bit n; empty when n lies beyond the set.
    static constexpr BitSet single(std::size_t n)
    {
        BitSet result;
        result.set(n);
        return result;
    }

    // Bit n is bit (n mod 64) of word (n div 64); bits beyond the set are ignored.
    constexpr void set(std::size_t n)
    {
        if (n < kBitCount) {
            mWords[n / 64] |= std::uint64_t{1} << (n % 64);
        }
    }
    constexpr void reset(std::size_t n)
    {
        if (n < kBitCount) {
            mWords[n / 64] &= ~(std::uint64_t{1} << (n % 64));
        }
    }
    constexpr bool test(std::size_t n) const { return n < kBitCount && ((mWords[n / 64] >> (n % 64)) & 1U) != 0; }

    // Word i of the set; 0 for a word beyond it.
    constexpr std::uint64_t word(std::size_t i) const { return i < N ? mWords[i] : 0; }
    constexpr void setWord(std::size_t i, std::uint64_t value)
    {
        if (i < N) {
            mWords[i] = value;
        }
    }
    constexpr const std::array<std::uint64_t, N>& words() const { return mWords; }

    constexpr bool any() const
    {
        for (std::uint64_t w : mWords) {
            if (w != 0) {
                return true;
            }
        }
        return false;
    }
    constexpr bool none() const { return !any(); }
    // True when the two sets share at least one bit.
    constexpr bool intersects(const BitSet& other) const { return (*this & other).any(); }

    constexpr BitSet& operator|=(const BitSet& other)
    {
        for (std::size_t i = 0; i < N; ++i) {
            mWords[i] |= other.mWords[i];
        }
        return *this;
    }
    constexpr BitSet& operator&=(const BitSet& other)
    {
        for (std::size_t i = 0; i < N; ++i) {
            mWords[i] &= other.mWords[i];
        }
        return *this;
    }
    constexpr BitSet operator~() const
    {
        BitSet result;
        for (std::size_t i = 0; i < N; ++i) {
            result.mWords[i] = ~mWords[i];
        }
        return result;
    }
    friend constexpr BitSet operator|(BitSet a, const BitSet& b) { return a |= b; }
    friend constexpr BitSet operator&(BitSet a, const BitSet& b) { return a &= b; }
    friend constexpr bool operator==(const BitSet& a, const BitSet& b)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (a.mWords[i] != b.mWords[i]) {
                return false;
            }
        }
        return true;
    }
    friend constexpr bool operator!=(const BitSet& a, const BitSet& b) { return !(a == b); }

private:
    std::array<std::uint64_t, N> mWords{};
};

}  // namespace Vemo
