// Tests of BitSet<N>: bit placement across words, set operations and out-of-range bits.
#include "vemo/engine/model/BitSet.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace Vemo {
namespace {

TEST(BitSetTest, BitNIsBitNMod64OfWordNDiv64)
{
    struct Case {
        std::size_t bit;
        std::size_t word;
        std::uint64_t value;
    };
    // Bit 100 falls in word 100 / 64 = 1 at position 100 % 64 = 36. Bits 63 and 64 straddle the
    // word boundary.
    const Case cases[] = {
        {0, 0, 1ULL}, {1, 0, 2ULL}, {63, 0, 1ULL << 63}, {64, 1, 1ULL}, {100, 1, 1ULL << 36}, {127, 1, 1ULL << 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        const BitSet<2> set = BitSet<2>::single(c.bit);
        EXPECT_EQ(set.word(c.word), c.value);
        // The other word must stay clear; 1 - word names it only because the set has two words.
        EXPECT_EQ(set.word(1 - c.word), 0U);
        EXPECT_TRUE(set.test(c.bit));
        // Bit 0 has no lower neighbour, and subtracting from it would wrap the unsigned index, so
        // bit 1 is tried instead.
        EXPECT_FALSE(set.test(c.bit == 0 ? 1 : c.bit - 1));
    }
}

TEST(BitSetTest, BitsBeyondTheSetAreIgnored)
{
    BitSet<2> set;
    // Two words hold bits 0 to 127, so 128 is the first one outside.
    set.set(128);
    set.set(1000);
    EXPECT_TRUE(set.none());
    EXPECT_FALSE(set.test(128));
    EXPECT_EQ(set.word(2), 0U);
    set.reset(500);
    EXPECT_TRUE(set.none());
}

TEST(BitSetTest, SetOperations)
{
    BitSet<2> a = BitSet<2>::single(3) | BitSet<2>::single(70);
    const BitSet<2> b = BitSet<2>::single(70) | BitSet<2>::single(5);

    EXPECT_TRUE(a.intersects(b));
    EXPECT_EQ(a & b, BitSet<2>::single(70));
    EXPECT_EQ((a & ~b), BitSet<2>::single(3));
    // Bits 3 and 67 have the same position in different words (67 - 64 = 3).
    EXPECT_FALSE(BitSet<2>::single(3).intersects(BitSet<2>::single(67)));

    a.reset(70);
    EXPECT_EQ(a, BitSet<2>::single(3));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.any());

    BitSet<2> words;
    // 0xF0 sets bits 4 to 7; the 1 in word 1 is bit 64.
    words.setWord(0, 0xF0);
    words.setWord(1, 0x1);
    EXPECT_TRUE(words.test(4));
    EXPECT_TRUE(words.test(64));
    EXPECT_EQ(words.words()[0], 0xF0U);
}

}  // namespace
}  // namespace Vemo
