#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

/**
 * Edits the free-text notes of one recipe version. The caller runs it modally
 * and, after acceptance through Save, reads `notesText`. For a version that
 * may not be edited the caller sets a read-only reason first: the notes stay
 * readable, Save is disabled and the reason is shown, so nothing typed can be
 * lost on Save. Texts in the context "NotesEditorDialog". GUI thread.
 */
class NotesEditorDialog : public QDialog
{
    Q_OBJECT

public:
    NotesEditorDialog(const QString &recipeName, const QString &notes, QWidget *parent = nullptr);

    /** The editor's plain text; empty notes are an empty text. */
    QString notesText() const;

    /** Why the notes of the version may not change. */
    enum class ReadOnlyReason : int {
        /** The notes can be edited and saved. */
        None = 0,
        /** The version is locked (production-approved). */
        LockedVersion = 1,
        /** A historical version is being inspected. */
        HistoricalVersion = 2,
    };

    /**
     * With a reason other than None the notes open read-only: the editor takes
     * no input, Save is disabled and the reason's text is shown above the
     * buttons and as Save's tooltip. None makes the notes editable again.
     */
    void setReadOnlyReason(ReadOnlyReason reason);
    ReadOnlyReason readOnlyReason() const { return m_readOnlyReason; }
    bool isReadOnly() const { return m_readOnlyReason != ReadOnlyReason::None; }

    /** The translated text shown for `reason`; empty for None. */
    static QString readOnlyReasonText(ReadOnlyReason reason);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void applyReadOnlyState();
    void applyThemeStyle();

    QLabel *m_recipeCaption = nullptr;
    QLabel *m_recipeName = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_readOnlyLabel = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    ReadOnlyReason m_readOnlyReason = ReadOnlyReason::None;
};
