// CCOMField: one field of a form window for automation clients, by
// dispatch id:
//   1 GetText ()        -> the text the window shows in the field
//   2 SetText (text)    sets the field as the user would type it (not for
//                       table fields and their columns)
//   3 IsVisible ()      -> 1 when the field shows in the window, else 0
//   4 GetAccess ()      -> the field's access: 0 read only, 1 read and
//                       write, 2 disabled
// A field that left the window (its window closed) fails with a message.
#pragma once

#include <cstdint>

#include "afxdispimpl.h"

class CCOMField : public CAfxDispatch {
public:
  enum { kGetText = 1, kSetText, kIsVisible, kGetAccess };
  CCOMField(long sessionId, uint32_t windowNumber, uint32_t fieldId);

protected:
  void InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result) override;
  const wchar_t* GetSourceName() const override { return L"zquser"; }

private:
  long m_sessionId;
  uint32_t m_windowNumber;
  uint32_t m_fieldId;
};
