/*
 * Renders recipe and hook-bait widgets offscreen into images, measures the pixels and label sizes,
 * and prints a production sheet to PDF. The free helpers do the measuring: one finds labels too
 * small for their text, one finds text with too little contrast, one finds cards still bordered in
 * the colours of another theme. They return lists of offenders, so a failing check can name them.
 * The theme is shared by the whole process, so a test applies the one it needs before it builds
 * its widgets, and cleanup() puts the light one back. The tests with a session give it a temporary
 * data directory, declared first so that it outlives the session, the workbench and the tab.
 */
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/AppSettings.h"
#include "core/HookbaitSetupSnapshot.h"
#include "core/RecipeFamily.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionSheetContent.h"
#include "ui/production/ProductionSheetPrinter.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/OpenGlTests.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/recipes/water/CleanRigWidget.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/water/LiquidJarDialog.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

// How the hook-bait views look to a user in either theme: no text cut off, text
// that stands out from its background. With QVN_SHOTS_DIR set the views are
// also written there as PNG files (and the sheet as PDF) for a visual check.

namespace {

// Turns one sRGB component in 0 to 1 into linear light. Dark values take the straight part of the
// curve, the others the power part: 0.5 gives about 0.214.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/** WCAG contrast ratio of two colours, 1 to 21. */
double contrast(const QColor &a, const QColor &b)
{
    // The order of the colours does not matter, since the lighter one is put on top below. The
    // 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21, and equal
    // colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/**
 * The contrast of the text drawn in `area` of `image`: the most frequent colour
 * counts as the background, the pixel farthest from it as the glyphs' core.
 */
double textContrast(const QImage &image, const QRect &area)
{
    // Counts pixels by colour with the alpha forced to opaque, so pixels that differ only in alpha
    // fall into one entry.
    QHash<QRgb, int> counts;
    // Cuts off what lies outside the image, where pixel() must not be asked. QRect's bottom() and
    // right() are the last row and column inside, hence the <= in the loops.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    // An area wholly outside the image has no pixels. The 0 returned lies below any real ratio, so
    // faintLabels() reports such a label instead of passing it.
    if (counts.isEmpty())
        return 0.0;
    // Comparing the hash's iterators compares their values, here the pixel counts; key() then
    // gives the colour that has the highest one.
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    // Starts at the ratio of a colour with itself, so an area of a single colour, where no text
    // was drawn, yields 1 and counts as faint.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(QColor(background), QColor(it.key())));
    return best;
}

/** Visible labels under `root` whose text does not fit their size. */
QStringList clippedLabels(const QWidget *root)
{
    QStringList clipped;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // isVisibleTo() asks whether the label would show if `root` did, so labels on a hidden
        // page are left out even when `root` itself is not on screen.
        if (!label->isVisibleTo(root) || label->text().trimmed().isEmpty() || label->width() <= 0)
            continue;
        // A wrapping label has its width given and must be tall enough for it; a one-line label
        // must be wide enough. One pixel of rounding is forgiven: a line that needs 120 px passes
        // at 119 and fails at 118.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height() + 1
                                            : label->minimumSizeHint().width() <= label->width() + 1;
        if (!fits)
            clipped << QStringLiteral("%1 \"%2\" (%3×%4)")
                           .arg(label->objectName(), label->text())
                           .arg(label->width())
                           .arg(label->height());
    }
    return clipped;
}

/** Labels under `root` whose text does not stand out from its background by 4.5 : 1. */
QStringList faintLabels(const QWidget *root, const QImage &shot)
{
    QStringList faint;
    // The image is in device pixels, the label's geometry in logical ones. At a ratio of 2 a label
    // at (10, 20) sized 100×16 is looked up at (20, 40) sized 200×32.
    const double ratio = shot.devicePixelRatio();
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().trimmed().isEmpty())
            continue;
        const QRect area(label->mapTo(root, QPoint(0, 0)) * ratio, label->size() * ratio);
        const double c = textContrast(shot, area);
        // 4.5 : 1 is the WCAG AA minimum for text of normal size; larger text is held to it here
        // as well.
        if (c < 4.5)
            faint << QStringLiteral("%1 \"%2\" %3:1").arg(label->objectName(), label->text()).arg(c, 0, 'f', 2);
    }
    return faint;
}

// Does nothing when the variable is unset or empty. The directory is created on demand, and
// whether the picture could be written decides no test.
void saveShot(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("QVN_SHOTS_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Goes through the StyleManager singleton, so the change reaches the whole application and lasts
// until the next call.
void applyTheme(const QString &theme)
{
    StyleManager::instance()->applyTheme(qobject_cast<QApplication *>(QCoreApplication::instance()),
                                         StyleManager::themeFromName(theme));
}

// A pop-up's snapshot with counts that agree with each other: 3 explicit, 2 estimated and 1
// missing make the 6 relevant ones. Three limitation flags are set together, so the cards have
// more than one to deal with.
HookbaitSetupSnapshot popupSnapshot()
{
    HookbaitSetupSnapshot s;
    s.baitKind = 2;
    s.effectiveType = QStringLiteral("popup");
    s.isHookbait = true;
    s.physicsApplicable = true;
    s.isPopup = true;
    s.liftClass = int(HookbaitLiftClass::Moderate);
    s.physicsConfidence = int(HookbaitPhysicsConfidence::Medium);
    s.explicitCount = 3;
    s.estimatedCount = 2;
    s.missingCount = 1;
    s.relevantCount = 6;
    s.limitationFlags = 1 | 4 | 64;
    return s;
}

// A family with one version and a single line of 1000 g. Any type other than Popup gets the
// wafter's name.
RecipeFamily hookbaitFamily(RecipeType type)
{
    RecipeFamily f = TestSupport::oneVersionFamily(
        type == RecipeType::Popup ? QStringLiteral("Pink Pop-up") : QStringLiteral("Fish Wafter"), type,
        {TestSupport::recipeLine(QStringLiteral("Semolina"), 1000.0)});
    f.versions[0].eggsPerKg = 10.0;
    return f;
}

/** The critical-point cards under `root` whose border is none of the current theme's severity colours. */
QStringList cardsOfAnotherTheme(const QWidget *root)
{
    // Read from StyleManager at the time of the call, so the same cards can pass before a theme
    // change and be stale after it. name() gives "#rrggbb" in lower case, and the search in the
    // style sheet is case-sensitive.
    const QStringList current{StyleManager::criticalColor().name(), StyleManager::cautionColor().name(),
                              StyleManager::primaryColor().name()};
    QStringList stale;
    // The list comes back empty when there are no cards at all, so a caller has to check
    // separately that some exist.
    for (const QFrame *card : root->findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem"))) {
        const QString sheet = card->styleSheet();
        if (std::none_of(current.cbegin(), current.cend(), [&sheet](const QString &c) { return sheet.contains(c); }))
            stale << sheet;
    }
    return stale;
}

bool glAvailable()
{
    // Showing a GL widget on a platform without GL crashes inside Qt, so ask first.
    QOpenGLContext probe;
    // create() returns false when no context can be had. The probe is destroyed on return and
    // leaves nothing current.
    return probe.create();
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills the rows for the slot of
// the same name without the ending, and that slot then runs once per row.
class TestRecipesTabAppearance : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, also after one that a failed check ended early, so a dark row does not
    // leak its theme into the next test.
    void cleanup() { applyTheme(QStringLiteral("light")); }

    void hookbaitCardsReadInBothThemes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("width");
        for (const char *theme : {"light", "dark"}) {
            // The narrowest analysis column and a roomy one.
            QTest::addRow("%s, 300 px", theme) << QString::fromLatin1(theme) << 300;
            QTest::addRow("%s, 420 px", theme) << QString::fromLatin1(theme) << 420;
        }
    }

    // Builds both cards in one column of the given width and checks them one by one for cut-off
    // and faint text.
    void hookbaitCardsReadInBothThemes()
    {
        QFETCH(QString, theme);
        QFETCH(int, width);
        applyTheme(theme);

        // The cards and the layout are children of the host, which deletes them when it goes out
        // of scope.
        QWidget host;
        auto *setup = new HookbaitSetupWidget(&host);
        setup->setSnapshot(popupSnapshot());
        auto *performance = new HookbaitPerformanceSummaryWidget(&host);
        HookbaitPerformanceInput input;
        input.snapshot = popupSnapshot();
        performance->setPresentation(HookbaitPerformancePresentationBuilder::build(input));
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(setup);
        layout->addWidget(performance);
        // The stretch takes the spare height, so the cards are not pulled taller than they ask to
        // be, which could hide text that does not fit.
        layout->addStretch();
        host.resize(width, host.sizeHint().height() + 40);
        host.show();
        // Showing the host polishes the styles and lays out the children. Sizes read before that
        // would not be the ones a user sees.
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        for (QWidget *card : {static_cast<QWidget *>(setup), static_cast<QWidget *>(performance)}) {
            const QImage shot = card->grab().toImage();
            QVERIFY(!shot.isNull());
            // Saved before the checks, so a failing row leaves its picture too. Class, theme and
            // width in the name keep the rows from overwriting each other.
            saveShot(shot, QStringLiteral("%1_%2_%3").arg(card->metaObject()->className(), theme).arg(width));
            const QStringList clipped = clippedLabels(card);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
            const QStringList faint = faintLabels(card, shot);
            QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
        }
    }

    void liquidJarReadsInBothThemes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("type");
        for (const char *theme : {"light", "dark"}) {
            QTest::addRow("pop-up, %s", theme) << QString::fromLatin1(theme) << int(RecipeType::Popup);
            QTest::addRow("wafter, %s", theme) << QString::fromLatin1(theme) << int(RecipeType::Wafter);
        }
    }

    void liquidJarReadsInBothThemes()
    {
        QFETCH(QString, theme);
        QFETCH(int, type);
        QVN_SKIP_WITHOUT_GL(glAvailable());
        applyTheme(theme);

        // Destroyed last, after the tab, the workbench and the session declared below. The tab
        // holds a plain pointer to the workbench, so it has to go before it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        AppSession session;
        session.setDataDirectory(dir.path());
        session.runLoadStep(AppSession::LoadStage::Finish);
        session.installMyRecipeFamilies({hookbaitFamily(RecipeType(type))});
        const std::unique_ptr<RecipeWorkbench> workbench = makeRecipesTabWorkbench(&session);
        RecipesTab tab(workbench.get(), nullptr);
        tab.refreshRecipeList(0);
        tab.loadRecipeToEditor(false);
        tab.openLiquidJarDialog();
        // The tab itself is never shown; the dialog is looked up among its children once the call
        // above has returned.
        LiquidJarDialog *dialog = tab.findChild<LiquidJarDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Let the bait settle where its buoyancy puts it.
        for (int i = 0; i < 600; ++i)
            dialog->waterView()->tick();
        // Runs the event loop for a moment, so pending paint events are handled before the shader
        // is asked about and the dialog is grabbed.
        QTest::qWait(50);

        QVERIFY(dialog->waterView()->shaderReady());
        // Asked separately from readiness: a shader that works can still leave messages in its
        // log, and these fail the test as well.
        QVERIFY2(dialog->waterView()->shaderLog().isEmpty(), qPrintable(dialog->waterView()->shaderLog()));
        const QImage shot = dialog->grab().toImage();
        QVERIFY(!shot.isNull());
        saveShot(shot, QStringLiteral("liquid_jar_%1_%2")
                           .arg(type == int(RecipeType::Popup) ? QStringLiteral("popup") : QStringLiteral("wafter"),
                                theme));
        QVERIFY(dialog->statusLabel()->text().startsWith(QStringLiteral("Status: ")));
        // The style's black close icon would vanish on the dark theme's button.
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QVERIFY(box->button(QDialogButtonBox::Close)->icon().isNull());
        const QStringList clipped = clippedLabels(dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
        const QStringList faint = faintLabels(dialog, shot);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
    }

    void shownRecipeTakesTheNewThemesColours_data()
    {
        QTest::addColumn<bool>("hiddenAtTheChange");
        QTest::addRow("the tab on screen") << false;
        QTest::addRow("the tab hidden, then shown") << true;
    }

    // Loads a recipe under the light theme, switches to dark and expects cards in dark colours,
    // with the tab either on screen or hidden during the switch.
    void shownRecipeTakesTheNewThemesColours()
    {
        QFETCH(bool, hiddenAtTheChange);
        applyTheme(QStringLiteral("light"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        AppSession session;
        session.setDataDirectory(dir.path());
        session.runLoadStep(AppSession::LoadStage::Finish);
        session.installMyRecipeFamilies({TestSupport::oneVersionFamily(
            QStringLiteral("Plain"), RecipeType::Boilie, {TestSupport::recipeLine(QStringLiteral("Semolina"), 1000.0)})});
        const std::unique_ptr<RecipeWorkbench> workbench = makeRecipesTabWorkbench(&session);
        RecipesTab tab(workbench.get(), nullptr);
        tab.refreshRecipeList(0);
        tab.loadRecipeToEditor(false);
        tab.resize(1400, 900);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Semolina alone has points to fix, each card bordered in its severity's colour.
        QTRY_VERIFY(!tab.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem")).isEmpty());
        // Nothing may be stale before the switch, so that whatever is found later comes from the
        // switch itself.
        QVERIFY(cardsOfAnotherTheme(&tab).isEmpty());

        if (hiddenAtTheChange)
            tab.hide();
        // Taken after the tab is hidden, so a refresh caused by hiding would not be counted
        // against the theme change.
        const int refreshes = tab.displayRefreshCount();
        applyTheme(QStringLiteral("dark"));
        if (hiddenAtTheChange) {
            // Nobody sees it: nothing is drawn until it is shown.
            QCOMPARE(tab.displayRefreshCount(), refreshes);
            tab.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tab));
        }
        // The cards drawn before go on the next turn of the event loop.
        QTRY_VERIFY2(cardsOfAnotherTheme(&tab).isEmpty(), qPrintable(cardsOfAnotherTheme(&tab).join(QLatin1String("; "))));
        // With no cards the check above would pass without having looked at anything.
        QVERIFY(!tab.findChildren<QFrame *>(QStringLiteral("recipeCriticalPointItem")).isEmpty());
    }

    // Fills a sheet by hand, prints it and checks that a PDF came out. The page's look is left to
    // the eye.
    void productionSheetPrintsToPdf()
    {
        ProductionSheetContent sheet;
        sheet.recipeName = QStringLiteral("Pink Pop-up (popup)");
        sheet.versionLine = QStringLiteral("v3 • Draft");
        sheet.baitType = BaitType::Popup;
        sheet.generatedAt = QStringLiteral("2026-05-01 08:30");
        // The figures belong together: at 2.5 kg the lines of 600 and 400 g per kg come to 1500
        // and 1000 g, which is the dry mix of 2500 g below.
        sheet.batchKg = 2.5;
        sheet.eggsTotal = 25.0;
        sheet.extraWaterTotalMl = 100.0;
        EggPreparationSummary eggs;
        eggs.eggDataSource = EggDataSource::Stored;
        eggs.eggSourceEffectiveMode = EggSourceMode::Mixed;
        eggs.freshEggs = 25.0;
        eggs.hasFreshEggs = true;
        eggs.wholeEggPowderG = 50.0;
        eggs.wepEggEquivalent = 4.0;
        eggs.hasWholeEggPowder = true;
        eggs.plannedExtraWaterMl = eggs.actualExtraWaterMl = 100.0;
        eggs.actualExtraWaterRecorded = true;
        // 170 ml recommended less the 100 ml of extra water leaves the 70 ml remaining.
        eggs.recommendedWepWaterMl = 170.0;
        eggs.remainingRecommendationMl = 70.0;
        eggs.totalWholeEggEquivalent = 4.0;
        sheet.eggSystemLines = EggSystemTexts::eggSystemDetailText(eggs);
        sheet.eggSystemNote = QStringLiteral("Egg-system values are a cross-reference summary.");
        sheet.totalDryMixG = 2500.0;
        sheet.estimatedWetMassG = 4000.0;
        sheet.estimatedFinishedMassG = 3100.0;
        sheet.shelfLife = QStringLiteral("2–4 weeks");
        sheet.notes = QStringLiteral("Roll at 16 mm.\nBoil 90 s.");
        sheet.lines = {{QStringLiteral("Semolina"), QStringLiteral("dry"), 600.0, 1500.0, QStringLiteral("g"), {}},
                       {QStringLiteral("Cork dust"), QStringLiteral("dry"), 400.0, 1000.0, QStringLiteral("g"), {}}};
        sheet.hasHookbait = true;
        sheet.hookbaitTypeLabel = QStringLiteral("Popup");
        sheet.buoyancyTendency = ProductionSheetBuilder::buoyancyPercentText(0.456);

        QTemporaryDir temp;
        const QString shotsDir = qEnvironmentVariable("QVN_SHOTS_DIR");
        const QString path = QDir(shotsDir.isEmpty() ? temp.path() : shotsDir).filePath(QStringLiteral("sheet.pdf"));
        // A sheet left by an earlier run would otherwise satisfy the checks below even if nothing
        // were printed.
        QFile::remove(path);
        {
            // The printer lives in its own block, so it has let go of the file before the file is
            // read back.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            ProductionSheetBuilder::print(printer, sheet);
        }
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 1000);
        // A PDF file begins with these five bytes, so an output in another format fails here
        // whatever its size.
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }
};

// Creates the QApplication that applyTheme() casts to and runs the slots. The .moc include below
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRecipesTabAppearance)
#include "TestRecipesTabAppearance.moc"
