#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QPlainTextEdit;
class QTextBrowser;

/**
 * The generic details window of the insights cards: a title and a body given
 * either as HTML or as plain text. Modal, but opened without blocking the
 * caller; it deletes itself when closed. GUI thread only.
 */
class InsightsCardDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InsightsCardDetailsDialog(QWidget *parent = nullptr);
    ~InsightsCardDetailsDialog() override;

    /**
     * Opens a new window on `parent` with `title` and the HTML `body` and
     * returns at once. Links in the body are not followed. The window belongs
     * to `parent` until it is closed and is then deleted.
     */
    static void showHtml(QWidget *parent, const QString &title, const QString &html);
    /** As `showHtml`, with a plain-text body. */
    static void showPlainText(QWidget *parent, const QString &title, const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    static InsightsCardDetailsDialog *open(QWidget *parent, const QString &title);

    QPlainTextEdit *m_plainView = nullptr;
    QTextBrowser *m_htmlView = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
