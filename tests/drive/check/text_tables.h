/*
 * Declares the check that gathers faults in the interface's text tables.
 */
#pragma once

#include "drive/check/faults.h"

namespace drive {

void check_interface_tables(Faults& faults);

}  // namespace drive
