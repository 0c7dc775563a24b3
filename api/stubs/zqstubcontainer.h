// zqstubcontainer.h: the client stubs of the container procedures (74 to
// 78, 85) and of the entry point procedure (125) for every protocol version
// that has them. Each returns its reply record (zqxdrcontainer.h), the
// session's until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrcontainer.h"
#include "../wire/zqxdrworkflow.h"

#define ZQ_CONTAINER_STUBS(X) \
  X(CallGetContainerV7, kProcGetContainer, 7, GetContainerRequestV7, GetContainerResultV7) \
  X(CallGetContainerV8, kProcGetContainer, 8, GetContainerRequestV8, GetContainerResultV8) \
  X(CallGetContainerV9, kProcGetContainer, 9, GetContainerRequestV8, GetContainerResultV8) \
  X(CallGetContainerV10, kProcGetContainer, 10, GetContainerRequestV8, GetContainerResultV8) \
  X(CallGetContainerV11, kProcGetContainer, 11, GetContainerRequest, GetContainerResult) \
  X(CallSetContainerV7, kProcSetContainer, 7, SetContainerRequestV7, StatusOnlyResultV7) \
  X(CallSetContainerV8, kProcSetContainer, 8, SetContainerRequestV8, StatusOnlyResultV7) \
  X(CallSetContainerV9, kProcSetContainer, 9, SetContainerRequestV8, StatusOnlyResultV7) \
  X(CallSetContainerV10, kProcSetContainer, 10, SetContainerRequestV8, StatusOnlyResultV7) \
  X(CallSetContainerV11, kProcSetContainer, 11, SetContainerRequest, StatusOnlyResult) \
  X(CallCreateContainerV7, kProcCreateContainer, 7, CreateContainerRequestV7, StatusOnlyResultV7) \
  X(CallCreateContainerV8, kProcCreateContainer, 8, CreateContainerRequestV8, StatusOnlyResultV7) \
  X(CallCreateContainerV9, kProcCreateContainer, 9, CreateContainerRequestV8, StatusOnlyResultV7) \
  X(CallCreateContainerV10, kProcCreateContainer, 10, CreateContainerRequestV8, StatusOnlyResultV7) \
  X(CallCreateContainerV11, kProcCreateContainer, 11, CreateContainerRequest, StatusOnlyResult) \
  X(CallDeleteContainerV7, kProcDeleteContainer, 7, NameRequestV7, StatusOnlyResultV7) \
  X(CallDeleteContainerV8, kProcDeleteContainer, 8, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteContainerV9, kProcDeleteContainer, 9, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteContainerV10, kProcDeleteContainer, 10, NameRequestV10, StatusOnlyResultV7) \
  X(CallDeleteContainerV11, kProcDeleteContainer, 11, NameRequest, StatusOnlyResult) \
  X(CallGetListContainerV7, kProcGetListContainer, 7, GetListContainerRequestV7, GetListContainerResultV7) \
  X(CallGetListContainerV8, kProcGetListContainer, 8, GetListContainerRequestV8, GetListContainerResultV8) \
  X(CallGetListContainerV9, kProcGetListContainer, 9, GetListContainerRequestV8, GetListContainerResultV8) \
  X(CallGetListContainerV10, kProcGetListContainer, 10, GetListContainerRequestV10, GetListContainerResultV8) \
  X(CallGetListContainerV11, kProcGetListContainer, 11, GetListContainerRequest, GetListContainerResult) \
  X(CallGetMultipleContainersV8, kProcGetMultipleContainers, 8, GetMultipleContainersRequestV8, GetMultipleContainersResultV8) \
  X(CallGetMultipleContainersV9, kProcGetMultipleContainers, 9, GetMultipleContainersRequestV8, GetMultipleContainersResultV8) \
  X(CallGetMultipleContainersV10, kProcGetMultipleContainers, 10, GetMultipleContainersRequestV8, GetMultipleContainersResultV8) \
  X(CallGetMultipleContainersV11, kProcGetMultipleContainers, 11, GetMultipleContainersRequest, GetMultipleContainersResult) \
  X(CallGetMultipleEntryPointsV10, kProcGetMultipleEntryPoints, 10, GetMultipleEntryPointsRequestV10, GetMultipleEntryPointsResultV10) \
  X(CallGetMultipleEntryPointsV11, kProcGetMultipleEntryPoints, 11, GetMultipleEntryPointsRequest, GetMultipleEntryPointsResult)

ZQ_CONTAINER_STUBS(ZQ_DECLARE_STUB)
