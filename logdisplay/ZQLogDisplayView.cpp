// The colouring pass: the text is cut into stretches at every "<"; a stretch
// whose name (from its second character up to the next ">") is a tag of a
// coloured kind is made bold in that kind's colour.
#include "ZQLogDisplayView.h"

#include <string>

#include "ZQLogDisplay.h"

IMPLEMENT_DYNCREATE(CZQLogDisplayView, CRichEditView)

BEGIN_MESSAGE_MAP(CZQLogDisplayView, CRichEditView)
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CZQLogDisplayView::~CZQLogDisplayView() { LogDisplayApp()->ForgetLogView(this); }

void CZQLogDisplayView::OnInitialUpdate() {
  CRichEditView::OnInitialUpdate();
  m_rectMargin = {720, 720, 720, 720};
}

void CZQLogDisplayView::OnDraw(CDC* dc) {
  CRichEditView::OnDraw(dc);
  ColorizeLog();
}

void CZQLogDisplayView::ColorizeLog() {
  CZQLogDisplayApp* app = LogDisplayApp();
  // The remembered window may have been closed since: nothing to colour.
  CZQLogDisplayView* view = app->GetLogView();
  if (!view) return;
  CRichEditCtrl& ctrl = view->GetRichEditCtrl();
  long n = ctrl.GetTextLength();
  ctrl.SetSel(0, n);
  std::string text(size_t(n) + 1, '\0');
  long got = ctrl.GetSelText(text.data());
  if (got <= 0) return;
  text.resize(size_t(got));

  bool any = false;
  for (int k = 0; k < kObjectKindCount; ++k) any = any || !app->IsDefaultColor(k);
  if (!any) return;

  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('<', start + 1);
    if (end == std::string::npos) end = text.size();
    size_t close = text.find('>', start + 1);
    if (close == std::string::npos) return;
    int kind = KindOfTag(text.data() + start + 1, int(close - start - 1));
    if (kind >= 0 && !app->IsDefaultColor(kind)) {
      ctrl.SetSel(long(start), long(end));
      CHARFORMAT2A cf{};
      cf.dwMask = CFM_BOLD | CFM_COLOR;
      cf.dwEffects = CFE_BOLD;
      cf.crTextColor = app->GetObjectColor(kind);
      ctrl.SetSelectionCharFormat(cf);
    }
    start = end;
  }
}
