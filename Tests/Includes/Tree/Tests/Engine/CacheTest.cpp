#include "Engine/Graphics/Gl/Cache.h"
