#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace brimvale
{

// The first window: a marker walks back and forth over two rows of squares for 24 ticks, then the
// main window is shown and the splash closes.
class frmSplashScreen : public QWidget
{
    Q_OBJECT
  public:
    // `showMainWindow` runs after the last tick, before the splash closes.
    explicit frmSplashScreen(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    static constexpr quint32 kRestingColor = 0x9CCFCE; // 0x00BBGGRR
    static constexpr int kTicks = 24;

    std::array<QWidget*, 9> topArr{};
    std::array<QWidget*, 9> shpArr{};
    QLabel* lblCaption = nullptr;
    QTimer* tmrTimer = nullptr;

    int LitIndex = 0;
    bool CountingDown = false;
    qint16 TickCount = 0;

    void Form_Load();
    void tmrTimer_Timer();
    void PaintPair(qint16 index, quint32 color);

    // Fill colour of a square, for whoever needs to read the animation back.
    static QColor squareColor(const QWidget* square);
    static QColor fromBgr(quint32 color);

  private:
    QWidget* makeSquare(int index, int top);

    std::function<void()> m_showMainWindow;
};

} // namespace brimvale
