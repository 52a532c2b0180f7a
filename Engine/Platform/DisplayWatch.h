#pragma once

struct SDL_Window;

namespace Engine {

// On an X server another program may destroy the game's window, or drop the game's connection (a window manager's
// forced close does either, and so does a server that stops), and the X library would print an error and exit with a
// failure. Watched, a window destroyed is taken for the window closed, and the game ends as it does when the player
// closes it; a connection dropped ends the game at once, saying so. Elsewhere nothing is watched.

/// Before SDL's video starts, so that SDL passes on to the watch what it hears, and gives it back when it stops.
void WatchDisplay();
/// Once the window is open.
void WatchWindow(SDL_Window* window);
/// Asks the display whether the watched window is still there, as nothing else may while the game is in the
/// background.
void LookForWindow();
/// A release that went elsewhere while the window was hidden leaves SDL believing the left button held, and SDL drops
/// the next press as nothing new: where the watched window's display can be told, SDL hears of the release now.
void EndHeldButton();
/// The watched window is no longer there to draw on or to read from.
bool IsWindowGone();

} // namespace Engine
