#include "CoachImpactLog.h"

// Debug level stays off until the switch turns it on; the lines themselves are
// written at info level once a caller has seen the category switched on.
Q_LOGGING_CATEGORY(lcRecipeCoach, "qvn.advisor.coach", QtInfoMsg)
Q_LOGGING_CATEGORY(lcControlledImpact, "qvn.advisor.impact", QtInfoMsg)
