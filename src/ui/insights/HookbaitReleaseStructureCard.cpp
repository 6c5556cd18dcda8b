/*
 * Turns a release and structure view into a card of metric blocks, bullet lists and a band legend,
 * working out no evidence values of its own. setView stores the view and refreshes;
 * rebuildDetailRows then creates the rows, while refreshTexts words the fixed labels and decides
 * which sections show. Both read m_view and m_hasPresentation, so these must be set before a
 * refresh. Nearly all wording passes through textForKey, which maps keys and known English
 * sentences to translated text. The legend gets its limits by probing the level function, and the
 * rows carry it as a tooltip.
 */
#include "ui/insights/HookbaitReleaseStructureCard.h"

#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace {

// Pairs of key and English text. The context written in each row must equal the one textForKey
// passes to the lookup, or the translation is not found. A new key containing an underscore needs
// a row here, since otherwise the user reads "Evidence note unavailable" in its place.
constexpr const char *kKeys[][2] = {
    {"metric_soluble_release_potential", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Soluble release potential")},
    {"metric_structural_breakdown_risk", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Structural breakdown risk")},
    {"metric_structural_retention_evidence",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Structural retention evidence")},
    {"metric_release_quality", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Release quality")},
    {"metric_evidence_confidence", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Evidence confidence")},
    {"explain_soluble_release_potential",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Estimated capacity for soluble material to leave the bait.")},
    {"explain_structural_breakdown_risk",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Estimated risk of structural softening or breakdown in water.")},
    {"explain_structural_retention_evidence",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Evidence that the bait retains usable structure over time.")},
    {"explain_release_quality",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Balance between useful release and retained structure.")},
    {"explain_evidence_confidence",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Confidence in the release and structure evidence set.")},
    {"direction_higher_more_release",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Higher values indicate more soluble release potential.")},
    {"direction_higher_more_risk",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Higher values indicate greater breakdown risk.")},
    {"direction_higher_more_retention",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Higher values indicate stronger retention evidence.")},
    {"direction_balance_release_structure",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Higher values indicate a better release–structure balance.")},
    {"direction_higher_more_confidence",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Higher values indicate greater evidence confidence.")},
    {"very_low", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Very low")},
    {"low", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Low")},
    {"moderate", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Moderate")},
    {"high", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "High")},
    {"very_high", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Very high")},
    {"unavailable", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Unavailable")},
    {"strong_soluble_release_potential",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Strong soluble release potential")},
    {"strong_structural_retention", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Strong structural retention")},
    {"limited_breakdown_risk", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Limited breakdown risk")},
    {"meaningful_release_quality", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Meaningful release quality")},
    {"hair_retention_not_modeled", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Hair retention is not modeled")},
    {"shape_retention_not_modeled", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Shape retention is not modeled")},
    {"mass_retention_not_modeled", QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Mass retention is not modeled")},
    {"surface_core_separation_unavailable",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Surface versus core separation unavailable")},
    {"time_prediction_unavailable",
     QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Time-based predictions unavailable")},
};

// The release evidence model writes these sentences in English; they are translated as they come.
constexpr const char *kSentences[] = {
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Hair retention is not modeled"),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Shape retention is not modeled"),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Mass retention is not modeled"),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Surface versus core separation unavailable"),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Time-based predictions unavailable"),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "No hair-retention metric exists in the repository."),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "No shape-retention metric exists in the repository."),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "No mass-retention metric exists in the repository."),
    QT_TRANSLATE_NOOP("HookbaitReleaseStructureCard", "Requires future calibrated time model."),
};

// Expects the bare metric id, without the "metric_" prefix the label keys carry. An id not named
// here gets its text lines but no bar.
bool hasBar(const QString &metricId)
{
    // Confidence is not a magnitude of the bait, so it gets no bar.
    return metricId == QLatin1String("soluble_release_potential")
           || metricId == QLatin1String("structural_breakdown_risk")
           || metricId == QLatin1String("structural_retention_evidence")
           || metricId == QLatin1String("release_quality");
}

// Rounds to the nearest whole percent, because a plain cast would cut off: 0.29 * 100.0 is
// slightly below 29 in binary and would become 28. An edge that is not a whole percent is shown
// rounded.
int legendLimit(double level01)
{
    return int(std::lround(level01 * 100.0));
}

/** The smallest value that reaches `level`: the band edges of the release evidence levels. */
double levelEdge(int level)
{
    // Bisection over 0 to 1, which relies on the level never falling as the value rises. Each step
    // halves the interval: for an edge at 0.2, 0.5 and 0.25 reach the level and lower the upper
    // end, then 0.125 does not and raises the lower end. After 40 steps the interval is 2^-40
    // wide, far finer than the whole percent shown.
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2.0;
        if (releaseEvidenceLevel(mid, true) >= level)
            high = mid;
        else
            low = mid;
    }
    // The upper end is returned because it is the side known to reach the level. If no probed
    // value reaches it, the result stays 1.0 and the legend shows 100.
    return high;
}

} // namespace

// The order of the calls sets the order of the sections from top to bottom. clear() has to come
// last, since it uses the lists, the headers and the subtitle created above it.
HookbaitReleaseStructureCard::HookbaitReleaseStructureCard(QWidget *parent) : HookbaitCardBase(parent)
{
    m_title = addLabel(kHookbaitTitleStyle);
    m_subtitle = addLabel();
    applyMutedNoteStyle(m_subtitle);
    m_metrics = addList(8);
    m_strengthsHeader = addLabel();
    m_strengths = addList(2);
    m_issuesHeader = addLabel();
    m_issues = addList(2);
    m_limitationsHeader = addLabel();
    m_limitations = addList(2);
    clear();
}

HookbaitReleaseStructureCard::~HookbaitReleaseStructureCard() = default;

// An unavailable view is stored too, but m_hasPresentation then keeps its rows, headers and
// subtitle from being shown. The flag and the view must both be in place before refreshAll(),
// because the rebuild reads them.
void HookbaitReleaseStructureCard::setView(const HookbaitReleaseStructureView &view)
{
    m_view = view;
    m_hasPresentation = view.available;
    setVisible(view.available);
    refreshAll();
}

void HookbaitReleaseStructureCard::clear()
{
    // Flag and view are reset before refreshTexts(), which then finds nothing to present and hides
    // the subtitle and the three headed sections. The lists are emptied here directly, so no
    // rebuild of the rows is needed.
    m_hasPresentation = false;
    m_view = HookbaitReleaseStructureView();
    for (QWidget *list : {m_metrics, m_strengths, m_issues, m_limitations})
        clearCardLayout(listLayout(list));
    hide();
    refreshTexts();
}

// Tries the key table first, then rejects tokens, then tries the model's sentences. Thus
// "very_low" gives "Very low", an unlisted "some_new_key" gives the fallback note, and an unknown
// sentence with spaces passes through as it is. A single word without an underscore does not count
// as a token and also passes through.
QString HookbaitReleaseStructureCard::textForKey(const QString &key)
{
    if (const std::optional<QString> listed = hookbaitCardKeyText("HookbaitReleaseStructureCard", kKeys, key))
        return *listed;
    if (key.contains(QLatin1Char('_')) && !key.contains(QLatin1Char(' ')))
        return tr("Evidence note unavailable");
    // tr() can translate a text held in a variable here because kSentences marks each one under
    // this class's context. The comparison is exact, so a change of wording or punctuation in the
    // model leaves the sentence in English until the list follows.
    for (const char *sentence : kSentences) {
        if (key == QLatin1String(sentence))
            return tr(sentence);
    }
    return key;
}

// Each limit is used twice, as the open upper end of one band and the closed lower end of the
// next. With a first limit of 20, say, the text reads "Very low <20%, Low 20–<...", so 20 itself
// belongs to Low. The four limits belong to levels 1 to 4; level 0 needs none.
QString HookbaitReleaseStructureCard::bandLegend()
{
    // The limits are read from the level function itself, so legend and rows cannot drift apart.
    QString legend = tr("Absolute level describes where the value sits on the generic 0–100 scale (shared for all "
                        "bait types): Very low <%1%%, Low %1–<%2%%, Moderate %2–<%3%%, High %3–<%4%%, Very high "
                        "≥%4%%. Target fit describes whether the value is appropriate for the applicable Hookbait "
                        "Target Profile (Balanced/HNV). Retention does not set the soluble-release absolute band. "
                        "Optimization Profile is separate and does not change these evidence values.")
                         .arg(legendLimit(levelEdge(1)))
                         .arg(legendLimit(levelEdge(2)))
                         .arg(legendLimit(levelEdge(3)))
                         .arg(legendLimit(levelEdge(4)));
    // QString::arg has no escape for a percent sign and leaves "%%" as it stands, so the doubled
    // signs are reduced to single ones here.
    legend.replace(QLatin1String("%%"), QLatin1String("%"));
    return legend;
}

// A status other than these three, an empty one included, reads "Unavailable" and so does not
// reach the user as a raw key.
QString HookbaitReleaseStructureCard::targetStatusText(const QString &statusKey)
{
    if (statusKey == QLatin1String("within_target"))
        return tr("Within target");
    if (statusKey == QLatin1String("below_target"))
        return tr("Below target");
    if (statusKey == QLatin1String("above_target"))
        return tr("Above target");
    return tr("Unavailable");
}

// The agreement value picks the form of the line: 2 names one target profile, 3 states one fit for
// both, and other values give the level alone. In case 2 an id other than "hnv" is worded as
// Balanced.
QString HookbaitReleaseStructureCard::levelFitLine(const HookbaitReleaseMetricRow &row) const
{
    const QString level = textForKey(row.levelKey);
    switch (row.targetAgreement) {
    case 2:
        return tr("Absolute level: %1 · Target fit: %2 (%3)")
            .arg(level, targetStatusText(row.targetStatusKey),
                 row.targetProfileId == QLatin1String("hnv") ? tr("HNV") : tr("Balanced"));
    case 3:
        return tr("Absolute level: %1 · Target fit: %2 (Balanced and HNV)")
            .arg(level, targetStatusText(row.targetStatusKey));
    default:
        return tr("Absolute level: %1").arg(level);
    }
}

void HookbaitReleaseStructureCard::rebuildDetailRows()
{
    // The old rows go before the check below, so that switching to an unavailable view leaves none
    // behind.
    for (QWidget *list : {m_metrics, m_strengths, m_issues, m_limitations})
        clearCardLayout(listLayout(list));
    if (!m_hasPresentation)
        return;

    // Built once for all rows, since each legend runs four bisections of 40 level calls, 160 in
    // total.
    const QString legend = bandLegend();
    for (const HookbaitReleaseMetricRow &row : m_view.metrics) {
        // One parent widget per metric keeps its lines together as a single row. The labels and
        // the bar are its children, so Qt deletes them along with it.
        auto *block = new QWidget(m_metrics);
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);

        const QString label = textForKey(row.labelKey);
        // Without a level the value is a dash, and the level line, note and bar are left out; the
        // explanation below is still added.
        const QString value = row.hasLevel ? hookbaitPercent(row.value01) : tr("—");
        auto *header = new WrappedLabel(tr("%1: %2").arg(label, value), block);
        header->setWordWrap(true);
        header->setStyleSheet(QStringLiteral("font-weight:600;"));
        header->setAccessibleName(label);
        layout->addWidget(header);

        // Collects the level line and the note as plain text, so that the header's accessible
        // description can repeat what is shown beneath it.
        QString fit;
        if (row.hasLevel) {
            fit = levelFitLine(row);
            auto *levelLine = new WrappedLabel(fit, block);
            levelLine->setWordWrap(true);
            levelLine->setStyleSheet(QStringLiteral("font-size:11px;"));
            levelLine->setToolTip(legend);
            layout->addWidget(levelLine);
            // Matches the rows for which levelFitLine gives no target fit because the agreement is
            // 0, 1 or negative, and tells the reader why only a level is shown.
            if (row.targetAgreement <= 1) {
                const QString note = tr("Absolute level only — suitability depends on the selected target profile.");
                auto *noteLabel = new WrappedLabel(note, block);
                noteLabel->setWordWrap(true);
                applyMutedNoteStyle(noteLabel);
                layout->addWidget(noteLabel);
                fit += QLatin1Char(' ') + note;
            }
            if (hasBar(row.metricId)) {
                auto *bar = new QProgressBar(block);
                // A thousand steps let the bar show tenths of a percent: 0.637 sets it to 637.
                bar->setRange(0, 1000);
                // Infinity and NaN become 0 first, because clamp would let NaN through and
                // converting it to int is undefined. Clamping before the cast then keeps finite
                // values in range: 1.2 gives 1200 and is drawn as 1000.
                const double scaled = std::isfinite(row.value01) ? std::round(row.value01 * 1000.0) : 0.0;
                bar->setValue(int(std::clamp(scaled, 0.0, 1000.0)));
                bar->setTextVisible(false);
                bar->setFixedHeight(8);
                bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                bar->setAccessibleName(label);
                layout->addWidget(bar);
            }
        }
        // The accessible name holds only the metric's label, so value and fit have to be given
        // here. Without a level the description is the dash alone.
        header->setAccessibleDescription(fit.isEmpty() ? value : value + QStringLiteral(". ") + fit);

        auto *explanation = new WrappedLabel(textForKey(row.explanationKey), block);
        explanation->setWordWrap(true);
        applyMutedNoteStyle(explanation);
        layout->addWidget(explanation);
        if (!row.directionKey.isEmpty()) {
            auto *direction = new WrappedLabel(textForKey(row.directionKey), block);
            direction->setWordWrap(true);
            direction->setStyleSheet(QStringLiteral("font-size:11px;"));
            layout->addWidget(direction);
        }
        addCardRow(listLayout(m_metrics), block);
    }
    // The three lists take one bullet per key in the view's order; a repeated key gives a repeated
    // bullet.
    for (const QString &key : m_view.strengthKeys)
        addCardRow(listLayout(m_strengths), makeBulletLabel(m_strengths, textForKey(key)));
    for (const QString &key : m_view.issueKeys)
        addCardRow(listLayout(m_issues), makeBulletLabel(m_issues, textForKey(key)));
    for (const QString &key : m_view.limitationKeys)
        addCardRow(listLayout(m_limitations), makeBulletLabel(m_limitations, textForKey(key)));
}

void HookbaitReleaseStructureCard::refreshTexts()
{
    const QString title = tr("Release and Structure Evidence");
    m_title->setText(title);
    setAccessibleName(title);
    setAccessibleDescription(tr("Release and structure evidence metrics with separate absolute level and target-fit "
                                "labels for soluble release, breakdown risk, retention and release quality."));
    // The semantics key only switches the subtitle on. Its content is not shown, as the wording is
    // fixed here.
    if (m_hasPresentation && !m_view.semanticsKey.isEmpty()) {
        m_subtitle->setText(tr("Absolute level = generic 0–100 magnitude. Target fit = Hookbait Target Profile "
                               "suitability (see Balanced/HNV below). Not Optimization Profile."));
        m_subtitle->setToolTip(bandLegend());
        m_subtitle->show();
    } else {
        // Text and tooltip are emptied as well as hidden, so the label keeps nothing from an
        // earlier view.
        m_subtitle->clear();
        m_subtitle->setToolTip(QString());
        m_subtitle->hide();
    }
    m_strengthsHeader->setText(tr("Strengths"));
    m_issuesHeader->setText(tr("Issues"));
    m_limitationsHeader->setText(tr("Limitations"));
    // Header and list share one flag, so a header never stands above an empty list. The test of
    // m_hasPresentation also hides the keys an unavailable view may carry.
    const bool strengths = m_hasPresentation && !m_view.strengthKeys.isEmpty();
    const bool issues = m_hasPresentation && !m_view.issueKeys.isEmpty();
    const bool limitations = m_hasPresentation && !m_view.limitationKeys.isEmpty();
    m_strengthsHeader->setVisible(strengths);
    m_strengths->setVisible(strengths);
    m_issuesHeader->setVisible(issues);
    m_issues->setVisible(issues);
    m_limitationsHeader->setVisible(limitations);
    m_limitations->setVisible(limitations);
}
