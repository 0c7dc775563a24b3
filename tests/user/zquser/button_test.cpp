// The button symbol under Xvfb: the image placed in its area (stretched
// with or without its proportions, or its middle at natural size) read
// from pixels, the caption kinds, the caption colour against the face, the
// disabled emboss read from metafile records and pixels, clicks and keys as
// the form window routes them, the focus-carrying push button and the
// tooltip of an image button.
#include <gtest/gtest.h>

#include "button.h"
#include "buttonbmp.h"
#include "fieldhost.h"
#include "staticsymtest.h"
#include "symtest.h"

namespace buttontest {

using fieldhost::FieldHost;
using trimtest::Canvas;
using trimtest::Image;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// 200 × 100: a red quarter, a green half and a blue quarter, left to right.
std::unique_ptr<ZQDibImage> Bands() {
  return Image(200, 100, [](int x, int) { return x < 50 ? kRed : x < 150 ? kGreen : kBlue; });
}

Button* AddButton(FieldHost& host, const char* label, RECT bounds, std::unique_ptr<ZQDibImage> image = nullptr,
                  int kind = CBmpButton::kNoCaption, BOOL flat = FALSE, BOOL stretch = FALSE, BOOL aspect = FALSE) {
  auto* b = new Button(host.root, label, bounds, std::move(image), kind, flat, stretch, aspect);
  b->SetIndex(host.root->GetChildCount());
  host.root->AddChild(b);
  return b;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

std::string Str(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class ButtonTest : public ::testing::Test {
 protected:
  FieldHost host;
};

TEST_F(ButtonTest, ImagePlacementByStretchAndAspect) {
  // Bounds 106 × 106: an image area of 100 × 100 inside the 3-pixel margin.
  static const struct {
    const char* what;
    BOOL stretch, aspect;
    RECT source, dest, flatDest;
  } kCases[] = {
      // Flat: 106 / 200 in single precision scales to 105.99..., cut to 105 x 52.
      {"stretch and aspect: 100 x 50, 25 down", TRUE, TRUE, {0, 0, 200, 100}, {0, 25, 100, 75}, {-3, 24, 102, 76}},
      {"stretch only: the whole area", TRUE, FALSE, {0, 0, 200, 100}, {0, 0, 100, 100}, {-3, -3, 103, 103}},
      {"natural size: the middle 100 x 100", FALSE, FALSE, {50, 0, 150, 100}, {0, 0, 100, 100}, {-3, -3, 103, 103}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Button* b = AddButton(host, "Go", RECT{10, 10, 116, 116}, Bands(), CBmpButton::kNoCaption, FALSE, c.stretch, c.aspect);
    ASSERT_TRUE(b->HasImage());
    const CBmpButton* face = b->GetImageButton();
    EXPECT_TRUE(Same(RECT{13, 13, 113, 113}, face->GetImageArea())) << Str(face->GetImageArea());
    EXPECT_TRUE(Same(c.source, face->GetSourceRect(FALSE))) << Str(face->GetSourceRect(FALSE));
    EXPECT_TRUE(Same(c.dest, face->GetDestRect(FALSE))) << Str(face->GetDestRect(FALSE));
    if (c.stretch) {
      EXPECT_TRUE(Same(c.flatDest, face->GetDestRect(TRUE))) << Str(face->GetDestRect(TRUE));
    }

    Canvas canvas(130, 130);
    canvas.Draw(b);
    if (c.stretch && c.aspect) {
      EXPECT_EQ(kRed, canvas.At(14, 13 + 25));
      EXPECT_EQ(kGreen, canvas.At(63, 63));
      EXPECT_EQ(kBlue, canvas.At(111, 13 + 74));
      EXPECT_NE(kGreen, canvas.At(63, 13 + 24));  // above the image: the face
      EXPECT_NE(kGreen, canvas.At(63, 13 + 75));
    } else if (!c.stretch) {
      for (POINT p : {POINT{13, 13}, POINT{112, 112}, POINT{63, 63}}) EXPECT_EQ(kGreen, canvas.At(p.x, p.y)) << p.x;
    } else {
      EXPECT_EQ(kRed, canvas.At(13, 13));
      EXPECT_EQ(kBlue, canvas.At(112, 112));
    }
    host.root->RemoveChild(b, TRUE);
    delete b;
  }
}

TEST_F(ButtonTest, CaptionKindsPlaceCaptionAndImage) {
  const RECT inner{3, 3, 197, 57};
  static const struct {
    int kind;
    const char* where;
  } kCases[] = {{0, "right"}, {1, "left"}, {2, "below"}, {3, "above"}, {4, "none"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    Button* b = AddButton(host, "Go", RECT{0, 0, 200, 60}, Image(20, 20, [](int, int) { return kRed; }), c.kind);
    const CBmpButton* face = b->GetImageButton();
    const RECT cap = face->GetCaptionRect(FALSE), img = face->GetImageArea();
    switch (c.kind) {
      case 0:
        EXPECT_EQ(inner.right, cap.right);
        EXPECT_EQ(img.right, cap.left);
        EXPECT_EQ(inner.left, img.left);
        break;
      case 1:
        EXPECT_EQ(inner.left, cap.left);
        EXPECT_EQ(img.left, cap.right);
        EXPECT_EQ(inner.right, img.right);
        break;
      case 2:
        EXPECT_EQ(inner.bottom, cap.bottom);
        EXPECT_EQ(img.bottom, cap.top);
        break;
      case 3:
        EXPECT_EQ(inner.top, cap.top);
        EXPECT_EQ(img.top, cap.bottom);
        break;
      default:
        EXPECT_TRUE(IsRectEmpty(&cap));
        EXPECT_TRUE(Same(inner, img));
        // An image-only button asks no room for its label.
        EXPECT_EQ(0, b->GetMinWidth());
        EXPECT_EQ(0, b->GetMinHeight());
    }
    if (c.kind != 4) {
      EXPECT_GT(cap.right - cap.left, 0);
      EXPECT_GT(b->GetMinWidth(), 0);
    }
    host.root->RemoveChild(b, TRUE);
    delete b;
  }
}

// The text colour set last before the caption is drawn.
COLORREF CaptionColour(const std::vector<trimtest::Record>& records, const std::string& caption) {
  COLORREF colour = CLR_INVALID;
  for (const trimtest::Record& r : records) {
    if (r.type == EMR_SETTEXTCOLOR) colour = r.As<EMRSETTEXTCOLOR>().crColor;
    if (r.type == EMR_EXTTEXTOUTW && r.Text() == caption) return colour;
  }
  return CLR_INVALID;
}

TEST_F(ButtonTest, CaptionOfTheFaceColourIsHalved) {
  // In accessible mode the caption takes the scheme's text colour.
  host.session->SetAccessibleMode(TRUE);
  auto& scheme = const_cast<ColorScheme&>(host.session->GetSystemScheme());
  const COLORREF savedText = scheme.current[kColorText], savedFace = scheme.current[kColorButtonFace];
  static const struct {
    const char* what;
    COLORREF text, face, drawn;
  } kCases[] = {
      {"equal to the face", RGB(200, 100, 51), RGB(200, 100, 51), RGB(100, 50, 25)},
      {"apart from the face", RGB(10, 20, 30), RGB(200, 100, 51), RGB(10, 20, 30)},
  };
  Button* b = AddButton(host, "OK", RECT{10, 10, 90, 40});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    scheme.current[kColorText] = c.text;
    scheme.current[kColorButtonFace] = c.face;
    EXPECT_EQ(c.drawn, CaptionColour(trimtest::Recorded(b), "OK"));
  }
  scheme.current[kColorText] = savedText;
  scheme.current[kColorButtonFace] = savedFace;
  host.session->SetAccessibleMode(FALSE);
}

TEST_F(ButtonTest, DisabledImageIsEmbossed) {
  // A black 20 × 20 image at natural size in a 26 × 26 button: drawn at (3, 3).
  Button* b = AddButton(host, "Go", RECT{0, 0, 26, 26}, Image(20, 20, [](int, int) { return RGB(0, 0, 0); }));
  Canvas enabled(40, 40);
  enabled.Draw(b);
  EXPECT_EQ(RGB(0, 0, 0), enabled.At(4, 4));

  b->SetAccessMode(*host.view, 0);
  Canvas disabled(40, 40);
  disabled.Draw(b);
  EXPECT_EQ(RGB(0, 0, 0), disabled.At(3, 3));  // the image's own corner
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), disabled.At(4, 4));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), disabled.At(20, 20));
  EXPECT_EQ(RGB(0, 0, 0), disabled.At(21, 21));  // past the shadow's 17 pixels

  // Printed, the image and its emboss go straight to the device.
  host.root->m_rendering = TRUE;
  const auto records = trimtest::Recorded(b);
  host.root->m_rendering = FALSE;
  std::vector<const EMRBITBLT*> masked;
  for (const trimtest::Record* r : trimtest::OfType(records, EMR_BITBLT))
    if (r->As<EMRBITBLT>().dwRop == 0x00B8074A) masked.push_back(&r->As<EMRBITBLT>());
  ASSERT_EQ(2u, masked.size());
  EXPECT_EQ(3 + 2, masked[0]->xDest);  // highlight
  EXPECT_EQ(3 + 2, masked[0]->yDest);
  EXPECT_EQ(20 - 4, masked[0]->cxDest);
  EXPECT_EQ(3 + 1, masked[1]->xDest);  // shadow
  EXPECT_EQ(20 - 3, masked[1]->cyDest);
  ASSERT_EQ(1u, trimtest::OfType(records, EMR_STRETCHDIBITS).size());
  EXPECT_EQ(3, trimtest::OfType(records, EMR_STRETCHDIBITS)[0]->As<EMRSTRETCHDIBITS>().xDest);
}

TEST_F(ButtonTest, ClicksAndKeysPostTheControlMessage) {
  Button* b = AddButton(host, "Run", RECT{20, 20, 100, 50});
  HWND view = *host.view;
  // Pressed, moved off, released outside: nothing posted, raised again.
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
  EXPECT_FALSE(b->IsUp());
  EXPECT_TRUE(b->IsCaptured());
  EXPECT_EQ(view, GetCapture());
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 200));
  EXPECT_TRUE(b->IsUp());
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 40));
  EXPECT_FALSE(b->IsUp());
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 200));
  SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
  fieldhost::Pump();
  EXPECT_EQ(0, host.view->Count(WM_SYMBOL_CONTROL));
  EXPECT_TRUE(b->IsUp());
  EXPECT_FALSE(b->IsCaptured());
  EXPECT_EQ(nullptr, GetCapture());

  host.Click(30, 30);
  ASSERT_EQ(1, host.view->Count(WM_SYMBOL_CONTROL));
  EXPECT_EQ(LPARAM(b), host.view->got.back().lp);
  EXPECT_EQ(0u, host.view->got.back().wp);
  EXPECT_EQ(b, host.root->GetActiveSymbol());

  // Space and Enter on the focused button: one message each.
  host.view->got.clear();
  host.root->ForwardKeyToActive(view, VK_SPACE, 1, 1);
  fieldhost::Pump();
  EXPECT_EQ(1, host.view->Count(WM_SYMBOL_CONTROL));
  host.root->ForwardKeyToActive(view, VK_RETURN, 1, 1);
  fieldhost::Pump();
  EXPECT_EQ(2, host.view->Count(WM_SYMBOL_CONTROL));
  host.root->ForwardKeyToActive(view, 'A', 1, 1);
  fieldhost::Pump();
  EXPECT_EQ(2, host.view->Count(WM_SYMBOL_CONTROL));

  // A disabled button takes no press.
  host.view->got.clear();
  b->SetAccessMode(view, 0);
  host.Click(30, 30);
  EXPECT_EQ(0, host.view->Count(WM_SYMBOL_CONTROL));
  EXPECT_FALSE(b->IsCaptured());
}

// A root whose focused symbol refuses to give up the focus.
class RefusingRoot : public symtest::TestRoot {
 public:
  using TestRoot::TestRoot;
  BOOL CanFocusLeave(SymbolBase*, SymbolBase*) override { return FALSE; }
};

TEST(ButtonRefusedFocus, ReleaseEndsThePressAnyway) {
  SymbolSession session(GetModuleHandleA(nullptr));
  RefusingRoot root(&session);
  root.form = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  auto* other = new symtest::Text(&root, "Other", RECT{0, 0, 10, 10});
  auto* b = new Button(&root, "Run", RECT{20, 20, 100, 50}, nullptr, 4, FALSE, FALSE, FALSE);
  root.AddChild(other);
  root.AddChild(b);
  root.active = other;
  ASSERT_TRUE(b->OnLButtonDown(root.form, MK_LBUTTON, 30, 30));
  EXPECT_EQ(root.form, GetCapture());
  b->OnLButtonUp(root.form, 0, 30, 30);
  fieldhost::Pump();
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, root.form, WM_SYMBOL_CONTROL, WM_SYMBOL_CONTROL, PM_REMOVE));
  EXPECT_FALSE(b->IsCaptured());
  EXPECT_TRUE(b->IsUp());
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ(other, root.active);
  root.RemoveChild(b, TRUE);
  root.RemoveChild(other, TRUE);
  delete b;
  delete other;
  DestroyWindow(root.form);
}

TEST_F(ButtonTest, FocusButtonCarriesTheFocusAndForwardsCharacters) {
  Button* b = AddButton(host, "Send", RECT{40, 30, 120, 60});
  b->SetFocusButtonMode(TRUE);
  HWND view = *host.view;
  ASSERT_TRUE(host.root->ActivateSymbol(view, b));
  ASSERT_TRUE(b->GetFocusButton());
  HWND button = b->GetFocusButton()->m_hWnd;
  ASSERT_TRUE(IsWindow(button));
  EXPECT_EQ(view, GetParent(button));
  EXPECT_EQ(int(kFocusButtonId), GetDlgCtrlID(button));
  EXPECT_EQ("Send", fieldhost::TextOf(button));
  RECT r;
  GetWindowRect(button, &r);
  MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_TRUE(Same(RECT{40, 30, 41, 31}, r)) << Str(r);
  EXPECT_EQ(button, GetFocus());

  SendMessageA(button, WM_CHAR, 'x', MAKELPARAM(3, 0x2D));
  ASSERT_EQ(1, host.view->Count(WM_SYMBOL_BUTTON_KEY));
  EXPECT_EQ(WPARAM(0x2D), host.view->got.back().wp);
  EXPECT_EQ(LPARAM('x' | (3 << 16)), host.view->got.back().lp);

  host.root->ActivateSymbol(view, nullptr);
  EXPECT_FALSE(b->GetFocusButton());
  EXPECT_FALSE(IsWindow(button));
}

TEST_F(ButtonTest, ImageButtonTipIsItsLabel) {
  Button* plain = AddButton(host, "Plain", RECT{10, 10, 60, 40});
  Button* image = AddButton(host, "Picture", RECT{70, 10, 120, 40}, Image(8, 8, [](int, int) { return kRed; }));
  EXPECT_FALSE(plain->HitTestEditText(20, 20));
  EXPECT_TRUE(image->HitTestEditText(80, 20));
  EXPECT_STREQ("Picture", image->GetTextAt(80, 20));
  EXPECT_STREQ("", image->GetTextAt(200, 20));
  host.root->m_mode = 1;
  EXPECT_STREQ("", image->GetTextAt(80, 20));
  host.root->m_mode = 0;
}

}  // namespace buttontest
