// CCSFieldInstance: one field of one open form as its window holds it. It
// joins the cached field definition with the field's value, the relational
// operator typed in search mode, the display characteristics it has now
// (hidden, access, colour, label, font) with two saved sets (A: as the
// view defines them, B: as the window last saved them), and change flags
// that tell the window what to redraw. The session's global field list
// keeps instances too, as copies that own their field definition.
//
// Default and initial texts are taken as written: their keyword references
// are not expanded here yet (see ExpandDefaultText in csfldval.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "genstr.h"
#include "zfclimit.h"
#include "zfcvalue.h"
#include "zqapi.h"

class CCSSchema;
class CCSValue;
class CZQBaseField;
class CZQBaseFieldList;
class CZQDataField;
class CZQEntryListFieldValueList;
class CZQFieldValueOrArith;
class CZQMenu;
class CZQQualifier;
class CZQServer;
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
    kOwnsDefinition = 1 << 10,  // a global-list copy; never copied
    kLabelChanged = 1 << 11,
    kFontChanged = 1 << 12,
    // Set by a modify-all window on the fields the user changed: the ones
    // it sends when it modifies every matching request.
    kModifyAllMark = 1 << 13,
  };
  // Access values.
  enum { kReadOnly = 0, kReadWrite = 1, kDisabled = 2 };

  // The advanced search bar's field.
  static constexpr ZQInternalId kSearchBarField = 1005;

  CCSFieldInstance();
  ~CCSFieldInstance();
  // Copies share the definition and take copies of the value, the loaded
  // value and the pending operator. A copy owns no definition and keeps the
  // form link; an assignment drops the form link and the table rows,
  // and an instance that owns its definition takes a clone of the new one.
  CCSFieldInstance(const CCSFieldInstance& src);
  CCSFieldInstance& operator=(const CCSFieldInstance& src);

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
  // The type code of the value a field holds: a data field's own, a
  // column's data field's (0 without one), 11 for attachments, else 0.
  int GetDataKind() const;
  // The data field behind a data field or a column; null otherwise.
  CZQDataField* GetDataFieldOrColumnData() const;
  bool IsSelection() const { return GetDataKind() == 3; }
  bool IsCharacterOrDiary() const { return GetDataKind() == 1 || GetDataKind() == 2; }
  // Character fields, and group-list fields that name a character menu.
  bool HasCharMenu() const;
  // Either global range: 1000000-1999999 or 3000000-3999999.
  bool IsGlobalField() const { return IsFirstGlobalRange() || IsSecondGlobalRange(); }
  bool IsFirstGlobalRange() const { return GetFieldId() >= 1000000 && GetFieldId() <= 1999999; }
  bool IsSecondGlobalRange() const { return GetFieldId() >= 3000000 && GetFieldId() <= 3999999; }

  // Values. GetValue makes a null character value for an instance that
  // was only attached; field 1005 first takes the text of the current
  // window's search bar when that window searches.
  CCSValue* GetValue();
  // The main setter: nFlag goes to the value's reading (1 user text, 0
  // defaults). In search mode a leading relational operator is kept apart
  // (not in selection or view fields). While a macro is recorded a text
  // starting with "$" stays a character value, keyword and all.
  void SetValueFromText(const char* pszText, int nFlag);
  // Sets from a value: character and diary values go through their text.
  void SetValue(const CZQValueStruct& value);
  // Empties a diary's history too; the value becomes null.
  void ClearValue();
  // The value last loaded from the server: the baseline of IsUnchanged.
  void SetLoadedValue(const CZQValueStruct& value) { m_loaded = value; }
  const CZQValueStruct& GetLoadedValue() const { return m_loaded; }
  // Whether the value still equals the loaded one. bNullBaseline: a null
  // loaded value never counts as unchanged. A date-time or time of day one
  // hour later that shows the same text counts as unchanged (a daylight
  // saving shift).
  bool IsUnchanged(bool bNullBaseline);
  bool IsAttachmentPair() const;
  // The value's text with the pending operator in front; outside search
  // mode a pending operator is dropped first.
  void GetValueText(CGNString& text);
  // The value's text as the server takes it, trimmed (selections are not).
  void GetTextForServer(CGNString& text);
  // A copy of the value as the server takes it.
  void GetValueForServer(CZQValueStruct& value);
  // The field's default, or null without one.
  void ApplyDefaultValue();
  // A view field's text from its view, or a currency field's given text.
  void ApplyInitialContent(const char* pszText);
  bool IsPreset() const { return m_bPreset; }
  // The last value set brought a currency of another conversion date.
  bool IsConversionDateChanged() const { return m_bCurrencyDateChanged; }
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

  // Columns and tables. A column's data field becomes the given one (which
  // the column then owns); the result tells whether it has one. Other
  // fields answer true.
  bool SetColumnDataField(CZQBaseField* pDataField);
  // A column's cell in its table's current row; null without rows.
  void GetColumnValue(CZQValueStruct& value) const;
  // The rows a table field shows; the instance owns them.
  void SetTableRows(std::unique_ptr<CZQEntryListFieldValueList> pRows);
  CZQEntryListFieldValueList* GetTableRows() const { return m_pRows.get(); }
  int GetCurrentRow() const { return m_currentRow; }
  void SetCurrentRow(int row) { m_currentRow = row; }
  // Set by the form view; not owned.
  void* GetWindowLink() const { return m_pWindowLink; }
  void SetWindowLink(void* p) { m_pWindowLink = p; }

  // The character menu the form registered for the field; null with the
  // reason in the status list, or without one.
  CZQMenu* GetMenu(CZQStatusList& status);
  // The name of that menu; empty without one.
  void GetMenuText(CGNString& text);

  // From display property 3: the first point, and the size when it holds
  // two; all -1 otherwise, with the property's result code.
  int GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
  // The field's help text from its server, then (unless bBrief) the form's
  // enabled active links that focus on or are controlled by this field,
  // with their events and help texts. Built once; the first call answers
  // whether the help text could be read, later ones bBrief.
  bool GetHelpInfo(CGNString& text, bool bBrief);

  // The global field list's copies: ReleaseCopy drops the owned definition
  // and the value; CopyFrom clones the other's definition when this one has
  // none and takes a copy of its value.
  void ReleaseCopy();
  void CopyFrom(const CCSFieldInstance& other);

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
  // With bParents, a display parent (property 170) of the form that is
  // not visible hides the field too.
  bool IsVisible(bool bParents = false) const;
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
  // The form's menu table sets it when the window gives the field another
  // menu; restoring a saved set then registers the field's own again.
  void SetMenuChanged(bool bChanged)
  {
    m_state = uint16_t(bChanged ? m_state | kMenuChanged : m_state & ~kMenuChanged);
  }
  // Sets or clears every change bit (changed, visibility, access, menu,
  // contents, colour, label, font).
  void ClearChangeFlags(bool bFlag);
  // Sets or clears state bits (the entry operations keep the changed and
  // contents-loaded bits this way).
  void SetStateBits(uint16_t bits, bool bOn) { m_state = uint16_t(bOn ? m_state | bits : m_state & ~bits); }

private:
  bool HoldsValue() const;
  bool InSearchMode() const;
  void CopyMembers(const CCSFieldInstance& src);
  // A text display property of the field in the instance's view; false
  // when it is unset or empty.
  bool ReadViewText(uint32_t prop, CGNString& text) const;
  // Registers the field's own character menu with the form.
  void RegisterCharMenu();
  // The form's server connection; null without one.
  CZQServer* GetFormServer() const;
  // Field 1005 in a searching window: the bar's text or the text for it.
  bool IsSearchBarInSearchWindow() const;
  void WriteSearchBar(const char* pszText) const;
  // Drops the pending operator and makes a non-null value null (modified).
  void ClearToNull();
  void BuildActiveLinkHelp();
  // The localized limit, made on first use.
  void KeepLimit(const CZQFieldLimit& limit);
  // Copies the hidden bit, access, colour, label and font between the
  // current characteristics and a saved set; true when any differed.
  bool RestoreSet(uint16_t hiddenBit, int access, uint32_t colour, const CGNString& label, const CGNString& font);

  CZQBaseField* m_pField = nullptr;
  CZQBaseField* m_pValueField = nullptr;
  uint32_t m_vui = 0;
  std::unique_ptr<CCSValue> m_pValue;
  CZQValueStruct m_loaded;
  CCSSchema* m_pForm = nullptr;
  std::unique_ptr<CZQEntryListFieldValueList> m_pRows;
  uint32_t m_colourB = 0, m_colour = 0, m_colourA = 0;
  CGNString m_labelB, m_label, m_labelA;
  CGNString m_fontB, m_font, m_fontA;
  uint16_t m_state = 0x4000;  // set B read and write
  uint16_t m_access = 5;      // bits 0-1 current, 2-3 set A (both read and write); set B is in the state word
  std::unique_ptr<CGNString> m_pOperator;
  void* m_pWindowLink = nullptr;
  // Made by the first help request (GetHelpInfo): few fields of a window
  // are ever asked.
  struct HelpTexts {
    CGNString help, activeLinks;
    bool bActiveLinksBuilt = false;
  };
  std::unique_ptr<HelpTexts> m_pHelp;
  int m_currentRow = 0;
  // Null until a selection field's names are localized: most fields never
  // need one, and a window makes hundreds of instances at once.
  std::unique_ptr<CZQFieldLimit> m_pLimit;
  bool m_bPreset = false;
  bool m_bCurrencyDateChanged = false;
};

class CCSFieldInstanceList {
public:
  CCSFieldInstanceList() = default;
  CCSFieldInstanceList(CCSFieldInstanceList&&) = default;
  // The items go before the blocks that hold them.
  CCSFieldInstanceList& operator=(CCSFieldInstanceList&& other) noexcept
  {
    if (this != &other) {
      Free();
      m_blocks = std::move(other.m_blocks);
      m_items = std::move(other.m_items);
    }
    return *this;
  }
  ~CCSFieldInstanceList() { Free(); }

  void Free();
  int GetCount() const { return int(m_items.size()); }
  CCSFieldInstance* GetItem(int i) const { return i >= 0 && i < GetCount() ? m_items[i].get() : nullptr; }
  void Append(std::unique_ptr<CCSFieldInstance> p) { m_items.emplace_back(p.release()); }
  // Appends n new instances made in one block, which the list keeps until
  // it is freed: a form opens hundreds at once, and one heap call for all
  // of them costs less than one each. Answers the first of them.
  CCSFieldInstance* AppendBlock(int n);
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
  // else the Status field's (7) label, or name, with the suffix "-History",
  // at most 254 characters in all; else "Status-History" (both texts from
  // the string table).
  void GetStatusHistoryLabel(CGNString& text) const;
  // Set B of every instance.
  void SaveFieldStates();

private:
  void ResolveOperand(CZQFieldValueOrArith& operand, CZQFieldValueOrArith& other, int nTag, CCSSchema* pForm,
                      bool bEmptyText, CZQBaseFieldList* pFields);
  void ReplaceByWindowValue(CZQFieldValueOrArith& operand, int nTag, CCSSchema* pForm, bool bEmptyText);

  // An instance of a block is only destroyed; its memory goes with the
  // block. Blocks are declared first so that they outlive the items.
  struct BlockDeleter {
    bool bInBlock = false;
    void operator()(CCSFieldInstance* p) const;
  };
  using Item = std::unique_ptr<CCSFieldInstance, BlockDeleter>;
  struct BlockFree {
    void operator()(CCSFieldInstance* p) const;
  };
  std::vector<std::unique_ptr<CCSFieldInstance, BlockFree>> m_blocks;
  std::vector<Item> m_items;
};
