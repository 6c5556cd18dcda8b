#pragma once

#include "support/UpdateManifest.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class UpdateChecker;

/**
 * Every dialog and message box of the About tab, in one place so the update
 * flow can run against scripted answers. The defaults open the real dialogs.
 */
class QUrl;

class AboutTabPrompts
{
public:
    virtual ~AboutTabPrompts() = default;
    /** The "Update Available" dialog; true only for "Download / Update". */
    virtual bool offerUpdate(QWidget *parent, const QString &displayVersion, const UpdateInfo &info);
    /**
     * Says that a newer release exists whose installer does not run on this system;
     * true only for "Open Download Page".
     */
    virtual bool offerReleasePage(QWidget *parent, const QString &displayVersion, const UpdateInfo &info);
    /** Opens `url` in the browser; true when it was handed on. */
    virtual bool openUrl(const QUrl &url);
    /** The install confirmation; true only for "Install update". */
    virtual bool confirmInstall(QWidget *parent, const QString &displayVersion, const QString &offeredVersion);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
};

/** The "Update Available" dialog; true only when "Download / Update" was clicked. */
bool showUpdateAvailableDialog(QWidget *parent, const QString &displayVersion, const UpdateInfo &info);
/** The box for a release without an installer for this system; true only for "Open Download Page". */
bool showReleasePageOffer(QWidget *parent, const QString &displayVersion, const UpdateInfo &info);
/** The install confirmation box; true only when "Install update" was clicked. */
bool confirmInstallUpdate(QWidget *parent, const QString &displayVersion, const QString &offeredVersion);
/** The changelog of the running release, or a fallback naming the website. */
void showChangelogDialog(QWidget *parent, const QString &displayVersion);

/**
 * The product card (logo, name, tagline, description, version, links,
 * copyright), the changelog of the running release, and the user's side of
 * the update: a manual check, a quiet check after start-up that shows only a
 * newer release in a box (its failure is a line under the check button, and in the
 * log a support package carries), the download with its progress, the confirmation before the
 * verified installer starts, and one message for each failure.
 */
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTab(QWidget *parent = nullptr);
    ~AboutTab() override;

    /** Arms the quiet check: 2.5 s later, a check that shows only a newer release. */
    void scheduleStartupUpdateCheck();
    /** Stops every running update request (shut-down). */
    void abortUpdateNetwork();

    UpdateChecker *updateChecker() const { return m_updateChecker; }
    QPushButton *checkButton() const { return m_checkButton; }
    /** Replaces the dialogs (tests); the tab owns them. */
    void setPrompts(std::unique_ptr<AboutTabPrompts> prompts);
    /** The version the tab shows ("0.9.9.2 beta"). */
    static QString displayVersion();

signals:
    /** The verified installer started: the application should close. */
    void quitForUpdateInstallRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void startManualCheck();
    void startDownload(const UpdateInfo &info);
    void resetCheckButton();
    void onUpdateAvailable(const UpdateInfo &info);
    void onNoUpdate();
    void onCheckFailed(const QString &reasonCode, const QString &detail);
    void onDownloadFinished(const QString &installerPath);
    void onDownloadFailed(const QString &reasonCode, const QString &detail);
    void onVerificationFailed(const QString &reasonCode, const QString &detail);
    /** The reason of the last quiet check that failed under the check button; hidden for none. */
    void showQuietCheckFailure();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_linksLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
    QPushButton *m_changelogButton = nullptr;
    QPushButton *m_checkButton = nullptr;
    QLabel *m_checkStatusLabel = nullptr;
    /** The reason code of the quiet check's failure; empty once a check ended otherwise. */
    QString m_quietFailureReason;
    UpdateChecker *m_updateChecker = nullptr;
    std::unique_ptr<AboutTabPrompts> m_prompts;
    bool m_userInitiatedCheck = true;
    UpdateInfo m_pendingUpdate;
};
