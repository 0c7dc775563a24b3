// The driver's message numbers: every driver routine answers 0 or one of
// these (1 to 9000 are the client API's catalog numbers). Each names an entry
// of the driver's string table.
#pragma once

enum OdbcMessage : unsigned short {
  kOdbcOk = 0,
  kOdbcMemory = 9001,
  kOdbcTruncated = 9002,        // the work is done: success with information
  kOdbcNotSupported = 9003,
  kOdbcCursorName = 9004,
  kOdbcCursorInUse = 9005,
  kOdbcConnectionInUse = 9006,
  kOdbcCursorState = 9007,
  kOdbcColumnId = 9008,
  kOdbcConversion = 9009,
  kOdbcNotCapable = 9010,
  kOdbcOutOfRange = 9011,
  kOdbcAssignment = 9012,
  // The SQL engine's parse and checks.
  kSqlUnexpectedEnd = 9013,
  kSqlElementTooLarge = 9014,
  kSqlExpected = 9015,
  kSqlMalformedNumber = 9016,
  kSqlExtraToken = 9017,
  kSqlMalformedEscape = 9018,
  kSqlInternal = 9019,
  kSqlColumnNotFound = 9021,
  kSqlParameterType = 9022,
  kSqlInvalidOperand = 9023,
  kSqlInvalidTableName = 9024,
  kSqlOrdinalTooLarge = 9025,
  kSqlTooManySortColumns = 9026,
  kSqlOrderByExpression = 9027,
  kSqlInsertCount = 9028,
  kSqlInsertValue = 9029,
  kSqlInValue = 9030,
  kSqlTableAliasTwice = 9031,
  kSqlColumnTwice = 9032,
  kSqlInvalidColumnName = 9033,
  kSqlNoSuchType = 9034,
  kSqlTypeParameters = 9035,
  kSqlColumnAmbiguous = 9036,
  kSqlCannotOrderBy = 9044,
  kSqlTooManyGroupColumns = 9046,
  kSqlCannotGroupBy = 9047,
  kSqlAggregateContext = 9048,
  kSqlStarWithGroupBy = 9049,
  kSqlHavingWithoutGroup = 9051,
  kSqlTooComplex = 9056,
  kSqlFullJoin = 9057,
  // Execution: evaluation, sorting and grouping.
  kSqlNoData = 9037,
  kSqlCannotSort = 9045,
  kSqlCannotGroup = 9050,
  kSqlDivisionByZero = 9052,
  kOdbcCanceled = 9058,  // SQLCancel or SQLFreeStmt stopped the running call
  kOdbcBadConnectString = 9038,
  kOdbcUnableToConnect = 9039,
  kOdbcIsamFailure = 9020,
  kOdbcParameterMissing = 9040,
  kOdbcDescriptorRange = 9041,
  kOdbcOptionRange = 9042,
  kOdbcInfoRange = 9043,
  kSqlParameterInSelect = 9053,
  kOdbcLoginMessage = 9054,     // the argument is the server's answer to the login
  kOdbcServerMessage = 9055,    // the argument is the last server message

  kIsamNoData = 10001,
  kIsamTruncated = 10002,
  kIsamNotSupported = 10003,
  kIsamError = 10004,
};

// Strings of the driver's dialogs in the same table.
enum OdbcDialogString : unsigned short {
  kOdbcStrSetupCaption = 5000,
  kOdbcStrOverwrite = 5001,
  kOdbcStrNoDsnName = 5002,
  kOdbcStrBadDsnName = 5003,
  kOdbcStrNoServer = 5004,
};
