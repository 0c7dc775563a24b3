// The form views open in the user client's windows, which the Display and
// Color pages redraw after their OK.
#pragma once

#include <vector>

class CMDISchemaView;

std::vector<CMDISchemaView*> OpenFormViews();
