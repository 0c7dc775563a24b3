// Export decoration of the windows client utility library zwutl63: its
// classes and functions are exported by name.
#pragma once

#ifdef ZWUTL63_BUILD
#define ZWUTL_API __declspec(dllexport)
#else
#define ZWUTL_API __declspec(dllimport)
#endif
