#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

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

} // namespace Testing
