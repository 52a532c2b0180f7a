#pragma once

#include "Services/Ads/AdNetwork.h"

#include <string>

/// What the two advertisement managers, the live one and the event-driven one, read alike from the ad network.
namespace Utils {

/// The unit a notice is about: the one its information names, else the one the network was asked about.
std::string GetNoticeUnit(const Services::AdNotice& notice);
/// The height of a banner as wide as the screen, in the screen's pixels.
float GetBannerHeightInPixels(const Services::AdNetwork& network);

/// Which of a manager's handlers hears one callback of one format.
template <class Manager>
struct AdCallback {
    Services::AdFormat format;
    Services::AdEvent event;
    void (Manager::*handler)(const Services::AdNotice&);
};

/// Hands the notice to the handler that `callbacks` names for it. One named by none goes unheard.
template <class Manager, std::size_t Count>
void HandNotice(Manager& manager, const AdCallback<Manager> (&callbacks)[Count], const Services::AdNotice& notice)
{
    for (const AdCallback<Manager>& callback : callbacks) {
        if (callback.format == notice.format && callback.event == notice.event) {
            (manager.*callback.handler)(notice);
            return;
        }
    }
}

} // namespace Utils
