// CCSFieldInstance: one field of one open form as its window holds it. It
// joins the cached field definition with the field's value, the relational
// operator typed in search mode, the display characteristics it has now
// (hidden, access, colour, label, font) with two saved sets (A: as the
// view defines them, B: as the window last saved them), and change flags
// that tell the window what to redraw.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "genstr.h"
#include "zfclimit.h"
#include "zqapi.h"

class CCSSchema;
class CCSValue;
class CZQBaseField;
class CZQBaseFieldList;
class CZQFieldValueOrArith;
class CZQQualifier;
class CZQStatusList;

class CCSFieldInstance {
public:
  // State word bits.
  enum : uint16_t {
    kHiddenB = 1 << 0,
    kHidden = 1 << 1,
    kHiddenA = 1 << 2,
    kModified = 1 << 3,
    kChanged = 1 << 4,
    kVisibilityChanged = 1 << 5,
    kAccessChanged = 1 << 6,
    kMenuChanged = 1 << 7,
    kContentsLoaded = 1 << 8,
    kColourChanged = 1 << 9,
    kOwnBit = 1 << 10,
    kLabelChanged = 1 << 11,
    kFontChanged = 1 << 12,
  };
  // Access values.
  enum { kReadOnly = 0, kReadWrite = 1, kDisabled = 2 };

  CCSFieldInstance();
  ~CCSFieldInstance();
  // A copy keeps the form link and copies the value; the state bit the
  // instance keeps for itself (kOwnBit) starts clear.
  CCSFieldInstance(const CCSFieldInstance& src);
  CCSFieldInstance& operator=(const CCSFieldInstance&) = delete;

  void Reset();
  // The definition factory's set-up: the field (the cached definition's,
  // not owned) and the form; no value.
  void Attach(CCSSchema* pForm, CZQBaseField* pField);
  // The set-up when a form opens: a value of the field's class, and the
  // characteristics the instance's view gives the field. False without a
  // field.
  bool InitForView(CCSSchema* pForm, CZQBaseField* pField, CZQStatusList& status);
  // Re-reads visibility, access, label and font for another view; a view
  // without the field hides and disables it.
  void SetViewId(uint32_t vui);
  // The view the characteristics come from; InitForView reads this one.
  void SetVui(uint32_t vui) { m_vui = vui; }
  uint32_t GetVui() const { return m_vui; }

  CZQBaseField* GetField() const { return m_pField; }
  CCSSchema* GetOwnerForm() const { return m_pForm; }
  ZQInternalId GetFieldId() const;

  // Values. GetValue makes a null character value for an instance that
  // was only attached.
  CCSValue* GetValue();
  // The main setter: nFlag goes to the value's reading (1 user text, 0
  // defaults). In search mode a leading relational operator is kept apart
  // (not in selection or view fields).
  void SetValueFromText(const char* pszText, int nFlag);
  // The value's text with the pending operator in front; outside search
  // mode a pending operator is dropped first.
  void GetValueText(CGNString& text);
  const CGNString* GetPendingOperator() const { return m_pOperator.get(); }
  // An empty text drops the pending operator.
  void SetPendingOperator(const char* pszOperator);
  // Splits a leading "!=", "<=", "<>", "<", "=", "==", ">=" or ">" off the
  // left-trimmed text; the rest, left-trimmed, stays in text. An empty
  // operator leaves the text as it was.
  static void SplitQueryOperator(CGNString& text, CGNString& op);

  // The field's limits with the selection names as the view localizes
  // them (display property 230); the definition's limits for a selection
  // field without it. Other fields answer an empty limit.
  const CZQFieldLimit& GetFieldLimit();
  // Keeps the limit and writes its selection names back to the view's
  // property 230, empty where a name equals the definition's.
  void SetLocalizedSelectionNames(const CZQFieldLimit& limit);

  // Characteristics.
  bool IsHidden() const { return (m_state & kHidden) != 0; }
  void Hide();
  void Show();
  int GetAccess() const { return m_access & 3; }
  void SetAccess(int nAccess);
  uint32_t GetColour() const { return m_colour; }
  void SetColour(uint32_t colour);
  const CGNString& GetCurrentLabel() const { return m_label; }
  void SetLabel(const char* pszLabel);
  const CGNString& GetFont() const { return m_font; }
  void SetFont(const char* pszFont);
  // The label property of the view, trimmed; an empty one gives the field
  // name and id, "%s(%ld)". The status history (15) of a form is labelled
  // as the form's list says.
  void GetLabel(CGNString& text);
  // The label property (20) of the field in the instance's view; false
  // when the view does not show the field or the label cannot be read.
  bool ReadViewLabel(CGNString& text) const;
  bool IsVisible() const { return !IsHidden(); }
  // Set A: as the view defines the field; set B: as the window saved it.
  void SaveDefinitionState();
  void SaveWindowState();
  // True when any characteristic differed from the set.
  bool RestoreDefinitionState();
  bool RestoreWindowState();

  uint16_t GetState() const { return m_state; }
  bool IsModified() const { return (m_state & kModified) != 0; }
  // Setting also clears the preset flag.
  void SetModified(bool bModified);
  // Sets or clears every change bit (changed, visibility, access, menu,
  // contents, colour, label, font).
  void ClearChangeFlags(bool bFlag);

private:
  bool HoldsValue() const;
  bool InSearchMode() const;
  // Copies the hidden bit, access, colour, label and font between the
  // current characteristics and a saved set; true when any differed.
  bool RestoreSet(uint16_t hiddenBit, int access, uint32_t colour, const CGNString& label, const CGNString& font);

  CZQBaseField* m_pField = nullptr;
  uint32_t m_vui = 0;
  std::unique_ptr<CCSValue> m_pValue;
  CCSSchema* m_pForm = nullptr;
  uint32_t m_colourB = 0, m_colour = 0, m_colourA = 0;
  CGNString m_labelB, m_label, m_labelA;
  CGNString m_fontB, m_font, m_fontA;
  uint16_t m_state = 0;
  uint16_t m_access = 0;  // bits 0-1 current, 2-3 set A; set B is in the state word
  std::unique_ptr<CGNString> m_pOperator;
  bool m_bPreset = false;
  CZQFieldLimit m_limit;  // empty until a selection field's names are localized
};

class CCSFieldInstanceList {
public:
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  CCSFieldInstance* GetItem(int i) const { return i >= 0 && i < GetCount() ? m_items[i].get() : nullptr; }
  void Append(std::unique_ptr<CCSFieldInstance> p) { m_items.push_back(std::move(p)); }
  CCSFieldInstance* FindField(ZQInternalId id) const;
  // Ownership (csfldlist.cpp): the list owns its instances. AddCopy and
  // InsertCopy store a new copy; AddItem takes the pointer itself. False
  // when the list cannot grow (a copy is deleted then).
  bool AddCopy(const CCSFieldInstance& field);
  bool InsertCopy(int nIndex, const CCSFieldInstance& field);
  bool AddItem(CCSFieldInstance* pField);
  // Deletes the instance; an index outside the list does nothing.
  void DeleteAt(int nIndex);
  // By the label the view shows, then by field name; bDataOnly passes
  // over fields that hold no data (neither data nor attachment fields).
  CCSFieldInstance* FindFieldByText(const char* pszText, bool bDataOnly) const;
  // The form of the first instance; null for an empty list.
  CCSSchema* GetForm() const;
  // The order in which a form view creates its field symbols: tables,
  // columns, pages, page holders, attachment pools, views (attachments
  // from server version 5, flagged buttons) first, each display parent
  // before its children, then every other field in the order it had.
  // Display parents in a cycle stop the passes after one per field.
  bool SortForSymbols();
  // Each data field takes the value text of the same field of the other
  // list (SetValueFromText with nFlag); false when the lists differ in
  // size or a field is missing or of another type there.
  bool CopyValuesFrom(CCSFieldInstanceList& other, int nFlag);
  // Prepares a qualification against this window: operands of the tag
  // become the window's values, keyword values their values, brought to
  // the type of the field or value they are compared with. pFields gives
  // the compared fields' types where the window lacks them.
  void ResolveQualifier(CZQQualifier& qualifier, int nTag, CCSSchema* pForm, bool bEmptyText,
                        CZQBaseFieldList* pFields);
  // Keyword values of relational operations become the keywords' texts.
  void ResolveKeywordsInQualifier(CZQQualifier& qualifier, CCSSchema* pForm);
  // The label of the status history (field 15) when the view shows it;
  // else the Status field's (7) label, or name, with "-History", at most
  // 254 characters in all; else "Status-History".
  void GetStatusHistoryLabel(CGNString& text) const;
  // Set B of every instance.
  void SaveFieldStates();

private:
  void ResolveOperand(CZQFieldValueOrArith& operand, CZQFieldValueOrArith& other, int nTag, CCSSchema* pForm,
                      bool bEmptyText, CZQBaseFieldList* pFields);
  void ReplaceByWindowValue(CZQFieldValueOrArith& operand, int nTag, CCSSchema* pForm, bool bEmptyText);

  std::vector<std::unique_ptr<CCSFieldInstance>> m_items;
};
