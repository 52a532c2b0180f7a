/*
 * Makes each line bounded and printable, then hands it to the redirected sink or, without one, to
 * a console on standard error. Write shortens first, escapes next and only then takes the lock,
 * which it shares with Redirect. So the text work of several threads can overlap, while output
 * goes out one line at a time.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex Mutex;
Sink Redirection;

spdlog::logger MakeConsole()
{
    // This sink does no locking of its own and relies on the mutex that Write holds.
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%-7l%$ %v");
    return console;
}

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // The text must not be empty. C0 and C1 could only start overlong forms, so two-byte sequences
    // begin at C2.
    const unsigned char first = byte(0);
    if (first >= 0xC2 && first <= 0xDF)
        return follows(1) ? 2 : 0;
    // Neither an overlong form, nor a surrogate, nor past the last code point.
    if (first >= 0xE0 && first <= 0xEF) {
        // E0 80 80 would be an overlong zero, and ED A0 80 the surrogate U+D800.
        const bool fits = text.size() > 1 && (first != 0xE0 || byte(1) >= 0xA0) && (first != 0xED || byte(1) < 0xA0);
        return fits && follows(1) && follows(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const bool fits = text.size() > 1 && (first != 0xF0 || byte(1) >= 0x90) && (first != 0xF4 || byte(1) < 0x90);
        return fits && follows(1) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// True for valid UTF-8 as well, which Escape then copies unchanged; plain ASCII lines skip that
// copy.
bool NeedsEscape(std::string_view line)
{
    return std::ranges::any_of(line, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte >= 0x7F;
    });
}

} // namespace

std::string Escape(std::string_view line)
{
    std::string shown;
    shown.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += line[i++];
        } else if (byte == '\n') {
            shown += "\\n";
            ++i;
        } else if (byte == '\r') {
            shown += "\\r";
            ++i;
        } else if (byte == '\t') {
            shown += "\\t";
            ++i;
        } else if (const std::size_t length = byte >= 0x80 ? SequenceLength(line.substr(i)) : 0; length == 0) {
            // Takes one byte at a time, so that reading resumes right after a bad one. 7F also
            // ends up here.
            shown += fmt::format("\\x{:02x}", byte);
            ++i;
        } else if (byte == 0xC2 && static_cast<unsigned char>(line[i + 1]) < 0xA0) {
            // The second set of control characters, which some terminals also obey.
            shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(line[i + 1]));
            i += 2;
        } else {
            shown += line.substr(i, length);
            i += length;
        }
    }
    return shown;
}

void Write(Level level, std::string_view line)
{
    // A file's text quoted in a line may be as long as the file. Its start and its end say what happened.
    constexpr std::size_t KeptAtEachEnd = 2000;
    std::string shortened;
    if (line.size() > 3 * KeptAtEachEnd) {
        // At 6001 bytes, 4000 stay and 2001 go. A cut may split a UTF-8 sequence, and the escaping
        // that follows shows the stray bytes.
        shortened = fmt::format("{} [{} bytes left out] {}", line.substr(0, KeptAtEachEnd),
                                line.size() - 2 * KeptAtEachEnd, line.substr(line.size() - KeptAtEachEnd));
        line = shortened;
    }
    std::string escaped;
    if (NeedsEscape(line)) {
        escaped = Escape(line);
        line = escaped;
    }
    const std::scoped_lock lock(Mutex);
    if (Redirection) {
        // The lock is held during the call, so a sink must not call Write or Redirect itself.
        Redirection(level, line);
        return;
    }
    static spdlog::logger console = MakeConsole();
    // Indexed by Level, so the order must match that enum.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(Levels[std::size_t(level)], line);
}

void Redirect(Sink sink)
{
    const std::scoped_lock lock(Mutex);
    Redirection = std::move(sink);
}

} // namespace Engine::Log
