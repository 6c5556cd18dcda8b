#pragma once

#include "core/ReferenceProfile.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

/**
 * Shows one reference profile and edits its name, description, category, tags and
 * the bounds and unit of each supported property's target. Save reviews the edited
 * copy and stores it through the library; the run ends accepted only once the
 * library has stored it (`saved`). Read-only for profiles the user may not edit.
 */
class ReferenceProfileEditorDialog : public QDialog
{
    Q_OBJECT

public:
    ReferenceProfileEditorDialog(const ReferenceProfile &profile, bool readOnly, QWidget *parent = nullptr);
    ~ReferenceProfileEditorDialog() override;

    bool readOnly() const { return m_readOnly; }
    bool saved() const { return m_saved; }
    /** The working copy as last read from the form. */
    const ReferenceProfile &workingCopy() const { return m_working; }
    /** Text of the issues line: the last refusal of a save. */
    QString issuesText() const;

    /**
     * Reads the form into the working copy; false when a bound cell is not a number as typed in the
     * interface language or reads two ways (those cells are marked, their reasons in their tool tips,
     * the first one in `*refusal` when given).
     */
    bool collectProfile(QString *refusal = nullptr);
    /** Handles Save: refuses invalid targets and review errors, asks on warnings, stores through the library. */
    void onSave();

private:
    void populateTargets();
    void showIssue(const QString &text);

    const ReferenceProfile m_original;
    ReferenceProfile m_working;
    bool m_readOnly = false;
    bool m_saved = false;

    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QComboBox *m_category = nullptr;
    QLineEdit *m_tags = nullptr;
    QTableWidget *m_targets = nullptr;
    QLabel *m_issues = nullptr;
};
