/*
 * Builds the game on headless settings, then loads every asset, expecting no exception.
 */
#include "App/Game.h"
#include "Tests/Support/Headless.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedContent, EveryFileLoads)
{
    Testing::Headless headless;
    App::Game game(headless.Settings());
    EXPECT_NO_THROW(Engine::AssetLibrary::Get().LoadAll());
}

} // namespace
