#pragma once

#include <QSet>
#include <QString>

/**
 * Lets the equal values of one read share one copy. A store read from its
 * file gets a fresh copy of every text of every record, though most of them
 * repeat (ingredient names and ids, units, recipe names, operators): kept,
 * those copies weigh more than the file. Implicit sharing keeps each record a
 * value: changing one record's copy detaches it and leaves the others alone.
 * Live for one read; dropping the pool frees nothing the records hold. `T` is
 * an implicitly shared Qt value with `isEmpty()` and a `qHash`.
 */
template<typename T>
class SharedValues
{
public:
    /** `value` becomes the pool's equal copy, or joins the pool as the first of its kind. */
    void share(T &value)
    {
        if (value.isEmpty())
            return;
        const auto known = m_values.constFind(value);
        if (known != m_values.cend())
            value = *known;
        else
            m_values.insert(value);
    }

private:
    QSet<T> m_values;
};

using SharedTexts = SharedValues<QString>;
