#pragma once

#include <QList>
#include <QString>

/** One step card of the quick-start guide. */
struct QuickStartStep
{
    /** Stable id the main window maps to an area ("catalog", "my_recipes", …). */
    QString id;
    QString title;
    QString description;
    QString actionLabel;
    /** The action label is not blank: the card gets a button. */
    bool hasAction = false;
};

/** The quick-start guide: an introduction, the step cards and a closing note. */
struct QuickStartGuide
{
    QString intro;
    QList<QuickStartStep> steps;
    QString footer;
};

/** Makes a step; `hasAction` follows whether the action label, trimmed, is empty. */
QuickStartStep makeQuickStartStep(const QString &id, const QString &title, const QString &description,
                                  const QString &actionLabel);

/** The built-in guide, translated in the context "QuickStartGuide". */
QuickStartGuide quickStartGuide();
