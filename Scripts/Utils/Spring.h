#pragma once

namespace Utils {

/// A damped spring on one number.
class Spring {
public:
    /// Moves the value with the new velocity, not the old: that keeps a stiff spring from blowing up.
    void Update(float deltaTime)
    {
        velocity += (strength * (target - value) - velocity * damper) * deltaTime;
        value += velocity * deltaTime;
    }

    /// Brings it to a stand at 0. Its settings stay.
    void Reset() { velocity = value = 0; }

    /// Each of these reads or writes its one field.
    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }

    float strength = 0; ///< How hard it pulls toward `target`.
    float damper = 0;   ///< How much of the velocity it loses, a second.
    float target = 0;   ///< Where it comes to rest.
    float velocity = 0;
    float value = 0;
};

} // namespace Utils
