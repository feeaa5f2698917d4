/*
 * Saves a small picture and checks that SavePng leaves a file with content, and throws when the
 * device is full or the folder is missing.
 */
#include "engine/base/error.h"
#include "engine/render/pixels.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Pixels, ASavedPictureIsWrittenOrThrows)
{
    const Pixels picture(PixelPoint(4, 4), PixelFormat::Rgba);
    const tests::TempFolder folder;
    picture.SavePng(folder.Path() / "small.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "small.png"), 0U);
    // Every write to this device finds it full.
    EXPECT_THROW(picture.SavePng("/dev/full"), Error);
    // SavePng does not make the missing folder itself.
    EXPECT_THROW(picture.SavePng(folder.Path() / "none" / "small.png"), Error);
}

} // namespace
} // namespace engine
