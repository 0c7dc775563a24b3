// CComboBoxExt: a drop-down list whose first item is "(clear)". The Down
// arrow with nothing selected picks the second item, the first real one,
// and tells the parent as a choice would; other keys go the usual way.
#pragma once

#include "afxctrl.h"

class CComboBoxExt : public CComboBox {
 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
