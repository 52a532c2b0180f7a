#pragma once

#include "Scripts/Constants.h"
