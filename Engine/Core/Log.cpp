#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Engine::Log {
namespace {

std::mutex Mutex;
Sink Redirection;

spdlog::logger MakeConsole()
{
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%-7l%$ %v");
    return console;
}

} // namespace

void Write(Level level, std::string_view line)
{
    const std::scoped_lock lock(Mutex);
    if (Redirection) {
        Redirection(level, line);
        return;
    }
    static spdlog::logger console = MakeConsole();
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(Levels[std::size_t(level)], line);
}

void Redirect(Sink sink)
{
    const std::scoped_lock lock(Mutex);
    Redirection = std::move(sink);
}

} // namespace Engine::Log
