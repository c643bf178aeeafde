#pragma once

#include "core/purse.h"
#include "runtime/json.h"
#include "shell/menu.h"
