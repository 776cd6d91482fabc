#pragma once

#include "convert/outputsize.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace brimvale
{

// Works out an output size away from the window's thread. A burst of requests (a slider dragged, digits
// typed) makes one piece of work, started once the requests pause; a new request or a cancel stops the
// work in progress, and a result that is no longer the latest request's is never reported.
class SizeEstimator : public QObject
{
    Q_OBJECT
  public:
    // The work: runs on a worker thread; `stop` is set once its result is no longer wanted.
    using Work = std::function<OutputSize(const std::atomic<bool>& stop)>;

    explicit SizeEstimator(QObject* parent = nullptr);
    // Stops the work in progress and waits for it: it may use what its owner holds.
    ~SizeEstimator() override;

    // Replaces any earlier request; `working` is reported at once, `estimated` when this work is done.
    void request(Work work);
    // Forgets the request waiting and stops the work in progress; neither is reported.
    void cancel();
    // The pause after the last request before the work starts, in milliseconds.
    void setDelay(int milliseconds) { m_delay.setInterval(milliseconds); }

  Q_SIGNALS:
    void working();
    void estimated(const brimvale::OutputSize& size);

  private:
    void start();

    QTimer m_delay;
    Work m_waiting;
    quint64 m_generation = 0;                  // of the latest request: only its result is reported
    std::shared_ptr<std::atomic<bool>> m_stop; // of the work in progress
    QList<QFuture<void>> m_running;            // every piece of work not yet finished, stopped or not
};

} // namespace brimvale
