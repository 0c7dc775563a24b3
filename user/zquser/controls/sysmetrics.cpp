// The system metrics record.
#include "sysmetrics.h"

CSysMetricsData& CSysMetricsData::Get() {
  static CSysMetricsData data;
  return data;
}

CSysMetricsData::CSysMetricsData()
    : cxVScroll(GetSystemMetrics(SM_CXVSCROLL)),
      cyHScroll(GetSystemMetrics(SM_CYHSCROLL)),
      cxIcon(GetSystemMetrics(SM_CXICON)),
      cyIcon(GetSystemMetrics(SM_CYICON)),
      clrBtnFace(GetSysColor(COLOR_BTNFACE)),
      clrBtnShadow(GetSysColor(COLOR_BTNSHADOW)),
      clrBtnHilite(GetSysColor(COLOR_BTNHIGHLIGHT)),
      clrBtnText(GetSysColor(COLOR_BTNTEXT)),
      clrWindowFrame(GetSysColor(COLOR_WINDOWFRAME)),
      bWin9x((GetVersion() & 0x80000000u) != 0) {
  HDC screen = GetDC(nullptr);
  cxPixelsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
  cyPixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  SIZE m{};
  GetTextExtentPoint32A(screen, "M", 1, &m);
  cyTextM = m.cy;
  ReleaseDC(nullptr, screen);
  brushLtGray.CreateSolidBrush(RGB(0xC0, 0xC0, 0xC0));
  brushDkGray.CreateSolidBrush(RGB(0x80, 0x80, 0x80));
  brushBtnHilite.CreateSolidBrush(clrBtnHilite);
  brushBtnFace.CreateSolidBrush(clrBtnFace);
  brushBtnShadow.CreateSolidBrush(clrBtnShadow);
}
