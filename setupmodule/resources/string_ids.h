// Ids of the string table, for the resource compiler and the code alike.
#pragma once

// Installation errors.
#define IDS_SOURCE_UNREADABLE 3010
#define IDS_DESTINATION_UNWRITABLE 3013
#define IDS_OTHER_PRODUCT 3016
#define IDS_PRODUCT_TOO_OLD 3017
#define IDS_PRODUCT_TOO_NEW 3018
#define IDS_NOT_INSTALLED 3019

// The id of entry 0 of each drop-down list.
#define IDS_LEGAL_STATUS 5000
#define IDS_CIVILITY 5020
#define IDS_JOB_FUNCTION 5040
#define IDS_HEAD_COUNT 5061
#define IDS_TURNOVER 5080
