#include "Engine/Loading/Template.h"

#include "Engine/Loading/ObjectBuilder.h"

#include <filesystem>

namespace Engine {

Template::Template(const std::string& name, const Node& document) : _prototype(ObjectBuilder::Build(document))
{
    // As where it is nested in another: a name of its own, or else the file's.
    if (!document.Find("name"))
        _prototype->SetName(std::filesystem::path(name).filename());
}

} // namespace Engine
