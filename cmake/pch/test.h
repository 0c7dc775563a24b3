// The test programs' precompiled headers: the Windows tree's and GoogleTest.
#pragma once

#include "win.h"

#include <gtest/gtest.h>
