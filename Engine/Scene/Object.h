#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Tween;

/// Whether a search goes into descendants whose own switch is off. It always looks at the object it starts from.
enum class Search { SkipInactive, IncludeInactive };

/// A node of the scene: a name, a transform, components and children, which it owns.
class Object final : public Referable, public Transform {
public:
    explicit Object(std::string name = {});
    ~Object() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Its whole name, or its name without a rig's prefix: "rig:Head" is also called "Head".
    bool IsCalled(std::string_view name) const;

    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// An index into the `LayerTable`.
    int GetLayer() const { return _layer; }
    bool IsOnLayer(std::string_view layer) const;
    void SetLayer(std::string_view layer);

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all its ancestors are on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// A dormant object starts off, but its components are created along with its parent's all the same.
    /// That is what makes it safe to call into a screen that has never been shown.
    void MakeDormant();

    /// Destroys it and everything below it at the end of the frame. Until then it takes no more steps.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    Object* GetParent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& GetChildren() const { return _children; }
    /// If this object is on, or dormant and created, the child's components are created within the call.
    Object& AddChild(std::unique_ptr<Object> child);
    /// Moves it to another parent without moving it in the world.
    void SetParent(Object& parent);
    Object* FindChild(std::string_view name) const;
    /// The first object of that name, from this one down, switched off or not.
    Object* FindBelow(std::string_view name);
    /// A copy with the same switches, but no components, children or parent.
    std::unique_ptr<Object> CopyBare() const;

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }
    /// If this object is on, or dormant and created, the component is created within the call.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// The nearest one on this object or an ancestor.
    template <class T>
    T* GetComponentAbove() const
    {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentAbove<T>();
    }

    /// The first one from this object down: a parent before its children, siblings in order.
    template <class T>
    T* GetComponentBelow(Search search = Search::SkipInactive)
    {
        T* first = nullptr;
        Visit(search, [&](Object& object) { first = first ? first : object.GetComponent<T>(); });
        return first;
    }

    /// All of them from this object down, in the same order.
    template <class T>
    std::vector<Ref<T>> GetComponentsBelow(Search search = Search::SkipInactive)
    {
        std::vector<Ref<T>> found;
        Visit(search, [&](Object& object) {
            for (const auto& component : object._components) {
                if (auto* match = dynamic_cast<T*>(component.get()))
                    found.emplace_back(match);
            }
        });
        return found;
    }

    /// Calls `visit` for this object and its descendants. It must not add or move objects.
    template <class Visitor>
    void Visit(Search search, const Visitor& visit)
    {
        visit(*this);
        for (const auto& child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive)
                child->Visit(search, visit);
        }
    }

    Tween& TweenScale(const Vec3& scale, float seconds);

private:
    friend class World;

    /// The components that a change of switches has reached.
    struct Switched {
        std::vector<Ref<Component>> toCreate;
        std::vector<Ref<Component>> toRefresh;
    };

    void RefreshActivity();
    void PropagateActivity(bool parentActive, bool parentAwake, Switched& switched);
    std::unique_ptr<Object> Detach();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = false;
    bool _awake = false; ///< Its components are created: it is on, or dormant below an object that is awake.
    bool _doomed = false;
};

} // namespace Engine
