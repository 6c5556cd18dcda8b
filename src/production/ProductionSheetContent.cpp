/*
 * Turns a filled ProductionSheetContent into one HTML string for printing. buildHtml appends to a
 * single buffer from top to bottom: head and meta block, ingredient table, summary, then the
 * hookbait, character, egg and notes parts the content asks for. The section helpers leave their
 * table open, so the caller adds rows and then the closing tags. Page breaks come in as lists of
 * sections; the anchors on titles and notes mark where a section landed, and anchorSection turns
 * such a name back into its section.
 */
#include "production/ProductionSheetContent.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Gives tr() the context QObject. The context is part of a translation's key, so a text moved
// between this struct and SheetText is no longer found until the translation files follow.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

// The words a sheet says of itself, beside the shared titles of the struct above.
struct SheetText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionSheetContent)
};

// Follows the default QLocale: 1234.56 reads 1,234.6 in US English and 1.234,6 in German. The
// batch size goes through QString::number instead and keeps its dot in any locale.
QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// The print engine's HTML ignores a style-sheet width on tables; the attribute spans the page.
const QLatin1String kTableOpen("<table width=\"100%\">");
const QLatin1String kTableOpenOnNewPage("<table width=\"100%\" style=\"page-break-before:always\">");

struct SectionAnchor
{
    ProductionSheetSection section;
    const char *word;
};

// Both directions read this table, sectionWord to build names and anchorSection to look them up. A
// new section needs a row with a word of its own; without one its anchors would be a bare prefix
// and anchorSection would not find it.
constexpr SectionAnchor kSectionAnchors[] = {
    {ProductionSheetSection::Summary, "summary"},     {ProductionSheetSection::Hookbait, "hookbait"},
    {ProductionSheetSection::Character, "character"}, {ProductionSheetSection::EggSystem, "eggs"},
    {ProductionSheetSection::Notes, "notes"},
};

QString sectionWord(ProductionSheetSection section)
{
    for (const SectionAnchor &anchor : kSectionAnchors) {
        if (anchor.section == section)
            return QString::fromLatin1(anchor.word);
    }
    return {};
}

// The text goes in as it is, so the caller escapes first; escaping it here again would show
// entities as text.
QString anchored(const QString &anchor, const QString &escapedText)
{
    return QStringLiteral("<a name=\"") + anchor + QStringLiteral("\">") + escapedText + QStringLiteral("</a>");
}

/** A section's table with its title as the heading row, on a new page when `newPage`. */
void openTable(QString &html, ProductionSheetSection section, const QString &heading, bool newPage)
{
    // Leaves the table body open for the caller's rows and closing tags. The heading is escaped
    // before the anchor goes round it, since escaping afterwards would break the anchor's own tag.
    html += (newPage ? kTableOpenOnNewPage : kTableOpen) + QStringLiteral("<thead><tr><th colspan=\"2\">")
            + anchored(ProductionSheetBuilder::titleAnchor(section), heading.toHtmlEscaped())
            + QStringLiteral("</th></tr></thead><tbody>");
}

void openSection(QString &html, ProductionSheetSection section, const QString &heading,
                 const ProductionSheetPageBreaks &breaks)
{
    openTable(html, section, heading, breaks.sectionsOnNewPage.contains(section));
}

/**
 * The notes that close a section, each a row across the table. When they start a new page the
 * table is closed before them and opened again there under the same title, as a continued table.
 */
void appendNoteRows(QString &html, ProductionSheetSection section, const QString &heading, const QStringList &notes,
                    const ProductionSheetPageBreaks &breaks)
{
    // True until a note is printed, not just for the first list entry: a blank note is skipped
    // without clearing it. If the first of two notes is blank, the second gets the anchor and the
    // page break.
    bool first = true;
    for (const QString &note : notes) {
        if (note.trimmed().isEmpty())
            continue;
        // Comes after the blank check, so a section with only blank notes leaves no empty table on
        // a new page. The reopened heading carries the same title anchor a second time, and the
        // table is again left open for the caller to close.
        if (first && breaks.notesOnNewPage.contains(section)) {
            html += QStringLiteral("</tbody></table>");
            openTable(html, section, heading, true);
        }
        const QString text = first ? anchored(ProductionSheetBuilder::noteAnchor(section), note.toHtmlEscaped())
                                   : note.toHtmlEscaped();
        html += QStringLiteral("<tr><td colspan=\"2\"><em>") + text + QStringLiteral("</em></td></tr>");
        first = false;
    }
}

// The pre-wrap on the notes class keeps typed line breaks: escaping leaves newlines as they are,
// and HTML would otherwise fold them into spaces.
const char *const kStyle =
    "body{font-family:Arial,sans-serif;font-size:10pt;color:#111;background:#fff;margin:0;}.brand{font-size:10pt;"
    "color:#444;margin:0 0 6px 0;font-weight:600;}h1{font-size:20pt;margin:0 0 6px 0;font-weight:700;line-height:1."
    "15;}.subtitle{font-size:12pt;margin:0 0 14px 0;color:#222;font-weight:600;}h2{font-size:12pt;margin:0 0 10px "
    "0;font-weight:600;}.meta{margin:0 0 12px 0;line-height:1.45;}table{width:100%;border-collapse:collapse;margin:0 "
    "0 12px 0;}th,td{border:1px solid #cfcfcf;padding:6px;vertical-align:top;}th{background:#efefef;text-align:left;"
    "font-weight:600;}.right{text-align:right;}.notes{margin:10px 0 8px 0;white-space:pre-wrap;}";

} // namespace

namespace ProductionSheetBuilder {

QString leftOutLinesText(const QList<ProductionSheetLine> &leftOut)
{
    QStringList named;
    // One arg() call with three values replaces the markers in a single pass. With chained calls,
    // a name that holds %2 would take the amount into itself. An entry reads, for example, Krill
    // (250.0 g).
    for (const ProductionSheetLine &line : leftOut)
        named << QStringLiteral("%1 (%2 %3)").arg(line.name, oneDecimal(line.batchAmount), line.unit);
    if (named.isEmpty())
        return {};
    return SheetText::tr("Not listed, as not in stock: %1. The totals count them.")
        .arg(named.join(QStringLiteral(", ")));
}

QString stripBaitTypeSuffix(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return name;
    // Matches one suffix at the very end, in any letter case and with spaces inside the brackets,
    // so ( PopUp ) counts. Being static, it is built once.
    static const QRegularExpression suffix(QStringLiteral("\\s*\\(\\s*(boilie|popup|wafter)\\s*\\)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString text = trimmed;
    // One pass removes one suffix: Krill (boilie) (popup) becomes Krill (boilie), then Krill. Each
    // match takes at least the brackets away, so the loop ends.
    for (;;) {
        const QRegularExpressionMatch match = suffix.match(text);
        if (!match.hasMatch())
            break;
        text = text.left(match.capturedStart()).trimmed();
    }
    // A name that is nothing but a suffix, such as (popup), would leave an empty headline, so the
    // trimmed name is kept then.
    return text.isEmpty() ? trimmed : text;
}

void appendHtmlRow(QString &html, const QString &label, const QString &value)
{
    html += QStringLiteral("<tr><td>") + label.toHtmlEscaped() + QStringLiteral("</td><td>") + value.toHtmlEscaped()
            + QStringLiteral("</td></tr>");
}

void appendHtmlRowIfValue(QString &html, const QString &label, const QString &value)
{
    // Only the test trims; a value that passes is printed with its spaces. A blank one drops the
    // label too, so a section can end up with its title alone.
    if (!value.trimmed().isEmpty())
        appendHtmlRow(html, label, value);
}

QRectF usablePageRect(const QRectF &pageRect)
{
    // The fallback replaces the whole rectangle, origin included: 90 by 800 gives the full default
    // page. A side of exactly 100 is kept.
    if (!pageRect.isValid() || pageRect.width() < 100.0 || pageRect.height() < 100.0)
        return QRectF(0.0, 0.0, 595.0, 842.0);
    return pageRect;
}

QString buoyancyPercentText(double ratio)
{
    // 0.125 gives 12.5, which std::round takes to 13. The ratio is not clamped, so 1.2 prints as
    // 120%.
    return QStringLiteral("%1%").arg(qint64(std::round(ratio * 100.0)));
}

QString titleAnchor(ProductionSheetSection section)
{
    return QStringLiteral("title-") + sectionWord(section);
}

QString noteAnchor(ProductionSheetSection section)
{
    return QStringLiteral("note-") + sectionWord(section);
}

std::optional<ProductionSheetSection> anchorSection(const QString &anchor)
{
    // Builds each known name and compares, instead of cutting the anchor apart, so a changed
    // prefix or word needs no change here.
    for (const SectionAnchor &known : kSectionAnchors) {
        if (anchor == titleAnchor(known.section) || anchor == noteAnchor(known.section))
            return known.section;
    }
    return std::nullopt;
}

QString buildHtml(const ProductionSheetContent &c, const ProductionSheetPageBreaks &breaks)
{
    QString html;
    html.reserve(16384);
    html += QStringLiteral("<html><head><meta charset=\"utf-8\"/><style>") + QLatin1String(kStyle)
            + QStringLiteral("</style></head><body>");
    const QString brand = c.brandName.trimmed().isEmpty() ? Text::tr("Quorvane") : c.brandName;
    html += QStringLiteral("<div class=\"brand\">") + brand.toHtmlEscaped() + QStringLiteral("</div>");
    html += QStringLiteral("<h1>") + stripBaitTypeSuffix(c.recipeName).toHtmlEscaped() + QStringLiteral("</h1>");
    const QString title = c.title.trimmed().isEmpty() ? Text::tr("Production Sheet") : c.title;
    html += QStringLiteral("<div class=\"subtitle\">") + title.toHtmlEscaped() + QStringLiteral("</div>");

    html += QStringLiteral("<div class=\"meta\">");
    // The sheet names the kind with its stored word, as the recipe files do.
    const QString baitWord = c.baitType ? baitTypeWord(*c.baitType) : QString();
    // Without a kind this line is left out, while the summary table further down keeps its row
    // with an empty value.
    if (c.baitType)
        html += Text::tr("Bait type: %1").arg(baitWord).toHtmlEscaped() + QStringLiteral("<br/>");
    // Escaping comes after the value is filled in, so it covers the translated text and the value
    // together.
    html += Text::tr("Version: %1").arg(c.versionLine).toHtmlEscaped() + QStringLiteral("<br/>");
    html += Text::tr("Generated: %1").arg(c.generatedAt).toHtmlEscaped() + QStringLiteral("<br/>");
    html += Text::tr("Batch size: %1 kg").arg(QString::number(c.batchKg, 'f', 2)).toHtmlEscaped();
    html += QStringLiteral("</div>");

    // What the bench weighs comes first; the analyses after it are read, not worked from.
    html += kTableOpen + QStringLiteral("<thead><tr>");
    // The lots a batch draws on are named beside their lines; a sheet without any keeps its five columns.
    const bool withLots = std::any_of(c.lines.cbegin(), c.lines.cend(),
                                      [](const ProductionSheetLine &line) { return !line.lots.trimmed().isEmpty(); });
    // QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in the loop below
    // through Text::tr, so the context named here must stay the one Text uses.
    QList<QPair<const char *, int>> headers{
        {QT_TRANSLATE_NOOP("QObject", "Ingredient"), 42}, {QT_TRANSLATE_NOOP("QObject", "Type"), 14},
        {QT_TRANSLATE_NOOP("QObject", "Per kg"), 14}, {QT_TRANSLATE_NOOP("QObject", "Batch amount"), 18},
        {QT_TRANSLATE_NOOP("QObject", "Unit"), 12}};
    if (withLots)
        headers.append({QT_TRANSLATE_NOOP("QObject", "Lots"), 20});
    for (const auto &header : headers) {
        html += QStringLiteral("<th style=\"width:%1%\">").arg(header.second) + Text::tr(header.first).toHtmlEscaped()
                + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead><tbody>");
    for (const ProductionSheetLine &line : c.lines) {
        html += QStringLiteral("<tr><td>") + line.name.toHtmlEscaped() + QStringLiteral("</td><td>")
                + line.type.toHtmlEscaped() + QStringLiteral("</td><td class=\"right\">") + oneDecimal(line.perKg)
                + QStringLiteral("</td><td class=\"right\">") + oneDecimal(line.batchAmount)
                + QStringLiteral("</td><td>") + line.unit.toHtmlEscaped() + QStringLiteral("</td>");
        // Uses the same flag as the header, so a line without lots still gets an empty cell and
        // the row matches the columns.
        if (withLots)
            html += QStringLiteral("<td>") + line.lots.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table>");
    if (!c.leftOutText.isEmpty())
        html += QStringLiteral("<p class=\"notes\"><em>") + c.leftOutText.toHtmlEscaped() + QStringLiteral("</em></p>");

    // Printed on every sheet. It has no closing notes, so naming it in notesOnNewPage has no
    // effect.
    openSection(html, ProductionSheetSection::Summary, Text::tr("Summary"), breaks);
    appendHtmlRow(html, Text::tr("Bait type"), baitWord);
    appendHtmlRow(html, Text::tr("Eggs total"), oneDecimal(c.eggsTotal));
    appendHtmlRow(html, Text::tr("Extra water total"), QStringLiteral("%1 ml").arg(oneDecimal(c.extraWaterTotalMl)));
    appendHtmlRow(html, Text::tr("Total dry mix"), QStringLiteral("%1 g").arg(oneDecimal(c.totalDryMixG)));
    appendHtmlRow(html, Text::tr("Total liquids"), QStringLiteral("%1 ml").arg(oneDecimal(c.totalLiquidsMl)));
    appendHtmlRow(html, Text::tr("Estimated wet mass"), QStringLiteral("%1 g").arg(oneDecimal(c.estimatedWetMassG)));
    // A weighed mass changes the label and is printed even when finishedMassEstimated is false; it
    // is read from the same field as the estimate. With neither flag set the field is ignored and
    // a text takes its place, so a leftover number cannot pass for a result.
    appendHtmlRow(html, c.finishedMassWeighed ? Text::tr("Weighed finished mass") : Text::tr("Estimated finished mass"),
                  c.finishedMassWeighed || c.finishedMassEstimated ? QStringLiteral("%1 g").arg(oneDecimal(c.estimatedFinishedMassG))
                                          : Text::tr("Not available (no drying estimate)"));
    appendHtmlRowIfValue(html, Text::tr("Shelf life"), c.shelfLife);
    html += QStringLiteral("</tbody></table>");

    if (c.hasHookbait) {
        const QString heading = Text::tr("Hookbait Performance");
        openSection(html, ProductionSheetSection::Hookbait, heading, breaks);
        appendHtmlRowIfValue(html, Text::tr("Type"), c.hookbaitTypeLabel);
        appendHtmlRowIfValue(html, Text::tr("Relative lift support"), c.relativeLiftSupport);
        appendHtmlRowIfValue(html, Text::tr("Buoyancy tendency"), c.buoyancyTendency);
        appendHtmlRowIfValue(html, Text::tr("Physics confidence"), c.physicsConfidence);
        appendHtmlRowIfValue(html, Text::tr("Physics evidence"), c.physicsEvidence);
        appendHtmlRowIfValue(html, Text::tr("Target compatibility"), c.targetCompatibility);
        appendHtmlRowIfValue(html, Text::tr("Model limitations"), c.modelLimitations);
        appendNoteRows(html, ProductionSheetSection::Hookbait, heading, {c.hookbaitNote}, breaks);
        html += QStringLiteral("</tbody></table>");
    }

    if (c.hasCharacter) {
        const QString heading = Text::tr("Recipe Character");
        openSection(html, ProductionSheetSection::Character, heading, breaks);
        appendHtmlRowIfValue(html, Text::tr("Primary character"), c.primaryCharacter);
        appendHtmlRowIfValue(html, Text::tr("Supporting"), c.supportingCharacter);
        appendHtmlRowIfValue(html, Text::tr("Accent"), c.accentCharacter);
        appendHtmlRowIfValue(html, Text::tr("Functional Context"), c.functionalContext);
        appendHtmlRowIfValue(html, Text::tr("Character Clarity"), c.characterClarity);
        appendHtmlRowIfValue(html, Text::tr("Character Complexity"), c.characterComplexity);
        appendHtmlRowIfValue(html, Text::tr("Character Confidence"), c.characterConfidence);
        appendHtmlRowIfValue(html, Text::tr("Base evidence coverage"), c.baseEvidenceCoverage);
        appendHtmlRowIfValue(html, Text::tr("Sensory evidence coverage"), c.sensoryEvidenceCoverage);
        appendHtmlRowIfValue(html, Text::tr("Functional evidence coverage"), c.functionalEvidenceCoverage);
        appendHtmlRowIfValue(html, Text::tr("Evidence and Limitations"), c.evidenceAndLimitations);
        // Both notes go in one call so that they share one anchor and one page break; with two
        // calls the table could be reopened twice.
        appendNoteRows(html, ProductionSheetSection::Character, heading, {c.characterNote, c.characterLimitNote},
                       breaks);
        html += QStringLiteral("</tbody></table>");
    }

    // The lines decide whether the section exists: an eggSystemNote without lines is not printed.
    if (!c.eggSystemLines.isEmpty()) {
        const QString heading = Text::tr("Egg system");
        openSection(html, ProductionSheetSection::EggSystem, heading, breaks);
        for (const QString &line : c.eggSystemLines)
            html += QStringLiteral("<tr><td colspan=\"2\">") + line.toHtmlEscaped() + QStringLiteral("</td></tr>");
        appendNoteRows(html, ProductionSheetSection::EggSystem, heading, {c.eggSystemNote}, breaks);
        html += QStringLiteral("</tbody></table>");
    }

    if (!c.notes.trimmed().isEmpty()) {
        // The notes are a block and not a table, so openSection does not fit and the break is
        // written here. Only sectionsOnNewPage moves this part; notesOnNewPage is not consulted.
        const bool newPage = breaks.sectionsOnNewPage.contains(ProductionSheetSection::Notes);
        html += QStringLiteral("<div class=\"notes\"")
                + (newPage ? QStringLiteral(" style=\"page-break-before:always\">") : QStringLiteral(">"))
                + QStringLiteral("<strong>")
                + anchored(titleAnchor(ProductionSheetSection::Notes), Text::tr("Notes:").toHtmlEscaped())
                + QStringLiteral("</strong><br/>") + c.notes.toHtmlEscaped() + QStringLiteral("</div>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

QString footerText()
{
    return Text::tr("Production sheet generated from Quorvane. Check all measurements before production.");
}

} // namespace ProductionSheetBuilder
