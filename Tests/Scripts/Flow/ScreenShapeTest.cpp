/*
 * Checks, one screen size at a time, which named shape the game gives to a screen.
 */
#include "Engine/Platform/Device.h"
#include "Scripts/Utils/Util.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

TEST(ScreenShape, IsKnownByItsHeightOverItsWidth)
{
    using enum ScreenAspectRatio;
    // The ratio is height over width: 2340 / 1080 = 2.167 = 19.5 / 9. A ratio between the known
    // shapes, such as 2000 / 1080 = 1.852, gives None, and so does a 16 by 9 screen on its side,
    // at 0.5625.
    for (const auto& [width, height, shape] : {std::tuple{1080, 1920, AR16By9},
                                               {1080, 2160, AR18By9},
                                               {1440, 2960, AR18Point5By9},
                                               {1080, 2340, AR19Point5By9},
                                               {1080, 2310, AR19Point3By9},
                                               {1080, 2400, AR20By9},
                                               {1080, 2520, AR21By9},
                                               {1200, 1920, AR16By10},
                                               {1536, 2048, AR4By3},
                                               {1080, 1620, AR3By2},
                                               {1080, 2000, None},
                                               {1920, 1080, None}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The query takes no size; it reads that of the device alive at the time.
        const Engine::Device device({width, height});
        EXPECT_EQ(Utils::Util::GetScreenAspectRatio(), shape);
    }
}

} // namespace
