#pragma once

#include <QList>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

/**
 * A list of values kept in chunks of 256 that copies share, each chunk copied
 * only when a value in it changes. A few years of use leave tens of thousands
 * of lots in the lot store, and every change of the stock works on a copy of
 * the store that it adopts when the whole change holds: with one list, changing
 * one lot made the copy's own of all of them (≈10–15 ms and their memory at
 * 40,000); here it copies that lot's chunk and the chunks' handles.
 *
 * It reads as a QList: positions, `at`, walks in order, `append`; a change of a
 * value goes through the non-const `operator[]` or iterator, which makes only
 * that value's chunk this list's own. Removing values regroups the whole list
 * (rare: a repair at reading, an edit of a test's fixture).
 *
 * `layoutToken` names the positions of the values: copies share it, a change of
 * a value or an append keeps it, a removal or a new assignment gives a new one.
 * An index of where each value stands may be kept for it (`LotIdIndex`).
 *
 * A value, as QList is: one object belongs to one thread at a time, copies may
 * be used on different threads.
 */
template<typename T>
class SharedChunkList
{
    static constexpr qsizetype kChunkShift = 8;
    static constexpr qsizetype kChunkSize = qsizetype(1) << kChunkShift;
    static constexpr qsizetype kChunkMask = kChunkSize - 1;

public:
    using value_type = T;

    /**
     * A walk over the values by position. The walk for change (`Const` false) reaches each
     * value through the non-const `operator[]`: each value reached makes its chunk this
     * list's own.
     */
    template<bool Const>
    class Walk
    {
        using List = std::conditional_t<Const, const SharedChunkList, SharedChunkList>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T *, T *>;
        using reference = std::conditional_t<Const, const T &, T &>;

        Walk() = default;
        reference operator*() const { return (*m_list)[m_at]; }
        pointer operator->() const { return &(*m_list)[m_at]; }
        Walk &operator++()
        {
            ++m_at;
            return *this;
        }
        Walk operator++(int)
        {
            Walk before = *this;
            ++m_at;
            return before;
        }
        Walk &operator--()
        {
            --m_at;
            return *this;
        }
        Walk operator--(int)
        {
            Walk before = *this;
            --m_at;
            return before;
        }
        bool operator==(const Walk &other) const { return m_at == other.m_at; }
        bool operator!=(const Walk &other) const { return m_at != other.m_at; }

    private:
        friend class SharedChunkList;
        Walk(List *list, qsizetype at) : m_list(list), m_at(at) {}
        List *m_list = nullptr;
        qsizetype m_at = 0;
    };
    using const_iterator = Walk<true>;
    using iterator = Walk<false>;

    SharedChunkList() = default;
    SharedChunkList(const QList<T> &values) { appendAll(values); }
    SharedChunkList(QList<T> &&values)
    {
        if (values.isDetached()) {
            for (T &value : values)
                append(std::move(value));
        } else {
            appendAll(values);
        }
    }
    SharedChunkList(std::initializer_list<T> values)
    {
        for (const T &value : values)
            append(value);
    }

    qsizetype size() const { return m_size; }
    qsizetype count() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    const T &at(qsizetype i) const { return m_chunks.at(i >> kChunkShift).at(i & kChunkMask); }
    const T &operator[](qsizetype i) const { return at(i); }
    /** The value at `i` for change: only its chunk is copied when shared. */
    T &operator[](qsizetype i) { return m_chunks[i >> kChunkShift][i & kChunkMask]; }
    const T &constFirst() const { return at(0); }
    const T &constLast() const { return at(m_size - 1); }
    const T &first() const { return at(0); }
    const T &last() const { return at(m_size - 1); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_size); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_size); }

    void append(const T &value)
    {
        lastChunkWithRoom().append(value);
        ++m_size;
    }
    void append(T &&value)
    {
        lastChunkWithRoom().append(std::move(value));
        ++m_size;
    }
    SharedChunkList &operator<<(const T &value)
    {
        append(value);
        return *this;
    }
    /** A new default value at the end, for the caller to fill. */
    T &emplace_back()
    {
        T &value = lastChunkWithRoom().emplace_back();
        ++m_size;
        return value;
    }
    /** Chunks are filled one at a time: nothing to reserve. */
    void reserve(qsizetype) {}
    void clear()
    {
        m_chunks.clear();
        m_size = 0;
        m_layout.reset();
    }

    /** Every value in order, as one list (a copy of each). */
    QList<T> toList() const
    {
        QList<T> values;
        values.reserve(m_size);
        for (const QList<T> &chunk : m_chunks)
            values.append(chunk);
        return values;
    }
    void removeAt(qsizetype i)
    {
        QList<T> values = toList();
        values.removeAt(i);
        *this = SharedChunkList(std::move(values));
    }
    template<typename Predicate>
    qsizetype removeIf(Predicate predicate)
    {
        QList<T> values = toList();
        const qsizetype removed = values.removeIf(predicate);
        if (removed > 0)
            *this = SharedChunkList(std::move(values));
        return removed;
    }

    /** True when this list and `other`, a copy taken earlier, hold the same data: neither changed since. */
    bool isSharedWith(const SharedChunkList &other) const
    {
        return m_size == other.m_size && m_chunks.isSharedWith(other.m_chunks);
    }
    /** What names the positions of the values (see the class); null for a list that never held one. */
    const void *layoutToken() const { return m_layout.get(); }

private:
    void appendAll(const QList<T> &values)
    {
        for (const T &value : values)
            append(value);
    }
    QList<T> &lastChunkWithRoom()
    {
        if (!m_layout)
            m_layout = std::make_shared<char>();
        if (m_chunks.isEmpty() || m_chunks.constLast().size() == kChunkSize)
            m_chunks.append(QList<T>());
        return m_chunks.last();
    }

    /** Every chunk holds `kChunkSize` values but the last, which holds the rest. */
    QList<QList<T>> m_chunks;
    qsizetype m_size = 0;
    std::shared_ptr<char> m_layout;
};
