// The symbol session: the one object per application that every form symbol
// reaches through its root list. It holds the colours symbols draw with, the
// font table, the base units that turn stored form coordinates into pixels,
// the display options of the framework and the design-mode drag state the
// symbol lists share. Nothing here reports errors.
#pragma once

#include <windows.h>

#include "genstr.h"

class SymbolFontTable;
class SymbolBase;

// One colour scheme: the thirteen colour entries symbols draw with (see
// kColor* below for the entries the framework reads).
struct ColorScheme {
  char name[65];
  const char* displayName;
  COLORREF current[13];
  COLORREF defaults[13];
};

// Colour entries read by the framework.
enum {
  kColorText = 1,        // label and value text
  kColorFocus = 4,       // focus and selection marks
  kColorShadow = 7,      // 3-D shadow edges
  kColorLight = 8,       // 3-D light edges
  kColorFrame = 9,       // frames of data areas
  kColorGrayText = 10,   // disabled or hidden symbols
  kColorButtonFace = 11,
  kColorButtonText = 12,
};

// The fourteen display options, in the order the option pages and the
// customize view address them.
struct SymbolOptions {
  int arrowStep;        // design-mode arrow-key step
  int reserved1;
  int gridWidth;        // pixels
  int gridHeight;       // pixels
  int showGrid;
  int alignEdge;        // 1 label left, 2 value left, 3 right, 4 value right
  int alignOn;
  int reserved2;
  int markerOnOutput;   // DrawFrame with its output flag also draws the marker
  int reserved3;
  int charMenuMethod;
  int charMenuSecond;
  int charMenuFirst;
  int expandMenus;
};

class SymbolSession {
 public:
  enum { kSchemeCount = 11, kColorCount = 13, kFormLimit = 9999 };

  explicit SymbolSession(HINSTANCE instance);
  virtual ~SymbolSession();
  SymbolSession(const SymbolSession&) = delete;
  SymbolSession& operator=(const SymbolSession&) = delete;

  // Hooks of the design selection; nothing here.
  virtual void OnSymbolNotify(SymbolBase* symbol);
  virtual void OnSelectionCleared();
  virtual void OnSelectionRect(int x, int y, int cx, int cy);

  SymbolFontTable* GetFontTable() const { return m_pFontTable; }
  // Replaces the font table by one read from section "Fonts" of the file;
  // the base units are measured again on their next use.
  BOOL LoadFonts(const CGNString& iniFile);
  void GetBaseUnits(int& width, int& height);

  // Pixels from stored coordinates (hundredths of a reference character
  // cell). Points are whole signed pairs, so negative and large coordinates
  // survive; the products are taken in 64 bits.
  POINT ScalePoint(int x, int y, int refX, int refY);
  void UnscalePoint(int x, int y, int& outX, int& outY, int refX, int refY);
  void ScaleRect(int& left, int& top, int& right, int& bottom, int refX, int refY);
  void UnscaleRect(int& left, int& top, int& right, int& bottom, int refX, int refY);

  // The scheme to draw with, whatever the window kind: the system colours in
  // accessible or high-contrast mode, else the fixed "Demo" scheme (one
  // process-wide record refilled on every call).
  const ColorScheme* GetDrawScheme(int windowKind);
  void LoadSystemColors();
  void RestoreDefaultColors(ColorScheme& scheme);
  void RestoreAllDefaultColors();
  ColorScheme& GetScheme(int index) { return m_schemes[index]; }
  const ColorScheme& GetSystemScheme() const { return m_systemScheme; }
  void SetAccessibleMode(BOOL on) { m_accessible = on ? 1 : 0; }
  BOOL GetAccessibleMode() const { return m_accessible; }
  static BOOL IsHighContrast();
  // The forms' flat look (user preference "FlatLookOnForms"): edges and
  // frame controls of the symbols are drawn flat.
  static BOOL GetFlatLook() { return s_flatLook; }
  static void SetFlatLook(BOOL on) { s_flatLook = on; }
  static COLORREF ParseRgb(const char* text);
  static int GetMaxColorComponent() { return 255; }

  SymbolOptions& GetOptions() { return m_options; }
  HINSTANCE GetInstanceHandle() const { return m_instance; }
  int GetFormWidthLimit() const { return m_formWidthLimit; }
  int GetFormHeightLimit() const { return m_formHeightLimit; }

  BOOL AttachOffscreen(HWND hwnd, COLORREF colour, HBRUSH brush);
  void DetachOffscreen(HWND hwnd);
  HDC GetOffscreenDC(int i) const { return m_memDC[i]; }

  // Design-mode drag state shared by the symbol lists.
  SymbolBase* m_pDragSource = nullptr;
  SymbolBase* m_pDragTarget = nullptr;
  BOOL m_bDragging = FALSE;
  POINT m_pressPoint{};
  BOOL m_bRubberBand = FALSE;
  POINT m_bandMoving{};
  POINT m_bandAnchor{};
  HDC m_bandDC = nullptr;
  HWND m_bandHost = nullptr;
  HPEN m_bandPen = nullptr;
  POINT m_lastPoint{};
  RECT m_outline{};
  HCURSOR m_contextHelpCursor = nullptr;
  HCURSOR m_moveCursor = nullptr;
  int m_dragClientWidth = 0;
  int m_dragClientHeight = 0;
  // A resize's outline on the screen: the areas (bounds, label, data,
  // third, fourth) it was drawn with, for the XOR that takes it off.
  RECT m_drawnAreas[5] = {};

 private:
  HDC m_windowDC = nullptr;
  HDC m_memDC[2] = {};
  HBITMAP m_bitmap[2] = {};
  HGDIOBJ m_oldBitmap[2] = {};
  HINSTANCE m_instance;
  HWND m_attached = nullptr;
  int m_formWidthLimit = kFormLimit;
  int m_formHeightLimit = kFormLimit;
  HBRUSH m_brush = nullptr;
  int m_unitX = 0;
  int m_unitY = 0;
  BOOL m_unitsValid = FALSE;
  int m_accessible = 0;
  SymbolFontTable* m_pFontTable = nullptr;
  SymbolOptions m_options;
  static BOOL s_flatLook;
  ColorScheme m_schemes[kSchemeCount];
  ColorScheme m_systemScheme;
};

// The application's session: the symbol session and the main frame window.
class CUsrSymbolSession : public SymbolSession {
 public:
  CUsrSymbolSession(HINSTANCE instance, HWND mainFrame) : SymbolSession(instance), m_mainFrame(mainFrame) {}
  HWND GetMainFrame() const { return m_mainFrame; }

 private:
  HWND m_mainFrame;
};
