/*
 * Exercises RichTextDelegate from two sides: its text helpers are called directly, and its
 * painting is judged by the pixels it leaves in an image. Names go through a QTextDocument and
 * must come back unchanged, while badges and painted cells come from column 3 of a one-ingredient
 * model. The paint test renders the same cell unselected and selected and compares the text
 * colours found.
 */
#include "models/IngredientTableModel.h"
#include "ui/catalog/RichTextDelegate.h"

#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

namespace {

/** Whether some pixel is close to `colour` (antialiased glyph edges are not). */
bool hasPixelNear(const QImage &image, const QColor &colour)
{
    // The tolerance is exclusive and applies per channel: for pure green, (39, 216, 0) matches
    // while (0, 200, 0), a glyph edge blended with black, does not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

class TestRichTextDelegate : public QObject
{
    Q_OBJECT
private slots:
    void namesAreEscaped_data();
    void namesAreEscaped();
    void badges_data();
    void badges();
    void selectedRowsUseTheHighlightedTextColour();
};

void TestRichTextDelegate::namesAreEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("image tag") << "<img src=/etc/hosts>";
    QTest::addRow("less than") << "a < b";
    // Already holds an entity: if the ampersand were not escaped, the document would decode it and
    // return "Salt & Pepper".
    QTest::addRow("entity") << "Salt &amp; Pepper";
    QTest::addRow("bold tag") << "<b>Krill</b>";
}

void TestRichTextDelegate::namesAreEscaped()
{
    QFETCH(QString, name);
    QTextDocument document;
    document.setHtml(RichTextDelegate::richTextFor(name));
    QCOMPARE(document.toPlainText(), name);
    // toHtml() writes a literal "<" of the text as an entity, so "<img" can appear here only if
    // the name became a real image element.
    QVERIFY(!document.toHtml().contains(QStringLiteral("<img")));
}

void TestRichTextDelegate::badges_data()
{
    QTest::addColumn<bool>("humectant");
    QTest::addColumn<bool>("oil");
    QTest::addColumn<QString>("badge");
    QTest::addRow("humectant wins") << true << true << "HUMECTANT";
    QTest::addRow("oil") << false << true << "OIL";
    QTest::addRow("none") << false << false << "";
}

void TestRichTextDelegate::badges()
{
    QFETCH(bool, humectant);
    QFETCH(bool, oil);
    QFETCH(QString, badge);
    QList<Ingredient> catalog(1);
    catalog[0].id = QStringLiteral("glycerine");
    catalog[0].isHumectant = humectant;
    catalog[0].isOil = oil;
    IngredientTableModel model;
    model.setIngredients(&catalog);
    QCOMPARE(RichTextDelegate::badgeText(model.index(0, 3)), badge);
}

void TestRichTextDelegate::selectedRowsUseTheHighlightedTextColour()
{
    QList<Ingredient> catalog(1);
    catalog[0].id = QStringLiteral("x");
    catalog[0].name = QStringLiteral("WWWWWWWW");
    IngredientTableModel model;
    model.setIngredients(&catalog);
    QTableView view;
    view.setModel(&model);
    RichTextDelegate delegate(&view);

    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 240, 30);
    option.font.setPointSize(14);
    option.palette.setColor(QPalette::Text, QColor(255, 0, 0));
    option.palette.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    // Highlight, base and the image are all black, so red or green pixels can come only from the
    // text.
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 0));
    option.palette.setColor(QPalette::Base, QColor(0, 0, 0));
    const auto render = [&](bool selected) {
        QImage image(240, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // Works on a copy and sets or clears the selection bit explicitly, so neither render
        // depends on the other or on the state initFrom() left.
        QStyleOptionViewItem o = option;
        if (selected)
            o.state |= QStyle::State_Selected;
        else
            o.state &= ~QStyle::State_Selected;
        QPainter painter(&image);
        delegate.paint(&painter, o, model.index(0, 3));
        return image;
    };
    const QImage plain = render(false);
    QVERIFY(hasPixelNear(plain, QColor(255, 0, 0)));
    QVERIFY(!hasPixelNear(plain, QColor(0, 255, 0)));
    const QImage selected = render(true);
    QVERIFY(hasPixelNear(selected, QColor(0, 255, 0)));
    QVERIFY(!hasPixelNear(selected, QColor(255, 0, 0)));
}

QTEST_MAIN(TestRichTextDelegate)
#include "TestRichTextDelegate.moc"
