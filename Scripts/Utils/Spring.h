#pragma once

namespace Utils {

/// A damped spring on one number.
class Spring {
public:
    void Update(float deltaTime)
    {
        velocity += (strength * (target - value) - velocity * damper) * deltaTime;
        value += velocity * deltaTime;
    }

    /// Brings it to a stand at 0. Its settings stay.
    void Reset() { velocity = value = 0; }

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }

    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;
};

} // namespace Utils
