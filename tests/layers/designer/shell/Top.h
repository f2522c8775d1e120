#pragma once
#include "frontends/Backwards.h"
#include "canvas/Upward.h"
