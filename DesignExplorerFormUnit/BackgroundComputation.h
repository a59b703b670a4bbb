#pragma once
// Figures computed off the GUI thread, one computation at a time, a pause
// after the last change of their inputs. A change makes the computation that
// is running stale: its stop check answers true from then on, so that it
// ends at its next check, and its figures are dropped. The computation of the
// newer inputs starts when the stale one has ended, or when the pause does if
// that is later.

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

template <class Figures>
class BackgroundComputation {
public:
    // Asked between the steps of a computation: true once it is stale.
    using StopCheck = std::function<bool()>;
    // The computation of the inputs on show, taken on the GUI thread and run
    // off it; it may ignore the stop check when it is short.
    using Job = std::function<Figures(const StopCheck&)>;

    // `job` gives the computation to start, `show` takes its figures, and
    // `busyChanged` is told whenever Busy() may have changed.
    BackgroundComputation(int delayMs, std::function<Job()> job, std::function<void(Figures)> show,
                          std::function<void()> busyChanged)
        : job_(std::move(job)), show_(std::move(show)), busyChanged_(std::move(busyChanged)) {
        timer_.setSingleShot(true);
        timer_.setInterval(delayMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { RunNow(); });
        QObject::connect(&watcher_, &QFutureWatcherBase::finished, [this] { Finished(); });
    }

    // A computation still running stops at its next check; its figures go nowhere.
    ~BackgroundComputation() { ++*generation_; }

    BackgroundComputation(const BackgroundComputation&) = delete;
    BackgroundComputation& operator=(const BackgroundComputation&) = delete;

    // The inputs changed: computed after the pause.
    void Schedule() {
        ++*generation_;
        timer_.start();
        busyChanged_();
    }

    // Computes for the inputs on show without waiting for the pause.
    void RunNow() {
        timer_.stop();
        ++*generation_;
        if (running_) return;  // starts once the stale computation has ended
        Start();
    }

    // Whether figures for the inputs on show are still to come.
    bool Busy() const { return timer_.isActive() || running_; }

private:
    void Start() {
        running_ = true;
        started_ = generation_->load();
        StopCheck stale = [counter = generation_, started = started_] { return counter->load() != started; };
        watcher_.setFuture(QtConcurrent::run([job = job_(), stale] { return job(stale); }));
        busyChanged_();
    }

    void Finished() {
        running_ = false;
        if (started_ != generation_->load()) {
            // Unless the pause is still running, the latest inputs go now.
            if (!timer_.isActive()) Start();
            return;
        }
        show_(watcher_.result());
        busyChanged_();
    }

    std::function<Job()> job_;
    std::function<void(Figures)> show_;
    std::function<void()> busyChanged_;
    QTimer timer_;
    QFutureWatcher<Figures> watcher_;
    // Shared with the running computation, which is stale once it moves on.
    std::shared_ptr<std::atomic<uint64_t>> generation_ = std::make_shared<std::atomic<uint64_t>>(0);
    uint64_t started_ = 0;
    bool running_ = false;
};
