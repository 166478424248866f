/*
 * Passes command texts from the caller's thread to one worker thread through a mutex-guarded
 * queue. send() appends and wakes serve(), which parses each text and gives it to the player,
 * while flush() and stop() wait on idle for the flags serve() sets. Both threads hold the queue
 * and flags by shared_ptr, so a worker that stop() detaches still has them after the CommandWorker
 * is gone.
 */
#include "command_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

namespace sound {

struct CommandWorker::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::string> queue;
    bool busy = false;
    bool quit = false;
    bool finished = false;
};

namespace {

void serve(const std::shared_ptr<CommandWorker::Shared>& shared, const CommandWorker::PlayerFactory& makePlayer)
{
    {
        // Declared before the lock, so at the end of the block the mutex is released first and the
        // player's destructor runs without it.
        const auto player = makePlayer();
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->quit || !shared->queue.empty(); });
            if (shared->quit)
                break;
            const std::string text = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->busy = true;
            // send() can queue more while the player works; busy keeps flush() waiting even though
            // the queue may already be empty.
            lock.unlock();

            if (const auto command = parseCommand(text))
                player->carryOut(*command);

            lock.lock();
            shared->busy = false;
            if (shared->queue.empty())
                shared->idle.notify_all();
        }
        shared->busy = true;  // while the player closes its devices
    }
    std::lock_guard lock(shared->mutex);
    shared->busy = false;
    shared->finished = true;
    shared->idle.notify_all();
}

}  // namespace

CommandWorker::CommandWorker(std::chrono::milliseconds shutdownWait, PlayerFactory makePlayer)
    : shutdownWait_(shutdownWait), makePlayer_(std::move(makePlayer)), shared_(std::make_shared<Shared>())
{
}

CommandWorker::~CommandWorker()
{
    stop();
}

void CommandWorker::send(std::string_view command)
{
    if (stopped_)
        return;
    if (!thread_.joinable())
        thread_ = std::thread([shared = shared_, makePlayer = std::move(makePlayer_)] { serve(shared, makePlayer); });
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.emplace_back(command);
    }
    shared_->wake.notify_one();
}

void CommandWorker::flush()
{
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait(lock, [this] { return shared_->quit || (shared_->queue.empty() && !shared_->busy); });
}

bool CommandWorker::stop()
{
    const bool first = !stopped_;
    stopped_ = true;
    if (!first || !thread_.joinable())
        return stoppedInTime_;
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->queue.clear();
    shared_->wake.notify_one();
    // finished is set after the player is destroyed, so join() has only the thread's last steps to
    // wait for.
    stoppedInTime_ = shared_->idle.wait_for(lock, shutdownWait_, [this] { return shared_->finished; });
    lock.unlock();
    if (stoppedInTime_)
        thread_.join();
    else
        thread_.detach();
    return stoppedInTime_;
}

}  // namespace sound
