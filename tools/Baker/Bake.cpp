/*
 * Runs a whole bake: finds the targets, skips those the ledger keeps, runs the steps of the rest,
 * then assembles and writes their files. Steps and writes are two separate rounds of parallel
 * jobs, and the second starts only when the first has ended. Step results pass between them
 * through the cache. Errors are collected per target rather than stopping the run, and a target
 * with a failed step is not written.
 */
#include "Baker/Bake.h"

#include "Baker/Art/AtlasTargets.h"
#include "Baker/FontTargets.h"
#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Cache.h"
#include "Baker/Pipeline/Files.h"
#include "Baker/Pipeline/Hash.h"
#include "Baker/Pipeline/Ledger.h"
#include "Baker/Sound/SoundTargets.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace Vesperlock::Baker {

namespace {

using Job = std::function<void()>;

// Returns when all jobs are done, since destroying the workers joins them. They are declared last
// and so go first, while the counter they share still exists. A job must not throw, as that would
// end the program; Guarded sees to it.
void RunOnAllCores(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            jobs[index]();
        }
    };
    // The core count may be reported as 0, hence the lower bound. The + 1 keeps the upper bound
    // from falling below it when there are no jobs: 8 cores and no jobs make one worker, which
    // stops at once.
    std::vector<std::jthread> workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size() + 1));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
}

std::vector<Target> FindTargets(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content)) {
        throw BakeError(content, "is not a folder");
    }
    std::vector<Target> targets = AtlasTargets(content / "art");
    std::ranges::move(SoundTargets(content / "sound"), std::back_inserter(targets));
    std::ranges::move(FontTargets(), std::back_inserter(targets));
    return targets;
}

std::string KeyOf(const Target& target) {
    std::string stepKeys;
    for (const Step& step : target.Steps) {
        stepKeys += step.Key;
    }
    // The name is part of the key, so two targets with the same steps still have different keys.
    return Hash({target.Name, stepKeys});
}

// The state of one bake, meant for a single call of Run. The mutex guards the ledger, the report
// and both sets while workers are running; between the rounds the main thread uses them without
// it.
class BakeRun {
public:
    explicit BakeRun(const BakeFolders& folders) : _folders(folders), _cache(folders.Cache), _ledger(folders.Output) {}

    BakeReport Run() {
        std::vector<Target> targets = FindTargets(_folders.Content);
        std::erase_if(targets, [&](const Target& target) { return _ledger.Keep(KeyOf(target)); });
        RunSteps(targets);
        // Before anything is overwritten: an interrupted run must not leave new files under old keys.
        _ledger.Commit();
        WriteTargets(targets);
        _ledger.Commit();
        if (_report.StepsRun > 0) {
            _cache.DropUnused();
        }
        // A fault in shared definitions is met by every file of their folder, and is told once.
        _report.Errors.assign(_errors.begin(), _errors.end());
        return _report;
    }

private:
    void RunSteps(const std::vector<Target>& targets) {
        std::vector<Job> jobs;
        for (const Target& target : targets) {
            for (const Step& step : target.Steps) {
                // The jobs refer to the targets and steps by address, so the list must not change
                // until RunOnAllCores returns.
                jobs.push_back(Guarded(target, [this, &step] {
                    if (_cache.Ensure(step)) {
                        const std::scoped_lock lock(_mutex);
                        ++_report.StepsRun;
                    }
                }));
            }
        }
        RunOnAllCores(jobs);
    }

    void WriteTargets(const std::vector<Target>& targets) {
        std::vector<Job> jobs;
        for (const Target& target : targets) {
            // Read without the lock, because the workers of the step round have ended and those of
            // this round have not started.
            if (!_failed.contains(target.Name)) {
                jobs.push_back(Guarded(target, [this, &target] { Write(target); }));
            }
        }
        RunOnAllCores(jobs);
    }

    void Write(const Target& target) {
        std::vector<std::string> results;
        results.reserve(target.Steps.size());
        for (const Step& step : target.Steps) {
            // Results are in the order of the target's steps, whatever order they finished in.
            results.push_back(_cache.Read(step));
        }
        const std::vector<Output> outputs = target.Assemble(results);
        for (const Output& output : outputs) {
            WriteFile(_folders.Output / output.Path, output.Bytes);
        }
        const std::string key = KeyOf(target);
        // Reached only after every file is written: if reading, assembling or writing throws, the
        // ledger gets no entry for this target. The slow work stays outside the lock.
        const std::scoped_lock lock(_mutex);
        for (const Output& output : outputs) {
            _ledger.Add(key, output.Path);
        }
        ++_report.TargetsWritten;
    }

    // Turns an exception into a recorded error and a failed target, so that the worker goes on to
    // its next job.
    Job Guarded(const Target& target, Job job) {
        return [this, &target, job = std::move(job)] {
            try {
                job();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(_mutex);
                _errors.insert(error.what());
                _failed.insert(target.Name);
            }
        };
    }

    BakeFolders _folders;
    Cache _cache;
    std::mutex _mutex;
    Ledger _ledger;
    BakeReport _report;
    std::set<std::string> _errors;
    std::set<std::string> _failed;
};

} // namespace

BakeReport Bake(const BakeFolders& folders) {
    return BakeRun(folders).Run();
}

} // namespace Vesperlock::Baker
