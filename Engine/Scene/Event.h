#pragma once

#include "Engine/Loading/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Responses.h"

#include <string>

namespace Engine {

template <class... Payload>
class Listener;

/// A named event, with or without a payload. Whoever raises it does not know who answers.
template <class... Payload>
class Event final : public Asset {
public:
    static void Describe(Schema<Event>& schema) { schema.Operation("Raise", &Event::Raise); }

    /// The active listeners answer within the call, in the order in which they became active.
    void Raise(const Payload&... payload)
    {
        // A copy, because a response may switch listeners on or off.
        for (const auto& listener : std::vector(_listeners)) {
            if (listener && listener->IsActive())
                listener->responses.Invoke(payload...);
        }
    }

private:
    friend class Listener<Payload...>;

    std::vector<Ref<Listener<Payload...>>> _listeners;
};

/// Answers an event for as long as it is active.
template <class... Payload>
class Listener final : public Component {
public:
    static void Describe(Schema<Listener>& schema)
    {
        schema.Field("event", &Listener::event).Required();
        schema.Field("responses", &Listener::responses);
    }

    Event<Payload...>* event = nullptr;
    Responses<Payload...> responses;

private:
    void OnEnable() override { event->_listeners.emplace_back(this); }
    void OnDisable() override { std::erase(event->_listeners, Ref(this)); }
};

using GameEvent = Event<>;
using IntGameEvent = Event<int>;
using StringGameEvent = Event<std::string>;

} // namespace Engine
