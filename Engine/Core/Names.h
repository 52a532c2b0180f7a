#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

/// The name of a class, without its namespace.
std::string NameOf(const std::type_info& type);

namespace Detail {

inline constexpr int EnumValueLimit = 40;

/// The compiler ends the signature with "Value = Type::Member]", or with "Value = (Type)7]" when no member fits.
template <auto Value>
constexpr auto MemberName()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find_last_of(":)") + 1;
    return signature[start - 1] == ')' ? std::string_view{} : signature.substr(start, signature.size() - start - 1);
}

template <class Enum, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>)
{
    return std::array{MemberName<Enum(Values)>()...};
}

} // namespace Detail

/// The names of a scoped enum's members by value; empty where no member has that value.
template <class Enum>
inline constexpr auto EnumNames = Detail::MemberNames<Enum>(std::make_integer_sequence<int, Detail::EnumValueLimit>{});

/// The name of an enum member, or the number when the value is no member.
template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>, std::string> NameOf(Enum member)
{
    const auto value = std::size_t(member);
    const bool isNamed = value < EnumNames<Enum>.size() && !EnumNames<Enum>[value].empty();
    return isNamed ? std::string(EnumNames<Enum>[value]) : std::to_string(int(member));
}

/// A caller passed a value outside the list that the parameter allows.
class ArgumentOutOfRange : public std::out_of_range {
public:
    ArgumentOutOfRange(std::string_view parameter, std::string_view value);
};

} // namespace Engine
