#pragma once
#include "production/Sideways.h"
#include "library/Other.h"
