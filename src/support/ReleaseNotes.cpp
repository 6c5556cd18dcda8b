/*
 * Turns plain-text release notes into HTML, reads the running release's notes from the built-in
 * resource, and words the message for a failed update check. The renderer makes one pass over the
 * lines, carrying just two facts from line to line: whether a bullet list is open and whether the
 * title has been written. Headings are recognised by looking the whole line up in two fixed sets.
 * The reader, the renderer and the failure messages do not call one another; a caller passes the
 * text from one to the next.
 */
#include "support/ReleaseNotes.h"

#include "support/UpdateChecker.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

namespace {

// Filled on the first call and shared afterwards. The whole line must match: "New" is a
// sub-heading, while "new" or "New:" ends up as a paragraph.
const QSet<QString> &subHeadings()
{
    static const QSet<QString> headings{
        QStringLiteral("New"),        QStringLiteral("Improvements"),
        QStringLiteral("Major improvements"), QStringLiteral("Conservative data handling"),
        QStringLiteral("GEN 3.1 comparison"), QStringLiteral("Validation"),
        QStringLiteral("Validation and current status"), QStringLiteral("Current status"),
    };
    return headings;
}

// Entries are written as the notes write them, with a bare "&", because the lookup uses the line
// before HTML escaping. A new heading in the notes has to be added here, or it is rendered as a
// paragraph.
const QSet<QString> &sectionHeadings()
{
    static const QSet<QString> headings{
        QStringLiteral("Data Safety & Support Center"),
        QStringLiteral("Ingredient Catalogue"),
        QStringLiteral("My Inventory"),
        QStringLiteral("Recipes"),
        QStringLiteral("Amino Intelligence"),
        QStringLiteral("Reference Profiles"),
        QStringLiteral("Recipe Compare"),
        QStringLiteral("Recipe Analysis"),
        QStringLiteral("Recipe Confidence, Advisor, and Coach"),
        QStringLiteral("Hookbait Performance and Buoyancy"),
        QStringLiteral("Batch Management"),
        QStringLiteral("Import and Export"),
        QStringLiteral("Localisation"),
        QStringLiteral("Stability & Persistence"),
        QStringLiteral("Performance, Reliability, and Data Integrity"),
        QStringLiteral("Appearance"),
        QStringLiteral("New & Improved"),
        QStringLiteral("Birdfood Improvements"),
        QStringLiteral("Ingredient Interaction Improvements"),
        QStringLiteral("Recipe Loading & Data Safety"),
        QStringLiteral("Inventory & Historical Data Safety"),
        QStringLiteral("Stability"),
        QStringLiteral("Recipe Navigation"),
        QStringLiteral("Inventory Import & Export"),
        QStringLiteral("Recipe Editor"),
        QStringLiteral("Stability & Data Safety"),
    };
    return headings;
}

// Gives the free function below a `tr` of its own. The translation context is the macro's
// argument, "ReleaseNotes", not the struct's name, so changing the argument would detach the
// existing translations.
struct ReleaseTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReleaseNotes)
};

} // namespace

bool ReleaseNotes::isChangelogSectionHeading(const QString &line)
{
    return sectionHeadings().contains(line);
}

bool ReleaseNotes::isChangelogSubHeading(const QString &line)
{
    return subHeadings().contains(line);
}

// For example, the lines "Notes", "", "- a", "- b", "New" give an h1, a spacer, one list of two
// items and an h3; the list is closed just before the h3.
QString ReleaseNotes::renderChangelogHtml(const QString &text)
{
    QString html;
    // A rough guess to save reallocations; the string still grows when the markup needs more.
    html.reserve(text.size() * 2);
    html += QStringLiteral("<html><body style=\"margin:0; padding:8px 4px;\">");
    bool listOpen = false;
    bool titleDone = false;
    // Does nothing when no list is open, so it can be called before anything that is not a bullet
    // and once more at the end.
    const auto closeList = [&] {
        if (listOpen)
            html += QStringLiteral("</ul>");
        listOpen = false;
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = line.trimmed();
        // Each empty line adds its own spacer and ends the list, so bullets on either side of it
        // form two lists. An empty text gives a single spacer and no title.
        if (line.isEmpty()) {
            closeList();
            html += QStringLiteral("<div style=\"height:10px;\"></div>");
            continue;
        }
        // The line is already trimmed, so indented bullets count too, but a lone "-" has lost its
        // space and is treated as ordinary text. Both markers are two characters long, which is
        // what `mid(2)` cuts off. A bullet ahead of the title does not use the title up.
        if (line.startsWith(QLatin1String("- ")) || line.startsWith(QStringLiteral("\u2022 "))) {
            if (!listOpen)
                html += QStringLiteral("<ul style=\"margin:4px 0 10px 18px; padding:0;\">");
            listOpen = true;
            html += QStringLiteral("<li style=\"margin:3px 0;\">%1</li>").arg(line.mid(2).trimmed().toHtmlEscaped());
            continue;
        }
        closeList();
        // Only the output is escaped; the tests below need the raw line, since "Recipe Loading
        // &amp; Data Safety" would match no heading.
        const QString escaped = line.toHtmlEscaped();
        // Tested first, so the opening line becomes the title even if it reads "Version:" or
        // equals a known heading.
        if (!titleDone) {
            titleDone = true;
            html += QStringLiteral("<h1 style=\"margin:0 0 12px 0; font-size:16pt;\">%1</h1>").arg(escaped);
        } else if (line.startsWith(QLatin1String("Version:"))) {
            html += QStringLiteral("<h2 style=\"margin:4px 0 14px 0; font-size:12pt;\">%1</h2>").arg(escaped);
        } else if (isChangelogSubHeading(line)) {
            html += QStringLiteral("<h3 style=\"margin:10px 0 4px 0; font-size:10.5pt;\">%1</h3>").arg(escaped);
        } else if (isChangelogSectionHeading(line)) {
            html += QStringLiteral("<h2 style=\"margin:18px 0 6px 0; font-size:12.5pt;\">%1</h2>").arg(escaped);
        } else {
            html += QStringLiteral("<p style=\"margin:6px 0;\">%1</p>").arg(escaped);
        }
    }
    // Notes that end with a bullet still have their list open here.
    closeList();
    html += QStringLiteral("</body></html>");
    return html;
}

// A resource that cannot be opened, text that is not a JSON object, and a missing or non-string
// "release_notes" all give an empty string, so a caller cannot tell them apart.
QString ReleaseNotes::readCompiledInReleaseNotes()
{
    QFile file(QStringLiteral(":/version.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return {};
    return document.object().value(QLatin1String("release_notes")).toString().trimmed();
}

// Codes are compared whole, so "redirect" and "redirect_policy" get different messages. A code
// that matches none of the tests reaches the general message at the end.
UpdateFailureMessage updateCheckFailureMessage(const QString &reasonCode)
{
    if (reasonCode == QLatin1String("legacy_manifest"))
        return {ReleaseTexts::tr("Update check"),
                ReleaseTexts::tr("Update information from the server is incomplete or outdated. Downloading is disabled "
                          "until a complete release manifest is published.")};
    if (reasonCode == QLatin1String("signature"))
        return {ReleaseTexts::tr("Update check"),
                ReleaseTexts::tr("The update information is not signed with Quorvane's signing key, so it was not "
                                 "used. No update was offered and nothing was downloaded.")};
    if (reasonCode == QLatin1String("expired"))
        return {ReleaseTexts::tr("Update check"),
                ReleaseTexts::tr("The update information from the server has expired, so it was not used. No update "
                                 "was offered and nothing was downloaded.")};
    if (reasonCode == QLatin1String("superseded"))
        return {ReleaseTexts::tr("Update check"),
                ReleaseTexts::tr("The update information from the server is older than update information this "
                                 "computer has already received, so it was not used. No update was offered and "
                                 "nothing was downloaded.")};
    if (reasonCode == QLatin1String("redirect_policy"))
        return {ReleaseTexts::tr("Update check"),
                ReleaseTexts::tr("The update server redirected the check to an address Quorvane does not follow "
                                 "(another server, or one without a secure connection), so the check was stopped. No "
                                 "update was offered and nothing was downloaded.")};
    // The seconds come from the checker's own constant, so the text follows a change of the
    // deadline: 15000 would read as 15. The number is filled in after translation, so a translated
    // text must keep its %1.
    if (reasonCode == QLatin1String("deadline"))
        return {ReleaseTexts::tr("Update server unavailable"),
                ReleaseTexts::tr("The update server did not send the update information within %1 seconds, so the "
                                 "check was stopped. Please try again later.")
                    .arg(UpdateChecker::kCheckDeadline_ms / 1000)};
    // Four codes for unusable update data share one message.
    static const QStringList invalid{QStringLiteral("invalid_metadata"), QStringLiteral("malformed_version"),
                                     QStringLiteral("url_policy"), QStringLiteral("invalid_url")};
    if (invalid.contains(reasonCode))
        return {ReleaseTexts::tr("Update check"), ReleaseTexts::tr("Invalid update information was received. No download was started.")};
    if (reasonCode == QLatin1String("network") || reasonCode == QLatin1String("redirect"))
        return {ReleaseTexts::tr("Update server unavailable"),
                ReleaseTexts::tr("Unable to reach the update server right now. Please try again later.")};
    // Also reached with an empty code, so the box is never without a title and text.
    return {ReleaseTexts::tr("Update Check Failed"), ReleaseTexts::tr("Unable to check for updates right now. Please try again later.")};
}
