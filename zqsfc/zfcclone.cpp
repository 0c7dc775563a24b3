// Deep copies of API values, qualifications, operands and relational
// operations (declared in zfcdecode.h): the API's own copies, which copy
// every operand tag deeply and leave nothing behind when they fail.
#include "zfcdecode.h"
#include "zqcopy.h"

int CloneZQValueStruct(ZQValueStruct* pDest, const ZQValueStruct* pSource)
{
  return CopyZQValue(pDest, pSource);
}

int CloneZQQualifierStruct(ZQQualifierStruct* pDest, const ZQQualifierStruct* pSource)
{
  return CopyZQQualifierStruct(pDest, pSource);
}

int CloneZQRelOpStruct(ZQRelOpStruct* pDest, const ZQRelOpStruct* pSource)
{
  return CopyZQRelOpStruct(pDest, pSource);
}

int CloneZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* pDest,
                                   const ZQFieldValueOrArithStruct* pSource)
{
  return CopyZQFieldValueOrArithStruct(pDest, pSource);
}
