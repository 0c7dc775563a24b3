// EXTERNAL qualifications: a qualification node that names a character
// field whose value is itself a qualification. Before a qualification is
// evaluated on the client or sent to a server, each such node is expanded
// from the window's field: an encoded qualification text is decoded
// directly, any other text goes to the form's server as an application
// command and its answer is decoded instead. A node that cannot be
// expanded becomes a comparison that is always true, or always false when
// the server call failed.
#pragma once

class CCSFieldInstanceList;
class CCSSchema;
class CZQQualifier;
class CZQStatusList;

// Changes the qualification in place. pFormFields are the form's field
// instances (fields when null); bOtherForm asks the server on behalf of
// pszOtherForm. An expansion that leads back to a field being expanded
// ends there: the node becomes false with warning IDS_EXTERNAL_EXPANSION (csmsg.h).
void ExpandExternalQualifiers(CCSFieldInstanceList& fields, CZQQualifier& qualifier, CCSSchema* pForm,
                              CCSFieldInstanceList* pFormFields, bool bOtherForm, CZQStatusList& status,
                              const char* pszOtherForm);
// Copies the statuses of a failed application command into the caller's
// list; 4558 becomes warning IDS_EXTERNAL_EXPANSION with its text and the next status's.
void ReportApplicationCommandErrors(CZQStatusList& status, CZQStatusList& callStatus);
