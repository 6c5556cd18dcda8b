#pragma once

#include <QObject>

class QApplication;

/**
 * Application-wide event filter that keeps a combo box from building its popup
 * before anyone opens it.
 *
 * Qt answers a combo box's style change by asking for its item delegate, which
 * builds the popup (a frame, a list view and its viewport, two scroll bars and two
 * scrollers). Under an application style sheet every widget put into a layout or
 * moved under another parent gets a style change, so every combo box on a page
 * had its popup, and each popup holds about 100 kB of style-sheet data for widgets
 * the user may never see. The filter drops the style change of a combo box that is
 * not polished yet and has no popup: nothing of it has been measured or drawn with
 * the old style, and Qt sets the delegate and the popup's style when it builds the
 * popup on first use. A polished combo box (a theme change) gets its style changes
 * as before. It never consumes any other event.
 */
class ComboPopupOnDemandFilter : public QObject
{
    Q_OBJECT

public:
    explicit ComboPopupOnDemandFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/**
 * Creates the filter with `app` as parent and installs it on the application,
 * once per application. Does nothing for a null application.
 */
void installComboPopupOnDemandFilter(QApplication *app);

/** Whether Qt has built the popup of `combo` (a direct child of it). */
bool comboPopupBuilt(const QObject *combo);
