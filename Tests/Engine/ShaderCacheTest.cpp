/*
 * Checks where KeepShaderCacheIn sends Mesa's shader cache and what it clears away there first.
 * The choice travels through environment variables of the process, so each test sets or unsets
 * them before the call, and the driver reads them only when a context is made. The first test
 * therefore calls it before opening a surface, then compiles and draws for real. The second needs
 * no driver: it lays out cache folders by hand and looks at what is left.
 */
#include "Engine/Core/Files.h"
#include "Engine/Graphics/Gl/Objects.h"
#include "Engine/Platform/GlSurface.h"
#include "Engine/Platform/Window.h"
#include "Tests/Support/Environment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using namespace Engine;

namespace EngineTests {
namespace {

using Testing::Environment;

TEST(ShaderCache, TheDriverKeepsWhatItCompilesInTheDataFolderUnlessTheUserChoseAPlace)
{
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.GetPath() / "data";
    for (const char* chosen : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        SCOPED_TRACE(chosen);
        const Environment one("MESA_SHADER_CACHE_DIR", nullptr);
        const Environment other("MESA_GLSL_CACHE_DIR", nullptr);
        // Made after the two that unset the variables, since it sets one of the same names again;
        // in the other order the choice would be wiped before the call.
        const Environment choice(chosen, "/the/user's/choice");
        KeepShaderCacheIn(data);
        EXPECT_STREQ(std::getenv(chosen), "/the/user's/choice");
        // Choosing the older variable must leave the newer one unset: both sides are then true.
        // When the newer one is itself the choice, both are false.
        EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DIR") == nullptr, chosen != std::string("MESA_SHADER_CACHE_DIR"));
    }

    const Environment unset("MESA_SHADER_CACHE_DIR", nullptr);
    const Environment older("MESA_GLSL_CACHE_DIR", nullptr);
    KeepShaderCacheIn(data);
    ASSERT_NE(std::getenv("MESA_SHADER_CACHE_DIR"), nullptr);
    EXPECT_EQ(std::filesystem::path(std::getenv("MESA_SHADER_CACHE_DIR")), data);

    // The driver takes it as it makes its first context, and writes what it compiled by the time it is closed. Its
    // cache is on here whatever the machine says, since what is tested is where it goes.
    const Environment cacheOn("MESA_SHADER_CACHE_DISABLE", "false");
    {
        // The surface lives in this inner block so that it is closed before the folder is looked
        // for.
        const std::unique_ptr<GlSurface> surface = GlSurface::OpenOffscreen({16, 16});
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        ASSERT_NE(version.find("Mesa"), std::string::npos) << "the game draws with Mesa's driver, not " << version;
        const Gl::Program program("void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n",
                                  "out vec4 color;\nvoid main() { color = vec4(0.25, 0.5, 0.75, 1.0); }\n");
        program.Use();
        glDrawArrays(GL_POINTS, 0, 1);
        glFinish();
    }
    EXPECT_TRUE(std::filesystem::is_directory(data / "mesa_shader_cache"));
}

TEST(ShaderCache, ALinkOrAPipeInTheCacheOrInPlaceOfItIsRemovedAndWhatALinkLedToIsLeft)
{
    const Environment older("MESA_GLSL_CACHE_DIR", nullptr);
    const TemporaryFolder folder;
    const std::filesystem::path outside = folder.GetPath() / "outside";
    std::filesystem::create_directories(outside / "1c");
    std::ofstream(outside / "index") << "elsewhere";
    // Hands back the path it was given, so that a folder can be made in the middle of a longer
    // path expression.
    const auto made = [&](const std::filesystem::path& data) {
        std::filesystem::create_directories(data);
        return data;
    };

    // In place of the cache, and within it: the driver's index and one of its folders of shaders.
    const std::filesystem::path replaced = made(folder.GetPath() / "replaced");
    std::filesystem::create_directory_symlink(outside, replaced / "mesa_shader_cache");
    const std::filesystem::path within = made(folder.GetPath() / "within") / "mesa_shader_cache";
    made(within / "0f");
    std::ofstream(within / "0f" / "kept") << "a compiled shader";
    // Among the compiled shaders, where the driver would read through the link, wait on the pipe, and read all of a
    // file far larger than any shader.
    std::filesystem::create_symlink(outside / "index", within / "0f" / "linked");
    ASSERT_EQ(mkfifo((within / "0f" / "piped").c_str(), 0644), 0);
    std::ofstream(made(within / "2a") / "huge") << "";
    // Sets the length to 2^32 bytes, 4 GiB, without writing them. The shift is done in uintmax_t
    // because a 32-bit int cannot hold the result.
    std::filesystem::resize_file(within / "2a" / "huge", std::uintmax_t{1} << 32);
    const std::filesystem::path piped = made(folder.GetPath() / "piped");
    ASSERT_EQ(mkfifo((piped / "mesa_shader_cache").c_str(), 0644), 0);
    std::filesystem::create_symlink(outside / "index", within / "index");
    std::filesystem::create_directory_symlink(outside / "1c", within / "1c");

    for (const std::filesystem::path& data : {replaced, within.parent_path(), piped}) {
        // Unset anew in each pass: the call sets this variable, and a value left from the pass
        // before would count as the user's choice, so the next folder would not be used.
        const Environment unchosen("MESA_SHADER_CACHE_DIR", nullptr);
        KeepShaderCacheIn(data);
    }
    // symlink_status looks at the link itself. A plain exists would follow it and answer for the
    // target, which is meant to remain, or would miss a link whose target had gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(replaced / "mesa_shader_cache")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(within / "index")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(within / "1c")));
    for (const std::filesystem::path& gone :
         {within / "0f" / "linked", within / "0f" / "piped", within / "2a" / "huge", piped / "mesa_shader_cache"})
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(gone))) << gone;
    EXPECT_TRUE(std::filesystem::exists(within / "0f" / "kept")) << "what the driver compiled stays";
    // Removing a link must not reach through it: the file and the folder outside are still there,
    // the file with its text unchanged.
    EXPECT_EQ(ReadFile(outside / "index"), "elsewhere");
    EXPECT_TRUE(std::filesystem::is_directory(outside / "1c"));
}

} // namespace
} // namespace EngineTests
