#pragma once

#include "core/BaitType.h"

#include <QString>
#include <QtTest>

/**
 * Rows "stored" (the family's stored type word), "name" (the recipe name) and
 * "kind" (the one kind every view must show, as int): each stored word, the
 * empty one included, against names with and without a pop-up or wafter mark.
 */
inline void addStoredTypeAndNameRows()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");

    const struct
    {
        const char *stored;
        BaitType kind;
    } types[] = {{"boilie", BaitType::Boilie},
                 {"pop-up", BaitType::Popup},
                 {"pop_up", BaitType::Popup},
                 {"wafter", BaitType::Wafter},
                 {"", BaitType::Boilie}};
    const char *names[] = {"Trial mix", "Trial popup", "Trial wafter"};
    for (const auto &type : types) {
        for (const char *name : names) {
            QTest::addRow("type \"%s\", name \"%s\"", type.stored, name)
                << QString::fromLatin1(type.stored) << QString::fromLatin1(name) << int(type.kind);
        }
    }
}
