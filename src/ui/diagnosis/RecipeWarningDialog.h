#pragma once

#include "presentation/diagnosis/RecipeDiagnosticFinding.h"

#include <QDialog>

class QLabel;
class QVBoxLayout;

/**
 * Every finding of the recipe grouped by severity, with the recipes tab's
 * diagnostic detail text on top when there is one. Read-only; texts in the
 * context "RecipeWarningDialog".
 */
class RecipeWarningDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeWarningDialog(const RecipeWarningList &list, QWidget *parent = nullptr,
                                 const QString &detailText = QString());
    ~RecipeWarningDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    QLabel *addFindingSection(QVBoxLayout *layout, const QString &title,
                              const QList<RecipeDiagnosticFinding> &findings);
    void addFindingCard(QVBoxLayout *layout, const RecipeDiagnosticFinding &finding);

    RecipeWarningList m_list;
    QString m_detailText;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_criticalTitle = nullptr;
    QLabel *m_warningTitle = nullptr;
    QLabel *m_noteTitle = nullptr;
    QLabel *m_okTitle = nullptr;
};
