#pragma once

#include "core/wallet.h"
#include "runtime/sdl/window.h"
