#include "platform/SpriteDecoder.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Job {
    enum class State { queued, running, done };
    // Only the main thread looks at the sprite; the worker reads the path and fills the result.
    std::weak_ptr<SpriteData> sprite;
    const SpriteData* owner = nullptr;
    std::string path;
    State state = State::queued;
    bool ok = false;
    DecodedImage image;
    std::string error;
};

struct Queue {
    std::mutex mutex;
    // Signalled when a job is queued or finished.
    std::condition_variable changed;
    // A list: the worker keeps its job's place while the main thread removes others.
    std::list<Job> jobs;
    bool workerStarted = false;
};

// Never destroyed: the worker may still be decoding while the program exits.
Queue& queue()
{
    static Queue* const shared = new Queue;
    return *shared;
}

bool isJobOf(const Job& job, const SpriteData* sprite)
{
    return job.owner == sprite && !job.sprite.expired();
}

void work()
{
    Queue& q = queue();
    std::unique_lock<std::mutex> lock(q.mutex);
    for (;;) {
        auto job = q.jobs.begin();
        while (job != q.jobs.end() && job->state != Job::State::queued) {
            ++job;
        }
        if (job == q.jobs.end()) {
            q.changed.wait(lock);
            continue;
        }
        job->state = Job::State::running;
        const std::string path = job->path;
        lock.unlock();
        DecodedImage image;
        std::string error;
        const bool ok = ImageLoader::load(path, image, error);
        lock.lock();
        job->ok = ok;
        job->image = std::move(image);
        job->error = std::move(error);
        job->state = Job::State::done;
        q.changed.notify_all();
    }
}

}  // namespace

void SpriteDecoder::request(const std::shared_ptr<SpriteData>& sprite, const std::string& path)
{
    Queue& q = queue();
    const std::lock_guard<std::mutex> lock(q.mutex);
    for (const Job& job : q.jobs) {
        if (isJobOf(job, sprite.get())) {
            return;
        }
    }
    Job job;
    job.sprite = sprite;
    job.owner = sprite.get();
    job.path = path;
    q.jobs.push_back(std::move(job));
    if (!q.workerStarted) {
        q.workerStarted = true;
        std::thread(work).detach();
    }
    q.changed.notify_all();
}

SpriteDecoder::Taken SpriteDecoder::take(const SpriteData* sprite, DecodedImage& image, std::string& error)
{
    Queue& q = queue();
    std::unique_lock<std::mutex> lock(q.mutex);
    auto job = q.jobs.begin();
    while (job != q.jobs.end() && !isJobOf(*job, sprite)) {
        ++job;
    }
    if (job == q.jobs.end()) {
        return Taken::notQueued;
    }
    if (job->state == Job::State::queued) {
        q.jobs.erase(job);
        return Taken::notQueued;
    }
    q.changed.wait(lock, [&job] { return job->state == Job::State::done; });
    const bool ok = job->ok;
    image = std::move(job->image);
    error = std::move(job->error);
    q.jobs.erase(job);
    return ok ? Taken::decoded : Taken::failed;
}

std::vector<SpriteDecoder::Finished> SpriteDecoder::takeFinished()
{
    std::vector<Finished> finished;
    Queue& q = queue();
    const std::lock_guard<std::mutex> lock(q.mutex);
    for (auto job = q.jobs.begin(); job != q.jobs.end();) {
        std::shared_ptr<SpriteData> sprite = job->sprite.lock();
        if (job->state == Job::State::done || (!sprite && job->state == Job::State::queued)) {
            if (sprite && job->state == Job::State::done) {
                finished.push_back(Finished{sprite, job->ok, std::move(job->image), std::move(job->error)});
            }
            job = q.jobs.erase(job);
        } else {
            ++job;
        }
    }
    return finished;
}

int SpriteDecoder::pending()
{
    Queue& q = queue();
    const std::lock_guard<std::mutex> lock(q.mutex);
    int count = 0;
    for (const Job& job : q.jobs) {
        count += job.sprite.expired() ? 0 : 1;
    }
    return count;
}
