#pragma once

#include "Engine/Graphics/Gl/Objects.h"
