#include "coretestsupport.h"
#include "imaging/effects.h"
#include "imaging/imaging.h"
#include "imaging/worklimits.h"

#include <QElapsedTimer>
#include <QPainter>
#include <atomic>
#include <new>
#include <thread>

using namespace brimvale;

namespace
{

std::vector<double> pixel(const Imaging& imaging, int x, int y)
{
    return imaging.current()->getpoint(x, y);
}

} // namespace

class TestImagingEdit : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void crop_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("status");
        QTest::addColumn<QRect>("kept"); // the part of the 80 x 60 picture that remains; null: unchanged
        QTest::newRow("inside") << 10 << 5 << 30 << 20 << 0 << QRect(10, 5, 30, 20);
        QTest::newRow("whole") << 0 << 0 << 80 << 60 << 0 << QRect(0, 0, 80, 60);
        QTest::newRow("over the right and bottom edges")
            << 60 << 50 << 50 << 50 << 0 << QRect(60, 50, 20, 10);
        QTest::newRow("over the left and top edges") << -10 << -5 << 20 << 15 << 0 << QRect(0, 0, 10, 10);
        QTest::newRow("empty") << 10 << 10 << 0 << 0 << 3 << QRect();
        QTest::newRow("no height") << 10 << 10 << 20 << 0 << 3 << QRect();
        QTest::newRow("negative width") << 30 << 10 << -20 << 10 << 3 << QRect();
        QTest::newRow("right of the picture") << 80 << 0 << 10 << 10 << 3 << QRect();
        QTest::newRow("edges beyond 32 bits")
            << 2147483000 << 2147483000 << 2147483000 << 600 << 3 << QRect();
    }
    void crop()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, status);
        QFETCH(QRect, kept);
        const vips::VImage original = test::makeTestImage(80, 60);
        Imaging imaging;
        imaging.addImage(original);
        imaging.crop(left, top, width, height);
        QCOMPARE(imaging.status(), status);
        const vips::VImage expected =
            kept.isNull() ? original : original.extract_area(kept.x(), kept.y(), kept.width(), kept.height());
        QCOMPARE(test::maxDifference(*imaging.current(), expected), 0.0);
    }

    void rotateAndFlip()
    {
        const vips::VImage original = test::makeTestImage(40, 30); // white marker pixel at the top left
        Imaging imaging;
        imaging.addImage(original);

        imaging.rotateFlip(1); // 90 degrees clockwise: the marker goes to the top right
        QCOMPARE(imaging.status(), 0);
        QCOMPARE(imaging.width(), 30);
        QCOMPARE(imaging.height(), 40);
        QCOMPARE(pixel(imaging, 29, 0), std::vector<double>({255, 255, 255}));
        imaging.rotateFlip(3);
        QCOMPARE(test::maxDifference(*imaging.current(), original), 0.0);

        imaging.rotateFlip(4); // mirrored left to right: the marker goes to the top right
        QCOMPARE(imaging.width(), 40);
        QCOMPARE(pixel(imaging, 39, 0), std::vector<double>({255, 255, 255}));
        imaging.rotateFlip(4);
        QCOMPARE(test::maxDifference(*imaging.current(), original), 0.0);

        imaging.rotateFlip(9);
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(test::maxDifference(*imaging.current(), original), 0.0);
    }

    void workAreaConfinesEffects()
    {
        const vips::VImage original = test::makeTestImage(40, 30);
        const Effect& negative = Effects()[12];
        Imaging imaging;
        imaging.addImage(original);
        imaging.setWorkArea(5, 5, 10, 8);
        imaging.applyEffect(negative);
        QCOMPARE(imaging.status(), 0);
        QCOMPARE(pixel(imaging, 4, 4), original.getpoint(4, 4));
        QCOMPARE(pixel(imaging, 5, 5)[1], 255 - original.getpoint(5, 5)[1]);
        QCOMPARE(pixel(imaging, 14, 12)[0], 255 - original.getpoint(14, 12)[0]);
        QCOMPARE(pixel(imaging, 15, 13), original.getpoint(15, 13));

        imaging.clearWorkArea();
        QVERIFY(imaging.workArea().isNull());
        imaging.applyEffect(negative);
        QCOMPARE(pixel(imaging, 0, 0), std::vector<double>({0, 0, 0})); // the whole picture this time

        const quint32 black = Imaging::composeArgb(255, 0, 0, 0);
        QCOMPARE(black, 0xFF000000u);
        QCOMPARE(Imaging::composeArgb(255, 255, 255, 255), 0xFFFFFFFFu);
        QCOMPARE(Imaging::composeArgb(1, 2, 3, 4), 0x01020304u);
    }

    // Every effect through Imaging gives what Effect::apply gives, in the working area or on the whole
    // picture for the colour reductions: the editor's pixels are the effects' own.
    void everyEffectAppliesAsItself()
    {
        const vips::VImage original = test::makeTestImage(48, 36);
        const QRect area(6, 4, 20, 15);
        QStringList failures;
        for (const Effect& effect : Effects()) {
            Imaging imaging;
            imaging.addImage(original);
            imaging.setWorkArea(area.left(), area.top(), area.width(), area.height());
            imaging.applyEffect(effect);
            const vips::VImage expected = effect.apply(original, effect.confined ? area : QRect());
            if (imaging.status() != StatusOk || test::maxDifference(*imaging.current(), expected) != 0)
                failures << QString::fromLatin1(effect.text);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
    }

    // A failed effect leaves the picture as it was and says what kind of failure it met.
    void failedEffectsSayWhy_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("failure");
        QTest::newRow("libvips refuses") << 0 << int(ImagingFailure::NotDone);
        QTest::newRow("out of memory") << 1 << int(ImagingFailure::OutOfMemory);
    }
    void failedEffectsSayWhy()
    {
        QFETCH(int, fault);
        QFETCH(int, failure);
        // An area outside the picture is an error of libvips' own; an allocation that fails in our code
        // (the colour reduction's buffers) throws std::bad_alloc.
        const Effect faulty[] = {
            {0, "outside", true, 0,
             [](const vips::VImage& image, int) { return image.extract_area(0, 0, image.width() + 5, 1); }},
            {1, "no memory", false, 0,
             [](const vips::VImage&, int) -> vips::VImage { throw std::bad_alloc(); }},
        };
        const vips::VImage original = test::makeTestImage(40, 30);
        Imaging imaging;
        imaging.addImage(original);
        imaging.applyEffect(faulty[fault]);
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(int(imaging.failure()), failure);
        QCOMPARE(test::maxDifference(*imaging.current(), original), 0.0);

        imaging.rotateFlip(2); // the next success clears the failure
        QCOMPARE(int(imaging.failure()), int(ImagingFailure::None));
    }

    void operationsWithoutAnImageFail()
    {
        Imaging imaging;
        imaging.crop(0, 0, 10, 10);
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(imaging.failure(), ImagingFailure::NoImage);
        imaging.rotateFlip(1);
        QCOMPARE(imaging.status(), int(StatusFailed));
        imaging.applyEffect(Effects()[20]); // "Quantize more"
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(imaging.failure(), ImagingFailure::NoImage);
    }

    void printFitsThePageKeepingAspect_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QRect>("painted");
        // A 40 x 30 picture on a 200 x 300 page.
        QTest::newRow("fitted") << 2 << QRect(0, 75, 200, 150);
        QTest::newRow("natural size") << 0 << QRect(0, 0, 40, 30);
    }
    void printFitsThePageKeepingAspect()
    {
        QFETCH(int, option);
        QFETCH(QRect, painted);
        Imaging imaging;
        imaging.addImage((vips::VImage::black(40, 30, vips::VImage::option()->set("bands", 3)))
                             .cast(VIPS_FORMAT_UCHAR)
                             .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB)));
        QImage page(200, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        imaging.setPrintOption(option);
        imaging.print(painter, page.rect());
        painter.end();
        QCOMPARE(imaging.status(), 0);
        QRect black;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    black |= QRect(x, y, 1, 1);
        QCOMPARE(black, painted);
    }

    // A stop asked for from another thread ends a step's computation on a big picture within moments, as
    // a failure that says so, and leaves the picture as it was; asked for before, the step does nothing.
    // A step that ran on to its end would succeed: the status alone shows the stop was obeyed.
    void aStopEndsAStepWithinMoments_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("stopAfterMs");   // -1: stopped before it starts
        QTest::addColumn<int>("withinPercent"); // of the time the whole step takes, once stopped
        // libvips checks after every strip; the colour reduction's palette search only between its
        // phases, so it may take longer to notice.
        const std::pair<const char*, int> steps[] = {
            {"Sepia", 50}, {"Soften", 50}, {"Diffuse more", 50}, {"Quantize", 90}, {"rotate", 50}};
        for (const auto& [step, within] : steps) {
            QTest::newRow(qPrintable(QStringLiteral("%1, stopped before").arg(QLatin1String(step))))
                << QString::fromLatin1(step) << -1 << within;
            QTest::newRow(qPrintable(QStringLiteral("%1, stopped while it runs").arg(QLatin1String(step))))
                << QString::fromLatin1(step) << 40 << within;
        }
    }
    void aStopEndsAStepWithinMoments()
    {
        QFETCH(QString, step);
        QFETCH(int, stopAfterMs);
        QFETCH(int, withinPercent);
        const vips::VImage big = test::makeTestImage(6000, 6000).copy_memory();
        const Effect* effect = nullptr;
        for (const Effect& candidate : Effects())
            if (QLatin1String(candidate.text) == step)
                effect = &candidate;
        const auto runStep = [&](Imaging& imaging) {
            if (effect)
                imaging.applyEffect(*effect);
            else
                imaging.rotateFlip(1);
        };
        // The whole step's time on this machine as it is now, so the check below holds on a busy one.
        qint64 wholeMs = 0;
        if (stopAfterMs >= 0) {
            Imaging whole;
            whole.addImage(big);
            QElapsedTimer wholeClock;
            wholeClock.start();
            runStep(whole);
            wholeMs = wholeClock.elapsed();
            QVERIFY(whole.status() != int(StatusFailed));
        }
        Imaging imaging;
        imaging.addImage(big);

        std::atomic<bool> stop{stopAfterMs < 0};
        std::atomic<qint64> stoppedAt{0};
        QElapsedTimer clock;
        clock.start();
        std::thread stopper([&] {
            if (stopAfterMs < 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(stopAfterMs));
            stoppedAt = clock.elapsed();
            stop = true;
        });
        {
            WorkLimits limits;
            limits.stop = &stop;
            const WorkLimitsScope scope(limits);
            runStep(imaging);
            QCOMPARE(WorkStoppedReason(), QStringLiteral("stopped before it was finished"));
        }
        const qint64 ended = clock.elapsed();
        stopper.join();
        QCOMPARE(imaging.status(), int(StatusFailed));
        QCOMPARE(test::maxDifference(*imaging.current(), big), 0.0);
        // Work already under way finishes; nothing after it starts: a step that ran on to its end and
        // was dropped afterwards would take about as long as the whole step.
        if (stopAfterMs >= 0)
            QVERIFY2((ended - stoppedAt.load()) * 100 < wholeMs * withinPercent,
                     qPrintable(QStringLiteral("%1 ms after the stop; the whole step takes %2 ms")
                                    .arg(ended - stoppedAt.load())
                                    .arg(wholeMs)));
        QCOMPARE(WorkStoppedReason(), QString()); // the limits end with their scope
    }
};

BRIMVALE_TEST_MAIN(TestImagingEdit)
#include "test_imaging_edit.moc"
