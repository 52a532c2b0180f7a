#include "Scripts/Utils/AdNotices.h"

namespace Utils {
namespace {

/// The density at which one density-independent unit is one pixel.
constexpr float BaselineDpi = 160;
/// The width that asks for a banner across the whole screen.
constexpr float WholeWidth = -1;

// The device does not tell its density yet, so a banner is measured as on a baseline screen.
float GetScreenDpi()
{
    return BaselineDpi;
}

} // namespace

std::string GetNoticeUnit(const Services::AdNotice& notice)
{
    return notice.info ? notice.info->adUnitId : notice.adUnitId;
}

float GetBannerHeightInPixels(const Services::AdNetwork& network)
{
    return network.GetAdaptiveBannerHeight(WholeWidth) * GetScreenDpi() / BaselineDpi;
}

} // namespace Utils
