#include "app/frmsplashscreen.h"

#include "artwork/artwork.h"
#include "mainwindow/frmmain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace brimvale
{

namespace
{

// The window's inner area and its squares, in pixels (4920 x 3390 twips at 96 dpi).
constexpr int kWidth = 328;
constexpr int kHeight = 226;
constexpr int kSquare = 25;

} // namespace

QColor frmSplashScreen::fromBgr(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor frmSplashScreen::squareColor(const QWidget* square)
{
    return square->palette().color(QPalette::Window);
}

frmSplashScreen::frmSplashScreen(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent), m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setWindowTitle(QStringLiteral("Brimvale"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setAccessibleName(tr("Brimvale is starting"));

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("imgBackground"));
    background->setGeometry(rect());
    background->setPixmap(QPixmap::fromImage(artwork::SplashBackground(size(), devicePixelRatioF())));

    for (int i = 0; i < 9; ++i) {
        topArr[size_t(i)] = makeSquare(i, 8);
        shpArr[size_t(i)] = makeSquare(i, 184);
    }
    lblCaption = new QLabel(QString::fromLatin1(kProductPage), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(0, 208, 321, 17);
    // The caption sits on the painted background, which is dark whatever the desktop's palette: its text
    // is light, sized in pixels and kept to the bottom of its line, below the lower row of squares, so a
    // large desktop font neither covers the squares nor is cut.
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont captionFont = lblCaption->font();
    captionFont.setPixelSize(11);
    lblCaption->setFont(captionFont);
    QPalette captionPalette = lblCaption->palette();
    captionPalette.setColor(QPalette::WindowText, QColor(0xd8, 0xe6, 0xea));
    lblCaption->setPalette(captionPalette);
    lblCaption->setAccessibleDescription(tr("product web page"));

    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    connect(tmrTimer, &QTimer::timeout, this, &frmSplashScreen::tmrTimer_Timer);
    Form_Load();
}

QWidget* frmSplashScreen::makeSquare(int index, int top)
{
    auto* square = new QWidget(this);
    square->setGeometry(16 + 32 * index, top, kSquare, kSquare);
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, fromBgr(kRestingColor));
    square->setPalette(palette);
    return square;
}

void frmSplashScreen::Form_Load()
{
    // Centred; on a screen smaller than the window the position goes negative, as the formula gives.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        move(available.x() + (available.width() - kWidth) / 2,
             available.y() + (available.height() - kHeight) / 2);
    }
    QPalette palette = shpArr[0]->palette();
    palette.setColor(QPalette::Window, fromBgr(0));
    shpArr[0]->setPalette(palette);
    LitIndex = 0;
    TickCount = 1;
    CountingDown = false;
    tmrTimer->setInterval(100);
    tmrTimer->start();
}

void frmSplashScreen::PaintPair(qint16 index, quint32 color)
{
    for (QWidget* square : {shpArr[size_t(index)], topArr[size_t(index)]}) {
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, fromBgr(color));
        square->setPalette(palette);
    }
}

void frmSplashScreen::tmrTimer_Timer()
{
    PaintPair(qint16(LitIndex), kRestingColor);
    if (!CountingDown) {
        ++LitIndex;
        if (LitIndex >= 8)
            CountingDown = true;
    } else {
        --LitIndex;
        if (LitIndex <= 0)
            CountingDown = false;
    }
    PaintPair(qint16(LitIndex), 0);
    ++TickCount;
    if (TickCount == kTicks + 1) {
        tmrTimer->stop();
        if (m_showMainWindow)
            m_showMainWindow();
        close();
    }
}

} // namespace brimvale
