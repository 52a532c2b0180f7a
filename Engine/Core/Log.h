#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log. It goes to standard error, and may be written from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// A line stays one line that says only what it says: text from outside the game (a player's file, a remote value)
/// may hold newlines, terminal escapes or bytes that are no UTF-8, and each of those is shown escaped, as `\n`,
/// `\x1b` or `\u0085`. A line longer than a few kilobytes, such as one that quotes a whole file, keeps its start and
/// its end.
void Write(Level level, std::string_view line);
/// The line as `Write` shows it.
std::string Escape(std::string_view line);
/// Sends the lines to `sink` instead; an empty one brings standard error back.
void Redirect(Sink sink);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values)
{
    Write(Level::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values)
{
    Write(Level::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values)
{
    Write(Level::Error, fmt::format(format, std::forward<Values>(values)...));
}

} // namespace Engine::Log
