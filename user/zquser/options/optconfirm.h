// CDlgOptionsConfirmation: the Options page of the four confirmations
// ("Confirm": after a new request, before deleting a macro, a report or a
// saved search). OnApply and OnOK both save, so OK writes the same values
// twice; the page never refuses.
#pragma once

#include "qdkpropsheet.h"

class CDlgOptionsConfirmation : public CWPropertyPage {
 public:
  CDlgOptionsConfirmation();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void OnOK() override;
  void SaveSettings();
};
