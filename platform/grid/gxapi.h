// Export decoration of the grid layer zqgrid: its four classes are exported
// by name (zqgrid.def); programs import them.
#pragma once

#ifdef ZQGRID_BUILD
#define GRID_API __declspec(dllexport)
#else
#define GRID_API __declspec(dllimport)
#endif
