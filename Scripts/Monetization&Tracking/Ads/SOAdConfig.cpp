/*
 * Describes the ad settings to the loader and checks the shape of the key and the units once they
 * are loaded. The checks cover length and characters only, so a well-formed but mistyped unit
 * still passes.
 */
#include "Scripts/Monetization&Tracking/Ads/SOAdConfig.h"

#include "Engine/Loading/FieldReader.h"

#include <algorithm>
#include <cctype>

namespace Kwelo::Ads {
namespace {

constexpr std::size_t KeyLength = 86;
constexpr std::size_t UnitLength = 16;

bool IsKey(std::string_view text)
{
    // Taken as `unsigned char` because `std::isalnum` is undefined for negative values, which a
    // plain `char` may hold.
    return text.size() == KeyLength &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool IsUnitOrEmpty(std::string_view text)
{
    // Capitals are refused: sixteen characters with one `A` among them fail. Empty passes because
    // it is how content leaves a format unheard.
    return text.empty() || (text.size() == UnitLength && std::ranges::all_of(text, [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            }));
}

} // namespace

void SOAdConfig::Describe(Engine::Schema<SOAdConfig>& schema)
{
    schema.Field("appOpenId", &SOAdConfig::appOpenId).Required();
    schema.Field("bannerId", &SOAdConfig::bannerId).Required();
    schema.Field("interstitialId", &SOAdConfig::interstitialId).Required();
    schema.Field("rewardedAdId", &SOAdConfig::rewardedAdId).Required();
    schema.Field("mrecAdId", &SOAdConfig::mrecAdId).Required();
    schema.Field("sdkKey", &SOAdConfig::sdkKey).Required();
    // At 0 no failed load is tried again.
    schema.Field("maxRetryCount", &SOAdConfig::maxRetryCount).AtLeast(0);
    schema.Field("intervalBetweenAds", &SOAdConfig::intervalBetweenAds).AtLeast(0);
    schema.AfterLoad(&SOAdConfig::Check);
}

void SOAdConfig::Check() const
{
    // Said without the value, which would put the key in the log.
    Engine::ExpectContent(IsKey(sdkKey), fmt::format("\"sdkKey\" to be {} letters, digits and underscores", KeyLength));
    // Pairs each unit with its field name, so the message can say which one is wrong. A new unit
    // needs an entry here too.
    for (const auto& [name, unit] : {std::pair{"appOpenId", &appOpenId}, std::pair{"bannerId", &bannerId},
                                     std::pair{"interstitialId", &interstitialId},
                                     std::pair{"rewardedAdId", &rewardedAdId}, std::pair{"mrecAdId", &mrecAdId}}) {
        Engine::ExpectContent(IsUnitOrEmpty(*unit),
                              fmt::format("\"{}\" to be empty or {} lower-case hexadecimal digits", name, UnitLength));
    }
}

} // namespace Kwelo::Ads
