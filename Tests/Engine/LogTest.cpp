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

} // namespace
} // namespace EngineTests
