/*
 * Shows a summary and a five-column table of target differences, and records which button closed
 * the dialog. The mode picks the title and the set of buttons, while the table is filled the same
 * way for both. Every button goes through one lambda that stores the decision before it closes the
 * dialog. Closing it in another way, such as with Escape, leaves the decision at its initial
 * Cancelled.
 */
#include "ui/reference/ReferenceProfileTargetDiffDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Gives these texts the translation context ReferenceProfileUpdate instead of the dialog's class
// name; a plain tr() here would look them up under another context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileUpdate)
};

ReferenceProfileTargetDiffDialog::ReferenceProfileTargetDiffDialog(ProfileUpdateDialogMode mode,
                                                                   const ReferenceProfileSelection &selection,
                                                                   const ReferenceProfile &profile,
                                                                   const ProfileUpdateDiff &diff,
                                                                   const QString &ownerText, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_selection(selection)
    , m_profile(profile)
    , m_diff(diff)
    , m_ownerText(ownerText)
{
    const bool reassign = mode == ProfileUpdateDialogMode::Reassign;
    setWindowTitle(reassign ? Text::tr("Reassign reference profile") : Text::tr("Acknowledge profile update"));
    setMinimumSize(640, 420);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::RichText);
    m_summary->setText(profileUpdateSummaryText(mode, m_selection, m_profile, m_diff, m_ownerText));
    layout->addWidget(m_summary);

    m_table = new QTableWidget(0, 5, this);
    m_table->setHorizontalHeaderLabels(
        {Text::tr("Property"), Text::tr("Change"), Text::tr("Old"), Text::tr("New"), Text::tr("State")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 1);
    // Must come before the resize, which measures the header after the columns were fitted to
    // their contents. With a frame width of 1, a header 700 wide gives 700 + 2 + 40 = 742, while
    // one of 500 gives 542 and the minimum of 640 wins.
    populateTable();
    // Wide enough for the state column's texts, which read "<kind> → <kind>".
    resize(std::max(640, m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() + 40), 420);

    auto *buttons = new QDialogButtonBox(this);
    // Captures only `this` and is copied into each connection, so it stays usable after the
    // constructor returns. The decision is set first because accept() and reject() already notify
    // listeners of the result.
    const auto decide = [this](ProfileUpdateDecision decision, bool accepted) {
        m_decision = decision;
        if (accepted)
            accept();
        else
            reject();
    };
    if (reassign) {
        QPushButton *apply = buttons->addButton(Text::tr("Reassign active selection"), QDialogButtonBox::AcceptRole);
        QPushButton *cancel = buttons->addButton(Text::tr("Cancel"), QDialogButtonBox::RejectRole);
        connect(apply, &QPushButton::clicked, this, [decide] { decide(ProfileUpdateDecision::Apply, true); });
        connect(cancel, &QPushButton::clicked, this, [decide] { decide(ProfileUpdateDecision::Cancelled, false); });
    } else {
        // Keeping the snapshot ends as rejected, just like Cancel; only decision() tells the two
        // apart.
        QPushButton *keep = buttons->addButton(Text::tr("Keep current stored snapshot"), QDialogButtonBox::RejectRole);
        QPushButton *apply =
            buttons->addButton(Text::tr("Acknowledge and refresh snapshot"), QDialogButtonBox::AcceptRole);
        // The role affects how the box arranges the button, not what it does: the box's own
        // accepted and rejected signals are not connected, and each button's clicked signal calls
        // `decide` directly.
        QPushButton *cancel = buttons->addButton(Text::tr("Cancel"), QDialogButtonBox::DestructiveRole);
        connect(keep, &QPushButton::clicked, this,
                [decide] { decide(ProfileUpdateDecision::KeepStoredSnapshot, false); });
        connect(apply, &QPushButton::clicked, this, [decide] { decide(ProfileUpdateDecision::Apply, true); });
        connect(cancel, &QPushButton::clicked, this, [decide] { decide(ProfileUpdateDecision::Cancelled, false); });
    }
    layout->addWidget(buttons);
}

ReferenceProfileTargetDiffDialog::~ReferenceProfileTargetDiffDialog() = default;

void ReferenceProfileTargetDiffDialog::populateTable()
{
    m_table->setRowCount(0);
    const QList<ProfileUpdateTableRow> rows = profileUpdateTableRows(m_diff);
    m_table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const ProfileUpdateTableRow &row = rows.at(r);
        // The order must match the header labels set in the constructor, and the count must match
        // both the loop's 5 and the table's column count.
        const QString cells[] = {row.property, row.change, row.oldText, row.newText, row.state};
        // The table takes ownership of each item and deletes it when the rows are dropped.
        for (int c = 0; c < 5; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_table->resizeColumnsToContents();
}
