// Fixture of the view field tests: a form window (fieldhost's view) that
// also records and answers the page calls (WM_USER+1048 to WM_USER+1066),
// a view field that can be given a test browser, and the test browser:
// COM objects (browser, document, body, its second element interface, its
// style and its rendering) whose tables serve only the slots the fields call, found by
// member (the ABI's virtual member pointers hold the slot), every other
// slot answering E_NOTIMPL.
#pragma once

#include <gtest/gtest.h>

#include <exdisp.h>
#include <mshtml.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dispsym.h"
#include "fieldhost.h"
#include "viewdisp.h"
#include "viewsym.h"

namespace viewtest {

// The slot of a virtual member in its interface's table.
template <class M>
size_t Slot(M member) {
  struct Raw {
    uintptr_t ptr;
    ptrdiff_t adj;
  } raw;
  static_assert(sizeof(M) == sizeof(Raw), "a virtual member pointer is two words");
  memcpy(&raw, &member, sizeof raw);
  return (raw.ptr - 1) / sizeof(void*);
}

inline std::string Narrow(const wchar_t* w) {
  if (!w) return std::string();
  char buf[4096] = "";
  WideCharToMultiByte(CP_ACP, 0, w, -1, buf, sizeof buf, nullptr, nullptr);
  return buf;
}

inline BSTR Bstr(const char* text) {
  wchar_t buf[4096] = L"";
  MultiByteToWideChar(CP_ACP, 0, text, -1, buf, 4096);
  return SysAllocString(buf);
}

// What the browser was asked and what its body holds.
struct TestPage {
  struct Part {
    void** vtbl;
    TestPage* page;
  };
  Part browser, document, body, body2, style, render;
  LONG refs = 0;
  std::vector<std::string> navigated;  // Navigate2 addresses, in order
  std::vector<long> flags;
  std::string posted, postURL;
  bool hasBody = true;
  bool renders = false;  // the body answers IHTMLElementRender (paints red)
  // The body: BGCOLOR (VT_EMPTY when unset), the style's border and
  // overflow, and whether an oncontextmenu handler was set.
  VARIANT bgcolor{};
  std::vector<std::string> setColours;
  std::string border = "(unset)", overflow = "(unset)";
  IDispatch* contextMenu = nullptr;

  TestPage() {
    browser = {BrowserTable(), this};
    document = {DocumentTable(), this};
    body = {BodyTable(), this};
    body2 = {Body2Table(), this};
    style = {StyleTable(), this};
    render = {RenderTable(), this};
    VariantInit(&bgcolor);
  }
  ~TestPage() {
    VariantClear(&bgcolor);
    if (contextMenu) contextMenu->Release();
  }
  TestPage(const TestPage&) = delete;
  TestPage& operator=(const TestPage&) = delete;
  IWebBrowser2* Browser() { return reinterpret_cast<IWebBrowser2*>(&browser); }

 private:
  static HRESULT STDMETHODCALLTYPE NotImpl(Part*) { return E_NOTIMPL; }
  static ULONG STDMETHODCALLTYPE AddRef(Part* p) { return ULONG(++p->page->refs); }
  static ULONG STDMETHODCALLTYPE Release(Part* p) { return ULONG(--p->page->refs); }
  static HRESULT STDMETHODCALLTYPE QI(Part* p, REFIID iid, void** out) {
    TestPage* page = p->page;
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) *out = p;
    if (IsEqualIID(iid, IID_IWebBrowser2) || IsEqualIID(iid, IID_IWebBrowserApp)) *out = &page->browser;
    if (IsEqualIID(iid, IID_IHTMLDocument2)) *out = &page->document;
    if (IsEqualIID(iid, IID_IHTMLElement2)) *out = &page->body2;
    if (IsEqualIID(iid, __uuidof(IHTMLElementRender)) && page->renders) *out = &page->render;
    if (!*out) return E_NOINTERFACE;
    ++page->refs;
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE Navigate2(Part* p, VARIANT* url, VARIANT* flags, VARIANT*, VARIANT*, VARIANT*) {
    p->page->navigated.push_back(url && url->vt == VT_BSTR ? Narrow(url->bstrVal) : "?");
    p->page->flags.push_back(flags && flags->vt == VT_I4 ? flags->lVal : -1);
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE Navigate(Part* p, BSTR url, VARIANT*, VARIANT*, VARIANT* post, VARIANT*) {
    p->page->postURL = Narrow(url);
    if (post && post->vt == (VT_ARRAY | VT_UI1)) {
      void* data = nullptr;
      SafeArrayAccessData(post->parray, &data);
      p->page->posted.assign(static_cast<char*>(data), post->parray->rgsabound[0].cElements);
      SafeArrayUnaccessData(post->parray);
    }
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE PutVisible(Part*, VARIANT_BOOL) { return S_OK; }
  static HRESULT STDMETHODCALLTYPE GetDocument(Part* p, IDispatch** out) {
    *out = reinterpret_cast<IDispatch*>(&p->page->document);
    ++p->page->refs;
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE GetBody(Part* p, IHTMLElement** out) {
    *out = p->page->hasBody ? reinterpret_cast<IHTMLElement*>(&p->page->body) : nullptr;
    if (*out) ++p->page->refs;
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE GetAttribute(Part* p, BSTR name, LONG, VARIANT* out) {
    EXPECT_EQ("BGCOLOR", Narrow(name));
    VariantInit(out);
    return VariantCopy(out, &p->page->bgcolor);
  }
  static HRESULT STDMETHODCALLTYPE SetAttribute(Part* p, BSTR name, VARIANT value, LONG) {
    EXPECT_EQ("BGCOLOR", Narrow(name));
    p->page->setColours.push_back(value.vt == VT_BSTR ? Narrow(value.bstrVal) : "?");
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE GetStyle(Part* p, IHTMLStyle** out) {
    *out = reinterpret_cast<IHTMLStyle*>(&p->page->style);
    ++p->page->refs;
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE PutBorder(Part* p, BSTR v) {
    p->page->border = Narrow(v);
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE PutOverflow(Part* p, BSTR v) {
    p->page->overflow = Narrow(v);
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE DrawToDC(Part*, HDC dc) {
    RECT r{0, 0, 2000, 2000};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, red);
    DeleteObject(red);
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE PutOnContextMenu(Part* p, VARIANT v) {
    if (v.vt != VT_DISPATCH) return E_INVALIDARG;
    if (p->page->contextMenu) p->page->contextMenu->Release();
    p->page->contextMenu = v.pdispVal;
    v.pdispVal->AddRef();
    return S_OK;
  }

  template <size_t N>
  static void** Table(void* (&table)[N]) {
    for (void*& slot : table) slot = reinterpret_cast<void*>(&NotImpl);
    table[0] = reinterpret_cast<void*>(&QI);
    table[1] = reinterpret_cast<void*>(&AddRef);
    table[2] = reinterpret_cast<void*>(&Release);
    return table;
  }
  static void** BrowserTable() {
    static void* table[80];
    Table(table);
    table[Slot(&IWebBrowser2::Navigate2)] = reinterpret_cast<void*>(&Navigate2);
    table[Slot(&IWebBrowser2::Navigate)] = reinterpret_cast<void*>(&Navigate);
    table[Slot(&IWebBrowser2::put_Visible)] = reinterpret_cast<void*>(&PutVisible);
    table[Slot(&IWebBrowser2::get_Document)] = reinterpret_cast<void*>(&GetDocument);
    return table;
  }
  static void** DocumentTable() {
    static void* table[160];
    Table(table);
    table[Slot(&IHTMLDocument2::get_body)] = reinterpret_cast<void*>(&GetBody);
    return table;
  }
  static void** BodyTable() {
    static void* table[120];
    Table(table);
    table[Slot(&IHTMLElement::getAttribute)] = reinterpret_cast<void*>(&GetAttribute);
    table[Slot(&IHTMLElement::setAttribute)] = reinterpret_cast<void*>(&SetAttribute);
    table[Slot(&IHTMLElement::get_style)] = reinterpret_cast<void*>(&GetStyle);
    return table;
  }
  static void** Body2Table() {
    static void* table[120];
    Table(table);
    table[Slot(&IHTMLElement2::put_oncontextmenu)] = reinterpret_cast<void*>(&PutOnContextMenu);
    return table;
  }
  static void** RenderTable() {
    static void* table[16];
    Table(table);
    table[Slot(&IHTMLElementRender::DrawToDC)] = reinterpret_cast<void*>(&DrawToDC);
    return table;
  }
  static void** StyleTable() {
    static void* table[260];
    Table(table);
    table[Slot(&IHTMLStyle::put_border)] = reinterpret_cast<void*>(&PutBorder);
    table[Slot(&IHTMLStyle::put_overflow)] = reinterpret_cast<void*>(&PutOverflow);
    return table;
  }
};

// A field with the test browser behind it in place of the control's.
template <class Base>
class WithTestBrowser : public Base {
 public:
  using Base::Base;
  void UseBrowser(IWebBrowser2* browser) {
    if (this->m_pBrowserApp) this->m_pBrowserApp->Release();
    this->m_pBrowserApp = browser;
    browser->AddRef();
  }
  // Drops the test browser (its page ends with the test).
  void DropBrowser() {
    if (this->m_pBrowserApp) this->m_pBrowserApp->Release();
    this->m_pBrowserApp = nullptr;
  }
};
using TestView = WithTestBrowser<ViewSymbol>;
using TestDisplay = WithTestBrowser<DisplaySymbol>;

// The form window: fieldhost's, also recording and answering page calls.
class FormView : public fieldhost::HostView {
 public:
  std::vector<fieldhost::Recorded> calls;
  std::vector<std::string> texts;  // the call's texts (records read while they live)
  std::vector<int> modes, fromApps;
  std::map<UINT, LRESULT> callAnswers;

  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg < WM_VIEW_INVOKE_ENTRY_POINT || msg > WM_VIEW_DRILL_DOWN) return HostView::WindowProc(msg, wp, lp);
    calls.push_back({msg, wp, lp});
    if (msg == WM_VIEW_INVOKE_FORM) {
      auto* r = reinterpret_cast<ViewInvokeFormRecord*>(wp);
      texts = {std::string(r->server), std::string(r->form)};
      modes.push_back(r->mode);
      fromApps.push_back(r->fromApplications);
    } else if (msg == WM_VIEW_DRILL_DOWN) {
      auto* r = reinterpret_cast<ViewDrillDownRecord*>(wp);
      texts.clear();
      for (const CGNString& t : r->texts) texts.emplace_back(t);
    } else if (msg == WM_VIEW_INVOKE_ENTRY_POINT || msg == WM_VIEW_INVOKE_GUIDE) {
      texts = {reinterpret_cast<const char*>(wp), reinterpret_cast<const char*>(lp)};
    }
    auto it = callAnswers.find(msg);
    return it != callAnswers.end() ? it->second : 0;
  }
};

// The form window with its root list and session (fieldhost's), which the
// test may close before it ends.
class ViewHost {
 public:
  ViewHost() : form(std::make_unique<fieldhost::FieldHost>(new FormView)) {
    view = static_cast<FormView*>(form->view);
    root = form->root;
  }
  ~ViewHost() { CloseForm(); }
  ViewHost(const ViewHost&) = delete;
  ViewHost& operator=(const ViewHost&) = delete;

  template <class Field, class... Args>
  Field* Add(Args&&... args) {
    auto* f = new Field(root, std::forward<Args>(args)...);
    f->SetIndex(root->GetChildCount() + 1);
    root->AddChild(f);
    fields.push_back(f);
    return f;
  }
  // Takes the field off the form and deletes it.
  void Remove(SymbolBase* f) {
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i] == f) fields.erase(fields.begin() + long(i));
    root->RemoveChild(f, TRUE);
    delete f;
  }
  // The fields, then the form window.
  void CloseForm() {
    if (!form) return;
    for (SymbolBase* s : fields) root->RemoveChild(s, TRUE);
    for (SymbolBase* s : fields) delete s;
    fields.clear();
    form.reset();
    view = nullptr;
    root = nullptr;
  }

  std::unique_ptr<fieldhost::FieldHost> form;
  FormView* view = nullptr;
  SymbolMainList* root = nullptr;
  std::vector<SymbolBase*> fields;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace viewtest
