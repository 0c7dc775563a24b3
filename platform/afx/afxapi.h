// Export decoration of the class layer zqafx: its classes and functions are
// exported by name; programs and extension DLLs import them.
#pragma once

#ifdef ZQAFX_BUILD
#define AFX_API __declspec(dllexport)
#else
#define AFX_API __declspec(dllimport)
#endif
