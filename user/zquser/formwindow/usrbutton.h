// CUsrButton: a form's button field. It takes the focus only in a running
// form (main list mode 0) and only when it stands for a field, and draws
// its bitmaps with the application's palette.
#pragma once

#include <memory>

#include "button.h"

class CUsrButton : public Button {
public:
  using Button::Button;
  ~CUsrButton() override;

  BOOL CanTabTo(int ignored, BOOL evenHidden) override;
  HPALETTE GetPalette() override;
};
