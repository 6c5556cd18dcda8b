#pragma once

#include <QString>

/**
 * The translated display text (context "GuidedCandidateEngine") of a guided
 * candidate reason key ("guided.reason.…", "guided.reason.secondary_…") or a
 * shelf description key ("guided.shelf.…"); any other key is returned
 * unchanged. Pure; safe on any thread once translators are installed.
 */
QString guidedReasonText(const QString &key);
