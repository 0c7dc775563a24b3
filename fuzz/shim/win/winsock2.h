// The Windows sockets header, which the API utility headers include ahead
// of windows.h; nothing the native builds use is declared in it.
#pragma once
