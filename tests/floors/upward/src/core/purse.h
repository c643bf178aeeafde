/*
 * Defines one empty type and includes nothing, so a chain of includes ends here.
 */
#pragma once

struct Purse {};
