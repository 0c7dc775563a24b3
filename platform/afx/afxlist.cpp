// The list-view and header controls' out-of-line members (their classes'
// tables live in the layer's DLL).
#include "afxlist.h"

CHeaderCtrl::~CHeaderCtrl() = default;

void CListCtrl::DrawItem(DRAWITEMSTRUCT*) {}
