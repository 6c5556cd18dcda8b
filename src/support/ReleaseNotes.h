#pragma once

#include <QString>

/**
 * Release notes as plain lines: the first line that is neither empty nor a
 * bullet is the title, "Version:" starts the version line, known headings
 * head their blocks, "- " and "• " start bullets, empty lines separate
 * blocks, anything else is a paragraph.
 */
namespace ReleaseNotes {

/** One HTML document for a text browser; every line's text is escaped. */
QString renderChangelogHtml(const QString &text);
/** One of the notes' section headings (exact case). */
bool isChangelogSectionHeading(const QString &line);
/** One of the notes' sub-headings (exact case). */
bool isChangelogSubHeading(const QString &line);
/** "release_notes" of the running release (":/version.json"), trimmed; empty when unreadable. */
QString readCompiledInReleaseNotes();

} // namespace ReleaseNotes

/** The box shown when a check the user started fails, chosen by the reason code alone. */
struct UpdateFailureMessage
{
    QString title;
    QString text;
};
UpdateFailureMessage updateCheckFailureMessage(const QString &reasonCode);
