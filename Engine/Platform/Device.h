#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Subsystem.h"

#include <string>

namespace Engine {

/// A pattern of vibration.
enum class HapticPreset { LightImpact };

/// The machine that the game runs on. As it stands it is a screen that nobody sees, which is what tools and tests need.
class Device : public Subsystem<Device> {
public:
    explicit Device(PixelSize screenSize) : _screenSize(screenSize) {}
    virtual ~Device() = default;

    PixelSize GetScreenSize() const { return _screenSize; }

    int GetTargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Does nothing where there is nothing to shake.
    virtual void Vibrate(HapticPreset) {}
    /// Shows a web page in the system's browser. False where there is none, or it would not open.
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }

protected:
    void SetScreenSize(PixelSize size) { _screenSize = size; }

private:
    PixelSize _screenSize;
    int _targetFrameRate = 30;
};

} // namespace Engine
