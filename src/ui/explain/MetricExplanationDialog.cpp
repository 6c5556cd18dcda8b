/*
 * Turns a metric explanation record into a heading and one plain text of titled sections, and
 * shows both in a dialog. bodyText() asks one helper per row list for its lines and leaves out a
 * section whose helper returns nothing. The helpers share the filters that drop repeats,
 * boilerplate notes and internal vocabulary, and displayName(), which makes row names readable.
 * The dialog keeps the record because translated words are fixed when the text is built, so a
 * language change has to build it again.
 */
#include "ui/explain/MetricExplanationDialog.h"

#include "presentation/metricexplanations/MetricExplanationText.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/common/ScrolledDialogBody.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Gives the free functions below tr() in the context "MetricExplanation".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};

const QString kDash = QStringLiteral(" — ");

// Words that only the analysis uses; a text holding one is not shown.
const char *const kInternalTokens[] = {
    "pairwise synergy", "pairwise",      "oilScore",      "ExactDecomposition", "exactDecomposition", "formulationLedgers",
    "Egg sourceFresh",  "sourceFresh",   " DTO",          "DTO ",               "fallback path",      "internal source",
};

// Cut out of a note by withoutFatLedgerSentence(), which ignores case but otherwise needs this
// exact wording.
const QLatin1String kFatLedgerSentence("This is an influence estimate from the nutrition fat ledger; exact oilScore "
                                       "points are not allocated per ingredient.");

// Matches substrings without regard to case, so a token inside a longer word also counts. The
// spaces in " DTO" and "DTO " are part of the match: "uses DTO fields" is caught, "DTO" on its own
// is not.
bool hasInternalToken(const QString &text)
{
    for (const char *token : kInternalTokens) {
        if (text.contains(QLatin1String(token), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Recognises stock phrases that say nothing about the particular row. The note is lower-cased
// first, so every phrase compared here has to be written in lower case.
bool isBoilerplate(const QString &note)
{
    const QString n = note.trimmed().toLower();
    if (n.isEmpty())
        return true;
    if (n.contains(QLatin1String("relative digestibility contribution for this line")))
        return true;
    // Four spaces or fewer means a bare claim: "Supports binding" has one and is dropped, while
    // "Supports binding in cold water well" has five and stays.
    if (n.contains(QLatin1String("supports ")) && n.count(QLatin1Char(' ')) <= 4)
        return true;
    if (n.contains(QLatin1String("exact oilscore points are not allocated")))
        return true;
    return n.contains(QLatin1String("nutrition fat ledger")) && n.contains(QLatin1String("not allocated"));
}

/** Whether a note may follow its line: not blank, not boilerplate, no internal word. */
bool isShowableNote(const QString &note)
{
    return !note.isEmpty() && !isBoilerplate(note) && !hasInternalToken(note);
}

// Has to run before isShowableNote(), which would reject the whole note because of this sentence.
// With "Adds fat." in front of it, "Adds fat." survives.
QString withoutFatLedgerSentence(QString note)
{
    note.remove(kFatLedgerSentence, Qt::CaseInsensitive);
    return note.trimmed();
}

// Tells a raw key from a readable name. An underscore counts only when there is no space:
// "soy_protein" looks internal, "Soy protein_x" does not.
bool looksInternal(const QString &name)
{
    if (name.contains(QLatin1String("Egg source"), Qt::CaseInsensitive)
        && name.contains(QLatin1String("Fresh"), Qt::CaseInsensitive)
        && !name.contains(QLatin1String("Fresh eggs"), Qt::CaseInsensitive))
        return true;
    if (name.contains(QLatin1String("sourceFresh"), Qt::CaseInsensitive))
        return true;
    return name.contains(QLatin1Char('_')) && !name.contains(QLatin1Char(' '));
}

// Picks the name to print: the fixed egg wording first, then words made from the id if the label
// is blank or internal, otherwise the trimmed label. An id "soy:protein_isolate" becomes "Soy
// protein isolate".
QString displayName(const MetricExplanationRow &row)
{
    if (row.id.startsWith(QLatin1String("egg_source"), Qt::CaseInsensitive)
        || row.label.contains(QLatin1String("sourceFresh"), Qt::CaseInsensitive)
        || (row.label.contains(QLatin1String("Egg source"), Qt::CaseInsensitive)
            && row.label.contains(QLatin1String("Fresh"), Qt::CaseInsensitive)))
        return Text::tr("Fresh eggs");
    if (row.label.trimmed().isEmpty() || looksInternal(row.label)) {
        QString words = row.id;
        words.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char(':'), QLatin1Char(' '));
        words = words.simplified();
        // Guards words[0] below against an empty string. The label returned here can still look
        // internal, which is why callers test the result again.
        if (words.isEmpty())
            return row.label;
        words[0] = words.at(0).toUpper();
        return words;
    }
    return row.label.trimmed();
}

/** Key that makes a repeat; an empty key never does. */
bool isRepeat(QSet<QString> &seen, const QString &key)
{
    // Trimming and lower-casing make "Soy " and "soy" the same key. A new key is recorded by the
    // call itself, so callers filter by row kind first; otherwise a skipped row could suppress a
    // later one.
    const QString k = key.trimmed().toLower();
    if (k.isEmpty())
        return false;
    if (seen.contains(k))
        return true;
    seen.insert(k);
    return false;
}

QString section(const QString &title, const QString &text)
{
    return title + QLatin1Char('\n') + text;
}

QString influence(const MetricExplanationResult &e, const MetricExplanationRow &row)
{
    return MetricExplanation::influenceLabel(e.metric, row.level, row.direction);
}

// Numbers the ingredient rows up to the limit and adds their notes as indented lines. Aggregates,
// mechanisms and stages are left out because they are not single ingredients.
QString contributorLines(const MetricExplanationResult &e)
{
    // A limit of zero or below means the default of five.
    const int limit = e.maxContributors < 1 ? 5 : e.maxContributors;
    int listed = 0;
    int overflow = 0;
    QSet<QString> seen;
    QStringList lines;
    for (const MetricExplanationRow &row : e.contributors) {
        if (row.rowKind == QLatin1String("mechanism") || row.rowKind == QLatin1String("aggregate")
            || row.rowKind == QLatin1String("stage"))
            continue;
        if (isRepeat(seen, row.id))
            continue;
        const QString name = displayName(row);
        if (looksInternal(name))
            continue;
        // Counted only after the filters, so the closing line gives rows that could have been
        // listed: eight usable rows with a limit of five end in "+ 3 additional contributors".
        if (listed >= limit) {
            ++overflow;
            continue;
        }
        // Increased only for a row that is printed, which keeps the numbering free of gaps.
        ++listed;
        QString line = QStringLiteral("%1. %2").arg(listed).arg(name) + kDash + influence(e, row);
        const QString note = withoutFatLedgerSentence(row.detail);
        // The whole note is tested before it is split, so one internal word in any of its lines
        // drops all of them.
        if (isShowableNote(note)) {
            for (const QString &part : note.split(QLatin1Char('\n'))) {
                const QString p = part.trimmed();
                if (!p.isEmpty() && !hasInternalToken(p))
                    line += QStringLiteral("\n   ") + p;
            }
        }
        const QString knowledge = row.knowledgeText.trimmed();
        if (row.hasKnowledgeNote && !knowledge.isEmpty() && !hasInternalToken(knowledge)) {
            // The "watchOut" heading is looked up in another translation context; any other key
            // gets the general heading.
            const QString heading =
                row.knowledgeSectionKey != QLatin1String("watchOut")
                    ? Text::tr("Ingredient knowledge")
                    : QCoreApplication::translate("IngredientFunctionalKnowledgePlainPresenter", "Watch out");
            line += QStringLiteral("\n   ") + heading + QStringLiteral(": ") + knowledge;
        }
        lines << line;
    }
    if (overflow > 0)
        lines << Text::tr("+ %1 additional contributors").arg(overflow);
    return lines.join(QLatin1Char('\n'));
}

// Takes only rows of kind "limit"; otherInfluenceLines() picks up aggregates and mechanisms from
// the same list. Repeats are judged by label here, not by id.
QString limitLines(const MetricExplanationResult &e)
{
    QSet<QString> seen;
    QStringList lines;
    for (const MetricExplanationRow &row : e.limits) {
        if (row.rowKind != QLatin1String("limit") || isRepeat(seen, row.label))
            continue;
        QString line = QStringLiteral("- %1").arg(row.label);
        if (!row.detail.isEmpty() && !hasInternalToken(row.detail))
            line += QStringLiteral("\n  ") + row.detail;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString otherInfluenceLines(const MetricExplanationResult &e)
{
    // A copy, since rows from the limits are appended. The record's own other influences come
    // first and so win when an id occurs in both lists.
    QList<MetricExplanationRow> rows = e.otherInfluences;
    for (const MetricExplanationRow &row : e.limits) {
        if (row.rowKind == QLatin1String("aggregate") || row.rowKind == QLatin1String("mechanism"))
            rows << row;
    }
    QSet<QString> seen;
    QStringList lines;
    for (const MetricExplanationRow &row : rows) {
        if (isRepeat(seen, row.id))
            continue;
        const QString name = displayName(row);
        // A row with an internal name is still listed if it has a detail text.
        if (looksInternal(name) && row.detail.isEmpty())
            continue;
        QString line = name + kDash + influence(e, row);
        const QString note = withoutFatLedgerSentence(row.detail);
        if (isShowableNote(note))
            line += QStringLiteral("\n  ") + note;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Chooses the wording by metric. Structure uses the level alone: 3 is strong, 2 moderate, 1 weak
// and anything else neutral. The other metrics also take the direction into account.
QString strengthWord(const MetricExplanationResult &e, const MetricExplanationRow &row)
{
    switch (e.metric) {
    case DiagnosisMetric::Structure:
        return row.level == 3   ? Text::tr("Strong")
               : row.level == 2 ? Text::tr("Moderate")
               : row.level == 1 ? Text::tr("Weak")
                                : Text::tr("Neutral");
    case DiagnosisMetric::Solubility:
    case DiagnosisMetric::Leakage:
    case DiagnosisMetric::FatOil:
        return MetricExplanation::influenceLabel(e.metric, row.level, row.direction);
    default:
        return MetricExplanation::adjustmentLabel(row.level, row.direction);
    }
}

// Lists the calculation terms that are not ingredients. Rows without a label are never treated as
// repeats, because the key is the label.
QString mechanismLines(const MetricExplanationResult &e)
{
    QSet<QString> seen;
    QStringList lines;
    for (const MetricExplanationRow &row : e.terms) {
        if (row.rowKind == QLatin1String("ingredient") || isRepeat(seen, row.label))
            continue;
        // Term rows carry their key as id; it names a row without a label.
        const QString name = row.label.isEmpty() ? row.id : row.label;
        if (looksInternal(name) && row.detail.isEmpty())
            continue;
        QString line = name + kDash + strengthWord(e, row);
        // The detail is tested as it stands, without removing the fat ledger sentence, so a detail
        // holding that sentence is left out entirely.
        if (isShowableNote(row.detail))
            line += QStringLiteral("\n  ") + row.detail;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

MetricExplanationDialog::MetricExplanationDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("metricExplanationDialog"));
    setMinimumWidth(520);
    setMinimumHeight(340);
    resize(580, 420);

    const HeadedTextDialogParts parts =
        buildHeadedTextDialog(this, QStringLiteral("metricExplanationHeading"), QStringLiteral("metricExplanationBody"));
    m_heading = parts.heading;
    m_body = parts.body;
    m_buttons = parts.buttons;

    // Needs m_buttons, so it comes after the parts are taken over.
    retranslateUi();
}

MetricExplanationDialog::~MetricExplanationDialog() = default;

void MetricExplanationDialog::setExplanation(const MetricExplanationResult &explanation)
{
    // Copy first: on a language change the argument is m_explanation itself, so nothing may clear
    // the member beforehand.
    m_explanation = explanation;
    m_heading->setText(headingText(m_explanation));
    m_body->setText(bodyText(m_explanation));
}

QString MetricExplanationDialog::headingText(const MetricExplanationResult &e)
{
    if (!e.hasDisplayValue)
        return e.title;
    // Both values go in with one arg() call, so a "%2" inside the title is not mistaken for a
    // placeholder.
    return Text::tr("Why is %1 %2?").arg(e.title, QString::number(e.displayValue, 'f', 1));
}

QString MetricExplanationDialog::bodyText(const MetricExplanationResult &e)
{
    QStringList sections;

    // The parts that exist share one line, such as "62.5 · Good"; without any of them the section
    // is omitted.
    QStringList current;
    if (e.hasDisplayValue)
        current << QString::number(e.displayValue, 'f', 1);
    if (!e.statusText.isEmpty())
        current << e.statusText;
    if (!e.rangeText.isEmpty())
        current << e.rangeText;
    if (!current.isEmpty())
        sections << section(Text::tr("Current result"), current.join(QStringLiteral(" · ")));

    const QString contributors = contributorLines(e);
    if (!contributors.isEmpty())
        sections << section(Text::tr("Main ingredient contributors"), contributors);

    const QString limits = limitLines(e);
    if (!limits.isEmpty())
        sections << section(e.metric == DiagnosisMetric::Structure ? Text::tr("What limits Structure")
                                                                   : Text::tr("What limits this result"),
                            limits);

    const QString others = otherInfluenceLines(e);
    if (!others.isEmpty())
        sections << section(Text::tr("Other influences"), others);

    const QString mechanisms = mechanismLines(e);
    if (!mechanisms.isEmpty())
        sections << section(Text::tr("Mechanisms"), mechanisms);

    if (!e.interpretation.isEmpty() && !hasInternalToken(e.interpretation))
        sections << section(Text::tr("Interpretation"), e.interpretation);

    const QString attribution = e.attributionNote.trimmed();
    if (!attribution.isEmpty() && !hasInternalToken(attribution))
        sections << section(Text::tr("Attribution note"), attribution);

    // Stored as a fraction: 0.82 prints as 82%. Zero or less means no confidence line.
    if (e.confidence > 0.0)
        sections << Text::tr("Confidence: %1%").arg(qRound(e.confidence * 100.0));

    return sections.join(QStringLiteral("\n\n"));
}

void MetricExplanationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Renews headings and level words; texts that came ready-made in the record stay as they
        // are.
        setExplanation(m_explanation);
    }
    QDialog::changeEvent(event);
}

void MetricExplanationDialog::retranslateUi()
{
    setWindowTitle(Text::tr("Metric explanation"));
    m_buttons->button(QDialogButtonBox::Close)->setText(Text::tr("Close"));
}
