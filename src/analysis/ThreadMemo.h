#pragma once

#include <QHash>
#include <QString>

/**
 * A bounded per-thread memo of a pure function of text: the keyword
 * classifications the stages ask for with the same few hundred texts on every
 * line of every analysis. Being per thread it needs no lock; being a memo of a
 * pure function it never changes a result. It is dropped whole when full.
 */
template<typename Value>
class ThreadMemo
{
public:
    template<typename Compute>
    const Value &get(const QString &text, Compute compute)
    {
        if (const auto it = m_values.constFind(text); it != m_values.cend())
            return it.value();
        if (m_values.size() >= kEntries)
            m_values.clear();
        return m_values.insert(text, compute()).value();
    }

private:
    static constexpr qsizetype kEntries = 4096;
    QHash<QString, Value> m_values;
};
