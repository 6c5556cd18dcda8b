#pragma once

#include <QDialog>

struct ProductionRecord;

/** The read-only evidence of one production run; the record is read once and not kept. */
class ProductionEvidenceDetailDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProductionEvidenceDetailDialog(const ProductionRecord &record, QWidget *parent = nullptr);

    QString evidenceText() const;

private:
    class QPlainTextEdit *m_text = nullptr;
};
