#include "StorageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "qvn.storage", QtInfoMsg)
