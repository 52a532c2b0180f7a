#include "Engine/Core/Files.h"
#include "Engine/Graphics/Gl/Objects.h"
#include "Engine/Platform/GlSurface.h"
#include "Engine/Platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace EngineTests {
namespace {

/// Sets an environment variable, or clears it, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(ShaderCache, TheDriverKeepsWhatItCompilesInTheDataFolderUnlessTheUserChoseAPlace)
{
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.GetPath() / "data";
    for (const char* chosen : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        SCOPED_TRACE(chosen);
        const Environment one("MESA_SHADER_CACHE_DIR", nullptr);
        const Environment other("MESA_GLSL_CACHE_DIR", nullptr);
        const Environment choice(chosen, "/the/user's/choice");
        KeepShaderCacheIn(data);
        EXPECT_STREQ(std::getenv(chosen), "/the/user's/choice");
        EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DIR") == nullptr, chosen != std::string("MESA_SHADER_CACHE_DIR"));
    }

    const Environment unset("MESA_SHADER_CACHE_DIR", nullptr);
    const Environment older("MESA_GLSL_CACHE_DIR", nullptr);
    KeepShaderCacheIn(data);
    ASSERT_NE(std::getenv("MESA_SHADER_CACHE_DIR"), nullptr);
    EXPECT_EQ(std::filesystem::path(std::getenv("MESA_SHADER_CACHE_DIR")), data);

    // The driver takes it as it makes its first context, and writes what it compiled by the time it is closed.
    {
        const std::unique_ptr<GlSurface> surface = GlSurface::OpenOffscreen({16, 16});
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (version.find("Mesa") == std::string::npos)
            GTEST_SKIP() << "not Mesa's driver: " << version;
        const Gl::Program program("void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n",
                                  "out vec4 color;\nvoid main() { color = vec4(0.25, 0.5, 0.75, 1.0); }\n");
        program.Use();
        glDrawArrays(GL_POINTS, 0, 1);
        glFinish();
    }
    EXPECT_TRUE(std::filesystem::is_directory(data / "mesa_shader_cache"));
}

} // namespace
} // namespace EngineTests
