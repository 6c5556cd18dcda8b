#include "ui/common/WrappedLabel.h"

#include <QtTest>

namespace {

const QString longText = QStringLiteral("A sentence long enough to wrap over several lines in a narrow column, "
                                        "and then a few more words so that every width tried wraps differently.");

enum class Change { Text, Font, StyleSheetFont, ContentsMargins, Indent, Margin, MinimumHeight, MinimumWidth, RichText };

/** Applies the same change to both labels. */
void apply(Change change, QLabel &label)
{
    switch (change) {
    case Change::Text:
        label.setText(longText + QLatin1Char(' ') + longText);
        break;
    case Change::Font: {
        QFont font = label.font();
        font.setPointSizeF(font.pointSizeF() * 2.0);
        label.setFont(font);
        break;
    }
    case Change::StyleSheetFont:
        label.setStyleSheet(QStringLiteral("font-size:30px;"));
        label.ensurePolished();
        break;
    case Change::ContentsMargins:
        label.setContentsMargins(30, 10, 30, 10);
        break;
    case Change::Indent:
        label.setIndent(40);
        break;
    case Change::Margin:
        label.setMargin(20);
        break;
    case Change::MinimumHeight:
        label.setMinimumHeight(500);
        break;
    case Change::MinimumWidth:
        label.setMinimumWidth(400);
        break;
    case Change::RichText:
        label.setTextFormat(Qt::RichText);
        label.setText(QStringLiteral("<h1>%1</h1>").arg(longText));
        break;
    }
}

} // namespace

class TestWrappedLabel : public QObject
{
    Q_OBJECT
private slots:
    void measuresAsAPlainLabel_data();
    void measuresAsAPlainLabel();
    void measuresAgainAfterAChange_data();
    void measuresAgainAfterAChange();
    void followsMinimumHeightUpAndDown();
    void hintsAsAPlainLabel_data();
    void hintsAsAPlainLabel();
    void laysItsTextOutOnceForEveryWidth_data();
    void laysItsTextOutOnceForEveryWidth();
    void shapesAPlainTextOnceForEveryWidth_data();
    void shapesAPlainTextOnceForEveryWidth();
    void measuresAShortcutsTextAsAPlainLabel_data();
    void measuresAShortcutsTextAsAPlainLabel();
    void narrowerWidthsWithRoomKeepTheLines_data();
    void narrowerWidthsWithRoomKeepTheLines();
    void hintOfRichTextServesLaterHeights_data();
    void hintOfRichTextServesLaterHeights();
    void paintsAsAPlainLabelFromOneDocument_data();
    void paintsAsAPlainLabelFromOneDocument();
};

void TestWrappedLabel::measuresAsAPlainLabel_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("plain") << int(Qt::PlainText) << false;
    QTest::newRow("plain, selectable") << int(Qt::PlainText) << true;
    QTest::newRow("rich") << int(Qt::RichText) << false;
}

void TestWrappedLabel::measuresAsAPlainLabel()
{
    QFETCH(int, format);
    QFETCH(bool, selectable);
    WrappedLabel wrapped(longText);
    QLabel plain(longText);
    plain.setWordWrap(true);
    for (QLabel *label : {static_cast<QLabel *>(&wrapped), &plain}) {
        label->setTextFormat(Qt::TextFormat(format));
        if (selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QVERIFY(wrapped.hasHeightForWidth());
    // More widths than it keeps, asked twice: the second round reads what it kept or measures anew.
    const QList<int> widths{60, 90, 120, 160, 200, 260, 320, 400, 0, 1000};
    for (int round = 0; round < 2; ++round) {
        for (int width : widths)
            QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    }
    QVERIFY(plain.heightForWidth(60) > plain.heightForWidth(400));
}

void TestWrappedLabel::measuresAgainAfterAChange_data()
{
    QTest::addColumn<int>("changeIndex");
    QTest::newRow("text") << int(Change::Text);
    QTest::newRow("font") << int(Change::Font);
    QTest::newRow("style sheet font") << int(Change::StyleSheetFont);
    QTest::newRow("contents margins") << int(Change::ContentsMargins);
    QTest::newRow("indent") << int(Change::Indent);
    QTest::newRow("margin") << int(Change::Margin);
    QTest::newRow("minimum height") << int(Change::MinimumHeight);
    QTest::newRow("minimum width") << int(Change::MinimumWidth);
    QTest::newRow("rich text") << int(Change::RichText);
}

void TestWrappedLabel::measuresAgainAfterAChange()
{
    QFETCH(int, changeIndex);
    const auto change = Change(changeIndex);
    constexpr int width = 200;
    WrappedLabel wrapped(longText);
    const int before = wrapped.heightForWidth(width);
    apply(change, wrapped);
    QLabel plain(longText);
    plain.setWordWrap(true);
    apply(change, plain);
    const int after = plain.heightForWidth(width);
    // Each change moves the height, so a kept one would show.
    QVERIFY2(after != before, qPrintable(QStringLiteral("%1 before and after").arg(after)));
    QCOMPARE(wrapped.heightForWidth(width), after);
}

void TestWrappedLabel::followsMinimumHeightUpAndDown()
{
    // A tab fits a label by setting its minimum height to the height it measured, then asks
    // again at other widths: heights kept across those changes must still be the label's.
    WrappedLabel wrapped(longText);
    QLabel plain(longText);
    plain.setWordWrap(true);
    const QList<int> widths{80, 200, 400};
    const int tall = plain.heightForWidth(80);
    const int middle = plain.heightForWidth(200);
    for (int minimum : {0, middle, tall + 40, middle, 0, tall}) {
        wrapped.setMinimumHeight(minimum);
        plain.setMinimumHeight(minimum);
        for (int width : widths) {
            QVERIFY2(wrapped.heightForWidth(width) == plain.heightForWidth(width),
                     qPrintable(QStringLiteral("width %1, minimum %2: %3, a plain label %4")
                                    .arg(width)
                                    .arg(minimum)
                                    .arg(wrapped.heightForWidth(width))
                                    .arg(plain.heightForWidth(width))));
        }
    }
}

namespace {

/** One label set-up, applied alike to a WrappedLabel and a word-wrapped QLabel. */
struct Setup
{
    QString text;
    int format = Qt::AutoText;
    int alignment = 0;
    bool selectable = false;
    bool framed = false;
    int margin = 0;
    int minimumWidth = 0;
};

void setUp(QLabel &label, const Setup &setup, QWidget *buddy)
{
    label.setWordWrap(true);
    label.setTextFormat(Qt::TextFormat(setup.format));
    label.setText(setup.text);
    if (setup.alignment)
        label.setAlignment(Qt::Alignment(setup.alignment));
    if (setup.selectable)
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (setup.framed)
        label.setFrameShape(QFrame::Box);
    label.setMargin(setup.margin);
    if (setup.minimumWidth)
        label.setMinimumWidth(setup.minimumWidth);
    if (buddy)
        label.setBuddy(buddy);
}

const QString table = QStringLiteral("<table><tr><th>Metric</th><th>A</th><th>B</th></tr>"
                                     "<tr><td>Recipe Quality Score</td><td>86.1</td><td>91.5</td></tr>"
                                     "<tr><td>Remaining recommendation ml/kg</td><td>Not recorded</td>"
                                     "<td>Not recorded</td></tr></table><p>%1</p>");

} // namespace

Q_DECLARE_METATYPE(Setup)

void TestWrappedLabel::hintsAsAPlainLabel_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("withBuddy");
    const auto row = [](const char *name, Setup setup, bool withBuddy = false) {
        QTest::newRow(name) << setup << withBuddy;
    };
    row("plain", {longText});
    row("one word", {QStringLiteral("Binding")});
    row("line breaks", {longText + QStringLiteral("\nSecond line\r\nthird line, rather longer than the others")});
    row("right", {longText, Qt::PlainText, int(Qt::AlignRight | Qt::AlignVCenter)});
    row("centred", {longText, Qt::PlainText, int(Qt::AlignCenter)});
    row("bottom", {longText, Qt::PlainText, int(Qt::AlignLeft | Qt::AlignBottom)});
    row("framed with the frame's indent", {longText, Qt::PlainText, 0, false, true});
    row("margin", {longText, Qt::PlainText, 0, false, false, 9});
    row("minimum width", {longText, Qt::PlainText, 0, false, false, 0, 150});
    row("ampersand", {QStringLiteral("Salt & pepper, ") + longText});
    row("shortcut", {QStringLiteral("&Salt and pepper, ") + longText}, true);
    row("tab", {QStringLiteral("Salt\tpepper ") + longText});
    row("bold title", {QStringLiteral("<b>Recipe Quality Score</b>")});
    row("rich text", {QStringLiteral("<b>Binding</b> %1 <i>and</i> more").arg(longText)});
    row("rich table", {table.arg(longText)});
    row("rich, right", {QStringLiteral("<b>%1</b>").arg(longText), Qt::RichText, int(Qt::AlignRight)});
    row("rich, framed", {table.arg(longText), Qt::RichText, 0, false, true, 3});
    row("selectable", {longText, Qt::PlainText, 0, true});
}

void TestWrappedLabel::hintsAsAPlainLabel()
{
    QFETCH(Setup, setup);
    QFETCH(bool, withBuddy);
    QWidget buddy;
    WrappedLabel wrapped;
    QLabel plain;
    setUp(wrapped, setup, withBuddy ? &buddy : nullptr);
    setUp(plain, setup, withBuddy ? &buddy : nullptr);
    // The hints first and last, around heights at more widths than a label keeps.
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    for (int width : {-1, 0, 1, 40, 75, 90, 120, 161, 200, 260, 333, 400, 640, 1000, QWIDGETSIZE_MAX})
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
}

void TestWrappedLabel::laysItsTextOutOnceForEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << longText;
    QTest::newRow("rich") << table.arg(longText);
}

void TestWrappedLabel::laysItsTextOutOnceForEveryWidth()
{
    // A layout pass asks the hints, and heights at the widths it tries, again and again:
    // the text is laid into lines at most once for each width, plus a few times for the
    // hints, whatever the number of questions.
    QFETCH(QString, text);
    WrappedLabel label(text);
    QList<int> widths;
    for (int width = 40; width < 440; width += 40)
        widths << width;
    for (int round = 0; round < 3; ++round) {
        (void)label.sizeHint();
        (void)label.minimumSizeHint();
        for (int width : widths)
            (void)label.heightForWidth(width);
    }
    const int hints = 6;
    QVERIFY2(label.textLayouts() <= widths.size() + hints, qPrintable(QString::number(label.textLayouts())));
    // Widths wide enough for the longest line are all answered from the unlimited one.
    label.setText(QStringLiteral("<b>Recipe Quality Score</b>"));
    for (int round = 0; round < 3; ++round) {
        (void)label.sizeHint();
        (void)label.minimumSizeHint();
        for (int width : {400, 500, 600, 700, 800, 900})
            (void)label.heightForWidth(width);
    }
    QVERIFY2(label.textLayouts() <= hints, qPrintable(QString::number(label.textLayouts())));
}

void TestWrappedLabel::shapesAPlainTextOnceForEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sentences") << longText;
    QTest::newRow("hyphens and slashes") << QStringLiteral("Water-soluble/fat-soluble attractors, semi-buoyant "
                                                           "pop-up mixes and hemp/tiger-nut crumb over a "
                                                           "well-known base mix");
    QTest::newRow("a word longer than the line") << QStringLiteral("Sodium-carboxymethylcellulosebinderandthickener "
                                                                   "in small amounts, then more words");
    QTest::newRow("runs of spaces") << QStringLiteral("Several     spaces   between some   words,  and a "
                                                      "sentence that goes on and on");
    QTest::newRow("line breaks") << longText + QStringLiteral("\nSecond line\n\nafter an empty one, ") + longText;
    QTest::newRow("no-break and soft hyphens") << QStringLiteral("25\u00a0g of fish\u00admeal per\u00a0kg and "
                                                                 "betaine\u00a0HCl at 1\u00a0% for extra "
                                                                 "attraction in cold water");
    QTest::newRow("symbols and digits") << QStringLiteral("Binding 86.1 \u2192 91.5 (\u2264 95), water "
                                                          "activity \u2248 0.82 \u00b1 0.02 \u2014 shelf "
                                                          "life 3\u20136 months at 4\u201310 \u00b0C");
}

void TestWrappedLabel::shapesAPlainTextOnceForEveryWidth()
{
    // Shaping is most of a measure: the text is shaped once and broken into lines over the
    // same glyphs for every width, and the lines are still those a plain label breaks.
    QFETCH(QString, text);
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setWordWrap(true);
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    for (int width = 0; width <= 600; width += 7)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    QVERIFY2(wrapped.textLayouts() > 10, qPrintable(QString::number(wrapped.textLayouts())));
    QCOMPARE(wrapped.textShapings(), 1);
}

void TestWrappedLabel::measuresAShortcutsTextAsAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("shortcut letter") << QStringLiteral("&Salt and pepper, ") + longText << true;
    QTest::newRow("ampersands between words")
        << QStringLiteral("Strongest systems in evidence: leakage & release, binding & structure, ") + longText << true;
    QTest::newRow("doubled ampersand") << QStringLiteral("Fish && chips && more, ") + longText << true;
    QTest::newRow("last ampersand") << longText + QStringLiteral(" &") << true;
    QTest::newRow("only an ampersand") << QStringLiteral("&") << false;
    QTest::newRow("bracketed mnemonic") << longText + QStringLiteral(" (&S)") << false;
}

void TestWrappedLabel::measuresAShortcutsTextAsAPlainLabel()
{
    // With a buddy QLabel measures a text without its mnemonics; a long one among the cards
    // was laid out again for each of the hundreds of heights a layout pass asks.
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QWidget buddy;
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setWordWrap(true);
    wrapped.setBuddy(&buddy);
    plain.setBuddy(&buddy);
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    for (int width = 0; width <= 600; width += 11)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    QCOMPARE(wrapped.textShapings() == 1, kept);
}

void TestWrappedLabel::narrowerWidthsWithRoomKeepTheLines_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter);
}

void TestWrappedLabel::narrowerWidthsWithRoomKeepTheLines()
{
    // A layout pass asks a column's labels at widths a few pixels apart (the card's hint, the
    // column's, with and without a scroll bar): the lines of a wider width answer a narrower one
    // while every line still fits with room to spare, and not past that.
    QFETCH(int, alignment);
    const QString text = longText + QLatin1Char(' ') + longText;
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setWordWrap(true);
    for (QLabel *label : {static_cast<QLabel *>(&wrapped), &plain})
        label->setAlignment(Qt::Alignment(alignment));
    // A width whose widest line leaves room to spare, found as QLabel measures.
    const QFontMetrics metrics(plain.font());
    int wide = 0;
    int widest = 0;
    for (int width = 400; width > 150 && !wide; --width) {
        const int lines = metrics.boundingRect(QRect(0, 0, width, 2000), Qt::TextWordWrap, text).width();
        if (lines + metrics.height() + 6 <= width) {
            wide = width;
            widest = lines;
        }
    }
    QVERIFY(wide);
    QCOMPARE(wrapped.heightForWidth(wide), plain.heightForWidth(wide));
    const int laid = wrapped.textLayouts();
    for (int width = wide - 1; width >= widest + metrics.height() + 1; width -= 2)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    QCOMPARE(wrapped.textLayouts(), laid);
    // Narrower than the widest line, the lines break elsewhere, and are laid out for it.
    QCOMPARE(wrapped.heightForWidth(widest - 20), plain.heightForWidth(widest - 20));
    QCOMPARE(wrapped.textLayouts(), laid + 1);
    for (int width = 60; width <= 320; width += 7)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
}

void TestWrappedLabel::hintOfRichTextServesLaterHeights_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("paragraphs") << QStringLiteral("<p>%1</p><p><b>%1</b> %1</p>").arg(longText);
    QTest::newRow("table beside a paragraph") << table.arg(longText + QLatin1Char(' ') + longText);
    QTest::newRow("full-width table")
        << QStringLiteral("<table style='width:100%;'><tr><td>Recipe Quality Score</td><td>86.1</td></tr>"
                          "<tr><td>%1</td><td>Not recorded</td></tr></table>")
               .arg(longText);
}

void TestWrappedLabel::hintOfRichTextServesLaterHeights()
{
    // QLabel's hint of a document tries up to four widths (QTextDocument::adjustSize); a height
    // asked later at one of them, the widest above all, is the one laid out for the hint.
    QFETCH(QString, text);
    WrappedLabel wrapped;
    QLabel plain;
    for (QLabel *label : {static_cast<QLabel *>(&wrapped), &plain}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        label->setText(text);
    }
    QCOMPARE(wrapped.sizeHint(), plain.sizeHint());
    const int laid = wrapped.textLayouts();
    const int widest = QFontMetrics(wrapped.font()).horizontalAdvance(QLatin1Char('x')) * 80;
    QCOMPARE(wrapped.heightForWidth(widest), plain.heightForWidth(widest));
    QCOMPARE(wrapped.textLayouts(), laid);
    QCOMPARE(wrapped.heightForWidth(wrapped.sizeHint().width()), plain.heightForWidth(plain.sizeHint().width()));
    QCOMPARE(wrapped.minimumSizeHint(), plain.minimumSizeHint());
}

namespace {

/** How a painted label is dressed besides its set-up. */
enum class Dress { None, StyleSheetColour, Disabled, Selection };

/** The documents among the label's children that hold its text: QLabel's text control keeps one. */
int childDocumentsHoldingText(const QLabel &label)
{
    int holding = 0;
    for (const QTextDocument *document : label.findChildren<const QTextDocument *>())
        holding += document->characterCount() > 1 ? 1 : 0;
    return holding;
}

} // namespace

void TestWrappedLabel::paintsAsAPlainLabelFromOneDocument_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("dress");
    const auto row = [](const char *name, Setup setup, Dress dress = Dress::None) {
        QTest::newRow(name) << setup << int(dress);
    };
    row("rich text", {QStringLiteral("<b>Binding</b> %1 <i>and</i> more").arg(longText)});
    row("rich table", {table.arg(longText)});
    row("selectable plain", {longText, Qt::PlainText, 0, true});
    row("selectable table", {table.arg(longText), Qt::RichText, 0, true});
    row("rich, centred, bottom", {table.arg(longText), Qt::RichText, int(Qt::AlignHCenter | Qt::AlignBottom)});
    row("rich, framed with a margin", {table.arg(longText), Qt::RichText, 0, false, true, 5});
    row("style sheet colour", {table.arg(longText)}, Dress::StyleSheetColour);
    row("disabled", {table.arg(longText)}, Dress::Disabled);
    row("selected", {table.arg(longText), Qt::RichText, 0, true}, Dress::Selection);
}

void TestWrappedLabel::paintsAsAPlainLabelFromOneDocument()
{
    // A rich or selectable label paints the document it measured, laid out at its width, as
    // QLabel paints its own; QLabel's text control gets the text only once it is selected.
    QFETCH(Setup, setup);
    QFETCH(int, dress);
    WrappedLabel wrapped;
    QLabel plain;
    for (QLabel *label : {static_cast<QLabel *>(&wrapped), &plain}) {
        setUp(*label, setup, nullptr);
        if (Dress(dress) == Dress::StyleSheetColour)
            label->setStyleSheet(QStringLiteral("QLabel { color: #b03a2e; font-size: 11px; }"));
        if (Dress(dress) == Dress::Disabled)
            label->setEnabled(false);
        label->ensurePolished();
    }
    // Taller than the text, so that the vertical alignment shows.
    const QSize size(260, plain.heightForWidth(260) + 30);
    for (QLabel *label : {static_cast<QLabel *>(&wrapped), &plain}) {
        label->resize(size);
        if (Dress(dress) == Dress::Selection)
            label->setSelection(3, 40);
    }
    QCOMPARE(wrapped.size(), plain.size());
    const QImage painted = wrapped.grab().toImage();
    QCOMPARE(painted, plain.grab().toImage());
    // The text was parsed once, into the measured document, unless a selection needed QLabel's.
    QCOMPARE(childDocumentsHoldingText(wrapped), Dress(dress) == Dress::Selection ? 1 : 0);
    // A later width is painted at that width.
    wrapped.resize(180, plain.heightForWidth(180));
    plain.resize(wrapped.size());
    QCOMPARE(wrapped.grab().toImage(), plain.grab().toImage());
}

QTEST_MAIN(TestWrappedLabel)
#include "TestWrappedLabel.moc"
