/*
 * Turns nodes of content into values: names into objects and assets, lists into vectors, text into
 * colours. Each reader checks the shape it needs and hands a misfit to node.Fail with words for
 * what was expected, and the code after such a call relies on it not returning. The templates for
 * enums, asset pointers and object references rest on ReadChoice, ReadAsset and ResolveObject.
 */
#include "Engine/Loading/Values.h"

#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/TypeRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

Object* FindOnlyBelow(Object& top, std::string_view name, const Node& where)
{
    Object* found = nullptr;
    // The exchange stores each match and yields the one before it: null for the first, which
    // passes, and the first object for a second, which fails. Inactive objects count as well.
    top.Visit(Search::IncludeInactive, [&](Object& object) {
        if (object.IsCalled(name) && std::exchange(found, &object))
            where.Fail(fmt::format("a name that fits just one object below \"{}\"", top.GetName()));
    });
    return found;
}

/// "an AudioClip", "a Picture".
std::string WithArticle(std::string_view name)
{
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", name);
}

/// Missing numbers are 0.
Vec4 ReadNumbers(const Node& node, std::size_t least, std::size_t most, std::string_view expected)
{
    // `most` may not exceed 4, as each item fills one component of a Vec4.
    if (!node.IsList() || node.AsList().size() < least || node.AsList().size() > most)
        node.Fail(expected);
    Vec4 numbers{0};
    for (int i = 0; const Node& item : node.AsList())
        numbers[i++] = item.AsFloat();
    return numbers;
}

} // namespace

Object& ResolveObject(const Node& node, Object* scope)
{
    std::string_view path = node.AsText();
    // Cuts the next name off the path along with its slash: "Gate/Hinge" gives "Gate" and leaves
    // "Hinge". The last name has no slash, so the minimum keeps the cut within the text.
    const auto takeName = [&] {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        return name;
    };

    const std::string_view first = takeName();
    Object* found = first == "." ? scope : nullptr;
    // Only the first name climbs, and the nearest ancestor with a match wins. If a later name is
    // missing below that match, no ancestor farther up is tried.
    for (Object* top = scope; top && !found; top = top->GetParent())
        found = FindOnlyBelow(*top, first, node);
    while (found && !path.empty())
        found = FindOnlyBelow(*found, takeName(), node);
    if (!found)
        node.Fail("the name of an object");
    return *found;
}

Asset& ReadAsset(const Node& node, const std::type_info& expected)
{
    AssetLibrary& library = AssetLibrary::Get();
    if (node.IsMap())
        return library.LoadInPlace(node, expected);
    // The type of a named asset is not compared here, where `expected` only words the error. The
    // ReadValue for asset pointers makes that cast.
    Asset* asset = library.Find(node.AsText());
    if (!asset)
        node.Fail(Choice(fmt::format("the name of {} that exists", WithArticle(ContentNameOf(expected))),
                         library.GetFiles().FindNear(node.AsText())));
    return *asset;
}

std::string ContentNameOf(const std::type_info& type)
{
    const TypeInfo* registered = TypeRegistry::Get().Find(type);
    return registered ? registered->name : NameOf(type);
}

std::size_t ReadChoice(const Node& node, std::string_view what, std::span<const std::string_view> options)
{
    // An empty option holds a position that cannot be chosen, even by empty text. The position is
    // cast straight to the enum, so the options must stand in the order of its values.
    const auto found = std::ranges::find(options, node.AsText());
    if (found == options.end() || found->empty())
        node.Fail(Choice(what, options));
    return std::size_t(found - options.begin());
}

void ReadValue(const Node& node, bool& value, Object*)
{
    value = node.AsBool();
}

void ReadValue(const Node& node, int& value, Object*)
{
    value = node.AsInt();
}

void ReadValue(const Node& node, float& value, Object*)
{
    value = node.AsFloat();
}

void ReadValue(const Node& node, std::string& value, Object*)
{
    value = node.AsText();
}

void ReadValue(const Node& node, Vec2& value, Object*)
{
    value = node.IsText() ? Vec2{node.AsFloat()} : Vec2{ReadNumbers(node, 2, 2, "[x, y]")};
}

void ReadValue(const Node& node, Vec3& value, Object*)
{
    value = node.IsText() ? Vec3{node.AsFloat()} : Vec3{ReadNumbers(node, 2, 3, "[x, y] or [x, y, z]")};
}

void ReadPoint(const Node& node, Vec3& value)
{
    // One number would stand for the point on the diagonal, which nobody means.
    value = Vec3{ReadNumbers(node, 2, 3, "[x, y] or [x, y, z]")};
}

void ReadValue(const Node& node, Quat& value, Object*)
{
    value = FromEuler(ReadNumbers(node, 3, 3, "three angles"));
}

void ReadValue(const Node& node, Rect& value, Object*)
{
    const Vec4 numbers = ReadNumbers(node, 4, 4, "[least x, least y, greatest x, greatest y]");
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadValue(const Node& node, Color& value, Object*)
{
    // Six digits get full opacity: "#ff8800" becomes "#ff8800ff", which reads as 1, 136/255, 0 and
    // 1.
    const std::string text = node.AsText().size() == 7 ? node.AsText() + "ff" : node.AsText();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The size is tested first, so the later tests stay within the text. A stray character stops
    // from_chars before `end`, which fails.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail("a colour such as \"#ff8800\"");
    const auto channel = [&](int shift) { return float((bits >> shift) & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Engine
