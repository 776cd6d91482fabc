/*
 * Runs a batch of picture conversions on a pool of worker threads and reports every output's
 * outcome in file order. BatchRun hands out jobs in a start order (file order, or largest source
 * first), holds a worker back while its job's memory estimate would pass the budget, and parks
 * finished results in m_ready until run() can report them in order. Workers and run() share their
 * counters and m_ready under m_mutex and wake each other through m_changed. BatchEngine runs one
 * BatchRun on its own thread, emits fileReported from there and hands the summary back to its own
 * thread, where that thread is joined.
 */
#include "batch/batchengine.h"

#include "imaging/imagewriter.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <limits>
#include <malloc.h>
#include <numeric>
#include <unistd.h>
#include <vector>
#include <vips/vips.h>

namespace brimvale
{

namespace
{

// The run's own flag goes into the copied settings, so stopNow() reaches conversions that are
// already under way.
ConversionSettings withStop(ConversionSettings settings, const std::atomic<bool>* stop)
{
    settings.stop = stop;
    return settings;
}

} // namespace

// Gives one outcome per output, in the order of job.outputs. Refused outputs get a refusal outcome
// with their label, and the rest go to ConvertOutputs in one call, whose results are taken back in
// step. Example: outputs A (refused), B, C give made = {B, C}, then outcomes A refused,
// converted[0], converted[1]. A job without outputs gives exactly one outcome.
QList<FileOutcome> ConvertJob(const BatchJob& job, const ConversionSettings& settings, bool thumbnails,
                              const Picture& edited)
{
    const auto refused = [&](const QString& target, const QString& reason, RefusalCode code,
                             const QString& label) {
        FileOutcome outcome;
        outcome.source = job.source;
        outcome.target = target;
        outcome.reason = reason;
        outcome.code = code;
        outcome.output = label;
        return outcome;
    };
    if (job.outputs.isEmpty()) {
        return {job.refusal.isEmpty() ? ConvertFile(job.source, job.target, settings, thumbnails)
                                      : refused(job.target, job.refusal, job.refusalCode, QString())};
    }
    QList<OutputTarget> made;
    for (const JobOutput& output : job.outputs) {
        if (job.refusal.isEmpty() && output.refusal.isEmpty())
            made.append({output.target, output.choice});
    }
    const QList<FileOutcome> converted =
        made.isEmpty() ? QList<FileOutcome>()
                       : ConvertOutputs({job.source, edited}, made, settings, thumbnails);
    QList<FileOutcome> outcomes;
    qsizetype next = 0;
    for (const JobOutput& output : job.outputs) {
        if (!job.refusal.isEmpty())
            outcomes.append(refused(output.target, job.refusal, job.refusalCode, output.choice.label));
        else if (!output.refusal.isEmpty())
            outcomes.append(refused(output.target, output.refusal, output.refusalCode, output.choice.label));
        else
            outcomes.append(converted.at(next++));
    }
    return outcomes;
}

namespace
{

// The most memory converting the job takes: that of its largest output.
qint64 memoryOf(const BatchJob& job, const ConversionSettings& settings)
{
    // Without outputs the plain settings apply; otherwise each output's settings are estimated
    // separately.
    if (job.outputs.isEmpty())
        return ConversionMemoryEstimate(job.source, settings);
    qint64 most = 0;
    for (const JobOutput& output : job.outputs)
        most =
            std::max(most, ConversionMemoryEstimate(job.source, SettingsForOutput(settings, output.choice)));
    return most;
}

} // namespace

int OutputsOf(const BatchJob& job)
{
    // A job without outputs counts as one, matching the single outcome ConvertJob gives it.
    return std::max(1, int(job.outputs.size()));
}

// A job starts only while its index is below m_reported + m_window. With thumbnails in file order
// and 3 workers the window is 12, so job 20 waits until job 9 has been reported, which bounds the
// results held in m_ready. Otherwise half of INT_MAX never limits and cannot overflow when
// m_reported is added.
BatchRun::BatchRun(QList<BatchJob> jobs, ConversionSettings settings, int workers, bool thumbnails,
                   Order order)
    : m_jobs(std::move(jobs)), m_settings(withStop(std::move(settings), &m_stopNow)),
      m_workers(std::max(1, workers)), m_thumbnails(thumbnails), m_order(order),
      m_window(thumbnails && order == Order::FileOrder ? 4 * std::max(1, workers)
                                                       : std::numeric_limits<int>::max() / 2)
{
    // m_firstOutput holds each job's first index among all outputs: output counts 1, 3, 1 give 0,
    // 1, 4.
    int outputs = 0;
    for (const BatchJob& job : m_jobs) {
        m_firstOutput.push_back(outputs);
        outputs += OutputsOf(job);
    }
    m_sequence.resize(size_t(m_jobs.size()));
    std::iota(m_sequence.begin(), m_sequence.end(), 0);
    // The stable sort keeps equal sizes in file order; a missing source has size 0 and goes last.
    if (m_order == Order::LargestFirst) {
        std::vector<qint64> sizes;
        for (const BatchJob& job : m_jobs)
            sizes.push_back(QFileInfo(job.source).size());
        std::stable_sort(m_sequence.begin(), m_sequence.end(),
                         [&](int a, int b) { return sizes[size_t(a)] > sizes[size_t(b)]; });
    }
}

BatchRun::~BatchRun() = default;

// Conversions under way see this flag through settings.stop; cancel() alone only keeps further
// files from starting.
void BatchRun::stopNow()
{
    m_stopNow = true;
    cancel();
}

void BatchRun::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
}

void BatchRun::work()
{
    const int total = int(m_jobs.size());
    for (;;) {
        int index = 0;
        {
            std::unique_lock lock(m_mutex);
            auto mayStart = [&] {
                // No job is taken while another worker waits for memory, so a large job is not
                // overtaken, and none beyond the reporting window.
                return m_waitingForMemory == 0 && m_sequence[size_t(m_next)] < m_reported + m_window;
            };
            m_changed.wait(lock, [&] { return m_cancelled || m_next >= total || mayStart(); });
            if (m_cancelled || m_next >= total)
                break;
            index = m_sequence[size_t(m_next++)];
        }
        const BatchJob& job = m_jobs.at(index);
        // Without a budget, or for a refused job, need is 0 and the job never waits; the estimate
        // is made outside the lock.
        const qint64 need = m_budget > 0 && job.refusal.isEmpty() ? memoryOf(job, m_settings) : 0;
        {
            std::unique_lock lock(m_mutex);
            // A file that fits goes ahead even after a cancel, as if it had started a moment earlier;
            // one still waiting for room is left.
            const auto fits = [&] { return m_inUse == 0 || m_inUse + need <= m_budget; };
            // A file larger than the whole budget still runs, but alone: budget 1000 and need 1500
            // start once m_inUse is 0.
            ++m_waitingForMemory;
            m_changed.wait(lock, [&] { return m_cancelled || fits(); });
            --m_waitingForMemory;
            // Workers held back in mayStart by the waiting count check again now that it has
            // dropped.
            m_changed.notify_all();
            // Only a cancel gets here; the job already taken is dropped, leaving a gap that run()
            // skips.
            if (!fits())
                break;
            m_inUse += need;
            m_peak = std::max(m_peak, m_inUse);
        }
        QList<FileOutcome> outcomes = ConvertJob(job, m_settings, m_thumbnails);
        // libvips' error buffer is shared by the whole process: what one file left there must not
        // be read as another file's failure.
        vips_error_clear();
        std::lock_guard lock(m_mutex);
        m_inUse -= need;
        // Results are keyed by job index, not by start order, so run() can find them in file
        // order.
        m_ready.emplace(index, std::move(outcomes));
        m_changed.notify_all();
    }
    // Frees the buffers libvips keeps for this thread.
    vips_thread_shutdown();
    // run() stops waiting for results once this count reaches 0.
    std::lock_guard lock(m_mutex);
    --m_running;
    m_changed.notify_all();
}

BatchSummary BatchRun::run(const Report& report)
{
    // The total counts outputs, the same units as the index passed to report.
    BatchSummary summary;
    for (const BatchJob& job : m_jobs)
        summary.total += OutputsOf(job);
    // Temporaries of an earlier run that was killed mid-write go first. The folder lists leave hidden
    // files out, so they were never taken for pictures, but they would stay on the disk for good.
    QSet<QString> folders;
    for (const BatchJob& job : m_jobs) {
        if (job.refusal.isEmpty())
            folders.insert(QFileInfo(job.target).absolutePath());
    }
    for (const QString& folder : std::as_const(folders))
        RemoveStaleTemporaries(folder);

    // Each worker converts with one libvips thread, the parallelism coming from the workers; the
    // earlier value returns after the join.
    const int previousConcurrency = vips_concurrency_get();
    vips_concurrency_set(1);
    // Held until the function returns, after every worker has been joined.
    const ShallowLineCaches shallow;

    // At most one thread per job and at least one; with no jobs that one finds nothing to take and
    // exits.
    const int workers = std::min(m_workers, std::max(1, int(m_jobs.size())));
    // Set before any worker starts, so run() cannot see 0 too early.
    m_running = workers;
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([this] { work(); });

    for (;;) {
        QList<FileOutcome> outcomes;
        int index = 0;
        {
            std::unique_lock lock(m_mutex);
            // Once every worker has stopped, whatever is left in m_ready is drained one entry per
            // pass.
            m_changed.wait(lock, [&] { return m_ready.count(m_reported) != 0 || m_running == 0; });
            if (m_ready.empty())
                break; // every worker has stopped and nothing more is waiting
            // After a cancel, files that were never started leave gaps: the finished ones after a gap
            // are still reported, in order.
            const auto found = m_ready.count(m_reported) != 0 ? m_ready.find(m_reported) : m_ready.begin();
            index = found->first;
            outcomes = std::move(found->second);
            m_ready.erase(found);
            // m_reported jumps to the skipped-to index at once, so the window follows it.
            m_reported = index;
        }
        for (qsizetype output = 0; output < outcomes.size(); ++output) {
            const FileOutcome& outcome = outcomes.at(output);
            if (outcome.written) {
                ++summary.converted;
            } else {
                ++summary.notConverted;
                FileOutcome failure = outcome;
                // The summary keeps failures without their thumbnail images.
                failure.thumbnail = QImage();
                summary.failures.append(failure);
            }
            summary.lastTarget = outcome.target;
            ++summary.reported;
            if (report)
                report(m_firstOutput[size_t(index)] + int(output), summary.total, outcome);
        }
        std::lock_guard lock(m_mutex);
        // Only now may the next job be reported; the window slides forward by one.
        m_reported = index + 1;
        m_changed.notify_all();
    }

    for (std::thread& thread : threads)
        thread.join();
    vips_concurrency_set(previousConcurrency);
    // The allocator keeps freed strip buffers for the next file; once the batch is over, a window that
    // stays open gives them back.
    malloc_trim(0);
    {
        std::lock_guard lock(m_mutex);
        // A cancel that arrives after every output was reported does not mark the batch cancelled.
        summary.cancelled = m_cancelled && summary.reported < summary.total;
        summary.peakMemory = m_peak;
    }
    return summary;
}

int DefaultWorkerCount()
{
    return std::max(1, QThread::idealThreadCount());
}

BatchEngine::BatchEngine(QObject* parent) : QObject(parent)
{
    // Registered so both types can travel through queued connections to other threads.
    qRegisterMetaType<brimvale::FileOutcome>();
    qRegisterMetaType<brimvale::BatchSummary>();
}

BatchEngine::~BatchEngine()
{
    // cancel(), not stopNow(): files already converting finish before the join returns.
    if (m_run)
        m_run->cancel();
    if (m_thread.joinable())
        m_thread.join();
}

bool BatchEngine::start(const QList<BatchJob>& jobs, const ConversionSettings& settings, int workers,
                        bool thumbnails, qint64 memoryBudget)
{
    // The thread stays joinable until onFinished runs, so a start before the previous batch has
    // finished is refused.
    if (m_thread.joinable())
        return false;
    m_run = std::make_unique<BatchRun>(jobs, settings, workers, thumbnails);
    m_run->setMemoryBudget(memoryBudget);
    BatchRun* run = m_run.get();
    m_thread = std::thread([this, run] {
        const BatchSummary summary = run->run([this](int index, int total, const FileOutcome& outcome) {
            // Emitted from this thread; receivers on the window's thread get it queued, in order.
            Q_EMIT fileReported(index, total, outcome);
        });
        // The summary is copied into the queued call, which runs onFinished on this object's
        // thread after the last report.
        QMetaObject::invokeMethod(
            this, [this, summary] { onFinished(summary); }, Qt::QueuedConnection);
    });
    return true;
}

void BatchEngine::cancel()
{
    // Files already converting still finish and are reported.
    if (m_run)
        m_run->cancel();
}

void BatchEngine::onFinished(const BatchSummary& summary)
{
    // The run thread has nothing left after queuing this call, so the join waits only for it to
    // exit.
    if (m_thread.joinable())
        m_thread.join();
    // Both are cleared before finished is emitted, so a receiver may call start() again.
    m_run.reset();
    Q_EMIT finished(summary);
}

} // namespace brimvale
