/*
 * Renders a report as a short text or as an HTML page, reading it without changing it.
 * frozenReportText assembles its few lines here, while toHtml takes the full text from
 * toPlainText, escapes it and puts it into a fixed page. The translated title and the not-stored
 * sentence have their own functions so that other callers can show the same words.
 */
#include "presentation/explainabilitytexts/RecipeExplainabilityStoredReport.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"

#include <QCoreApplication>
#include <QStringList>

namespace RecipeExplainability {

namespace {

// Supplies tr() in the context "RecipeExplainability" to the free functions below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

} // namespace

QString frozenReportTitle() { return Text::tr("Frozen Recipe Explainability Report"); }

QString reportNotStoredText()
{
    return Text::tr("Recipe Explainability Report was not stored for this historical record.");
}

QString frozenReportText(const RecipeExplainabilityReport &report, bool withTitle)
{
    QStringList lines;
    if (withTitle)
        lines.append(frozenReportTitle());
    const QString summary = report.executiveSummary.trimmed();
    // A blank summary is replaced by the not-stored sentence, but the strategy and confidence
    // lines still follow.
    lines.append(summary.isEmpty() ? reportNotStoredText() : summary);
    lines.append(Text::tr("Strategy") + QStringLiteral(": ") + strategyText(report.primaryStrategy));
    // In the words the live report and Insights give it: a bare 0.66 read as an English number
    // in every language.
    lines.append(Text::tr("Evidence confidence") + QStringLiteral(": ") + confidenceWord(report.overallConfidence01));
    return lines.join(QLatin1Char('\n'));
}

QString htmlEscape(const QString &text)
{
    QString out = text;
    // Ampersands go first because the later entities contain one: in the reverse order "<" would
    // become "&lt;" and then "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString toHtml(const RecipeExplainabilityReport &report)
{
    // The frozen flag changes the heading alone; the page title and the body are built the same
    // way for both kinds.
    const QString heading = report.frozen ? frozenReportTitle() : Text::tr("Current Recipe Explainability Report");
    // Each text inserted into the page passes through htmlEscape, since a recipe name may contain
    // markup characters. The pre-wrap style keeps the line feeds and indents of the plain text but
    // lets long lines wrap. The page declares UTF-8, so whoever writes it to a file must encode it
    // that way.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">") + QStringLiteral("<title>")
           + htmlEscape(Text::tr("Recipe Explainability Report")) + QStringLiteral("</title>")
           + QStringLiteral("<style>body{font-family:Segoe UI,Arial,sans-serif;margin:24px;line-height:1.45}"
                            "h1,h2{margin:1.2em 0 0.4em}pre{white-space:pre-wrap}</style></head><body>")
           + QStringLiteral("<h1>") + htmlEscape(heading) + QStringLiteral("</h1>") + QStringLiteral("<pre>")
           + htmlEscape(toPlainText(report)) + QStringLiteral("</pre></body></html>");
}

} // namespace RecipeExplainability
