// The step kind of each row of the keyword table.
#include "csmaccurwin.h"
#include "csmacdata.h"
#include "csmacoption.h"
#include "csmacrepstep.h"
#include "csmacsearch.h"
#include "csmacstep.h"
#include "csmacwindow.h"

MacroStepReader GetMacroStepKind(int nRow)
{
  switch (nRow) {
  case 1: return ReadMacroStep<CCSMacroSetUserAction>;
  case 2: return ReadMacroStep<CCSMacroQuerySubmitAction>;
  case 3: return ReadMacroStep<CCSMacroDisplayModifyAction>;
  case 4: return ReadMacroStep<CCSMacroWindowPositionAction>;
  case 5: return ReadMacroStep<CCSMacroQueryAction>;
  case 6: return ReadMacroStep<CCSMacroEntryListAction>;
  case 7: return ReadMacroStep<CCSMacroFormEntryListAction>;
  case 8: return ReadMacroStep<CCSMacroFormModifyIndividualAction>;
  case 9: return ReadMacroStep<CCSMacroFormOpenAction>;
  case 10: return ReadMacroStep<CCSMacroFormFinalAction>;
  case 11: return ReadMacroStep<CCSMacroExecuteStoredAction>;
  case 12: return ReadMacroStep<CCSMacroSetSchemaAction>;
  case 13: return ReadMacroStep<CCSMacroDefaultViewAction>;
  case 14: return ReadMacroStep<CCSMacroDeleteAction>;
  case 15: return ReadMacroStep<CCSMacroShowHiddenSchemasAction>;
  case 16: return ReadMacroStep<CCSMacroQueryShowPaletteAction>;
  case 17: return ReadMacroReportStep;
  case 18: return ReadMacroStep<CCSMacroStatisticsAction>;
  case 19: return ReadMacroStep<CCSMacroReportSortAction>;
  case 20: return ReadMacroStep<CCSMacroReportToScreenAction>;
  case 21: return ReadMacroStep<CCSMacroReportToPrinterAction>;
  case 22: return ReadMacroStep<CCSMacroReportToFileAction>;
  case 23: return ReadMacroStep<CCSMacroReportToApplicationAction>;
  case 24: return CreateCurrentWindowAction;
  case 25: return ReadMacroStep<CCSMacroModifyAllAction>;
  case 26: return ReadMacroStep<CCSMacroSubmitAction>;
  case 27: return ReadMacroStep<CCSMacroStatusHistoryDlgAction>;
  case 28: return ReadMacroStep<CCSMacroNoMatchErrorAction>;
  case 29: return ReadMacroStep<CCSMacroNoEmptyListAction>;
  case 30: return ReadMacroStep<CCSMacroErrorToActiveLinkAction>;
  case 31: return ReadMacroStep<CCSMacroSortOptionsAction>;
  default:
    // The twelve value preferences.
    return nRow >= 32 && nRow <= 43 ? ReadMacroStep<CCSMacroPreferenceAction> : nullptr;
  }
}
