#pragma once

#include <QLoggingCategory>

/**
 * Category of the reference suggestion engine's debug line ("qvn.reference.suggestion");
 * the switch QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG turns its debug level on.
 */
Q_DECLARE_LOGGING_CATEGORY(lcReferenceSuggestion)
