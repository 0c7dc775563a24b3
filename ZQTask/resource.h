// Resource ids of the task launcher.
#pragma once

// The single-document template's resources (its document strings).
#define IDR_MAINFRAME 128

#define IDS_TASK_OLE_FAILED 61204
#define IDS_TASK_CANNOT_START 61205
#define IDS_TASK_COM_ERROR 61206
#define IDS_TASK_LOGIN_FAILED 61207
#define IDS_TASK_APP_NOT_STARTED 61208
#define IDS_TASK_FORM_FAILED 61209
#define IDS_TASK_GUIDE_FAILED 61210
#define IDS_TASK_NOT_VALID 61211
#define IDS_TASK_NO_ANSWER 61212
