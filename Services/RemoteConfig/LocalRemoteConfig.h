#pragma once

#include "Services/RemoteConfig/RemoteConfigService.h"

#include <filesystem>
#include <map>

namespace Services {

/// Remote configuration from `remote-config.json` in the player's data folder: one object whose members are numbers
/// or texts. Without the file a fetch succeeds with nothing new; a damaged one fails the fetch.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(const std::filesystem::path& folder) : _file(folder / "remote-config.json") {}

    void SetDefaults(const std::vector<ConfigEntry>& defaults) override;
    void Activate() override { _active = _fetched; }
    std::optional<ConfigValue> GetValue(const std::string& key) const override;
    FetchInfo GetInfo() const override { return _info; }

private:
    void StartFetch() override;

    std::filesystem::path _file;
    std::map<std::string, ConfigValue> _defaults;
    std::map<std::string, ConfigValue> _fetched;
    std::map<std::string, ConfigValue> _active;
    FetchInfo _info;
};

} // namespace Services
