#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string_view>

/**
 * A lower-cased ingredient text prepared for the keyword rules. The rules test
 * dozens of ASCII keywords per line, so the text is also held as Latin-1 bytes
 * and searched with the byte search of the standard library; characters outside
 * Latin-1 become "?", which no keyword contains, so every match is the match of
 * the original text. Word-boundary tests use the text itself.
 */
class AminoText
{
public:
    explicit AminoText(const QString &lowerText) : m_text(lowerText), m_bytes(lowerText.toLatin1()) {}

    const QString &text() const { return m_text; }

    /** `word` occurs in the text (case-sensitive substring). */
    bool has(std::string_view word) const
    {
        return !word.empty() && std::string_view(m_bytes.constData(), size_t(m_bytes.size())).find(word)
                                    != std::string_view::npos;
    }

    /** Some non-empty word of `words` occurs in the text. */
    bool hasAny(std::initializer_list<std::string_view> words) const
    {
        for (std::string_view word : words) {
            if (has(word))
                return true;
        }
        return false;
    }

private:
    QString m_text;
    QByteArray m_bytes;
};
