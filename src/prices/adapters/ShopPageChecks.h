#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QJsonValue>
#include <QList>
#include <QRegularExpressionMatch>
#include <QString>

/**
 * Pieces that the single-shop adapters of Polish, Italian and euro shops
 * share: the bot-check test, the currency marks of a page, the plain text of
 * a fragment and the shape of the one offer a page binds to a package.
 */

/** The first 8000 characters, lower-cased, hold a bot-check marker. Later text is not looked at. */
bool isAccessVerificationPage(const QString &page);

/** One currency's marks: its sign (exact case), its entity and its code (both ignoring case). */
struct PageCurrencyMark
{
    const char *code;
    /** UTF-8. */
    const char *sign;
    const char *entity;
    /** The code counts only between double quotes, as JSON writes it; otherwise any occurrence counts. */
    bool quotedCode;
};

/** The code of the first mark set with a hit anywhere in `page`, in the given order; empty without one. */
QString firstPageCurrencyMark(const QString &page, std::initializer_list<PageCurrencyMark> marks);

/** GBP, then EUR (quoted code), then PLN (bare code). */
QString detectPageCurrency(const QString &page);
/** GBP, then PLN, then EUR, both codes quoted. */
QString detectPageCurrencyPlnFirst(const QString &page);
/** GBP, then PLN (quoted code), then EUR (bare code). */
QString detectPageCurrencyEuroBare(const QString &page);
/** GBP or PLN marks (quoted codes); euro marks are not looked for. */
QString nonEuroPageCurrency(const QString &page);

/** A fragment as one line of text; "&nbsp;", "&#160;" and U+00A0 become spaces, "&euro;" becomes "€". */
QString htmlFragmentToTextEuro(const QString &fragment);

/** The text of the first h1's content (tags become spaces); empty without an h1. */
QString firstHeadingText(const QString &page);

/** A JSON price as text: a number in its shortest decimal form, a string as written, else empty. */
QString jsonPriceText(const QJsonValue &value);

/** A JSON value as trimmed text when it is a string, else empty. */
QString jsonStringTrimmed(const QJsonValue &value);

/**
 * The offer a shop adapter binds: one stated package at a stated price,
 * labelled "amount unit", in `currency` as the shop's expected currency,
 * confidence 0.9, source `source`, in stock until told otherwise.
 */
SupplierPriceCandidate shopPackageCandidate(const QString &source, double packAmount, const QString &packUnit,
                                            double price, const QString &currency);

/** "1 kg", "2.5 kg", "500 ml": the amount with up to six significant digits and the unit. */
QString packLabel(double amount, const QString &unit);

/** One element found by `findElements`: its opening tag's match and where its content and closing tag end. */
struct PageElement
{
    QRegularExpressionMatch opening;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

/**
 * The elements that `opening` starts and the first following `closing`
 * (any case) ends, in document order: what a lazy "opening.*?closing"
 * pattern finds, in one linear pass. An opening without a closing after it
 * ends the walk, as none later can close either.
 */
QList<PageElement> findElements(const QString &text, const QRegularExpression &opening, QLatin1String closing);
/** As above with a closing pattern, such as "(?i)</(?:div|span)>". */
QList<PageElement> findElements(const QString &text, const QRegularExpression &opening, const QRegularExpression &closing);
/** The first element only; `opening` without a match when there is none. */
PageElement firstElement(const QString &text, const QRegularExpression &opening, QLatin1String closing);
/** The content between an element's opening and closing tags. */
QString elementContent(const QString &text, const PageElement &element);

/** `text` without the elements `findElements` finds. */
QString removeElements(const QString &text, const QRegularExpression &opening, QLatin1String closing);
QString removeElements(const QString &text, const QRegularExpression &opening, const QRegularExpression &closing);
