#pragma once

// Helpers for driving the main window through its single-image commands and checking the files it writes.

#include "fakeservices.h"
#include "mainwindow/frmmain.h"
#include "results/frmfinished.h"
#include "state/sharedstate.h"
#include "testsupport.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

namespace brimvale::test
{

inline QStringList visibleButtons(const frmMain& window)
{
    QStringList names;
    for (const PictureButton* button : window.findChildren<PictureButton*>()) {
        if (button->isVisibleTo(&window))
            names << button->objectName();
    }
    names.sort();
    return names;
}

inline const QStringList kNothingLoaded = {"btnClose",  "btnFolder", "btnGetScreen", "btnOptions",
                                           "btnSingle", "imgHelp",   "imgUpdate"};
inline const QStringList kImageLoaded = {"btnClose", "btnDoIt",      "btnFolder", "btnOptions", "btnPreview",
                                         "btnReset", "btnWorkImage", "imgHelp",   "imgUpdate"};

// Writes a picture in the real format its extension stands for, four-letter and mixed-case forms included.
inline bool writePicture(const vips::VImage& image, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib")) {
        const QString temporary = path + QStringLiteral(".png");
        const bool ok = writeImage(image, temporary) && QImage(temporary).save(path, "BMP");
        QFile::remove(temporary);
        return ok;
    }
    QString known = suffix;
    if (suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe") || suffix == QLatin1String("jfif"))
        known = QStringLiteral("jpg");
    else if (suffix == QLatin1String("tiff"))
        known = QStringLiteral("tif");
    const QString temporary = path + QStringLiteral(".") + known;
    return writeImage(image, temporary) && QFile::rename(temporary, path);
}

// The pixel size as a reader other than libvips decodes it: libtiff for TIFF, the page box for PDF
// (one page, one point per pixel), Qt's readers for the rest. An invalid size when decoding fails.
inline QSize decodedSize(const QString& path)
{
    const QString format = formatOf(path);
    if (format == QLatin1String("tiff"))
        return tiffSize(path);
    if (format == QLatin1String("pdf")) {
        const QByteArray pdf = readBytes(path);
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(pdf));
        if (!box.hasMatch() || pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") != 1)
            return QSize();
        return QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble()));
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // Qt's "dib" reader expects a bitmap without its file header
    return reader.read().size();
}

// What the results window showed while it was open.
struct ResultsSeen {
    bool opened = false;
    QString headline;
    QString path;
    QString summary;
    QString failures;         // the list of files not converted; empty when the window has none
    QString notes;            // the list of notes on converted files; empty when the window has none
    bool undoOffered = false; // its Undo button was shown
    QString outputs;          // the list of files a recipe's run wrote; empty when the window has none
};

// Runs `action`; a results window it opens is read and closed at once.
inline ResultsSeen runClosingResults(const std::function<void()>& action)
{
    ResultsSeen seen;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* window = qobject_cast<frmFinished*>(QApplication::activeModalWidget())) {
            seen.opened = true;
            seen.headline = window->Label3[0]->text();
            seen.path = window->Label1[2]->text();
            seen.summary = window->lblLCD[1]->text();
            const auto* failures = window->findChild<QPlainTextEdit*>(QStringLiteral("txtFailures"));
            if (failures && failures->isVisibleTo(window))
                seen.failures = failures->toPlainText();
            const auto* notes = window->findChild<QPlainTextEdit*>(QStringLiteral("txtNotes"));
            if (notes && notes->isVisibleTo(window))
                seen.notes = notes->toPlainText();
            const auto* outputs = window->findChild<QPlainTextEdit*>(QStringLiteral("txtOutputs"));
            if (outputs && outputs->isVisibleTo(window))
                seen.outputs = outputs->toPlainText();
            seen.undoOffered = window->btnUndo->isVisible();
            window->close();
        }
    });
    closer.start();
    action();
    return seen;
}

// A main window on fresh temporary folders with scripted services, rebuilt for every test function:
// pictures go in m_pics, the program's own files in m_data. Settings start at 64 x 48 with the aspect
// kept, new files, quality 80.
class WindowTestBase : public QObject
{
  protected:
    std::unique_ptr<QTemporaryDir> m_pics;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<frmMain> m_window;

    // Opens the window; `batchWorkers` > 0 fixes the batch's worker count. False when it never showed.
    bool startWindow(int batchWorkers = 0)
    {
        m_pics = std::make_unique<QTemporaryDir>();
        m_data = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<SharedState>();
        m_services = std::make_unique<FakeServices>();
        m_window = std::make_unique<frmMain>(*m_state, *m_services, AppPaths::InFolder(m_data->path()));
        if (batchWorkers > 0)
            m_window->setBatchWorkers(batchWorkers);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        setSize(64, 48, 1);
        m_state->ModifyFlag = QStringLiteral("n");
        m_state->Quality = QStringLiteral("80");
        return true;
    }

    void stopWindow()
    {
        m_window.reset();
        m_services.reset();
        m_state.reset();
        m_pics.reset();
        m_data.reset();
    }

    QString pic(const QString& name) const { return m_pics->filePath(name); }

    void setSize(int width, int height, int keepAspect)
    {
        m_state->NewWidth = width;
        m_state->NewHeight = height;
        m_state->KeepAspect = qint16(keepAspect);
    }
};

} // namespace brimvale::test
