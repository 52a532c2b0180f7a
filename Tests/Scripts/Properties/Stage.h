#pragma once

#include "Tests/Scripts/Properties/Dummies.h"
#include "Tests/Support/Arena.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace PropertiesTests {

/// A dummy enemy to place: its class, its own fields and the properties and children that it has.
struct DummyRecipe {
    explicit DummyRecipe(std::string type, Engine::Vec2 at = {0, 0}) : type(std::move(type)), at(at) {}

    DummyRecipe& With(std::string moreFields)
    {
        fields = std::move(moreFields);
        return *this;
    }
    DummyRecipe& Having(std::string moreProperties)
    {
        properties = std::move(moreProperties);
        return *this;
    }
    DummyRecipe& Holding(std::string moreChildren)
    {
        children = std::move(moreChildren);
        return *this;
    }
    DummyRecipe& FacingRight()
    {
        facingLeft = false;
        return *this;
    }

    std::string type; ///< "RangedDummy" and so on.
    Engine::Vec2 at;
    bool facingLeft = true;
    std::string fields;     ///< More fields of the dummy itself, as YAML: "windUp: 0.5, enemyWeapon: Missile".
    std::string properties; ///< Property components, as YAML list items.
    std::string children;   ///< More children, as YAML list items.
};

/// A room of the arena with the dummies known to its content, and two harmless enemies standing by, so that the death
/// of one dummy never wins the level.
class Stage {
public:
    static constexpr int FramesPerSecond = 60;

    /// The bystanders stand side by side from `bystanders`, or else at the right end of the floor.
    explicit Stage(Testing::Room room = Testing::Room::Dojo(), std::optional<Engine::Vec2> bystanders = {});

    Testing::Arena& GetArena() { return _arena; }
    Characters::Hero& GetHero() const { return _arena.GetHero(); }

    /// Into the level's live content, so that a retry takes it away.
    Dummy& Place(const DummyRecipe& recipe);
    template <class T>
    T& Place(const DummyRecipe& recipe)
    {
        return dynamic_cast<T&>(Place(recipe));
    }

    void RunFor(float seconds, const std::function<void()>& eachFrame = {}) { _arena.RunFor(seconds, eachFrame); }
    int RunUntil(const std::function<bool()>& done, float seconds) { return _arena.RunUntil(done, seconds); }

    /// The YAML of a dummy, as `Place` builds it.
    static std::string ToYaml(const DummyRecipe& recipe);

private:
    static Testing::Room WithBystanders(Testing::Room room, std::optional<Engine::Vec2> place);

    Testing::Arena _arena;
};

} // namespace PropertiesTests
