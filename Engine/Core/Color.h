/*
 * Color arithmetic works on all four channels and clamps nothing, so a sum or a scaled color can
 * leave the range from 0 to 1.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Opacity is scaled too: White * 0.5f is half transparent, unless WithAlpha sets it
    // afterwards.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVector() const { return {r, g, b, a}; }
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};

} // namespace Engine
