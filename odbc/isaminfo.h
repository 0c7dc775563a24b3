// What the table layer tells the driver about itself: names and limits, the
// server, case sensitivity, a column's type row and the text of the data
// source's last error.
#pragma once

#include "isamtable.h"
#include "odbctypes.h"

const char *ISAMName(const IsamConnection *connection);
const char *ISAMVersion(const IsamConnection *connection);
const char *ISAMDriver(const IsamConnection *connection);
unsigned short ISAMMaxTableNameLength(const IsamConnection *connection);
unsigned short ISAMMaxColumnNameLength(const IsamConnection *connection);
const char *ISAMUser(const IsamConnection *connection);
const char *ISAMDatabase(const IsamConnection *connection);
bool ISAMCaseSensitive(const IsamConnection *connection);
const TypeTableRow *ISAMGetColumnType(const IsamTable *table, int column);
// The message of the last error code into text (512 bytes): the driver's
// string for its own numbers, the client API's catalog text for 1 to 9000.
void ISAMGetErrorMessage(const IsamConnection *connection, char *text);
