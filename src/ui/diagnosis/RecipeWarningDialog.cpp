/*
 * Lays out recipe findings as cards under severity headings in a scrolling dialog. The constructor
 * copies its input, then `buildUi` filters the findings by severity and creates a section for each
 * severity that has some, and `retranslateUi` sets the window title and headings. Heading pointers
 * double as a record of which sections exist: a null one means that severity had no findings. The
 * content is built once, so a dialog shows the list it was constructed with.
 */
#include "RecipeWarningDialog.h"

#include "ui/common/ScrolledDialogBody.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The members are filled before `buildUi`, which reads them, and `buildUi` comes before
// `retranslateUi`, which uses `m_emptyLabel` without a null test.
RecipeWarningDialog::RecipeWarningDialog(const RecipeWarningList &list, QWidget *parent, const QString &detailText)
    : QDialog(parent)
    , m_list(list)
    , m_detailText(detailText)
{
    setMinimumSize(560, 420);
    resize(560, 420);
    buildUi();
    retranslateUi();
}

RecipeWarningDialog::~RecipeWarningDialog() = default;

void RecipeWarningDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Runs at construction and again on a language change. Headings are tested because
// `addFindingSection` returns null for a severity without findings; `m_emptyLabel` exists in
// either case and may just be hidden.
void RecipeWarningDialog::retranslateUi()
{
    setWindowTitle(m_detailText.trimmed().isEmpty() ? tr("Recipe Warning Center") : tr("Recipe Diagnostics"));
    m_emptyLabel->setText(tr("No warnings to show."));
    if (m_criticalTitle)
        m_criticalTitle->setText(tr("Critical"));
    if (m_warningTitle)
        m_warningTitle->setText(tr("Warnings"));
    if (m_noteTitle)
        m_noteTitle->setText(tr("Notes"));
    if (m_okTitle)
        m_okTitle->setText(tr("OK"));
}

void RecipeWarningDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    const ScrolledDialogBody body = makeScrolledDialogBody(this, QMargins(0, 0, 0, 12), 6);
    m_content = body.content;
    m_contentLayout = body.layout;

    // A detail text of only spaces counts as none, the same test that picks the window title, so
    // title and content agree.
    if (!m_detailText.trimmed().isEmpty()) {
        m_detailLabel = new QLabel(m_content);
        m_detailLabel->setObjectName(QStringLiteral("recipeDiagnosticsDetailLabel"));
        m_detailLabel->setWordWrap(true);
        m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_detailLabel->setTextFormat(Qt::PlainText);
        m_detailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_detailLabel->setText(m_detailText);
        m_contentLayout->addWidget(m_detailLabel);
        m_contentLayout->addSpacing(8);
    }

    m_emptyLabel = new QLabel(m_content);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setProperty("role", "muted");
    m_emptyLabel->hide();
    m_contentLayout->addWidget(m_emptyLabel);

    if (!m_list.findings.isEmpty()) {
        // Goes through the whole list once per severity and keeps the list's order, so findings
        // inside a section appear as they were supplied. The sections' order comes from the four
        // calls below, not from the list.
        const auto ofSeverity = [this](qint32 severity) {
            QList<RecipeDiagnosticFinding> out;
            for (const RecipeDiagnosticFinding &finding : std::as_const(m_list.findings)) {
                if (finding.severity == severity)
                    out.append(finding);
            }
            return out;
        };
        m_criticalTitle = addFindingSection(m_contentLayout, tr("Critical"), ofSeverity(RecipeFindingSeverity::Critical));
        m_warningTitle = addFindingSection(m_contentLayout, tr("Warnings"), ofSeverity(RecipeFindingSeverity::Warning));
        m_noteTitle = addFindingSection(m_contentLayout, tr("Notes"), ofSeverity(RecipeFindingSeverity::Note));
        m_okTitle = addFindingSection(m_contentLayout, tr("OK"), ofSeverity(RecipeFindingSeverity::Ok));
    } else {
        // The "no warnings" message shows only when there is neither a finding nor a detail text;
        // with a detail text alone, that text is the content.
        m_emptyLabel->setVisible(m_detailText.trimmed().isEmpty());
    }
    // Takes up the spare height, so a few cards stay at the top instead of being spread over the
    // dialog.
    m_contentLayout->addStretch(1);

    layout->addWidget(body.scroll, 1);
    layout->addSpacing(4);
    layout->addWidget(makeCloseButtonBox(this, tr("Close")));
}

// Returns the heading so that `retranslateUi` can rename it later, or null when there is nothing
// to list, in which case no heading or spacing is added either.
QLabel *RecipeWarningDialog::addFindingSection(QVBoxLayout *layout, const QString &title,
                                               const QList<RecipeDiagnosticFinding> &findings)
{
    if (findings.isEmpty())
        return nullptr;
    auto *heading = new QLabel(title, m_content);
    heading->setProperty("role", "section-title");
    layout->addWidget(heading);
    for (const RecipeDiagnosticFinding &finding : findings)
        addFindingCard(layout, finding);
    layout->addSpacing(6);
    return heading;
}

void RecipeWarningDialog::addFindingCard(QVBoxLayout *layout, const RecipeDiagnosticFinding &finding)
{
    auto *card = new QFrame(m_content);
    card->setObjectName(QStringLiteral("insightCard"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(10, 8, 10, 8);
    cardLayout->setSpacing(4);

    // Finding texts come from analysis and user data: never read as rich text.
    const auto addLine = [&](const QString &text, const char *role, bool wrap) {
        auto *label = new QLabel(card);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setWordWrap(wrap);
        if (role)
            label->setProperty("role", role);
        cardLayout->addWidget(label);
    };
    // The title line is added even when blank, while the other parts are skipped if they hold
    // nothing but spaces.
    addLine(finding.title, "section-title", true);
    if (!finding.text.trimmed().isEmpty())
        addLine(finding.text, nullptr, true);
    if (!finding.advice.trimmed().isEmpty())
        addLine(QObject::tr("Recommended action: %1").arg(finding.advice), "muted", true);
    if (!finding.category.trimmed().isEmpty())
        addLine(finding.category, "muted", false);
    layout->addWidget(card);
}
