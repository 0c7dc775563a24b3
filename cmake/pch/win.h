// The headers nearly every source of the Windows tree includes, compiled
// once: the Windows and socket headers (winsock2.h before windows.h, as the
// socket users need) and the standard library's common parts.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>
