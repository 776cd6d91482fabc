#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTest>
#include <vips/vips8>

namespace brimvale::test
{

// Starts libvips once for the test process.
void initForTests(const char* argv0);

// A small picture with distinct corners and a gradient, so scaling and cropping show in the pixels.
vips::VImage makeTestImage(int width, int height, int bands = 3);

// Writes `image` to `path` with libvips' saver for the suffix; returns false on failure.
bool writeImage(const vips::VImage& image, const QString& path);

// Decodes a file with Qt's readers (independent of libvips).
QImage readWithQt(const QString& path);

// The size of a TIFF as libtiff (not libvips) decodes it; an invalid size when decoding fails.
QSize tiffSize(const QString& path);

// Writes a TIFF of one RGB page of each size, in order, through libtiff; false when it cannot.
bool writeTiffPages(const QString& path, const QList<QSize>& pages);

// The largest difference between two pictures' samples; a huge value when their width, height or
// number of bands differ, so pictures of another shape never pass as equal.
double maxDifference(const vips::VImage& a, const vips::VImage& b);

// The bytes of a regular file; nothing for a missing file or a FIFO (which would block the reader).
QByteArray readBytes(const QString& path);

// Writes `bytes` to `path`, replacing what was there; false unless all of them were written.
bool writeBytes(const QString& path, const QByteArray& bytes);

// What a file's first bytes say it is, read without any picture library: "jpeg", "png", "gif", "tiff",
// "bmp", "webp", "ico" or "pdf"; the empty text for anything else.
QString formatOf(const QString& path);

} // namespace brimvale::test

// Core tests need Qt Gui only (fonts, images); window tests include testsupport.h, which makes this a
// QApplication.
#ifndef BRIMVALE_TEST_APPLICATION
#define BRIMVALE_TEST_APPLICATION QGuiApplication
#endif

// A Qt Test main that also starts libvips; tests run on the offscreen platform (set by CTest).
#define BRIMVALE_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        BRIMVALE_TEST_APPLICATION app(argc, argv);                                                           \
        brimvale::test::initForTests(argv[0]);                                                               \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
