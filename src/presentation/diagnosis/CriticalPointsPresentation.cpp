/*
 * Turns a recipe's diagnostic findings into the short list a panel shows. The build sorts a copy
 * of the findings and walks it once, dropping repeats and applying the limits, so the sort order
 * decides which findings get the few places. Each one that passes becomes a point: its fields are
 * copied, its text is cut down to a short message, and a tooltip is assembled from the results.
 * The metric label is worked out before that, because it also helps to recognise two findings that
 * give the same advice.
 */
#include "CriticalPointsPresentation.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

// Without a key, two findings count as the same only when both their trimmed title and their
// trimmed text agree.
QString findingId(const RecipeDiagnosticFinding &finding)
{
    if (!finding.key.isEmpty())
        return finding.key;
    return finding.title.trimmed() + QLatin1Char('|') + finding.text.trimmed();
}

// Matches by substring in the lower-cased key, so a longer key that merely contains one of the
// words belongs to the group too.
bool isMoistureFinding(const QString &key)
{
    const QString k = key.toLower();
    static const char *const words[] = {"excess_internal_water", "low_drying_loss", "water_retention", "drying",
                                        "moisture"};
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char *word) { return k.contains(QLatin1String(word)); });
}

// Looks at the start of the line only, ignoring case; the caller trims the line first, since
// leading blanks would defeat the match.
bool isLabelLine(const QString &line)
{
    static const char *const labels[] = {"Moisture sources", "Retention factors", "Water sources", "Main drivers",
                                         "Current value",    "Current:",          "Preferred:",    "Relevant target",
                                         "Typical target",   "Possible corrective"};
    return std::any_of(std::begin(labels), std::end(labels), [&](const char *label) {
        return line.startsWith(QLatin1String(label), Qt::CaseInsensitive);
    });
}

/** A "name: a; b; c" listing of ingredients or figures, too long to read as a sentence. */
bool isDataLine(const QString &line)
{
    // All three tests must hold: a short "name: a; b; c" stays in the summary, and so does a long
    // sentence with a colon but a single semicolon.
    return line.contains(QLatin1Char(':')) && line.count(QLatin1Char(';')) >= 2 && line.size() > 80;
}

QString oneDecimal(double value)
{
    return displayNumber(value, 1);
}

QString valueLine(const RecipeDiagnosticFinding &finding)
{
    QString line = finding.currentValueText.trimmed().isEmpty()
                       ? Text::tr("Current: %1").arg(oneDecimal(finding.currentValue))
                       : finding.currentValueText;
    if (!finding.hasTarget)
        return line;
    QString target;
    if (!finding.targetText.trimmed().isEmpty()) {
        // A ready-made target text wins over the numbers. Otherwise a huge maximum, or a maximum
        // of 0 beside a positive minimum, means there is no upper limit: 60 with 0 reads as "60 or
        // higher", while 60 with 80 becomes a range.
        target = finding.targetText;
    } else if (finding.targetMax >= 1e8 || (finding.targetMax <= 0.0 && finding.targetMin > 0.0)) {
        target = Text::tr("Preferred: %1 or higher").arg(oneDecimal(finding.targetMin));
    } else {
        target = Text::tr("Target %1–%2").arg(oneDecimal(finding.targetMin), oneDecimal(finding.targetMax));
    }
    return line + QStringLiteral(" · ") + target;
}

RecipeCriticalPointPresentation pointOf(const RecipeDiagnosticFinding &finding, const QString &id, int severityClass,
                                        const QString &metricLabel)
{
    RecipeCriticalPointPresentation item;
    item.id = id;
    item.severity = severityClass;
    item.title = finding.title.trimmed().isEmpty() ? finding.text.trimmed() : finding.title.trimmed();
    item.metricLabel = metricLabel;
    item.findingKey = finding.key;
    item.weight = finding.weight;
    item.problemCode = finding.problemCode;
    item.currentValue = finding.currentValue;
    item.hasCurrentValue = finding.hasCurrentValue;
    item.targetMin = finding.targetMin;
    item.targetMax = finding.targetMax;
    item.hasTarget = finding.hasTarget;
    item.excess = finding.excess;
    item.hasExcess = finding.hasExcess;
    item.detail = finding.detail;
    item.currentValueText = finding.currentValueText;
    item.targetText = finding.targetText;
    item.advice = finding.advice;
    item.drivers = finding.drivers;

    const QString advice = finding.advice.trimmed();
    QString base = finding.text.trimmed();
    // A text equal to the title, as when the title was itself taken from the text, would show the
    // same words twice, so the advice becomes the message.
    if (base.isEmpty() || finding.text == item.title)
        base = advice;
    item.message = summarizeFindingText(base);
    if (item.message.isEmpty())
        item.message = summarizeFindingText(advice);

    if (isMoistureFinding(finding.key))
        item.groupTitle = Text::tr("Moisture / Drying");

    const QString headline =
        item.groupTitle.isEmpty() ? item.title : item.groupTitle + QStringLiteral(" — ") + item.title;
    // One-step substitution: a "%" inside a finding text must not be read as a placeholder.
    item.tooltip = QStringLiteral("%1\n%2\n%3").arg(headline, item.message, finding.category);
    if (finding.hasCurrentValue)
        item.tooltip += QLatin1Char('\n') + valueLine(finding);
    return item;
}

} // namespace

// The first match wins, so the order of the tests matters: a key such as "protein_solubility"
// gives "Solubility", not "Protein quality". The first four words are sought in key and title
// alike; the later ones in only one of the two, for instance "roll" only in the title.
QString criticalPointMetricLabel(const RecipeDiagnosticFinding &finding)
{
    const QString k = finding.key.toLower();
    const QString t = finding.title.toLower();
    const auto either = [&](const char *word) {
        return k.contains(QLatin1String(word)) || t.contains(QLatin1String(word));
    };
    if (either("hardness"))
        return Text::tr("Hardness");
    if (either("leak"))
        return Text::tr("Leakage");
    if (either("solub"))
        return Text::tr("Solubility");
    if (either("bind"))
        return Text::tr("Binding");
    if (k.contains(QLatin1String("hydrat")) || t.contains(QLatin1String("roll")))
        return Text::tr("Structure");
    if (k.contains(QLatin1String("amino")) || k.contains(QLatin1String("protein")))
        return Text::tr("Protein quality");
    if (k.contains(QLatin1String("oil")) || k.contains(QLatin1String("fat")))
        return Text::tr("Energy");
    if (k.contains(QLatin1String("digest")))
        return Text::tr("Digestibility");
    return QString();
}

QString summarizeFindingText(const QString &text)
{
    QStringList kept;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && (isLabelLine(trimmed) || isDataLine(trimmed)))
            continue;
        kept.append(trimmed);
    }
    const QString joined = kept.join(QLatin1Char(' ')).trimmed();
    // When every line was a label or data line, the trimmed original is returned whole rather than
    // an empty message.
    if (joined.isEmpty())
        return text.trimmed();

    // The lookbehind leaves the punctuation with its sentence, and the required white space keeps
    // "2.5" in one piece. "Too wet. Dry longer. Test again." thus yields "Too wet. Dry longer."
    static const QRegularExpression sentenceBreak(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList sentences;
    for (const QString &part : joined.split(sentenceBreak)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            sentences.append(trimmed);
    }
    if (sentences.isEmpty())
        return joined;
    if (sentences.size() == 1)
        return sentences.first();
    return sentences.at(0) + QLatin1Char(' ') + sentences.at(1);
}

RecipeCriticalPointsPresentation buildCriticalPointsPresentation(const RecipeWarningList &list)
{
    RecipeCriticalPointsPresentation presentation;
    presentation.emptyTitle = Text::tr("No critical issues detected");
    presentation.emptyText = Text::tr("No major diagnostic warning is currently available for this recipe.");
    if (!list.valid || list.findings.isEmpty()) {
        presentation.allClear = true;
        return presentation;
    }

    QList<RecipeDiagnosticFinding> sorted = list.findings;
    // Lower severity values come first, then higher weights. This order also decides which of two
    // repeats survives; findings equal in all four fields keep their order in the list, because
    // the sort is stable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RecipeDiagnosticFinding &a, const RecipeDiagnosticFinding &b) {
        if (a.severity != b.severity)
            return a.severity < b.severity;
        if (a.weight != b.weight)
            return a.weight > b.weight;
        if (a.order != b.order)
            return a.order < b.order;
        return a.key < b.key;
    });

    constexpr int maxCritical = 2;
    constexpr int maxWarnings = 3;
    int criticalTaken = 0;
    int warningsTaken = 0;
    QSet<QString> idsTaken;
    QSet<QString> pairsTaken;
    for (const RecipeDiagnosticFinding &finding : std::as_const(sorted)) {
        if (finding.severity == RecipeFindingSeverity::Ok)
            continue;
        const QString id = findingId(finding);
        // Ids are recorded only for findings that were shown, so one dropped by a limit does not
        // block a later finding with the same id.
        if (idsTaken.contains(id))
            continue;

        int severityClass = 2;
        if (finding.severity == RecipeFindingSeverity::Critical) {
            if (criticalTaken >= maxCritical)
                continue;
            severityClass = 0;
        } else if (finding.severity == RecipeFindingSeverity::Warning) {
            if (warningsTaken >= maxWarnings)
                continue;
            // Notes have no limit of their own. The test sees only what has been taken so far, so
            // it relies on the sort placing critical points and warnings ahead of them.
            severityClass = 1;
        } else if (criticalTaken > 0 || warningsTaken > 0) {
            continue;
        }

        const QString label = criticalPointMetricLabel(finding);
        const QString pairKey = (label + QLatin1Char('|') + finding.advice.trimmed()).toLower();
        // Both parts are needed before two findings count as a pair; otherwise unrelated findings
        // that merely lack a label or advice would be merged.
        const bool pairs = !label.isEmpty() && !finding.advice.isEmpty();
        if (pairs && pairsTaken.contains(pairKey))
            continue;

        presentation.items.append(pointOf(finding, id, severityClass, label));
        idsTaken.insert(id);
        if (pairs)
            pairsTaken.insert(pairKey);
        if (severityClass == 0)
            ++criticalTaken;
        else if (severityClass == 1)
            ++warningsTaken;
    }
    // A list holding only Ok findings ends up here without items and is all clear too.
    presentation.allClear = presentation.items.isEmpty();
    return presentation;
}
