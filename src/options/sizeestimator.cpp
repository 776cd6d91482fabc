#include "options/sizeestimator.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace brimvale
{

namespace
{

constexpr int kSettleMs = 300; // long enough for a slider's drag or typed digits to come to rest

} // namespace

SizeEstimator::SizeEstimator(QObject* parent) : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kSettleMs);
    connect(&m_delay, &QTimer::timeout, this, &SizeEstimator::start);
}

SizeEstimator::~SizeEstimator()
{
    cancel();
    for (QFuture<void>& running : m_running)
        running.waitForFinished();
}

void SizeEstimator::request(Work work)
{
    cancel();
    m_waiting = std::move(work);
    m_delay.start();
    Q_EMIT working();
}

void SizeEstimator::cancel()
{
    ++m_generation;
    m_delay.stop();
    m_waiting = nullptr;
    if (m_stop)
        m_stop->store(true);
    m_stop.reset();
}

void SizeEstimator::start()
{
    if (!m_waiting)
        return;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    const quint64 generation = m_generation;
    QPointer<SizeEstimator> self(this);
    // The result comes back through the event loop of this object's thread; the destructor waits for the
    // work, so `this` outlives it, and the pointer check covers a result queued while it was destroyed.
    const QFuture<void> running = QtConcurrent::run([work = std::move(m_waiting), stop, generation, self] {
        const OutputSize size = work(*stop);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, size, generation] {
                if (!self)
                    return;
                self->m_running.removeIf([](const QFuture<void>& future) { return future.isFinished(); });
                if (generation == self->m_generation)
                    Q_EMIT self->estimated(size);
            },
            Qt::QueuedConnection);
    });
    m_waiting = nullptr;
    m_running.removeIf([](const QFuture<void>& future) { return future.isFinished(); });
    m_running.append(running);
}

} // namespace brimvale
