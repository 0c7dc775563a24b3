// What the container tests share: references of both data types and a
// connected test with a container that has owners, groups and references.
#pragma once

#include "zfccontainer.h"
#include "zfcserverfixture.h"

inline bool HasMessage(CZQStatusList& status, int n)
{
  for (int i = 0; i < status.GetCount(); ++i)
    if (status.GetItem(i)->GetMessageNum() == n)
      return true;
  return false;
}

inline CZQReferenceStruct FormRef(const char* pszForm)
{
  CZQReferenceStruct r;
  r.SetType(2);
  r.SetDataType(ZQREF_DATA_SERVER_OBJECT);
  r.SetObjectName(pszForm);
  r.SetLabel("form");
  return r;
}

inline CZQReferenceStruct TextRef(uint32_t type, const char* pszText)
{
  CZQReferenceStruct r;
  r.SetType(type);
  r.SetDataType(ZQREF_DATA_EXTERNAL);
  r.GetValue().SetChar(pszText);
  return r;
}

class ContainerServerTest : public ConnectedServerTest {
protected:
  // A container with owners, two groups and one reference of each data type.
  void Fill(CZQContainer& c, const char* pszName)
  {
    c.SetName(pszName);
    c.SetLabel("Label");
    c.SetDescription("Description");
    c.SetContainerType(1);
    CZQNameList owners;
    CZQNameType a("Form1"), b("Form2");
    owners.Add(&a);
    owners.Add(&b);
    c.SetOwnerNames(owners);
    CZQPermissionStruct g3(3, 1), g5(5, 2);
    c.GetPermissionList().Add(&g3);
    c.GetPermissionList().Add(&g5);
    c.GetReferenceList().Add(FormRef("Form1"));
    c.GetReferenceList().Add(TextRef(32776, "help"));
  }
};
