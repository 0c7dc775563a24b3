// Steps the roads of the form of every field kind (fixtures/fieldkinds.fixture)
// share.
#pragma once

#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkinds {

// The modify window of the form's first request as a user reaches it: the
// form's search window from the object list, the request's summary
// searched. The view once the request's values are shown, or null (a
// failure said why).
inline HWND OpenFirstRequest(road::Road& r, HWND main, const char* form = "FieldKinds")
{
  HWND view = road::OpenSearch(r, main, form);
  if (!view || !road::SearchFor(r, view, 8, "First kinds request"))
    return nullptr;
  if (!r.WaitForFieldValue(view, 536870914, "42")) {
    ADD_FAILURE() << "the request's count reads [" << r.FieldValue(view, 536870914) << "]";
    return nullptr;
  }
  return view;
}

}  // namespace fieldkinds
