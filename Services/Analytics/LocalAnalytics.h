#pragma once

#include "Services/Analytics/AnalyticsService.h"

#include <cstdint>
#include <filesystem>

namespace Services {

/// Keeps the events on the device, one JSON object a line, in a file of the player's data folder: `analytics.jsonl`
/// unless another is named. The file never grows past `MaxBytes`: the oldest events make way. An event is added whole
/// or, on a full disk, not at all; and none is added while less than `KeptFreeBytes` is free, which is left for the
/// save.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;
    static constexpr std::uintmax_t KeptFreeBytes = 1 << 20;

    explicit LocalAnalytics(const std::filesystem::path& folder, std::uintmax_t maxBytes = MaxBytes,
                            const std::string& fileName = "analytics.jsonl", std::uintmax_t keptFree = KeptFreeBytes);

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserId(const std::string& userId) override { _userId = userId; }

    const std::filesystem::path& GetFile() const { return _file; }

private:
    void StartCheck() override { Answered(DependencyStatus::Available); }
    /// Keeps the newest lines that leave room for `needed` more bytes.
    void MakeRoom(std::uintmax_t needed) const;
    /// A line that a crash cut short would run into the next one, so it goes at start, or else before the first new
    /// line is added.
    void DropUnfinishedLine() const;
    /// Rewrites the file as the newest of its whole lines that fit in `most` bytes.
    void KeepNewestLines(std::uintmax_t most) const;

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _keptFree;
    std::string _userId;
    bool _failed = false; ///< A file that cannot be written is reported once.
    bool _endChecked = false;
};

} // namespace Services
