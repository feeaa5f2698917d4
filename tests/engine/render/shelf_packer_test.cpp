/*
 * Asks for 500 random rectangles on a 256-pixel page and enters each granted pixel in a set, where
 * a pixel that comes up twice reveals an overlap.
 */
#include "engine/base/random.h"
#include "engine/render/draw/shelf_packer.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(ShelfPackerTest, FillsMostOfItsPageWithoutOverlapAndThenRefuses)
{
    constexpr int kSide = 256;
    ShelfPacker packer(kSide);
    // One pixel wider than the page fits nowhere, even while the page is empty.
    EXPECT_FALSE(packer.Reserve({kSide + 1, 1}));

    RandomSource random;
    std::set<int> taken;
    for (int attempt = 0; attempt < 500; ++attempt) {
        const PixelPoint size(random.Int(1, 40), random.Int(1, 40));
        const std::optional<PixelPoint> corner = packer.Reserve(size);
        for (int index = 0; corner && index < size.x * size.y; ++index) {
            const PixelPoint pixel = *corner + PixelPoint(index % size.x, index / size.x);
            ASSERT_TRUE(pixel.x < kSide && pixel.y < kSide && taken.insert(pixel.y * kSide + pixel.x).second);
        }
    }
    // In whole numbers the bound is 131072 / 3 = 43690 of the 65536 pixels.
    EXPECT_GT(taken.size(), kSide * kSide * 2 / 3);
    EXPECT_FALSE(packer.Reserve({40, 40}));
}

} // namespace
} // namespace engine
