#include <SDL.h>
#include <fmt/core.h>
#include <glm/glm.hpp>
#include <yaml-cpp/yaml.h>
