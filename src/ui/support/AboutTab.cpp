/*
 * Shows the About tab and runs the update process from it. A check, started by the button or by a
 * timer after the start, ends in one of three handlers; when an update is accepted it leads to a
 * download, and that ends in one of three more. Questions and messages of this process go through
 * `m_prompts`, while `m_updateChecker` does the checking, downloading and launching.
 * `m_userInitiatedCheck` decides whether a check without an update may open a box, and
 * `m_pendingUpdate` carries the offered version from the check to the install question.
 */
#include "ui/support/AboutTab.h"

#include "QvnVersion.h"
#include "platform/ProductLinks.h"
#include "support/ReleaseNotes.h"
#include "support/SupportLog.h"
#include "support/UpdateChecker.h"
#include "ui/common/theme/ReadableColour.h"
#include "ui/common/WrappedLabel.h"
#include "ui/PlainMessageBox.h"

#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Counted from the call to `scheduleStartupUpdateCheck()`, so the first check begins 2.5 seconds
// after that call and not during it.
constexpr int kQuietCheckDelay_ms = 2500;

// Fits a dialog to the work area of the parent's screen, or of the primary one without a parent,
// leaving 80 pixels free. The lower bounds win over that margin: with `minimumHeight` 360 and
// `preferredHeight` 520, a 1366 x 768 area gives 640 x 520, while a 480 x 400 area gives 420 x
// 360.
QSize dialogSize(QWidget *parent, int minimumHeight, int preferredHeight)
{
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // An application can be without a screen for a moment; the preferred size is then used as it
    // is.
    if (!screen)
        return {640, preferredHeight};
    const QRect available = screen->availableGeometry();
    return {std::min(640, std::max(420, available.width() - 80)),
            std::min(preferredHeight, std::max(minimumHeight, available.height() - 80))};
}

/** A read-only browser for release notes: follows no link, wraps at its width. */
QTextBrowser *notesBrowser(const QString &text, QWidget *parent)
{
    auto *browser = new QTextBrowser(parent);
    browser->setReadOnly(true);
    // With both link switches off a click only emits `anchorClicked`, and nothing here listens to
    // it.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setLineWrapMode(QTextEdit::WidgetWidth);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    browser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    browser->setStyleSheet(QStringLiteral("QTextBrowser {  background: transparent;  border: none;}"));
    browser->setHtml(ReleaseNotes::renderChangelogHtml(text));
    // Done after `setHtml`, so that the notes open at their first line whatever the new text did
    // to the cursor and the scroll position.
    browser->moveCursor(QTextCursor::Start);
    browser->verticalScrollBar()->setValue(0);
    return browser;
}

// Changes only the weight of a copy of the label's own font, so family and size stay as the label
// had them. The label belongs to `parent`.
QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Blocks until the dialog is closed and returns true only for the download button. "Later", Esc
// and the window's close button leave `chosen` at false. Nothing is downloaded here;
// `onUpdateAvailable()` acts on the answer.
bool showUpdateAvailableDialog(QWidget *parent, const QString &displayVersion, const UpdateInfo &info)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(AboutTab::tr("Update Available"));
    dialog.setSizeGripEnabled(true);
    dialog.setMinimumSize(420, 360);
    dialog.resize(dialogSize(parent, 360, 520));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(boldLabel(AboutTab::tr("A newer version of Quorvane is available."), &dialog));
    // Both versions go into one `arg` call, which fills the two places in a single pass; a "%1"
    // inside a version would not be filled again.
    auto *versions = new QLabel(
        AboutTab::tr("Current version: %1\nLatest version: %2").arg(displayVersion, info.latestVersion), &dialog);
    versions->setWordWrap(true);
    layout->addWidget(versions);
    layout->addWidget(boldLabel(AboutTab::tr("Release notes:"), &dialog));
    const QString notes = info.releaseNotes.trimmed();
    // The stretch of 1 gives the notes all the spare height, so long notes scroll in the browser
    // and the buttons below stay visible.
    layout->addWidget(notesBrowser(notes.isEmpty() ? AboutTab::tr("(None provided)") : notes, &dialog), 1);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *download = buttons->addButton(AboutTab::tr("Download / Update"), QDialogButtonBox::AcceptRole);
    buttons->addButton(AboutTab::tr("Later"), QDialogButtonBox::RejectRole);
    bool chosen = false;
    // The lambda may capture `chosen` by reference because `exec()` below does not return before
    // the dialog is done, so the variable outlives each click.
    QObject::connect(download, &QPushButton::clicked, &dialog, [&] {
        chosen = true;
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    return chosen;
}

// The counterpart of `showUpdateAvailableDialog()` for an update that cannot be installed here. It
// returns true when the user wants the download page; opening it is left to the caller.
bool showReleasePageOffer(QWidget *parent, const QString &displayVersion, const UpdateInfo &info)
{
    QMessageBox box(QMessageBox::Information, AboutTab::tr("Update Available"),
                    AboutTab::tr("A newer version of Quorvane is available."), QMessageBox::NoButton, parent);
    usePlainText(box);
    box.setInformativeText(AboutTab::tr("Current version: %1\nLatest version: %2\n\nThis update has no installer for "
                                        "this system. Download the new version from the download page:\n%3")
                               .arg(displayVersion, info.latestVersion, productReleasePageUrl()));
    QPushButton *open = box.addButton(AboutTab::tr("Open Download Page"), QMessageBox::AcceptRole);
    QPushButton *close = box.addButton(AboutTab::tr("Later"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    // Esc and the window's close button now count as "Later", so only a press of the open button
    // makes the comparison below true.
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == open;
}

// Asks before the program closes for the installer. It returns true only for the install button;
// the caller launches the installer and asks for the quit.
bool confirmInstallUpdate(QWidget *parent, const QString &displayVersion, const QString &offeredVersion)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(AboutTab::tr("Install update"));
    box.setText(AboutTab::tr("The update was downloaded and verified successfully."));
    box.setInformativeText(
        AboutTab::tr("Current version: %1\nAvailable version: %2\n\nQuorvane will close so the installer can replace "
                     "application files. Your recipes, inventory, settings, batches and production history are kept.")
            .arg(displayVersion, offeredVersion));
    QPushButton *install = box.addButton(AboutTab::tr("Install update"), QMessageBox::AcceptRole);
    box.addButton(AboutTab::tr("Install later"), QMessageBox::RejectRole);
    // "Install later" is the only button with the reject role, so the message box takes it as its
    // escape button: closing the box postpones the installation.
    box.exec();
    return box.clickedButton() == install;
}

// Shows the notes that come with the program, so it needs no update check and no network. The
// version is used for the heading only and does not select the notes.
void showChangelogDialog(QWidget *parent, const QString &displayVersion)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Changelog"));
    dialog.setSizeGripEnabled(true);
    dialog.setMinimumSize(420, 320);
    dialog.resize(dialogSize(parent, 320, 520));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(boldLabel(QObject::tr("Changes in version %1").arg(displayVersion), &dialog));
    QString notes = ReleaseNotes::readCompiledInReleaseNotes();
    // The replacement text takes the same way through `notesBrowser()` as real notes, so the
    // dialog never opens with an empty browser.
    if (notes.isEmpty())
        notes = QStringLiteral("The changelog could not be loaded.\nPlease visit %1 for the latest release information.")
                    .arg(productWebsiteHost());
    layout->addWidget(notesBrowser(notes, &dialog), 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The standard Close button has the reject role, so `rejected` is the signal it sends; a
    // connection to `accepted` would never fire.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

// The default prompts simply forward to the dialogs above. The tab reaches them through
// `m_prompts`, so `setPrompts()` can change how the update process talks to the user without
// touching the handlers.
bool AboutTabPrompts::offerUpdate(QWidget *parent, const QString &displayVersion, const UpdateInfo &info)
{
    return showUpdateAvailableDialog(parent, displayVersion, info);
}

bool AboutTabPrompts::offerReleasePage(QWidget *parent, const QString &displayVersion, const UpdateInfo &info)
{
    return showReleasePageOffer(parent, displayVersion, info);
}

// Hands the address to the desktop, which picks the program for it; the result tells whether that
// worked.
bool AboutTabPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool AboutTabPrompts::confirmInstall(QWidget *parent, const QString &displayVersion, const QString &offeredVersion)
{
    return confirmInstallUpdate(parent, displayVersion, offeredVersion);
}

void AboutTabPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void AboutTabPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void AboutTabPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

// `QStringLiteral` builds the string at compile time, so `QVN_VERSION_LABEL` has to be a string
// literal and not a variable or a call.
QString AboutTab::displayVersion()
{
    return QStringLiteral(QVN_VERSION_LABEL);
}

// Builds the card without texts, connects the update checker and lets `retranslate()` fill in the
// words. Each widget has a parent or enters a layout, so Qt deletes them with the tab.
AboutTab::AboutTab(QWidget *parent)
    : QWidget(parent)
    , m_prompts(std::make_unique<AboutTabPrompts>())
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(20);
    outer->addStretch(1);

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("aboutCard"));
    card->setMaximumWidth(820);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(40, 40, 40, 40);
    cardLayout->setSpacing(18);

    auto *logo = new QLabel(card);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(120);
    const QPixmap picture(QStringLiteral(":/images/app_logo.png"));
    // A missing picture leaves the label empty at its fixed height, so the rest of the card does
    // not move. Scaling keeps the proportions: a 240 x 120 picture becomes 120 x 60.
    if (!picture.isNull())
        logo->setPixmap(picture.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    cardLayout->addWidget(logo);

    m_titleLabel = new QLabel(card);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // The application's style sheet sets label fonts, so the sizes go through style sheets too.
    const double basePoints = m_titleLabel->font().pointSizeF() > 0 ? m_titleLabel->font().pointSizeF() : 9.0;
    // A font given in pixels reports a point size of -1, for which 9 is used instead: the title
    // then gets 17 pt and the subtitle 10 pt.
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: 700;").arg(basePoints + 8));
    cardLayout->addWidget(m_titleLabel);

    m_subtitleLabel = new QLabel(card);
    m_subtitleLabel->setAlignment(Qt::AlignCenter);
    m_subtitleLabel->setStyleSheet(QStringLiteral("font-size: %1pt; opacity: 0.75;").arg(basePoints + 1));
    cardLayout->addWidget(m_subtitleLabel);

    auto *line = new QFrame(card);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("opacity: 0.3;"));
    cardLayout->addWidget(line);

    // Wrapped QLabels lay their text out again for every height a layout pass asks.
    m_descriptionLabel = new WrappedLabel(card);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setAlignment(Qt::AlignCenter);
    m_descriptionLabel->setMaximumWidth(600);
    m_descriptionLabel->setStyleSheet(QStringLiteral("opacity: 0.85;"));
    cardLayout->addWidget(m_descriptionLabel, 0, Qt::AlignHCenter);

    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(10);
    m_versionLabel = new QLabel(card);
    m_versionLabel->setObjectName(QStringLiteral("versionBadge"));
    m_versionLabel->setAlignment(Qt::AlignCenter);
    m_versionLabel->setMinimumHeight(28);
    m_changelogButton = new QPushButton(card);
    m_changelogButton->setCursor(Qt::PointingHandCursor);
    m_changelogButton->setFixedHeight(28);
    // The changelog does not go through `m_prompts`: it opens directly and has no answer to
    // report.
    connect(m_changelogButton, &QPushButton::clicked, this, [this] { showChangelogDialog(this, displayVersion()); });
    versionRow->addStretch(1);
    versionRow->addWidget(m_versionLabel);
    versionRow->addWidget(m_changelogButton);
    versionRow->addStretch(1);
    cardLayout->addLayout(versionRow);

    auto *buttonRow = new QHBoxLayout;
    m_checkButton = new QPushButton(card);
    m_checkButton->setObjectName(QStringLiteral("aboutCheckForUpdates"));
    m_checkButton->setCursor(Qt::PointingHandCursor);
    m_checkButton->setFixedHeight(28);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_checkButton);
    buttonRow->addStretch(1);
    cardLayout->addLayout(buttonRow);

    m_checkStatusLabel = new WrappedLabel(card);
    m_checkStatusLabel->setObjectName(QStringLiteral("aboutUpdateCheckStatus"));
    // The status contains a failure message, so it is shown as plain text and no character in it
    // is read as markup.
    m_checkStatusLabel->setTextFormat(Qt::PlainText);
    m_checkStatusLabel->setWordWrap(true);
    m_checkStatusLabel->setAlignment(Qt::AlignCenter);
    m_checkStatusLabel->hide();
    // The card's width, not an alignment in it: a centred label of wrapped text gets the
    // height of a wider one and is cut.
    cardLayout->addWidget(m_checkStatusLabel);

    m_linksLabel = new QLabel(card);
    m_linksLabel->setAlignment(Qt::AlignCenter);
    m_linksLabel->setTextFormat(Qt::RichText);
    m_linksLabel->setOpenExternalLinks(true);
    m_linksLabel->setStyleSheet(QStringLiteral("opacity: 0.85;"));
    cardLayout->addWidget(m_linksLabel);

    m_updateChecker = new UpdateChecker(this);
    // Connected once for the tab's whole life. The first three signals end a check, the last three
    // a download; `startDownload()` adds further connections that live only as long as its
    // progress dialog.
    connect(m_checkButton, &QPushButton::clicked, this, &AboutTab::startManualCheck);
    connect(m_updateChecker, &UpdateChecker::updateAvailable, this, &AboutTab::onUpdateAvailable);
    connect(m_updateChecker, &UpdateChecker::noUpdateAvailable, this, &AboutTab::onNoUpdate);
    connect(m_updateChecker, &UpdateChecker::checkFailed, this, &AboutTab::onCheckFailed);
    connect(m_updateChecker, &UpdateChecker::downloadFinished, this, &AboutTab::onDownloadFinished);
    connect(m_updateChecker, &UpdateChecker::downloadFailed, this, &AboutTab::onDownloadFailed);
    connect(m_updateChecker, &UpdateChecker::verificationFailed, this, &AboutTab::onVerificationFailed);

    m_copyrightLabel = new QLabel(card);
    m_copyrightLabel->setAlignment(Qt::AlignCenter);
    m_copyrightLabel->setStyleSheet(QStringLiteral("opacity: 0.6;"));
    cardLayout->addWidget(m_copyrightLabel);

    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(card);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    // The colours are palette roles, so the card follows the theme. The first two rules match by
    // object name: renaming `aboutCard` or `versionBadge` would silently drop their look.
    setStyleSheet(QStringLiteral(
        "QFrame#aboutCard { border: 1px solid palette(mid); border-radius: 20px; background: palette(base); }"
        "QLabel#versionBadge { border-radius: 14px; padding: 4px 14px; background: palette(highlight);"
        " color: palette(highlighted-text); font-weight: 600; }"
        "QPushButton { border-radius: 12px; padding: 4px 12px; }"));
    // Has to come after all the widgets are made, as it writes to the labels and to the check
    // button without testing them.
    retranslate();
    m_checkButton->setText(tr("Check for Updates"));
}

AboutTab::~AboutTab() = default;

// A null argument is ignored, so `m_prompts` always holds an object and the handlers use it
// without a test. The previous prompts are destroyed here.
void AboutTab::setPrompts(std::unique_ptr<AboutTabPrompts> prompts)
{
    if (prompts)
        m_prompts = std::move(prompts);
}

// Sets every text of the tab again, at construction and on each language change. New fixed texts
// belong here, or they would stay in the old language.
void AboutTab::retranslate()
{
    m_titleLabel->setText(tr("Quorvane"));
    m_subtitleLabel->setText(tr("Formulation • Inventory • Production • Traceability"));
    m_descriptionLabel->setText(
        tr("A professional desktop system for designing, costing and reproducing bait recipes with precision.\n\n"
           "Built to replace spreadsheets with structured manufacturing logic and full production traceability."));
    m_versionLabel->setText(tr("Version: %1").arg(displayVersion()));
    m_changelogButton->setText(tr("Changelog"));
    // The palette's link colour is dark blue on every theme: on the dark card it is lifted until it reads.
    const QString linkColour =
        ReadableColour::accentOn(palette().color(QPalette::Link), palette().color(QPalette::Base)).name();
    // The label shows rich text, so each value is escaped before it goes into the markup. The
    // numbered places are filled in one pass, and %3 and %4 each serve twice.
    m_linksLabel->setText(
        QStringLiteral("<a style=\"color:%4\" href=\"%1\">%2</a><br><a style=\"color:%4\" href=\"mailto:%3\">%3</a>")
            .arg(productWebsiteUrl().toHtmlEscaped(), productWebsiteHost().toHtmlEscaped(),
                 productSupportEmail().toHtmlEscaped(), linkColour.toHtmlEscaped()));
    m_copyrightLabel->setText(tr("© %1 %2\nAll rights reserved.")
                                  .arg(QDate::currentDate().year())
                                  .arg(productCopyrightHolder()));
    // A running check or download keeps saying so.
    if (m_checkButton->isEnabled())
        m_checkButton->setText(tr("Check for Updates"));
    // The failure is kept as a reason code and not as a sentence, so its text can be made again in
    // the new language.
    showQuietCheckFailure();
    setAccessibleName(tr("About Quorvane"));
}

void AboutTab::changeEvent(QEvent *event)
{
    // The test of `m_titleLabel` keeps out a language change that comes before the constructor has
    // built the labels.
    if (event->type() == QEvent::LanguageChange && m_titleLabel)
        retranslate();
    QWidget::changeEvent(event);
}

// Starts one quiet check after the delay. With `this` as the timer's context, the check is dropped
// if the tab is destroyed first.
void AboutTab::scheduleStartupUpdateCheck()
{
    QTimer::singleShot(kQuietCheckDelay_ms, this, [this] {
        // Set when the check starts and not when it is scheduled, because the handlers read the
        // flag only when a result arrives.
        m_userInitiatedCheck = false;
        m_updateChecker->checkForUpdates(QString());
    });
}

void AboutTab::abortUpdateNetwork()
{
    if (m_updateChecker)
        m_updateChecker->abortNetwork();
}

// The flag and the button are set before the check starts, so a result finds both ready. The
// disabled button prevents a second manual check until a handler calls `resetCheckButton()`.
void AboutTab::startManualCheck()
{
    m_userInitiatedCheck = true;
    m_checkButton->setEnabled(false);
    m_checkButton->setText(tr("Checking for updates"));
    m_updateChecker->checkForUpdates(QString());
}

// Each way out of a manual check or a download has to come through here. The enabled state also
// tells `retranslate()` that nothing is running and the normal caption may be set.
void AboutTab::resetCheckButton()
{
    m_checkButton->setEnabled(true);
    m_checkButton->setText(tr("Check for Updates"));
}

// Brings the status line in step with `m_quietFailureReason`: an empty reason hides it, any other
// shows its message. Call it after each change of that member.
void AboutTab::showQuietCheckFailure()
{
    if (m_quietFailureReason.isEmpty()) {
        m_checkStatusLabel->hide();
        return;
    }
    m_checkStatusLabel->setText(tr("The update check after the start did not complete: %1")
                                    .arg(updateCheckFailureMessage(m_quietFailureReason).text));
    m_checkStatusLabel->show();
}

void AboutTab::onUpdateAvailable(const UpdateInfo &info)
{
    // This check got an answer, so the failure noted by an earlier quiet check no longer applies.
    m_quietFailureReason.clear();
    showQuietCheckFailure();
    // A quiet check never disabled the button, so there is nothing to reset after one. The offer
    // below is made in both cases, even if nobody asked for the check.
    if (m_userInitiatedCheck)
        resetCheckButton();
    m_pendingUpdate = info;
    if (!m_updateChecker->canInstall(info)) {
        // An installer this system cannot start is never downloaded: the release page has the right one.
        if (m_prompts->offerReleasePage(this, displayVersion(), info))
            m_prompts->openUrl(QUrl(productReleasePageUrl()));
        return;
    }
    // Declining ends here without any record of it, so the next check that finds this version
    // offers it again.
    if (m_prompts->offerUpdate(this, displayVersion(), info))
        startDownload(info);
}

void AboutTab::onNoUpdate()
{
    m_quietFailureReason.clear();
    showQuietCheckFailure();
    // A quiet check without news stays silent; only someone who pressed the button is told that
    // the version is current.
    if (!m_userInitiatedCheck)
        return;
    resetCheckButton();
    m_prompts->information(this, tr("No Updates"), tr("You are using the latest version of Quorvane."));
}

void AboutTab::onCheckFailed(const QString &reasonCode, const QString &detail)
{
    // The detail goes to the log only. The message for the user is made from the reason code
    // alone.
    qCWarning(lcUpdater).noquote() << "[UPDATER] checkFailed" << reasonCode << detail;
    if (!m_userInitiatedCheck) {
        // No box for a check nobody asked for; the tab keeps its reason for when it is looked at.
        m_quietFailureReason = reasonCode;
        showQuietCheckFailure();
        return;
    }
    // A manual check reports its failure in a box, so the line about the check after the start
    // would be out of date and is removed.
    m_quietFailureReason.clear();
    showQuietCheckFailure();
    resetCheckButton();
    const UpdateFailureMessage message = updateCheckFailureMessage(reasonCode);
    m_prompts->warning(this, message.title, message.text);
}

// Shows the progress, connects all the ways the download can end and only then starts it. The
// button stays disabled until one of those endings or the cancel button resets it.
void AboutTab::startDownload(const UpdateInfo &info)
{
    if (!m_updateChecker)
        return;
    // `downloadFinished` brings only a path, so the version for the install question is kept here.
    m_pendingUpdate = info;
    // The user has accepted the download, so from here on the process counts as their own, even if
    // a quiet check made the offer.
    m_userInitiatedCheck = true;
    // A range from 0 to 0 makes the bar a busy indicator until a total size is known.
    auto *progress = new QProgressDialog(tr("Downloading update…"), tr("Cancel"), 0, 0, this);
    progress->setWindowTitle(tr("Downloading update"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    progress->setObjectName(QStringLiteral("aboutDownloadProgress"));
    // Comes after `setValue(0)`: with a maximum of 0 that value already is the end of the range,
    // where a progress dialog by default resets and hides itself.
    progress->show();
    connect(m_updateChecker, &UpdateChecker::downloadProgress, progress, [progress](qint64 received, qint64 total) {
        // Without a known total there is no share to show, so the bar stays a busy indicator.
        if (total <= 0)
            return;
        // The bar counts in `int`, so both numbers are capped at its largest value before the
        // cast. A total of 3000000000 becomes a maximum of 2147483647, and 1000000000 received is
        // shown unchanged.
        constexpr qint64 kMax = 2147483647;
        progress->setMaximum(int(std::min(total, kMax)));
        progress->setValue(int(std::min(received, kMax)));
    });
    // `reset()` hides the dialog without emitting `canceled`, so a normal ending does not run the
    // abort below. The deletion waits for the event loop because this runs in a slot of the dialog
    // itself.
    const auto close = [progress] {
        progress->reset();
        progress->deleteLater();
    };
    // The dialog is the context of these connections, so they vanish with it and a later download
    // does not meet the closures of an earlier one.
    connect(m_updateChecker, &UpdateChecker::downloadFinished, progress, close);
    connect(m_updateChecker, &UpdateChecker::downloadFailed, progress, close);
    connect(m_updateChecker, &UpdateChecker::verificationFailed, progress, close);
    // Cancelling stops the transfer and frees the button at once, without waiting for a signal
    // from the checker.
    connect(progress, &QProgressDialog::canceled, this, [this, progress] {
        m_updateChecker->abortNetwork();
        progress->deleteLater();
        resetCheckButton();
    });
    m_checkButton->setEnabled(false);
    m_checkButton->setText(tr("Downloading update"));
    // Comes last: a failure reported during this very call still finds its connections, and its
    // reset of the button is not overwritten by the lines above.
    m_updateChecker->downloadUpdate(info);
}

// Continues after a finished download. The button is freed first, so the tab can be used again
// whether the user postpones the installation or the launch fails.
void AboutTab::onDownloadFinished(const QString &installerPath)
{
    resetCheckButton();
    if (!m_prompts->confirmInstall(this, displayVersion(), m_pendingUpdate.latestVersion))
        return;
    // The quit is requested only after the installer has started; if it cannot be started, the
    // program stays open and says so.
    if (m_updateChecker->launchVerifiedInstaller(installerPath)) {
        emit quitForUpdateInstallRequested();
        return;
    }
    m_prompts->critical(this, tr("Install update"),
                        tr("The verified installer could not be started. Please try downloading again."));
}

void AboutTab::onDownloadFailed(const QString &reasonCode, const QString &detail)
{
    qCWarning(lcUpdater).noquote() << "[UPDATER] downloadFailed" << reasonCode << detail;
    resetCheckButton();
    // A manifest refused before the download says why, as the check would have.
    static const QStringList refusedManifest{QStringLiteral("signature"), QStringLiteral("expired"),
                                             QStringLiteral("superseded")};
    // These codes get the messages a failed check would show, because a general request to try
    // again later would hide the reason. Any other code gets that general text.
    if (refusedManifest.contains(reasonCode)) {
        const UpdateFailureMessage message = updateCheckFailureMessage(reasonCode);
        m_prompts->warning(this, message.title, message.text);
        return;
    }
    m_prompts->warning(this, tr("Download failed"), tr("The update download failed. Please try again later."));
}

// Ends a download that did not pass verification. The launch is reached only from
// `onDownloadFinished()`, so nothing is started here; the user sees a fixed text, and the code and
// detail go to the log.
void AboutTab::onVerificationFailed(const QString &reasonCode, const QString &detail)
{
    qCWarning(lcUpdater).noquote() << "[UPDATER] verificationFailed" << reasonCode << detail;
    resetCheckButton();
    m_prompts->critical(this, tr("Verification failed"),
                        tr("The downloaded update could not be verified. The installer was not started."));
}
