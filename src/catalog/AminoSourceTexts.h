#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * The amino-profile source references and notes of the built-in catalog in the
 * interface language. Rows store these texts in English (the catalog table, saved
 * rows, a custom row that inherits a reference's profile), so the stored text is its
 * own translation source in the context "AminoSourceTexts". Stateless.
 */
class AminoSourceTexts
{
    Q_DECLARE_TR_FUNCTIONS(AminoSourceTexts)
public:
    AminoSourceTexts() = delete;

    /**
     * The trimmed `stored` reference or note in the interface language; a text that is
     * not one of the built-in ones (a user's own note) comes back trimmed and unchanged.
     */
    static QString shown(const QString &stored);
};
