/*
 * Makes readable names and messages out of type information and rejected arguments.
 */
#include "Engine/Core/Names.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string NameOf(const std::type_info& type)
{
    // The demangled buffer comes from malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' turns Engine::Listed<Engine::SpringBone> into
    // Listed<Engine::SpringBone>.
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

ArgumentOutOfRange::ArgumentOutOfRange(std::string_view parameter, std::string_view value)
    : std::out_of_range(fmt::format("Argument \"{}\" is out of range: {}", parameter, value))
{
}

} // namespace Engine
