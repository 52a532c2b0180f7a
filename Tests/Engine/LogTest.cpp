/*
 * Checks the text and level of log lines as a sink receives them. A LogCapture takes the lines for
 * as long as it lives, and the tests read them back from it. They cover the filling in of
 * arguments, the escaping of control characters and broken UTF-8, and the shortening of very long
 * lines.
 */
#include "Tests/Engine/EngineFixture.h"

namespace EngineTests {
namespace {

TEST(Log, LinesReachARedirectedSink)
{
    {
        LogCapture capture;
        Engine::Log::Info("Entered scene \"{}\"", "Main");
        Engine::Log::Warning("{} left", 3);
        Engine::Log::Error("broken");
        ASSERT_EQ(capture.GetLines().size(), 3u);
        EXPECT_TRUE(capture.Has(Engine::Log::Level::Info, "Entered scene \"Main\""));
        EXPECT_TRUE(capture.Has(Engine::Log::Level::Warning, "3 left"));
        EXPECT_TRUE(capture.Has(Engine::Log::Level::Error, "broken"));
    }
    // Standard error takes them again, and the sink that is gone sees nothing.
    Engine::Log::Info("to standard error");
}

TEST(Log, TextFromOutsideCannotMakeALineOfItsOwnNorReachTheTerminal)
{
    using namespace std::string_literals;
    for (const auto& [text, shown] : {
             std::pair{"plain words, é and ×"s, "plain words, é and ×"s},
             {"one\n12:00:00.000 error   forged"s, "one\\n12:00:00.000 error   forged"s},
             {"back\rover\tthere"s, "back\\rover\\tthere"s},
             {"\x1b]0;title\x07\x1b[2J"s, "\\x1b]0;title\\x07\\x1b[2J"s},
             {"nul\0 and del\x7f"s, "nul\\x00 and del\\x7f"s},
             {"next line \xc2\x85 and CSI \xc2\x9b"s, "next line \\u0085 and CSI \\u009b"s},
             {"no UTF-8: \xff \xc3 \xe0\x80\x80 \xed\xa0\x80"s,
              "no UTF-8: \\xff \\xc3 \\xe0\\x80\\x80 \\xed\\xa0\\x80"s},
         }) {
        SCOPED_TRACE(shown);
        LogCapture capture;
        Engine::Log::Warning("RemoteConfig: showRateLevelData={}", text);
        ASSERT_EQ(capture.GetLines().size(), 1u);
        EXPECT_EQ(capture.GetLines()[0].text, "RemoteConfig: showRateLevelData=" + shown);
    }
}

TEST(Log, ALineAsLongAsAFileKeepsItsStartAndItsEnd)
{
    // A two-byte letter in front and an escape character behind, round a mebibyte of plain text:
    // both ends must come through whole and escaped, though the middle is cut.
    const std::string quoted = "\xc3\xa9" + std::string(1 << 20, 'a') + "\x1b";
    LogCapture capture;
    Engine::Log::Error("save.json is damaged (last read: '{}'), so the game goes on from its spare", quoted);
    ASSERT_EQ(capture.GetLines().size(), 1u);
    const std::string& shown = capture.GetLines()[0].text;
    EXPECT_LT(shown.size(), 5000u);
    EXPECT_TRUE(shown.starts_with("save.json is damaged (last read: '\xc3\xa9"
                                  "aaa"))
        << shown.substr(0, 50);
    // The words of the message behind the quoted text survive too, so the cut falls within the
    // line and not at its end.
    EXPECT_TRUE(shown.ends_with("aaa\\x1b'), so the game goes on from its spare")) << shown.substr(shown.size() - 60);
    EXPECT_NE(shown.find(" bytes left out] "), std::string::npos);
}

} // namespace
} // namespace EngineTests
