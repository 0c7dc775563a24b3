// The popup help table, built once from its id ranges and the rule that
// gives each id its context id, and the HTML Help calls of the dialogs.
#include "popuphelp.h"

#include <vector>

#include "controlhost.h"
#include "cwdialog.h"

namespace {

constexpr UINT kHelpContextMenu = 16;  // HH_TP_HELP_CONTEXTMENU
constexpr UINT kHelpWmHelp = 17;       // HH_TP_HELP_WM_HELP

// The ids with popup help, as inclusive ranges.
const WORD kIdRanges[][2] = {
    {4100, 4100}, {4199, 4200}, {4299, 4300}, {4399, 4399}, {5000, 5003}, {5010, 5010}, {5031, 5031},
    {5037, 5044}, {5047, 5076}, {5082, 5083}, {5085, 5095}, {5410, 5410}, {5412, 5412}, {5416, 5416},
    {5418, 5418}, {5420, 5420}, {5425, 5425}, {5474, 5474}, {5482, 5483}, {5493, 5493}, {5504, 5504},
    {5507, 5507}, {5514, 5516}, {5518, 5520}, {5541, 5541}, {5552, 5552}, {7300, 7312}, {7316, 7319},
    {7322, 7322}, {7324, 7332}, {7335, 7417}, {7424, 7428}, {7430, 7434}, {7436, 7436}, {7441, 7448},
    {7454, 7458}, {7460, 7467}, {7469, 7483}, {7485, 7488}, {7490, 7490}, {7495, 7497}, {7499, 7500},
    {9400, 9420}, {9422, 9519}, {9521, 9615}, {9617, 9680}, {9682, 9745}, {9749, 9766}, {9770, 9772},
    {9775, 9777}, {9779, 9838}, {9842, 9845}, {9848, 9862}, {9864, 9896}, {9898, 9898}, {9900, 9909},
    {9914, 9916}, {9919, 9924}, {9926, 9926},
};

// The dialog templates with popup help: their topics are 0x20000 + id.
const WORD kTemplateRanges[][2] = {
    {5047, 5076}, {5082, 5083}, {5085, 5093}, {5474, 5474}, {5482, 5483}, {5493, 5493},
    {5504, 5504}, {5516, 5516}, {5541, 5541}, {5552, 5552},
};

const DWORD kFixedTopics[][2] = {
    {9914, 75456}, {9915, 75446}, {9916, 75447}, {9919, 75448}, {9920, 75451},
    {9921, 75453}, {9922, 75454}, {9923, 75450}, {9924, 75452}, {9926, 75455},
};

DWORD TopicOf(DWORD id) {
  for (const auto& r : kTemplateRanges)
    if (id >= r[0] && id <= r[1]) return 0x20000 + id;
  for (const auto& f : kFixedTopics)
    if (f[0] == id) return f[1];
  return 0x10000 + id;
}

const char* HelpPath() {
  CControlHost* pHost = GetControlHost();
  return pHost ? static_cast<const char*>(pHost->GetPopupHelpPath()) : "";
}

}  // namespace

const DWORD* PopupHelpIdMap() {
  static const std::vector<DWORD> map = [] {
    std::vector<DWORD> m;
    for (const auto& r : kIdRanges)
      for (DWORD id = r[0]; id <= r[1]; ++id) m.insert(m.end(), {id, TopicOf(id)});
    m.insert(m.end(), {0, 0});
    return m;
  }();
  return map.data();
}

DWORD PopupHelpContextId(DWORD id) {
  for (const DWORD* p = PopupHelpIdMap(); p[0]; p += 2)
    if (p[0] == id) return p[1];
  return 0;
}

HWND PopupHelpContextMenu(HWND wnd, POINT screen) {
  POINT pt = screen;
  ::ScreenToClient(wnd, &pt);
  HWND target = ChildWindowFromPointEx(wnd, pt, CWP_SKIPINVISIBLE);
  return ZHtmlHelp(target, HelpPath(), kHelpContextMenu, DWORD_PTR(PopupHelpIdMap()));
}

BOOL PopupHelpInfo(const HELPINFO* info) {
  if (info->iContextType != HELPINFO_WINDOW) return TRUE;
  return ZHtmlHelp(static_cast<HWND>(info->hItemHandle), HelpPath(), kHelpWmHelp, DWORD_PTR(PopupHelpIdMap())) !=
         nullptr;
}
