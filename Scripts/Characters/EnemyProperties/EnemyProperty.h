#pragma once

#include "Scripts/Characters/Enemy.h"

namespace Characters::EnemyProperties {

/// One job of an enemy, as a component beside it. `T` is the interface through which it drives the enemy, if any.
template <class T = void>
class EnemyProperty;

template <>
class EnemyProperty<void> : public Engine::Component {
public:
    /// The enemy calls this once, when it is created, so a property is bound before it first acts.
    void SetEnemy(Enemy& e)
    {
        enemy = &e;
        OnAwake();
    }

protected:
    virtual void OnAwake() = 0;

    Engine::Ref<Enemy> enemy;
};

template <class T>
class EnemyProperty : public EnemyProperty<> {
protected:
    /// The enemy as a T. Null when it is none.
    T* property() const { return dynamic_cast<T*>(enemy.Get()); }
};

} // namespace Characters::EnemyProperties
