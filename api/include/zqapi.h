/*
 * zqapi.h: the public C interface of the client API zqapi63: every record,
 * the Free functions, the allocation exports and the status and catalog
 * functions. Programs include this one header.
 */
#ifndef ZQAPI_H
#define ZQAPI_H

#include "zqtypes.h"
#include "zqqual.h"
#include "zqdefs.h"
#include "zqactns.h"
#include "zqadmin.h"
#include "zqalloc.h"
#include "zqfree.h"
#include "zqdate.h"
#include "zqkeyword.h"
#include "zqstatus.h"
#include "zqsessn.h"
#include "zqentry.h"
#include "zqxmlbulk.h"
#include "zqquery.h"
#include "zqencode.h"
#include "zqschema.h"
#include "zqmenu.h"
#include "zqworkflow.h"
#include "zqxml.h"
#include "zqalert.h"

#endif /* ZQAPI_H */
