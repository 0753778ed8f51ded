#pragma once

#include "Engine/Core/WaitInstruction.h"

#include <functional>
#include <memory>

namespace Vesperlock::Engine {

/// The work behind a request. It runs at the start of the next frame, or as soon as its result is demanded.
class RequestJob {
public:
    static std::shared_ptr<RequestJob> Submit(std::function<void()> work);

    explicit RequestJob(std::function<void()> work) : _work(std::move(work)) {}
    RequestJob(const RequestJob&) = delete;
    RequestJob& operator=(const RequestJob&) = delete;
    /// Logs a failure that nobody asked about.
    ~RequestJob();

    bool IsDone() const { return _isDone; }
    void Run();
    /// Runs the work if it is still to do, and raises its error.
    void Demand();

private:
    std::function<void()> _work;
    std::exception_ptr _failure;
    bool _isDone = false;
    bool _wasDemanded = false;
};

/// Loading that is polled until it is done. `co_await request` polls it and gives its result.
template <class T>
class Request {
public:
    template <class Work>
    explicit Request(Work work)
        : _job(RequestJob::Submit([result = _result, work = std::move(work)] { *result = work(); })) {}

    bool IsDone() const { return _job->IsDone(); }

    /// Raises the error of a failed request. One that is not done yet is carried out now.
    T Result() const {
        _job->Demand();
        return *_result;
    }

    class Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<T> _result = std::make_shared<T>();
    std::shared_ptr<RequestJob> _job;
};

template <class T>
class Request<T>::Awaiter final : WaitInstruction {
public:
    explicit Awaiter(Request request) : _request(std::move(request)) {}

    bool await_ready() const { return _request.IsDone(); }
    void await_suspend(Routine::Frame frame) { Routine::StepAwaiter{.Step = *this}.await_suspend(frame); }
    T await_resume() const { return _request.Result(); }

private:
    bool IsWaiting() override { return !_request.IsDone(); }

    Request _request;
};

} // namespace Vesperlock::Engine
