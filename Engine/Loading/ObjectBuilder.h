#pragma once

#include "Engine/Loading/FieldReader.h"
#include "Engine/Scene/Component.h"

#include <map>

namespace Engine {

struct TypeInfo;

/// Builds an object from its description in content.
///
///     template: Blocks/Gate      what it starts as; the template's parameters may stand beside this
///     name, tag, layer
///     at, rotation, scale        relative to the parent
///     active: false              or `dormant: true`
///     components: [Type: {...}]  a type that the template gave already is changed instead of added
///     children: [...]
///     overrides: {Hinge: {...}}  any of these keys, for objects that the template gave
///     rigPrefix: name            puts "name:" before its name and those of all below it
///
/// The structure is made first and the fields are read afterwards, so that a reference can point anywhere.
class ObjectBuilder {
public:
    static std::unique_ptr<Object> Build(const Node& document);

private:
    /// A component whose fields are still to be read.
    struct Unread {
        Component* component;
        std::vector<Node> layers;
    };

    void Apply(Object& object, const Node& description);
    void ApplyTemplate(Object& object, const Node& name, FieldReader& placement);
    static void ApplySettings(Object& object, FieldReader& keys);
    void ApplyComponents(Object& object, const Node& list);
    void ReadFields();

    std::vector<Unread> _unread;
    /// Where in `_unread` each object's first component of each type stands, so that a layer finds it at once.
    std::map<std::pair<const Object*, const TypeInfo*>, std::size_t> _firstOfType;
    std::vector<std::string> _openTemplates; ///< To catch a template that contains itself.
};

} // namespace Engine
