/*
 * Turns a parsed description into a tree of objects in two passes. `Apply` makes the structure: it
 * fills an object from its template, then from the description's own keys, and calls itself for
 * children and overrides. Components are created on the way, but their fields only queue in
 * `_unread`, a template's layer before those that change it. `ReadFields` then reads the queue,
 * and runs the final steps once all fields are in.
 */
#include "Engine/Loading/ObjectBuilder.h"

#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Parameters.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Engine/Scene/LayerTable.h"

#include <algorithm>

namespace Engine {
namespace {

const std::string& ReadListed(const Node& node, std::string_view what, const std::vector<std::string>& list)
{
    if (std::ranges::find(list, node.AsText()) == list.end())
        node.Fail(Choice(what, list));
    return node.AsText();
}

} // namespace

std::unique_ptr<Object> ObjectBuilder::Build(const Node& document)
{
    auto object = std::make_unique<Object>();
    ObjectBuilder builder;
    // Without a placement, the document's parameters take their defaults.
    builder.Apply(*object, ApplyParameters(document, nullptr));
    builder.ReadFields();
    return object;
}

void ObjectBuilder::Apply(Object& object, const Node& description)
{
    // Remembers which keys were taken. A key that content may use must be taken before
    // `RefuseUnknownKeys` below, or it is reported as unknown.
    FieldReader keys({description}, &object);
    // The template comes first, so that everything after it changes what it gave.
    if (const Node* name = keys.Take("template"))
        ApplyTemplate(object, *name, keys);
    ApplySettings(object, keys);
    if (const Node* components = keys.Take("components"))
        ApplyComponents(object, *components);
    if (const Node* children = keys.Take("children")) {
        for (const Node& child : children->AsList())
            Apply(object.AddChild(std::make_unique<Object>()), child);
    }
    if (const Node* overrides = keys.Take("overrides")) {
        // By now the objects from the template and from `children` exist. An override goes through
        // `Apply` too, so its component fields queue as later layers.
        for (const Node::Entry& entry : overrides->AsMap())
            Apply(ResolveObject(entry.key, &object), entry.value);
    }
    // Comes last, after `overrides` has looked up its objects. An inner template's prefix is
    // already in place, so an outer "Left" turns "Arm:Hinge" into "Left:Arm:Hinge".
    if (const Node* prefix = keys.Take("rigPrefix")) {
        object.Visit(Search::IncludeInactive,
                     [&](Object& each) { each.SetName(prefix->AsText() + ':' + each.GetName()); });
    }
    keys.RefuseUnknownKeys();
}

void ObjectBuilder::ApplyTemplate(Object& object, const Node& name, FieldReader& placement)
{
    const std::optional<Node> document = AssetLibrary::Get().GetFiles().Find(name.AsText());
    if (!document)
        name.Fail(Choice("the name of a template that exists", AssetLibrary::Get().GetFiles().FindNear(name.AsText())));
    // If A uses B and B uses A, the second A is found in the list [A, B]. Without this check the
    // recursion would not end.
    if (std::ranges::count(_openTemplates, name.AsText()) > 0)
        name.Fail("a template that does not contain itself");
    if (const Node* parameters = document->Find("parameters")) {
        // Marks the parameters as known keys of the placement, which would otherwise refuse them.
        // `Take` keeps only a view of each key, whose text lives on in the parsed document that
        // `ContentFiles` stores.
        for (const Node::Entry& parameter : parameters->AsMap())
            placement.Take(parameter.key.AsText());
    }

    _openTemplates.push_back(name.AsText());
    Apply(object, ApplyParameters(*document, &placement.GetNode()));
    _openTemplates.pop_back();
    // "Blocks/Gate" names the object "Gate". `ApplySettings` runs afterwards, so a `name` in the
    // placement still wins.
    if (!document->Find("name"))
        object.SetName(std::filesystem::path(name.AsText()).filename());
}

void ObjectBuilder::ApplySettings(Object& object, FieldReader& keys)
{
    if (const Node* name = keys.Take("name"))
        object.SetName(name->AsText());
    if (const Node* tag = keys.Take("tag"))
        object.SetTag(ReadListed(*tag, "a tag", LayerTable::Get().GetTags()));
    if (const Node* layer = keys.Take("layer"))
        object.SetLayer(ReadListed(*layer, "a layer", LayerTable::Get().GetLayers()));
    if (const Node* active = keys.Take("active"))
        object.SetActive(active->AsBool());
    // `dormant: false` does nothing, so it does not undo a template's `true`.
    if (const Node* dormant = keys.Take("dormant"); dormant && dormant->AsBool())
        object.MakeDormant();

    // Starts from the present pose, so that giving only `at` keeps the template's rotation and
    // scale.
    Pose pose = object.GetLocalPose();
    if (const Node* at = keys.Take("at"))
        ReadPoint(*at, pose.position);
    if (const Node* rotation = keys.Take("rotation"))
        ReadValue(*rotation, pose.rotation, nullptr);
    if (const Node* scale = keys.Take("scale")) {
        // [x, y] would leave the depth at 0.
        if (scale->IsList() && scale->AsList().size() != 3)
            scale->Fail("a number or [x, y, z] for the scale");
        ReadValue(*scale, pose.scale, nullptr);
    }
    object.SetLocalPose(pose);
}

void ObjectBuilder::ApplyComponents(Object& object, const Node& list)
{
    // Components queued below this index were there before this list began.
    const std::size_t inherited = _unread.size();
    for (const Node& item : list.AsList()) {
        if (item.IsMap() ? item.AsMap().size() != 1 : !item.IsText())
            item.Fail("one type of component, with or without its fields");
        const Node& name = item.IsText() ? item : item.AsMap()[0].key;
        // The fields take the line of the type's name, which is where a missing one is best reported.
        const Node fields =
            name.WithEntries(item.IsText() ? std::vector<Node::Entry>{} : item.AsMap()[0].value.AsMap());
        const TypeInfo* type = TypeRegistry::Get().Find(name.AsText());
        if (!type || !type->makeComponent)
            name.Fail("a type of component");

        // A type that the template gave is changed; one named twice in the same list is added twice.
        const auto given = _firstOfType.find({&object, type});
        // Say a type stands at index 2 and `inherited` is 5: its component gets another layer. A
        // type first added by this list stands at 5 or above, so naming it again adds a second
        // component, while the map keeps pointing to the first.
        if (given != _firstOfType.end() && given->second < inherited) {
            _unread[given->second].layers.push_back(fields);
        } else {
            _firstOfType.try_emplace({&object, type}, _unread.size());
            _unread.push_back({&object.AddComponent(type->makeComponent()), {fields}});
        }
    }
}

void ObjectBuilder::ReadFields()
{
    std::vector<FieldReader> readers;
    // Moves the layers out of the queue, so this can run only once. A later `emplace_back` may
    // move the readers, so nothing may keep a pointer to one beyond its turn.
    for (auto& [component, layers] : _unread) {
        FieldReader& reader = readers.emplace_back(std::move(layers), &component->GetObject());
        if (const Node* enabled = reader.Take("enabled"))
            component->SetEnabled(enabled->AsBool());
        TypeRegistry::Get().Of(*component).describe(*component, nullptr, {.reader = &reader});
        reader.RefuseUnknownKeys();
    }
    // Kept apart from the loop above, so that a step finds the fields of other components already
    // read.
    for (const FieldReader& reader : readers)
        reader.RunFinalSteps();
}

} // namespace Engine
