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

QTEST_MAIN(TestWrappedLabel)
#include "TestWrappedLabel.moc"
