/*
 * Loads the live price store from JSON bytes and remembers, for content that came from the store's
 * file, a copy against which later changes are detected.
 */
#include "prices/SupplierPriceIntelligence.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

struct IntelligenceText
{
    Q_DECLARE_TR_FUNCTIONS(SupplierPriceIntelligence)
};

} // namespace

OperationStatus SupplierPriceIntelligence::restore(const QByteArray &content)
{
    // Everything is reset before parsing, so a failed read leaves an empty store that does not
    // count as read from its file.
    m_store = SupplierPriceIntelligenceStore();
    m_asRead = SupplierPriceIntelligenceStore();
    m_read = false;
    if (content.trimmed().isEmpty())
        return OperationStatus::success();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return OperationStatus::failure(QStringLiteral("not_json"), error.errorString());
    if (!document.isObject())
        return OperationStatus::failure(QStringLiteral("supplier_prices_not_object"),
                                        IntelligenceText::tr("The supplier prices do not hold a JSON object."));
    m_store.readJson(document.object());
    return OperationStatus::success();
}

OperationStatus SupplierPriceIntelligence::restoreFromFile(const QByteArray &content)
{
    const OperationStatus read = restore(content);
    // A blank file is no store's file: the next save writes one.
    if (read && !content.trimmed().isEmpty()) {
        // Copied after the read has filled the store, because `unchangedSinceRead` tests whether
        // both still share their entries.
        m_asRead = m_store;
        m_read = true;
    }
    return read;
}
