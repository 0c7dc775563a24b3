// The reply step from protocol 7 to 8. Most replies keep their memory
// layout: the protocol-7 codings decode names, qualifications, actions,
// limits and menus straight into the protocol-8 form, so the stub alone
// changes; a form of a kind protocol 8 reads otherwise is refused, and so
// is a menu of a type protocol 7 has no form for (it decodes as its type
// alone), while an active link action of such a type passes as its type
// alone. The replies whose records differ are rebuilt in the session's
// buffer of the protocol-8 stub, their members moved over and cleared in the
// protocol-7 record; the name lists of the form and workflow lists become
// counted texts in place; the workflow records get their form lists as
// counted texts; the emulated form list with aliases gets its aliases.
// A conversion that fails hands nothing on: the protocol-7 record then
// still owns all it holds and the chain releases it with its coding.
#include "zqconvert.h"

#include <cstddef>
#include <cstring>

#include "zqcv7emul.h"
#include "zqcv8cont.h"
#include "zqcv8flow.h"
#include "zqcv8menu.h"
#include "zqcvnames.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "zqstublocal.h"
#include "zqstubquery.h"
#include "../wire/zqxdrcontainer.h"
#include "../wire/zqxdrentry.h"
#include "../wire/zqxdrmenu.h"
#include "../wire/zqxdrquery.h"
#include "../wire/zqxdrschema.h"
#include "../wire/zqxdrsession.h"
#include "../wire/zqxdrworkflow.h"

namespace zqcv7to8 {

// A member's words taken over, the source left empty.
template <typename T>
T Take(T &member) {
  T taken = member;
  member = T{};
  return taken;
}

// One empty alias (its terminator alone) per form name; 154 leaves none.
int AddEmptyAliases(ZQGetListSchemaWithAliasResultV8 *reply) {
  uint32_t count = reply->names.items ? reply->names.numItems : 0;
  if (!count) return 0;
  auto *aliases = static_cast<ZQCountedText *>(ZQCalloc(count, sizeof(ZQCountedText)));
  if (!aliases) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++) {
    aliases[i].text = static_cast<char *>(ZQCalloc(1, 1));
    if (!aliases[i].text) {
      for (uint32_t j = 0; j < i; j++) ZQFree(aliases[j].text);
      ZQFree(aliases);
      return ZQERR_NO_MEMORY;
    }
    aliases[i].length = 1;
  }
  reply->aliases = {count, aliases};
  return 0;
}

// The 31-byte names of a list reply as counted texts in the same words;
// 154 leaves the reply as it came.
template <typename V7, typename V8>
int WidenNames(void *reply) {
  static_assert(offsetof(V7, names) == offsetof(V8, names) && offsetof(V7, status) == offsetof(V8, status),
                "both forms keep their words in one place");
  auto *in = static_cast<V7 *>(reply);
  ZQCountedTextList texts{};
  if (int rc = ConvertZQAccessNameListToTexts(&in->names, &texts)) return rc;
  ZQFree(in->names.items);
  static_cast<V8 *>(reply)->names = texts;
  return 0;
}

// The hits moved into a new array; each protocol-7 item is left empty.
int ConvertEntryListV7ToV8(ZQEntryListList *in, ZQEntryListList *out) {
  *out = {};
  uint32_t count = in->items ? in->numItems : 0;
  if (!count) return 0;
  auto *items = static_cast<ZQEntryListStruct *>(ZQCalloc(count, sizeof(ZQEntryListStruct)));
  if (!items) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++) items[i] = Take(in->items[i]);
  *out = {count, items};
  return 0;
}

// A protocol-7 member after its conversion, released with its coding.
template <typename T>
void Release(bool_t (*coder)(XDR *, T *), T *member) {
  xdr_free(reinterpret_cast<xdrproc_t>(coder), reinterpret_cast<char *>(member));
  *member = T{};
}

int RebuildListEntry(ZQGetListEntryResultV7 *in, ZQGetListEntryResultV7 *out) {
  ZQEntryListList hits{};
  if (int rc = ConvertEntryListV7ToV8(&in->entries, &hits)) return rc;
  Release(xdr_ZQEntryListListV7, &in->entries);
  *out = {Take(in->control), hits, in->numMatches, Take(in->status)};
  return 0;
}

int RebuildFormCache(ZQValidateFormCacheResultV7 *in, ZQValidateFormCacheResultV8 *out) {
  ZQCountedTextList menus{};
  if (int rc = ConvertZQAccessNameListToTexts(&in->changedMenus, &menus)) return rc;
  Release(xdr_ZQAccessNameList, &in->changedMenus);
  *out = {Take(in->control), in->formLastChanged, in->numActiveLinks, in->numChangedActiveLinks, menus,
          in->groupsLastChanged, in->userLastChanged, {}, Take(in->status)};
  return 0;
}

int RebuildContainer(ZQGetContainerResultV7 *in, ZQGetContainerResultV8 *out) {
  ZQContainerOwnerObjList owners{};
  if (int rc = MakeOwnerListV8(static_cast<int32_t>(in->owners.type), in->owners.ownerName, &owners)) return rc;
  in->owners = {};
  out->control = Take(in->control);
  out->permissions = Take(in->permissions);
  out->subAdmins = Take(in->subAdmins);
  out->owners = owners;
  out->label = Take(in->label);
  out->description = Take(in->description);
  out->type = in->type;
  out->references = Take(in->references);
  out->helpText = Take(in->helpText);
  out->timestamp = in->timestamp;
  memcpy(out->owner, in->owner, sizeof out->owner);
  memcpy(out->lastChanged, in->lastChanged, sizeof out->lastChanged);
  out->changeDiary = Take(in->changeDiary);
  out->objProps = Take(in->objProps);
  out->status = Take(in->status);
  return 0;
}

int RebuildContainerList(ZQGetListContainerResultV7 *in, ZQGetListContainerResultV8 *out) {
  ZQContainerInfoList containers{};
  if (int rc = ConvertContainerInfoListV7ToV8(&in->containers, &containers)) return rc;
  Release(xdr_ZQContainerInfoListV7, &in->containers);
  *out = {Take(in->control), containers, Take(in->status)};
  return 0;
}

// Rebuilds the reply in the buffer of the protocol-8 stub.
template <typename In, typename Out>
void *Rebuild(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *reply, int (*rebuild)(In *, Out *)) {
  auto *out = static_cast<Out *>(GetConversionBuffer(session, to, kReplyConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  if (int rc = rebuild(static_cast<In *>(reply), out)) return SubstituteLocalErrorStub(slot, rc);
  *slot = to;
  return out;
}

// Protocol 8 reads vendor forms and kinds past them otherwise; handed on,
// such a form would come out as another kind.
bool KnownKind(const ZQCompoundSchema &compound) { return compound.schemaType <= ZQSCHEMA_DIALOG; }

// 0, or the number that fails the reply of the same layout.
int WidenInPlace(uint32_t procedure, void *reply) {
  switch (procedure) {
    case kProcGetSchema:
      return KnownKind(static_cast<ZQGetSchemaResultV7 *>(reply)->schema) ? 0 : ZQERR_NO_FORM_FOR_KIND;
    case kProcGetListSchema:
    case kProcGetListFilter:
    case kProcGetListActiveLink:
    case kProcGetListEscalation: return WidenNames<ZQGetListSchemaResultV7, ZQGetListSchemaResultV8>(reply);
    case kProcGetListCharMenu: return WidenNames<ZQGetListCharMenuResultV7, ZQGetListCharMenuResultV8>(reply);
    case kProcGetCharMenu: return CheckCharMenuV7(static_cast<ZQGetCharMenuResultV7 *>(reply)->menu);
    case kProcExpandQueryMenu: return CheckCharMenuListV7(static_cast<ZQExpandQueryMenuResultV7 *>(reply)->items);
    case kProcGetFilter: return ConvertWorkflowConnectV7ToV8(&static_cast<ZQGetFilterResultV7 *>(reply)->schemas);
    case kProcGetActiveLink:
      return ConvertWorkflowConnectV7ToV8(&static_cast<ZQGetActiveLinkResultV7 *>(reply)->schemas);
    case kProcGetEscalation:
      return ConvertWorkflowConnectV7ToV8(&static_cast<ZQGetEscalationResultV7 *>(reply)->schemas);
    default: return 0;
  }
}

}  // namespace zqcv7to8

void *ConvertReplyV7ToV8(ZQClientStub *slot, void *reply) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (from == EmulateGetListSchemaWithAlias) {
    if (int rc = zqcv7to8::AddEmptyAliases(static_cast<ZQGetListSchemaWithAliasResultV8 *>(reply)))
      return SubstituteLocalErrorStub(slot, rc);
    *slot = CallGetListSchemaWithAliasV8;
    return reply;
  }
  if (!from || from->version != 7) return reply;
  ZQClientStub to = FindStub(from->procedure, 8);
  if (!to) return reply;
  switch (from->procedure) {
    case kProcGetListEntry:
      return zqcv7to8::Rebuild(*session, slot, to, reply, zqcv7to8::RebuildListEntry);
    case kProcValidateFormCache:
      return zqcv7to8::Rebuild(*session, slot, to, reply, zqcv7to8::RebuildFormCache);
    case kProcGetContainer:
      return zqcv7to8::Rebuild(*session, slot, to, reply, zqcv7to8::RebuildContainer);
    case kProcGetListContainer:
      return zqcv7to8::Rebuild(*session, slot, to, reply, zqcv7to8::RebuildContainerList);
    default: break;
  }
  if (int rc = zqcv7to8::WidenInPlace(from->procedure, reply)) return SubstituteLocalErrorStub(slot, rc);
  *slot = to;
  return reply;
}
