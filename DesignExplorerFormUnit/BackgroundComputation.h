#pragma once
// Figures computed off the GUI thread, one computation at a time, a pause
// after the last change of their inputs. Inputs changed while a computation
// runs make its figures stale: they are dropped, and the next computation
// starts when it ends, or when the pause does if that is later.

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <utility>

template <class Figures>
class LatestComputation {
public:
    // The computation of the inputs on show, taken on the GUI thread.
    using Job = std::function<Figures()>;

    // `job` gives the computation to start, `show` takes its figures, and
    // `busyChanged` is told whenever Busy() may have changed.
    LatestComputation(int delayMs, std::function<Job()> job, std::function<void(Figures)> show,
                      std::function<void()> busyChanged)
        : job_(std::move(job)), show_(std::move(show)), busyChanged_(std::move(busyChanged)) {
        timer_.setSingleShot(true);
        timer_.setInterval(delayMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { RunNow(); });
        QObject::connect(&watcher_, &QFutureWatcherBase::finished, [this] { Finished(); });
    }

    // The inputs changed: computed after the pause.
    void Schedule() {
        timer_.start();
        if (running_) rerun_ = true;
        busyChanged_();
    }

    // Computes for the inputs on show without waiting for the pause.
    void RunNow() {
        timer_.stop();
        if (running_) {
            rerun_ = true;
            return;
        }
        running_ = true;
        rerun_ = false;
        watcher_.setFuture(QtConcurrent::run(job_()));
        busyChanged_();
    }

    // Whether figures for the inputs on show are still to come.
    bool Busy() const { return timer_.isActive() || running_ || rerun_; }

private:
    void Finished() {
        running_ = false;
        if (rerun_) {
            // Unless the pause is still running, the latest inputs go now.
            if (!timer_.isActive()) RunNow();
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
    bool running_ = false;
    bool rerun_ = false;
};
