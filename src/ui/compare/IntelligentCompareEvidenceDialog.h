#pragma once

#include "compare/IntelligentCompare.h"

#include <QDialog>
#include <QHash>
#include <QSharedPointer>

class QTabWidget;
class QTextBrowser;

/** The evidence behind one compared property, in six tabs of escaped HTML. */
class IntelligentCompareEvidenceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IntelligentCompareEvidenceDialog(QWidget *parent = nullptr);

    void setEvidence(const IntelligentCompareReport &report, const IntelligentComparePropertyComparison &row,
                     bool hasSharedProfile, const QSharedPointer<const QHash<QString, QString>> &ingredientNames);
    /** "recipe_a", "recipe_b", "contributions", "limiting_factors", "data_quality"; "why" and any other key: Comparison. */
    void showTab(const QString &key);

    QTabWidget *tabs() const { return m_tabs; }
    QString tabHtml(int index) const;

private:
    void rebuildHtml();

    IntelligentCompareReport m_report;
    IntelligentComparePropertyComparison m_row;
    bool m_hasSharedProfile = false;
    QSharedPointer<const QHash<QString, QString>> m_names;
    QTabWidget *m_tabs = nullptr;
    QList<QTextBrowser *> m_browsers;
    QList<QString> m_html;
};
