// Export decoration of the common utility library zcmn63: its classes and
// functions are exported by name; programs and other DLLs import them.
#pragma once

#ifdef ZCMN63_BUILD
#define ZCMN_API __declspec(dllexport)
#else
#define ZCMN_API __declspec(dllimport)
#endif
