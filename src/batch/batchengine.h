#pragma once

#include "convert/conversion.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brimvale
{

// One file of a batch. A job with a refusal (decided while planning, such as a second input aiming at
// an output name already taken) is reported with that reason and never touches the disk.
// One of several outputs of a job's source; a refusal decided while planning is reported for it alone.
struct JobOutput {
    QString target;
    OutputChoice choice;
    QString refusal;
    RefusalCode refusalCode = RefusalCode::None;
};

struct BatchJob {
    BatchJob() = default;
    BatchJob(QString from, QString to, QString refused = QString(), QList<JobOutput> made = {},
             RefusalCode refusedFor = RefusalCode::None)
        : source(std::move(from)), target(std::move(to)), refusal(std::move(refused)),
          refusalCode(refusedFor), outputs(std::move(made))
    {
    }
    QString source;
    QString target;
    QString refusal;
    RefusalCode refusalCode = RefusalCode::None;
    // The outputs of a source that makes several (ConvertOutputs, the source decoded once), each reported
    // on its own; empty: the one `target` with the run's settings.
    QList<JobOutput> outputs;
};

// What became of every output of `job`: those refused while planning with their refusal, the others made
// together from one decode of the source (or of `edited`, pixels already in memory, when set).
QList<FileOutcome> ConvertJob(const BatchJob& job, const ConversionSettings& settings,
                              bool thumbnails = false, const Picture& edited = Picture());

// How many outputs the job makes and reports: one for a job without a list of outputs.
int OutputsOf(const BatchJob& job);

// Counted by output: a source that makes three outputs counts three times.
struct BatchSummary {
    int total = 0;    // outputs in the batch
    int reported = 0; // outputs finished and reported (all of them unless cancelled)
    int converted = 0;
    int notConverted = 0;
    bool cancelled = false;
    QString lastTarget;          // the output of the last file reported
    QList<FileOutcome> failures; // the files not converted, in file order, with their reasons
    qint64 peakMemory = 0;       // the most the files in progress together were estimated to need
};

// A batch on a pool of worker threads, one file per worker at a time, each libvips pipeline on its own
// single thread (more threads inside one pipeline only fight the other workers for the cores). Files
// are reported in file order on the thread that calls run(), however the workers finish.
class BatchRun
{
  public:
    // Called once per output (once per file but for jobs of several outputs), in file order: index from 0,
    // the total, and what became of the output.
    using Report = std::function<void(int index, int total, const FileOutcome& outcome)>;

    // Which file a free worker takes next. Reports come in file order either way.
    enum class Order {
        FileOrder,    // the order of the jobs; a cancel leaves exactly the first files done
        LargestFirst, // the biggest files first, so no large file is left to run alone at the end;
                      // the outcomes of files finished early wait for their turn
    };

    // In file order with thumbnails, workers run at most a few files ahead of the reports, so the
    // pictures waiting for a slow earlier file stay few.
    BatchRun(QList<BatchJob> jobs, ConversionSettings settings, int workers, bool thumbnails = false,
             Order order = Order::FileOrder);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // Converts every file and returns when all are reported, or, after cancel(), when the files already
    // started are finished and reported. Call once.
    BatchSummary run(const Report& report);

    // Stops starting new files; the ones in progress are finished. Safe from any thread, also from the
    // report callback.
    void cancel();
    // cancel(), and the files in progress stop too, leaving their targets as they were (reported as
    // stopped). Safe from any thread.
    void stopNow();

    // The memory the files in progress may take together, by ConversionMemoryEstimate(): a worker waits
    // rather than start a file that would pass it, and the others start nothing new while it waits, so a
    // large file is not kept waiting by a stream of small ones. A file larger than the whole budget runs
    // alone; what one file may take at most is the settings' own (policy.memoryBytes: the command line
    // sets it to this budget), and a file over that is refused. 0 (the default) sets no budget. Call
    // before run().
    void setMemoryBudget(qint64 bytes) { m_budget = bytes; }

  private:
    void work();

    const QList<BatchJob> m_jobs;
    std::atomic<bool> m_stopNow{false}; // read by the files in progress through m_settings.stop
    const ConversionSettings m_settings;
    const int m_workers;
    const bool m_thumbnails;
    const Order m_order;
    const int m_window; // how far ahead of the reports a worker may start a file

    std::vector<int> m_sequence; // job indices in the order workers take them
    qint64 m_budget = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0;     // position in m_sequence of the next file to start
    int m_reported = 0; // files handed to the report callback
    int m_running = 0;  // workers still running
    bool m_cancelled = false;
    qint64 m_inUse = 0;                        // estimated memory of the files in progress
    qint64 m_peak = 0;                         // the most m_inUse has been
    int m_waitingForMemory = 0;                // workers waiting for room in the budget
    std::vector<int> m_firstOutput;            // per job: the report index of its first output
    std::map<int, QList<FileOutcome>> m_ready; // finished, waiting for their turn to be reported
};

// The number of workers when nobody asks for another: one per processor core.
int DefaultWorkerCount();

// Runs a batch off the calling thread and reports through queued signals, so a window stays responsive
// while the workers run. Lives on the thread that creates it (the user-interface thread).
class BatchEngine : public QObject
{
    Q_OBJECT
  public:
    explicit BatchEngine(QObject* parent = nullptr);
    ~BatchEngine() override;

    // Starts a batch; false while another one is running.
    bool start(const QList<BatchJob>& jobs, const ConversionSettings& settings,
               int workers = DefaultWorkerCount(), bool thumbnails = true,
               qint64 memoryBudget = DefaultMemoryBudget());
    void cancel();
    bool isRunning() const { return m_thread.joinable(); }

  Q_SIGNALS:
    // One per file, in file order; the outcome's thumbnail is filled when start() asked for thumbnails.
    void fileReported(int index, int total, const brimvale::FileOutcome& outcome);
    void finished(const brimvale::BatchSummary& summary);

  private:
    void onFinished(const brimvale::BatchSummary& summary);

    std::unique_ptr<BatchRun> m_run;
    std::thread m_thread;
};

} // namespace brimvale

Q_DECLARE_METATYPE(brimvale::FileOutcome)
Q_DECLARE_METATYPE(brimvale::BatchSummary)
