#pragma once

#include <QFrame>
#include <QString>

/** One wafter development recommendation of the boilie-to-wafter advisor. */
class WafterDevelopmentRecommendationCard : public QFrame
{
    Q_OBJECT

public:
    /**
     * The translated text of an advisor key (goal, priority, availability,
     * review operation, notes, limitation and reason codes), compared exactly;
     * any other key gives "Additional analytical limitation".
     */
    static QString textForKey(const QString &key);
};
