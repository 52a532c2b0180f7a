/*
 * Checks that settings saved under a key come back in the next run, and that a file which is
 * damaged, unreadable or impossible to write does no harm beyond a fallback value or a log line. A
 * second Preferences object on the same temporary folder plays the part of the next run, so what
 * it knows can come only from the file.
 */
#include "Engine/Core/Preferences.h"

#include "Engine/Core/Files.h"
#include "Tests/Engine/EngineFixture.h"
#include "Tests/Support/Permissions.h"

#include <fstream>

using namespace Engine;

namespace EngineTests {
namespace {

TEST(PlayerPreferences, ValuesComeBackByKeyAndOfTheirOwnKind)
{
    TemporaryFolder folder;
    {
        Preferences preferences(folder.GetPath());
        preferences.SetInt("level", 6);
        preferences.SetFloat("delay", 2.5f);
        preferences.SetString("name", "Hero");
        preferences.Save();
    }
    const Preferences preferences(folder.GetPath());
    EXPECT_EQ(preferences.GetInt("level", 0), 6);
    EXPECT_EQ(preferences.GetFloat("delay", 0), 2.5f);
    EXPECT_EQ(preferences.GetString("name", ""), "Hero");

    // A missing key, or one of another kind, gives the fallback.
    EXPECT_EQ(preferences.GetInt("missing", 4), 4);
    // The stored 2.5 is not cut down to 2; a number of the wrong kind counts as missing.
    EXPECT_EQ(preferences.GetInt("delay", 4), 4);
    EXPECT_EQ(preferences.GetInt("name", 4), 4);
    EXPECT_EQ(preferences.GetString("level", "none"), "none");
}

TEST(PlayerPreferences, ADamagedFileGivesTheDefaults)
{
    // The texts fail at different depths: some do not parse, some parse but are not an object, and
    // the last two are objects whose members have unusable values. 1e300 is a valid number that no
    // int can hold.
    for (const std::string text :
         {"{\"level\": 6", "[6]", "\"level\"", "", "{\"level\": [1, 2], \"name\": null}", "{\"level\": 1e300}"}) {
        SCOPED_TRACE(text);
        TemporaryFolder folder;
        std::ofstream(folder.GetPath() / "preferences.json") << text;
        const Preferences preferences(folder.GetPath());
        EXPECT_EQ(preferences.GetInt("level", 3), 3);
        EXPECT_EQ(preferences.GetString("name", "none"), "none");
    }
}

TEST(PlayerPreferences, AFileThatCannotBeReadIsNotWrittenOver)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "preferences.json";
    std::ofstream(file) << R"({"id": "the installation's own"})";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_TRUE(Testing::HeldToPermissions([&] {
        LogCapture log;
        Preferences preferences(folder.GetPath());
        preferences.SetString("id", "another");
        preferences.Save();
        // The new value still holds in memory for this run, although the save is refused to
        // protect the file.
        return preferences.GetString("id", "") == "another" && log.Has(Log::Level::Warning, "cannot be read") &&
               log.Has(Log::Level::Error, "could not be saved");
    }));
    // The file has to be readable again before its text can be compared.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_EQ(Preferences(folder.GetPath()).GetString("id", ""), "the installation's own");
}

TEST(PlayerPreferences, ASaveThatFailsIsLogged)
{
    TemporaryFolder folder;
    std::ofstream(folder.GetPath() / "file") << "";
    // A plain file stands where the folder should be, so nothing can be written beneath it.
    Preferences preferences(folder.GetPath() / "file");
    preferences.SetInt("level", 2);
    LogCapture log;
    preferences.Save();
    EXPECT_TRUE(log.Has(Log::Level::Error, "could not be saved"));
}

TEST(PlayerPreferences, WhatTheNextStartWouldRefuseIsNotSaved)
{
    TemporaryFolder folder;
    {
        Preferences preferences(folder.GetPath());
        preferences.SetString("kept", "yes");
        preferences.Save();
        // The value alone fills the limit, so with its key and quotes the text goes past it. The
        // file from the first save must stay in place.
        preferences.SetString("long", std::string(PlayerFileLimit, 'a'));
        LogCapture log;
        preferences.Save();
        EXPECT_TRUE(log.Has(Log::Level::Error, "could not be saved"));
    }
    const Preferences preferences(folder.GetPath());
    EXPECT_EQ(preferences.GetString("kept", "lost"), "yes");
}

} // namespace
} // namespace EngineTests
