// The form window's numbered texts with printf arguments.
#pragma once

#include <windows.h>

#include "genstr.h"

// The string resource's text as the format of the arguments.
CGNString FormatResourceText(UINT id, ...);
