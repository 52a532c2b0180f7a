#include "Engine/Physics/Simulation.h"
