// The layout of a frame's control bars as the framework saves it: one
// record per bar and the screen size it was saved on, kept in the
// application's profile under "<name>-Summary" and "<name>-Bar<n>". Bars
// here stay docked at the top, so applying a layout sets which are shown;
// the records keep every value so that a layout saved elsewhere survives a
// load and save unchanged.
#pragma once

#include "afxcoll.h"
#include "afxobj.h"
#include "afxtypes.h"

class CControlBar;
class CDockState;

// Where a layout's numbers are kept: the application's profile, or a store
// a program supplies with the same sections and keys.
class AFX_API CDockStore {
 public:
  virtual ~CDockStore() = default;
  virtual int GetInt(const char* section, const char* key, int def) = 0;
  virtual void WriteInt(const char* section, const char* key, int value) = 0;
};

class AFX_API CControlBarInfo {
 public:
  CControlBarInfo() = default;
  virtual ~CControlBarInfo() = default;

  // Reads section "<name>-Bar<index>"; false when it names no bar.
  BOOL LoadState(const char* name, int index, CDockState* state);
  BOOL LoadState(const char* name, int index, CDockState* state, CDockStore& store);
  // Writes it, after removing the old section from the profile; false,
  // writing nothing, for an empty dock bar.
  BOOL SaveState(const char* name, int index);
  BOOL SaveState(const char* name, int index, CDockStore& store);

  UINT m_nBarID = 0;
  BOOL m_bVisible = TRUE;
  BOOL m_bFloating = FALSE;
  BOOL m_bHorz = TRUE;
  BOOL m_bDockBar = FALSE;
  CPoint m_pointPos{-1, -1};
  int m_nMRUWidth = 32767;
  BOOL m_bDocking = FALSE;
  UINT m_uMRUDockID = 0;
  CRect m_rectMRUDockPos;
  DWORD m_dwMRUFloatStyle = 0;
  CPoint m_ptMRUFloatPos;
  CPtrArray m_arrBarID;
  CControlBar* m_pBar = nullptr;

  // An empty dock bar is not saved.
  BOOL IsEmptyDockBar() const {
    return m_bDockBar && m_bVisible && !m_bFloating && m_pointPos.x == -1 && m_pointPos.y == -1 &&
           m_arrBarID.GetSize() <= 1;
  }
};

class AFX_API CDockState : public CObject {
  DECLARE_DYNAMIC(CDockState)
 public:
  CDockState() = default;
  // Deletes the records.
  ~CDockState() override;
  CDockState(const CDockState&) = delete;
  CDockState& operator=(const CDockState&) = delete;

  void LoadState(const char* name);
  void SaveState(const char* name);
  void Clear();
  // The screen the layout was saved on; positions scale from it to this one.
  CSize GetScreenSize() const;
  void SetScreenSize(const CSize& size);
  void ScalePoint(CPoint& pt) const;
  void ScaleRectPos(CRect& rect) const;

  // The records (CControlBarInfo*), owned.
  CPtrArray m_arrBarInfo;

 private:
  CSize m_sizeSaved;  // 0 x 0: the current screen
};
