#pragma once

#include <QStringList>

/**
 * Every fixed headline and body key any hook-bait explanation builder can emit
 * (performance, models, wafter advice), without duplicates. Apart from the entries
 * because the wafter advice builds on the entries.
 */
QStringList hookbaitExplanationTextKeys();
