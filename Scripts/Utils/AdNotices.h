#pragma once

#include "Services/Ads/AdNetwork.h"

#include <string>

/// What the two advertisement managers, the live one and the event-driven one, read alike from the ad network.
namespace Utils {

/// The unit a notice is about: the one its information names, else the one the network was asked about.
std::string GetNoticeUnit(const Services::AdNotice& notice);
/// The height of a banner as wide as the screen, in the screen's pixels.
float GetBannerHeightInPixels(const Services::AdNetwork& network);

} // namespace Utils
