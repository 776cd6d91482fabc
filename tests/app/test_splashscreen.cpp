/*
 * Tests the splash window, which moves a black marker along nine pairs of squares (topArr above,
 * shpArr below), one pair per timer tick. After 24 ticks it calls the function given to its
 * constructor and closes and deletes itself. One test stops the timer and drives the ticks by
 * hand. Another lets the timer run on its own, and a third checks that the window is centred.
 */
#include "app/frmsplashscreen.h"
#include "testsupport.h"

#include <QPointer>

using namespace brimvale;

namespace
{

const QColor kBlack(0, 0, 0);
const QColor kResting(206, 207, 156); // 0x9CCFCE as red, green, blue

// Index of the black pair, or -1; fails when the two rows disagree or more than one pair is black.
int blackPair(const frmSplashScreen& splash)
{
    int found = -1;
    for (int i = 0; i < 9; ++i) {
        const bool top = frmSplashScreen::squareColor(splash.topArr[size_t(i)]) == kBlack;
        const bool bottom = frmSplashScreen::squareColor(splash.shpArr[size_t(i)]) == kBlack;
        // The two negative codes differ from -1 and from each other, so a failing QCOMPARE shows
        // which rule broke.
        if (top != bottom)
            return -2;
        if (top) {
            if (found != -1)
                return -3;
            found = i;
        }
    }
    return found;
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void markerWalksAndMainWindowFollowsAfter24Ticks()
    {
        int mainShown = 0;
        QPointer<frmSplashScreen> splash = new frmSplashScreen([&] { ++mainShown; });
        splash->show();
        splash->tmrTimer->stop(); // the test drives the ticks itself

        // Before the first tick only the bottom square of pair 0 is black.
        QCOMPARE(frmSplashScreen::squareColor(splash->shpArr[0]), kBlack);
        QCOMPARE(frmSplashScreen::squareColor(splash->topArr[0]), kResting);
        for (int i = 1; i < 9; ++i)
            QCOMPARE(frmSplashScreen::squareColor(splash->shpArr[size_t(i)]), kResting);
        QCOMPARE(splash->tmrTimer->interval(), 100);

        // The marker moves up to 8, back down to 0 and up to 8 again, which gives 24 positions in
        // all.
        const QList<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
        QList<int> seen;
        for (int tick = 1; tick <= 23; ++tick) {
            splash->tmrTimer_Timer();
            seen << blackPair(*splash);
            QCOMPARE(mainShown, 0);
        }
        splash->tmrTimer_Timer();
        QCOMPARE(mainShown, 1);
        // QTRY_VERIFY keeps processing events while it retries, so the deletion can complete after
        // the tick has returned.
        QTRY_VERIFY(splash.isNull()); // closed and deleted
        // The last position cannot be read because the window is gone by now, so it is appended by
        // hand to complete the sequence.
        seen << 8;
        QCOMPARE(seen, expected);
    }

    void runsOnItsOwnTimer()
    {
        int mainShown = 0;
        QPointer<frmSplashScreen> splash = new frmSplashScreen([&] { ++mainShown; });
        splash->show();
        // At the 100 ms interval checked above, 24 ticks take about 2.4 s, so the 10 s timeout
        // leaves a wide margin.
        QTRY_COMPARE_WITH_TIMEOUT(mainShown, 1, 10000);
        QTRY_VERIFY(splash.isNull());
    }

    void isCentredOnTheScreen()
    {
        auto* splash = new frmSplashScreen({});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window is 328x226. With integer division on a 1920-pixel-wide screen, (1920 - 328) /
        // 2 gives x = 796.
        QCOMPARE(splash->x(), screen.x() + (screen.width() - 328) / 2);
        QCOMPARE(splash->y(), screen.y() + (screen.height() - 226) / 2);
        delete splash;
    }
};

BRIMVALE_TEST_MAIN(TestSplashScreen)
#include "test_splashscreen.moc"
