#pragma once

#include "Engine/Scene/Component.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A component that the engine finds without searching the scene: `T::All()` lists the active ones.
/// A class that overrides `OnEnable` or `OnDisable` runs these too.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they became active.
    static const std::vector<T*>& All() { return Active; }

    /// Calls `step` on each active one in order, while steps switch some on or off: one switched off before its turn
    /// is passed over, one switched on is reached in this walk, and the others each have their turn once.
    template <class Step>
    static void ForEach(const Step& step)
    {
        Walk walk{Walking};
        Walking = &walk;
        const struct Ended {
            ~Ended() { Walking = Walking->outer; }
        } ended;
        while (walk.next < Active.size())
            step(*Active[walk.next++]);
    }

protected:
    void OnEnable() override { Active.push_back(static_cast<T*>(this)); }
    void OnDisable() override
    {
        const auto slot = std::ranges::find(Active, static_cast<T*>(this));
        if (slot == Active.end())
            return;
        const auto index = std::size_t(slot - Active.begin());
        Active.erase(slot);
        // The walks under way keep their place.
        for (Walk* walk = Walking; walk; walk = walk->outer) {
            if (index < walk->next)
                --walk->next;
        }
    }

private:
    /// A walk under way, and the one that it is within, if any.
    struct Walk {
        Walk* outer;
        std::size_t next = 0;
    };

    static inline std::vector<T*> Active;
    static inline Walk* Walking = nullptr;
};

} // namespace Engine
