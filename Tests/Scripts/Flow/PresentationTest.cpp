/*
 * Drives the real game on a fixed clock and checks what a player sees, hears and feels: slow
 * motion, sounds, vibrations, pooled effects and the limits of the camera. Each test calls Start
 * first, since that builds the game and its scene, then acts through taps or the managers and
 * moves time on with RunFor or RunFrames. Results are read from the engine clock, the fixture's
 * counters and log, and the state of the scene.
 */
#include "Engine/Graphics/Camera.h"
#include "Scripts/AimController.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Managers/VibrateManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Tests/Scripts/Flow/Stage.h"
#include "Tools/Driver/Bot.h"

namespace {

using Engine::ArgumentOutOfRange;
using Engine::Clock;
using Engine::ParticleSystem;
using Engine::Ref;
using Engine::Search;

class Presentation : public Testing::Stage {
protected:
    void Play() { ASSERT_TRUE(Game().Tap("Home/Play")); }

    static float TimeScale() { return Clock::Get().GetTimeScale(); }

    /// Every pooled effect, in the order in which the pools were filled.
    static std::vector<Ref<ParticleSystem>> Effects()
    {
        // Inactive instances count as well, so the size is that of all pools together, whatever is
        // playing.
        return Managers::VfxManager::Instance->GetObject().GetComponentsBelow<ParticleSystem>(Search::IncludeInactive);
    }
    static int CountPlaying()
    {
        return int(
            std::ranges::count_if(Effects(), [](const Ref<ParticleSystem>& effect) { return effect->IsPlaying(); }));
    }
};

// A burst lasts 0.1 s, so the checks stand on both sides of that limit: still slow after 0.09 s,
// back to normal after 0.09 + 0.02 = 0.11 s.
TEST_F(Presentation, ADeathSlowsTimeForATenthOfASecondOfGameTime)
{
    Start(3);
    Play();

    KillEnemy(0);
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor);
    // The physics step shrinks with the time scale, here from 0.02 s to 0.002 s, and has to come
    // back with it.
    EXPECT_FLOAT_EQ(Clock::Get().GetPhysicsStep(), 0.002f);
    RunFor(0.09);
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor);
    RunFor(0.02);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FLOAT_EQ(Clock::Get().GetPhysicsStep(), 0.02f);

    // A second death starts the wait again.
    KillEnemy(1);
    // The second check falls 0.05 + 0.08 = 0.13 s after the first of these two deaths but only
    // 0.08 s after the other, so time is still slow only if the wait was restarted. The last 0.03
    // s make it 0.11 s.
    RunFor(0.05);
    KillEnemy(2);
    RunFor(0.08);
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor);
    RunFor(0.03);
    EXPECT_EQ(TimeScale(), 1);

    // A retry ends a burst at once, and the burst that it cut short changes nothing later.
    KillHero();
    RunFor(0.05);
    Flow().Retry();
    EXPECT_EQ(TimeScale(), 1);
    // This slow motion has no timed end. The 0.2 s that follow outlast the 0.05 s left of the
    // burst that the retry cut short, so a timer left over from it would show as a scale of 1.
    Managers::TimeManager::Instance->EnableSlowMotion(false);
    RunFor(0.2);
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor);
}

// Two things ask for slow time, the burst and the held aim, and normal speed returns only when
// neither does. The first half releases during the burst, the second lets the burst run out during
// the aim.
TEST_F(Presentation, AnAimHeldWhenABurstEndsKeepsTimeSlowUntilItsRelease)
{
    Start(3);
    Play();
    Game().Press({270, 500});
    Game().Move({300, 400});
    KillEnemy(0);
    Game().Release();
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor) << "a release does not end the burst early";
    RunFor(0.11);
    EXPECT_EQ(TimeScale(), 1);

    // The release above may have begun a throw, so the next press waits until the hero is done
    // with it; the assertion after the press makes sure that an aim really began.
    ASSERT_TRUE(RunUntil([] { return !Levels().currentHero->IsShooting(); }));
    Game().Press({270, 500});
    ASSERT_TRUE(AimController::Instance->IsAiming());
    KillEnemy(1);
    // Twice the length of a burst, so only the aim can still hold time back.
    RunFor(0.2);
    EXPECT_EQ(TimeScale(), Managers::TimeManager::SlowFactor) << "the aim is still held";
    Game().Move({300, 300});
    Game().Release();
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Presentation, SoundsAndVibrationsFollowTheirSettingAtTheMomentOfEachCall)
{
    Start(1);
    const Managers::SoundManager& sounds = *Managers::SoundManager::Instance;
    Engine::Variable<bool>& sound = Shared<bool>("setting_SoundEnable");

    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        sound.Set(on);
        // The counters run on through the whole test, so each pass compares with its own starting
        // value.
        const int before = Audio().effects;
        sounds.PlaySfx(Sfx::Start, 1);
        Managers::SoundManager::Instance->PlayClickSound(true);
        Managers::SoundManager::Instance->PlayClickSound(false);
        sounds.PlaySfx(Engine::AudioClips{}, 1);
        sounds.PlaySfx(Sfx(5), 1); // No kind has that number.
        // Of the five calls only the start sound and the two clicks have something to play; an
        // empty set of clips and an unknown kind stay silent without an error.
        EXPECT_EQ(Audio().effects - before, on ? 3 : 0);

        Shared<bool>("setting_VibrateEnable").Set(on);
        const int vibrations = Vibrations();
        Managers::VibrateManager::Instance->Vibrate(Engine::HapticPreset::LightImpact);
        EXPECT_EQ(Vibrations() - vibrations, on ? 1 : 0);
    }

    // The music begins a second after the scene, and the sound setting never touches it.
    RunFor(1);
    EXPECT_EQ(Audio().music, 1);
    Engine::Variable<bool>& music = Shared<bool>("setting_MusicEnable");
    music.Set(false);
    Managers::SoundManager::Instance->UpdateBgMusic();
    music.Set(true);
    Managers::SoundManager::Instance->UpdateBgMusic();
    // Exactly one pause also shows that switching the sound setting off in the loop above did not
    // pause the music.
    EXPECT_EQ(Audio().pauses, 1);
    EXPECT_EQ(Audio().resumes, 1);
    EXPECT_EQ(Audio().music, 1) << "it goes on from where it was paused";
}

// Music that never began has nothing to resume, so switching it on must start it, which the
// counter tells apart from a resume.
TEST_F(Presentation, MusicThatWasOffAtTheStartBeginsWhenItIsSwitchedOn)
{
    Start(1, [](GameData& save) { save.MusicEnable = false; });
    RunFor(1.5);
    EXPECT_EQ(Audio().music, 0);

    Shared<bool>("setting_MusicEnable").Set(true);
    Managers::SoundManager::Instance->UpdateBgMusic();
    EXPECT_EQ(Audio().music, 1);
}

TEST_F(Presentation, AnEffectPoolGrowsByOneWhenEveryInstanceIsBusy)
{
    Start(1);
    Managers::VfxManager& vfx = *Managers::VfxManager::Instance;
    ASSERT_EQ(Effects().size(), 27u);
    // The index 11 rests on the order and the sizes of the pools before this one; changing either
    // moves it.
    constexpr std::size_t FirstWallImpact = 5 + 2 + 2 + 2; // After the blood, bomb, big bomb and spike bomb pools.

    // Ten instances are there from the start, so the eleventh impact finds all of them busy and
    // the total goes from 27 to 28, with one warning.
    for (int impact = 0; impact < 11; ++impact)
        vfx.AddEffect({0, 1, 0}, EffectType::WallCollision);
    EXPECT_EQ(Effects().size(), 28u);
    EXPECT_EQ(CountPlaying(), 11);
    EXPECT_EQ(CountLog("VfxManager: Init effect: WallCollision", Engine::Log::Level::Warning), 1);

    // A clear stops them at once, and the first of the pool serves the next impact.
    vfx.Clear();
    EXPECT_EQ(CountPlaying(), 0);
    vfx.AddEffect({0, 2, 0}, EffectType::WallCollision);
    EXPECT_TRUE(Effects()[FirstWallImpact]->IsPlaying());
    EXPECT_EQ(CountPlaying(), 1);

    // One that has finished is free again, though nobody switched it off.
    RunFor(1);
    // Still active but no longer playing: a pool that took active to mean busy would pass this
    // instance over.
    ASSERT_TRUE(Effects()[FirstWallImpact]->GetObject().IsActiveSelf());
    ASSERT_FALSE(Effects()[FirstWallImpact]->IsPlaying());
    vfx.AddEffect({0, 3, 0}, EffectType::WallCollision);
    EXPECT_TRUE(Effects()[FirstWallImpact]->IsPlaying());
    EXPECT_EQ(Effects().size(), 28u);

    EXPECT_THROW(vfx.AddEffect({0, 0, 0}, EffectType::None), ArgumentOutOfRange);
    // The kind without a pool is refused before any effect starts, so only the last impact is
    // playing.
    EXPECT_EQ(CountPlaying(), 1);
}

// Throws up to the right, up to the left and low to the right push the view toward different edges
// of the level. Every target gets a fresh game, so the bounds and the first view are read again
// after each Start.
TEST_F(Presentation, TheCameraNeverShowsMoreThanTheLevel)
{
    for (const Engine::Vec2 target : {Engine::Vec2{3, 12}, Engine::Vec2{-3, 9}, Engine::Vec2{3, 0.5f}}) {
        SCOPED_TRACE(fmt::format("thrown toward {} {}", target.x, target.y));
        Start(3);
        const Engine::Rect bounds = Levels().currentLevel->confider->GetRect();
        const Engine::Vec2 before = Engine::Camera::Main()->GetView().GetCenter();
        Play();
        Driver::Bot(Game()).ThrowAt([target] { return target; });
        ASSERT_FALSE(Managers::WeaponManager::Instance->GetCurrentHeroWeapon().isGrabbed);

        float travelled = 0;
        for (int frame = 0; frame < 4 * FramesPerSecond; ++frame) {
            RunFrames(1);
            const Engine::Rect view = Engine::Camera::Main()->GetView();
            // Allows for float rounding when the view lies exactly on an edge.
            constexpr float Slack = 1e-3f;
            ASSERT_GE(view.min.x, bounds.min.x - Slack) << "frame " << frame;
            ASSERT_GE(view.min.y, bounds.min.y - Slack) << "frame " << frame;
            ASSERT_LE(view.max.x, bounds.max.x + Slack) << "frame " << frame;
            ASSERT_LE(view.max.y, bounds.max.y + Slack) << "frame " << frame;
            travelled = std::max(travelled, glm::distance(view.GetCenter(), before));
        }
        // Without this a camera that never moved would pass all the checks above.
        EXPECT_GT(travelled, 0.5f) << "the view follows the kunai";
    }
}

} // namespace
