#pragma once

#include "runtime/json.h"
