/*
 * Runs queued jobs in the `Requests` phase and keeps their errors for whoever asks. The queue
 * shares ownership of a job, so it still runs when its request has been dropped.
 */
#include "Engine/Content/Request.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"

namespace Vesperlock::Engine {
namespace {

class RequestQueue final : public Object {
public:
    RequestQueue() { Application::Current().On(FramePhase::Requests).Add<&RequestQueue::Step>(this); }

    std::shared_ptr<RequestJob> Add(std::function<void()> work) {
        return _jobs.emplace_back(std::make_shared<RequestJob>(std::move(work)));
    }

private:
    void Step() {
        // The list is taken out first, so a job submitted by a running job waits for the next step
        // instead of changing the list under the loop.
        for (const auto& job : std::exchange(_jobs, {})) {
            job->Run();
        }
    }

    std::vector<std::shared_ptr<RequestJob>> _jobs;
};

} // namespace

std::shared_ptr<RequestJob> RequestJob::Submit(std::function<void()> work) {
    return RunState<RequestQueue>().Add(std::move(work));
}

RequestJob::~RequestJob() {
    if (_failure && !_wasDemanded && Application::Exists()) {
        Guard(nullptr, [this] { std::rethrow_exception(_failure); });
    }
}

void RequestJob::Run() {
    // The work is cleared before it runs, so a job demanded early does nothing when the queue gets
    // to it.
    if (const auto work = std::exchange(_work, nullptr)) {
        try {
            work();
        } catch (const std::exception&) {
            _failure = std::current_exception();
        }
        _isDone = true;
    }
}

void RequestJob::Demand() {
    Run();
    // Set before the rethrow, so the destructor does not report the same failure again.
    _wasDemanded = true;
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

} // namespace Vesperlock::Engine
