#include "Engine/Loading/Template.h"

#include "Engine/Loading/ObjectBuilder.h"

#include <filesystem>

namespace Engine {

Template::Template(const std::string& name, const Node& document) : _prototype(ObjectBuilder::Build(document))
{
    _prototype->SetName(std::filesystem::path(name).filename());
}

} // namespace Engine
