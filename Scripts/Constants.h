#pragma once

#include <array>
#include <string_view>

/// The fixed numbers of the game.
struct Constants {
    static constexpr int DefaultCoins = 1000;         ///< The balance of a new game.
    static constexpr int DefaultSkinCost = 1000;      ///< The price of a skin in the shop.
    static constexpr int TotalLevels = 42;            ///< The levels that exist.
    static constexpr int LevelStartRandomLevels = 42; ///< The last level that is played in order.
    static constexpr int DefaultAdsSpinCoins = 50;    ///< What a win pays without an advertisement.
    /// The level numbers, as a win has raised them, at which a skin may be offered.
    static constexpr std::array ShowSkinAlertLevels{6, 16, 26, 36};
    static constexpr int AppOpenBlockTime = 5; ///< Seconds.
    static constexpr int OverlapSize = 20;     ///< The most colliders that a blast catches.
    static constexpr int MapLevels = 6;        ///< Levels that share a background and their landing sounds.
    static constexpr int MinLevelPlayable = 3; ///< The lowest level that is drawn at random.
};

/// The physics layers.
struct Layer {
    static constexpr std::string_view Wall = "Wall";
    static constexpr std::string_view Dead = "Dead";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Hero = "Hero";
    static constexpr std::string_view HeroWeapon = "HeroWeapon";
    static constexpr std::string_view EnemyWeapon = "EnemyWeapon";
    static constexpr std::string_view Shield = "Shield";
};

/// The names that the screen events carry.
struct PanelName {
    static constexpr const char* Home = "Home";
    static constexpr const char* InGame = "InGame";
    static constexpr const char* Setting = "Setting";
    static constexpr const char* Win = "Win";
    static constexpr const char* Lose = "Lose";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* SkinAlert = "SkinAlert";
    static constexpr const char* RateUs = "RateUs";
};
