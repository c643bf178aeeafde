#pragma once

#include "puzzle/board/board.h"
