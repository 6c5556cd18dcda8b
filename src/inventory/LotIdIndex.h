#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

/**
 * Where each lot id stands in a store's lot list, kept beside the list so that a
 * look-up by id is not a pass over every lot: a few years of use leave tens of
 * thousands of lots, and a commit looks up the lots it draws on, each usage's lot
 * and each suggestion's, one at a time.
 *
 * The index is made for the list as it is when asked (its layout and its length): a
 * change of a lot keeps it, a list regrouped or of another length gets a new one at
 * its next look-up. A position
 * is only a hint: the caller checks the lot found there, and searches the list when
 * the hint is wrong or missing, so a stale index never gives a wrong lot.
 *
 * Copies share the index made so far (it never changes once made); one object is
 * used by one thread at a time, as any value, and a copy may be taken on another.
 */
class LotIdIndex
{
public:
    LotIdIndex() = default;
    LotIdIndex(const LotIdIndex &other);
    LotIdIndex &operator=(const LotIdIndex &other);

    /**
     * The position of the first lot with exactly `lotId` in `lots` (a list of records
     * with a `lotId` whose `layoutToken` names its positions) as this index knows it;
     * -1 when it knows none.
     */
    template<typename Lots>
    qsizetype positionHint(const Lots &lots, const QString &lotId) const
    {
        return positions(lots.layoutToken(), lots.size(), [&lots](qsizetype i) -> const QString & {
                   return lots.at(i).lotId;
               }).value(lotId, -1);
    }

private:
    struct Made
    {
        const void *layout = nullptr;
        qsizetype size = 0;
        QHash<QString, qsizetype> positions;
    };
    /** The positions of the list of `layout` and `size` records, made anew unless this index was made of it. */
    QHash<QString, qsizetype> positions(const void *layout, qsizetype size,
                                        const std::function<const QString &(qsizetype)> &idAt) const;

    mutable std::shared_ptr<const Made> m_made;
};
