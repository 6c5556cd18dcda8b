#include "CatalogLog.h"

Q_LOGGING_CATEGORY(lcCatalog, "qvn.catalog", QtInfoMsg)
