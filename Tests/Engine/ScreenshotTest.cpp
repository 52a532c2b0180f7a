/*
 * Saves a small picture as a PNG twice: once to a temporary folder, where the start and end of the
 * file are checked, and once under a full disk, where the save must throw.
 */
#include "Engine/Core/Files.h"
#include "Engine/Graphics/TextureSource.h"
#include "Tests/Support/FullDisk.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Screenshots, AreWrittenWholeOrReportedAsNotWritten)
{
    // Noise, which hardly compresses.
    Bitmap picture({37, 21});
    std::uint32_t noise = 12345;
    for (glm::u8vec4& pixel : picture.GetPixels()) {
        // Unsigned arithmetic wraps, so the sequence is the same in every run. The 37 x 21 = 777
        // pixels take three noisy bytes each, 2,331 in all, well above the 1000 passed to the full
        // disk below.
        noise = noise * 1664525u + 1013904223u;
        pixel = {noise >> 24, noise >> 16, noise >> 8, 255};
    }
    TemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "shot.png";
    picture.SavePng(file);
    // A whole file: from the signature to the chunk that ends it.
    const std::string png = ReadFile(file);
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(png.ends_with(std::string("IEND\xae\x42\x60\x82", 8)));

    EXPECT_TRUE(Testing::OnAFullDisk(1000, [&] {
        try {
            picture.SavePng(folder.GetPath() / "cut.png");
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    })) << "a screenshot cut short by a full disk is reported as taken";
}

} // namespace
