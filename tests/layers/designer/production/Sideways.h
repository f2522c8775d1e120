#pragma once
#include "frontends/Backwards.h"
