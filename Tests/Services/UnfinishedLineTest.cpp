#include "Engine/Core/Files.h"
#include "Services/Analytics/LocalAnalytics.h"
#include "Tests/Services/ServiceRun.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace Services;

namespace {

class UnfinishedLine : public Testing::ServiceRun {};

// A kill in the middle of a long line leaves its beginning in the file. Were the next event simply added, the two
// would make one line that is no JSON.
TEST_F(UnfinishedLine, ALineThatACrashCutShortGoesAtStartBeforeTheNextEvent)
{
    Run();
    const std::string whole = R"({"time":"2026-01-01T00:00:00Z","user":null,"event":"before","parameters":{}})"
                              "\n";
    const std::string cut = R"({"time":"2026-01-01T00:00:01Z","user":null,"ev)";
    for (const auto& [before, kept] : {std::pair{whole + cut, 1u}, {cut, 0u}, {whole, 1u}}) {
        SCOPED_TRACE(before);
        Engine::ReplaceFile(DataFolder() / "analytics.jsonl", before);
        LocalAnalytics analytics(DataFolder());
        EXPECT_EQ(Engine::ReadFile(analytics.GetFile()), kept ? whole : "") << "dropped at start";
        analytics.LogEvent("after", {});
        analytics.LogEvent("later", {});

        std::vector<std::string> events;
        std::istringstream lines(Engine::ReadFile(analytics.GetFile()));
        for (std::string line; std::getline(lines, line);)
            events.push_back(nlohmann::json::parse(line).at("event"));
        std::vector<std::string> expected(kept, "before");
        expected.insert(expected.end(), {"after", "later"});
        EXPECT_EQ(events, expected);
    }
}

} // namespace
