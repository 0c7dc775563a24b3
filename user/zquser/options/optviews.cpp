// The open form views (see optviews.h).
#include "optviews.h"

#include "formdoc.h"
#include "formwindows.h"

std::vector<CMDISchemaView*> OpenFormViews() {
  std::vector<CMDISchemaView*> views;
  if (CFormWindows* windows = CFormWindows::GetInstance())
    for (CMDIFormDoc* doc : windows->GetWindows())
      if (CMDISchemaView* view = doc->GetView()) views.push_back(view);
  return views;
}
