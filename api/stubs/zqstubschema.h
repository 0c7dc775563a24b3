// zqstubschema.h: the client stubs of the form and field procedures (7 to
// 15, 43, 56, 60, 79 and 86) for every protocol version that has them. Each
// returns its reply record (zqxdrschema.h, zqxdrfield.h), the session's
// until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrfield.h"
#include "../wire/zqxdrschema.h"

#define ZQ_SCHEMA_STUBS(X) \
  X(CallGetSchemaV7, kProcGetSchema, 7, GetSchemaRequestV7, GetSchemaResultV7) \
  X(CallGetSchemaV8, kProcGetSchema, 8, GetSchemaRequestV8, GetSchemaResultV8) \
  X(CallGetSchemaV9, kProcGetSchema, 9, GetSchemaRequestV8, GetSchemaResultV8) \
  X(CallGetSchemaV10, kProcGetSchema, 10, GetSchemaRequestV8, GetSchemaResultV10) \
  X(CallGetSchemaV11, kProcGetSchema, 11, GetSchemaRequest, GetSchemaResult) \
  X(CallSetSchemaV7, kProcSetSchema, 7, SetSchemaRequestV7, StatusOnlyResultV7) \
  X(CallSetSchemaV8, kProcSetSchema, 8, SetSchemaRequestV8, StatusOnlyResultV7) \
  X(CallSetSchemaV9, kProcSetSchema, 9, SetSchemaRequestV8, StatusOnlyResultV7) \
  X(CallSetSchemaV10, kProcSetSchema, 10, SetSchemaRequestV10, StatusOnlyResultV7) \
  X(CallSetSchemaV11, kProcSetSchema, 11, SetSchemaRequest, StatusOnlyResult) \
  X(CallCreateSchemaV7, kProcCreateSchema, 7, CreateSchemaRequestV7, StatusOnlyResultV7) \
  X(CallCreateSchemaV8, kProcCreateSchema, 8, CreateSchemaRequestV8, StatusOnlyResultV7) \
  X(CallCreateSchemaV9, kProcCreateSchema, 9, CreateSchemaRequestV8, StatusOnlyResultV7) \
  X(CallCreateSchemaV10, kProcCreateSchema, 10, CreateSchemaRequestV10, StatusOnlyResultV7) \
  X(CallCreateSchemaV11, kProcCreateSchema, 11, CreateSchemaRequest, StatusOnlyResult) \
  X(CallDeleteSchemaV7, kProcDeleteSchema, 7, DeleteSchemaRequestV7, StatusOnlyResultV7) \
  X(CallDeleteSchemaV8, kProcDeleteSchema, 8, DeleteSchemaRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSchemaV9, kProcDeleteSchema, 9, DeleteSchemaRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSchemaV10, kProcDeleteSchema, 10, DeleteSchemaRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSchemaV11, kProcDeleteSchema, 11, DeleteSchemaRequest, StatusOnlyResult) \
  X(CallGetListSchemaV7, kProcGetListSchema, 7, GetListSchemaRequestV7, GetListSchemaResultV7) \
  X(CallGetListSchemaV8, kProcGetListSchema, 8, GetListSchemaRequestV8, GetListSchemaResultV8) \
  X(CallGetListSchemaV9, kProcGetListSchema, 9, GetListSchemaRequestV8, GetListSchemaResultV8) \
  X(CallGetListSchemaV10, kProcGetListSchema, 10, GetListSchemaRequestV10, GetListSchemaResultV8) \
  X(CallGetListSchemaV11, kProcGetListSchema, 11, GetListSchemaRequest, GetListSchemaResult) \
  X(CallGetMultipleSchemasV8, kProcGetMultipleSchemas, 8, GetMultipleSchemasRequestV8, GetMultipleSchemasResultV8) \
  X(CallGetMultipleSchemasV9, kProcGetMultipleSchemas, 9, GetMultipleSchemasRequestV8, GetMultipleSchemasResultV8) \
  X(CallGetMultipleSchemasV10, kProcGetMultipleSchemas, 10, GetMultipleSchemasRequestV8, GetMultipleSchemasResultV10) \
  X(CallGetMultipleSchemasV11, kProcGetMultipleSchemas, 11, GetMultipleSchemasRequest, GetMultipleSchemasResult)

#define ZQ_FIELD_STUBS(X) \
  X(CallGetFieldV7, kProcGetField, 7, GetFieldRequestV7, GetFieldResultV7) \
  X(CallGetFieldV8, kProcGetField, 8, GetFieldRequestV8, GetFieldResultV8) \
  X(CallGetFieldV9, kProcGetField, 9, GetFieldRequestV8, GetFieldResultV8) \
  X(CallGetFieldV10, kProcGetField, 10, GetFieldRequestV8, GetFieldResultV10) \
  X(CallGetFieldV11, kProcGetField, 11, GetFieldRequest, GetFieldResult) \
  X(CallSetFieldV7, kProcSetField, 7, SetFieldRequestV7, StatusOnlyResultV7) \
  X(CallSetFieldV8, kProcSetField, 8, SetFieldRequestV8, StatusOnlyResultV7) \
  X(CallSetFieldV9, kProcSetField, 9, SetFieldRequestV8, StatusOnlyResultV7) \
  X(CallSetFieldV10, kProcSetField, 10, SetFieldRequestV10, StatusOnlyResultV7) \
  X(CallSetFieldV11, kProcSetField, 11, SetFieldRequest, StatusOnlyResult) \
  X(CallCreateFieldV7, kProcCreateField, 7, CreateFieldRequestV7, CreateFieldResultV7) \
  X(CallCreateFieldV8, kProcCreateField, 8, CreateFieldRequestV8, CreateFieldResultV7) \
  X(CallCreateFieldV9, kProcCreateField, 9, CreateFieldRequestV8, CreateFieldResultV7) \
  X(CallCreateFieldV10, kProcCreateField, 10, CreateFieldRequestV10, CreateFieldResultV7) \
  X(CallCreateFieldV11, kProcCreateField, 11, CreateFieldRequest, CreateFieldResult) \
  X(CallGetListFieldV7, kProcGetListField, 7, GetListFieldRequestV7, GetListFieldResultV7) \
  X(CallGetListFieldV8, kProcGetListField, 8, GetListFieldRequestV8, GetListFieldResultV7) \
  X(CallGetListFieldV9, kProcGetListField, 9, GetListFieldRequestV8, GetListFieldResultV7) \
  X(CallGetListFieldV10, kProcGetListField, 10, GetListFieldRequestV8, GetListFieldResultV7) \
  X(CallGetListFieldV11, kProcGetListField, 11, GetListFieldRequest, GetListFieldResult) \
  X(CallDeleteFieldV7, kProcDeleteField, 7, DeleteFieldRequestV7, StatusOnlyResultV7) \
  X(CallDeleteFieldV8, kProcDeleteField, 8, DeleteFieldRequestV8, StatusOnlyResultV7) \
  X(CallDeleteFieldV9, kProcDeleteField, 9, DeleteFieldRequestV8, StatusOnlyResultV7) \
  X(CallDeleteFieldV10, kProcDeleteField, 10, DeleteFieldRequestV8, StatusOnlyResultV7) \
  X(CallDeleteFieldV11, kProcDeleteField, 11, DeleteFieldRequest, StatusOnlyResult) \
  X(CallDeleteMultipleFieldsV7, kProcDeleteMultipleFields, 7, DeleteMultipleFieldsRequestV7, StatusOnlyResultV7) \
  X(CallDeleteMultipleFieldsV8, kProcDeleteMultipleFields, 8, DeleteMultipleFieldsRequestV8, StatusOnlyResultV7) \
  X(CallDeleteMultipleFieldsV9, kProcDeleteMultipleFields, 9, DeleteMultipleFieldsRequestV8, StatusOnlyResultV7) \
  X(CallDeleteMultipleFieldsV10, kProcDeleteMultipleFields, 10, DeleteMultipleFieldsRequestV8, StatusOnlyResultV7) \
  X(CallDeleteMultipleFieldsV11, kProcDeleteMultipleFields, 11, DeleteMultipleFieldsRequest, StatusOnlyResult) \
  X(CallGetMultipleFieldsV7, kProcGetMultipleFields, 7, GetMultipleFieldsRequestV7, GetMultipleFieldsResultV7) \
  X(CallGetMultipleFieldsV8, kProcGetMultipleFields, 8, GetMultipleFieldsRequestV8, GetMultipleFieldsResultV8) \
  X(CallGetMultipleFieldsV9, kProcGetMultipleFields, 9, GetMultipleFieldsRequestV8, GetMultipleFieldsResultV8) \
  X(CallGetMultipleFieldsV10, kProcGetMultipleFields, 10, GetMultipleFieldsRequestV8, GetMultipleFieldsResultV10) \
  X(CallGetMultipleFieldsV11, kProcGetMultipleFields, 11, GetMultipleFieldsRequest, GetMultipleFieldsResult) \
  X(CallGetNameListForNameV7, kProcGetNameListForName, 7, GetNameListForNameRequestV7, GetNameListForNameResultV7) \
  X(CallGetNameListForNameV8, kProcGetNameListForName, 8, GetNameListForNameRequestV8, GetNameListForNameResultV8) \
  X(CallGetNameListForNameV9, kProcGetNameListForName, 9, GetNameListForNameRequestV8, GetNameListForNameResultV8) \
  X(CallGetNameListForNameV10, kProcGetNameListForName, 10, GetNameListForNameRequestV8, GetNameListForNameResultV8) \
  X(CallGetNameListForNameV11, kProcGetNameListForName, 11, GetNameListForNameRequest, GetNameListForNameResult)

ZQ_SCHEMA_STUBS(ZQ_DECLARE_STUB)
ZQ_FIELD_STUBS(ZQ_DECLARE_STUB)
