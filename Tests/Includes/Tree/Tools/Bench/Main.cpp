#include "Engine/Physics/Simulation.h"

#include <btBulletDynamicsCommon.h>
