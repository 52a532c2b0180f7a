/*
 * Turns a line of text into one action on the playtest and an answer in JSON. RunCommand takes the
 * first word; Execute matches it and reads the rest. Arguments are read in full before the game is
 * touched, so a malformed line leaves the game as it was. A complaint travels up as a BadCommand
 * and becomes the error answer, while other exceptions pass through.
 */
#include "Tools/Driver/Commands.h"

#include "Tools/Driver/Bot.h"
#include "Tools/Driver/State.h"

#include <sstream>

namespace Driver {
namespace {

/// The line was wrong. The run can go on.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Expect(bool condition, const std::string& complaint)
{
    if (!condition)
        throw BadCommand(complaint);
}

/// Reads just these values from the rest of the line.
template <class... Values>
void Read(std::istringstream& words, const std::string& usage, Values&... values)
{
    // With no values the fold is the stream itself, which has not failed after the command word,
    // so `release` alone passes.
    Expect(bool((words >> ... >> values)), "expected: " + usage);
    std::string extra;
    // Leftovers are refused as well: `frames 2.5` reads 2 and then finds `.5`.
    Expect(!(words >> extra), "expected: " + usage);
}

void SaveScreenshot(Playtest& game, std::istringstream& words)
{
    std::string file;
    // The name is the rest of the line, so it may hold spaces.
    Expect(bool(std::getline(words >> std::ws, file)), "expected: shot FILE");
    const Engine::Bitmap screen = game.TakeScreenshot();
    try {
        // A failed save becomes a BadCommand, so a bad path costs an error answer and not the run.
        screen.SavePng(file);
    } catch (const std::runtime_error& error) {
        throw BadCommand(error.what());
    }
}

/// Gives what the command has to add to the state: the bot's tally after `play`.
nlohmann::ordered_json Execute(Playtest& game, const std::string& command, std::istringstream& words)
{
    if (command == "frames") {
        int count = 0;
        Read(words, "frames N", count);
        Expect(count >= 0, "expected a number of frames that is not negative");
        game.RunFrames(count);
    } else if (command == "press" || command == "move") {
        Engine::Vec2 pixel{0};
        Read(words, command + " X Y", pixel.x, pixel.y);
        command == "press" ? game.Press(pixel) : game.Move(pixel);
    } else if (command == "release") {
        Read(words, command);
        game.Release();
    } else if (command == "tap") {
        std::string control;
        Read(words, "tap NAME", control);
        Expect(game.Tap(control), fmt::format("there is no control \"{}\" to press now", control));
    } else if (command == "pause" || command == "resume") {
        Read(words, command);
        game.NotifyPause(command == "pause");
    } else if (command == "shot") {
        SaveScreenshot(game, words);
    } else if (command == "play") {
        float seconds = 0;
        Read(words, "play SECONDS", seconds);
        // Closing the card can take game time, so CanPlay is asked after it, and the clock is read
        // later still: that wait does not count in `seconds`.
        Bot::CloseTutorialCard(game);
        Expect(Bot::CanPlay(), "there is no attempt to play");
        Bot bot(game);
        const double start = Engine::Clock::Get().GetRealTime();
        bot.Play(seconds);
        // Seconds of the unscaled clock: the time that a player would have spent.
        const double spent = std::round((Engine::Clock::Get().GetRealTime() - start) * 100) / 100;
        return {{"bot", {{"throws", bot.CountThrows()}, {"seconds", spent}, {"ending", bot.DescribeEnding()}}}};
    } else {
        throw BadCommand("expected frames, press, move, release, tap, pause, resume, shot or play");
    }
    return {};
}

} // namespace

nlohmann::ordered_json RunCommand(Playtest& game, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    nlohmann::ordered_json more;
    try {
        more = Execute(game, command, words);
    } catch (const BadCommand& error) {
        return {{"error", error.what()}};
    }
    nlohmann::ordered_json state = DescribeState(game.TakeCost());
    // Commands other than `play` give null, which is not an object and adds nothing.
    if (more.is_object())
        state.update(more);
    return state;
}

} // namespace Driver
