// The details banner above a form: the action button by window mode, the
// navigation buttons and the chunk buttons of a results list.
#include "bannerres.h"
#include "ctlbarres.h"
#include "flatbtn.h"
#include "panebanner.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct ActionLook {
  UINT text;
  UINT bitmap;
};

// Modes outside 0 to 8 show as mode 0.
ActionLook ActionFor(int mode) {
  switch (mode) {
    case 1: case 3: case 4: case 5: case 8: return {IDS_ACTION_SAVE, IDB_ACTION_SAVE};
    case 2: return {IDS_ACTION_SEARCH, IDB_ACTION_SEARCH};
    case 6: case 7: return {IDS_ACTION_SAVE_CUSTOM, IDB_ACTION_SAVE_CUSTOM};
    default: return {IDS_ACTION_UNKNOWN, 0};
  }
}

}  // namespace

CDetailsBanner::CDetailsBanner(CWnd* host) : CPaneButtonBanner(host) { m_slots[kAction] = new CFlatButton(host, this); }

CDetailsBanner::~CDetailsBanner() {
  for (CFlatButton*& b : m_slots) {
    delete b;
    b = nullptr;
  }
}

void CDetailsBanner::Register() {
  SetButtons(m_slots, kSlots);
  UpdateTitle();
}

void CDetailsBanner::SetMode(int mode) {
  if (mode == m_nMode) return;
  m_nMode = mode;
  const ActionLook look = ActionFor(mode);
  m_slots[kAction]->SetText(look.text);
  m_slots[kAction]->SetBitmap(look.bitmap, kMagenta);
  if (m_pHost && IsWindow(m_pHost->m_hWnd)) {
    CRect bounds;
    GetButtonsBounds(&bounds);
    RedrawWindow(m_pHost->m_hWnd, &bounds, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
  }
}

void CDetailsBanner::CreateNavigation() {
  if (m_slots[kPrev] || m_slots[kNext]) return;
  static const struct {
    Slot slot;
    UINT bitmap, command;
  } kNavigation[] = {{kPrev, IDB_NAV_PREV, ID_NAVIGATE_PREV}, {kNext, IDB_NAV_NEXT, ID_NAVIGATE_NEXT}};
  for (const auto& n : kNavigation) {
    CFlatButton* b = new CFlatButton(m_pHost, this);
    b->SetStyleFlags(kFlatNoMargin);
    b->SetBitmap(n.bitmap, kMagenta);
    b->Create(nullptr, 0, b->CalcSize(), m_pHost, n.command);
    m_slots[n.slot] = b;
  }
}

void CDetailsBanner::CreateActionButton() {
  CFlatButton* action = m_slots[kAction];
  action->Create(nullptr, 0, action->CalcSize(), m_pHost, ID_BANNER_ACTION);
  CreateNavigation();
  Register();
}

void CDetailsBanner::ShowNavigation(BOOL show) {
  if (show) {
    CreateNavigation();
  } else {
    delete m_slots[kNext];
    delete m_slots[kPrev];
    m_slots[kNext] = m_slots[kPrev] = nullptr;
  }
  Register();
}

void CDetailsBanner::CreateChunkButtons(BOOL next, BOOL previous) {
  static const struct {
    Slot slot;
    UINT bitmap, command, text;
  } kChunks[] = {{kPrevChunk, IDB_PREV_CHUNK, ID_PREV_CHUNK, IDS_PREV_CHUNK},
                 {kNextChunk, IDB_NEXT_CHUNK, ID_NEXT_CHUNK, IDS_NEXT_CHUNK}};
  for (const auto& c : kChunks) {
    if (!(c.slot == kPrevChunk ? previous : next) || m_slots[c.slot]) continue;
    CFlatButton* b = new CFlatButton(m_pHost, this);
    b->SetBitmap(c.bitmap, kMagenta);
    b->SetText(c.text);
    b->Create(nullptr, 0, b->CalcSize(), m_pHost, c.command);
    m_slots[c.slot] = b;
  }
}

void CDetailsBanner::ShowChunk(Slot slot, BOOL show) {
  if (show) {
    CreateChunkButtons(slot == kNextChunk, slot == kPrevChunk);
  } else {
    delete m_slots[slot];
    m_slots[slot] = nullptr;
  }
  Register();
}
