#pragma once

#include "Engine/Loading/Asset.h"
#include "Engine/Loading/Cloning.h"
#include "Engine/Loading/Values.h"

namespace Engine {

/// An object that content describes: a scene, a level, a character, an effect.
/// It is built and checked once, with its parameters at their defaults, and cloned for each use.
class Template final : public Asset {
public:
    Template(const std::string& name, const Node& document);

    std::unique_ptr<Object> Instantiate() const { return Clone(*_prototype); }
    Object& Instantiate(Object& parent) const { return Clone(*_prototype, parent); }

    /// For content checks. It is never switched on.
    const Object& GetPrototype() const { return *_prototype; }

private:
    std::unique_ptr<Object> _prototype;
};

/// A field that names a template with a T on its root. It may be empty.
template <class T>
class TemplateOf {
public:
    static TemplateOf FromContent(const Node& node, Object* scope)
    {
        TemplateOf field;
        ReadValue(node, field._template, scope);
        if (field && !field._template->GetPrototype().template GetComponent<T>())
            node.Fail("a template with a " + ContentNameOf(typeid(T)));
        return field;
    }

    explicit operator bool() const { return _template != nullptr; }
    T& Instantiate(Object& parent) const { return *_template->Instantiate(parent).template GetComponent<T>(); }

private:
    Template* _template = nullptr;
};

} // namespace Engine
