// The resizable layout of dialogs, property sheets and pages: each
// registered control keeps its distance to chosen edges, stretches or
// moves by a share of the growth; the standard buttons are packed into
// slots at the bottom right; the host never gets smaller than its first
// size. CTSISizingDialog is a dialog host of the engine and holds its
// classes; the sheet and page hosts are in tsisizingsheet.h.
#pragma once

#include <windows.h>

#include "afxctrl.h"
#include "ctlgeom.h"
#include "zquserwdlg.h"

class CTSISizingDialog : public CZQUserWDialog {
 public:
  class ControlInfo {
   public:
    // One window of a registration: the control, then the windows that
    // take exactly its rectangle. Deleting one deletes the rest of its chain.
    class EqualCtrl {
     public:
      virtual ~EqualCtrl() { delete m_pNext; }
      HWND Window() const { return m_pWnd ? m_pWnd->m_hWnd : m_hWnd; }
      EqualCtrl* m_pNext = nullptr;
      CWnd* m_pWnd = nullptr;  // a window that may not exist yet (a page)
      HWND m_hWnd = nullptr;   // a control known by its handle only
    };

    // The engine of one host window; it owns the registrations.
    class Header {
     public:
      enum { kHorizontal = 0x1, kVertical = 0x2 };
      Header(int directions, BOOL grip) : m_nDirections(directions), m_bGrip(grip) {}
      virtual ~Header() { RemoveAll(); }
      Header(const Header&) = delete;
      Header& operator=(const Header&) = delete;

      void SetHost(CWnd* host) { m_pHost = host; }
      BOOL IsHostValid() const { return m_pHost && ::IsWindow(m_pHost->m_hWnd); }
      BOOL IsInitialised() const { return m_nRefWidth != -1; }
      // Takes the reference and minimum sizes (first call only), makes the
      // grip when wanted, then grows by `percent` when not 0. Returns 1.
      int Init(int percent);
      // Each allowed direction: both edges move out by size * percent / 50,
      // the near one not below 0.
      void Grow(int percent);
      void SetReferenceSize(int cx, int cy) {
        m_nRefWidth = cx;
        m_nRefHeight = cy;
      }
      // Modes per direction: 0 stays, 1 stretches, 2 follows the far edge,
      // 3 moves by half the growth. Null when nothing was registered.
      ControlInfo* AddControl(CWnd* wnd, int hMode, int vMode);
      ControlInfo* AddControl(HWND wnd, int hMode, int vMode);
      ControlInfo* AddControlPercent(CWnd* wnd, int left, int right, int top, int bottom);
      ControlInfo* AddControlPercent(HWND wnd, int left, int right, int top, int bottom);
      // Moves a registered control for the host's present size, as
      // registering does (the growth may be negative here).
      void ApplyNow(ControlInfo* info);
      void OnSize(UINT type, int cx, int cy);
      // False when the host is smaller than its reference size (the layout
      // then stays at its reference in that direction) or nothing is set.
      bool Resize(int cx, int cy);
      bool ResizeToClient();
      void OnGetMinMaxInfo(MINMAXINFO* info);
      // The host's placement under `section` of the application's profile,
      // bracketed by a check value so that a half-written save is ignored.
      bool SavePlacement(const char* section);
      bool RestorePlacement(const char* section, bool show);
      void RemoveAll();
      void Remove(ControlInfo* info);
      HWND GetGrip() const { return m_grip.m_hWnd; }

     private:
      friend class ControlInfo;
      ControlInfo* Add(CWnd* wnd, HWND hwnd, int left, int right, int top, int bottom);
      bool CreateGrip();

      ControlInfo* m_pFirst = nullptr;
      CWnd* m_pHost = nullptr;
      int m_nRefWidth = -1;
      int m_nRefHeight = 0;
      int m_nMinWidth = 0;
      int m_nMinHeight = 0;
      int m_nDirections;
      CStatic m_grip;  // its bitmap is the system's shared one
      int m_bGrip;
      int m_bFirstTime = 1;
    };

    enum Slot { kSlotCancel = 1, kSlotOk = 2, kSlotSearch = 3, kSlotNew = 4 };

    ControlInfo(Header* header, CWnd* wnd, HWND hwnd);
    virtual ~ControlInfo() = default;  // the embedded control deletes its chain
    ControlInfo(const ControlInfo&) = delete;
    ControlInfo& operator=(const ControlInfo&) = delete;

    void AddEqual(CWnd* wnd);
    void SetSlot(Slot slot);
    // Moves the chain for a growth of (dx, dy) of a host whose client is
    // `client`.
    void Apply(int dx, int dy, const RECT& client);

    ControlInfo* m_pNext = nullptr;
    ControlInfo* m_pPrev = nullptr;
    Header* m_pHeader;
    EqualCtrl m_ctrl;
    BYTE m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    RECT m_rect{};
    int m_slotOk = 0, m_slotCancel = 0, m_slotNew = 0, m_slotSearch = 0;
  };

  CTSISizingDialog(UINT templateId, CWnd* parent, int directions = 3, BOOL grip = TRUE);
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;

  ControlInfo::Header m_header;
  // The growth applied on opening, in percent.
  int m_nGrowPercent = 0;

 private:
  LRESULT OnGetMinMaxInfo(WPARAM, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};
