#pragma once
// A queue of sound commands served in order by one thread of its own,
// started with the first command (a game that has played nothing yet, as at
// its start, runs no thread for it). The thread makes its player first and
// destroys it last, so a player's devices are opened, used and closed on
// that thread only. stop() waits a bounded time: a player hung inside a
// device call is left behind on its thread, with the queue and the flags it
// shares, instead of hanging the caller. Commands are sent, flushed and
// stopped from one thread.

#include "command.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace sound {

// What carries the commands out; made, called and destroyed on the worker.
class CommandPlayer {
public:
    virtual ~CommandPlayer() = default;
    virtual void carryOut(const Command& command) = 0;
};

class CommandWorker {
public:
    // Called on the worker thread before the first command.
    using PlayerFactory = std::function<std::unique_ptr<CommandPlayer>()>;

    // shutdownWait: the longest stop() waits for the worker.
    CommandWorker(std::chrono::milliseconds shutdownWait, PlayerFactory makePlayer);
    CommandWorker(const CommandWorker&) = delete;
    CommandWorker& operator=(const CommandWorker&) = delete;
    // Calls stop().
    ~CommandWorker();

    // Queues a command's text; one that does not parse is dropped by the
    // worker. The first starts the worker; once stopped, none does.
    void send(std::string_view command);

    // Waits until every command sent so far has been carried out.
    void flush();

    // Drops the commands still queued and waits for the worker to destroy
    // its player and end, shutdownWait at the most. False when it is still
    // inside the player and has been left behind; true when it never
    // started. Later calls return what the first one found.
    bool stop();

    struct Shared;

private:
    std::chrono::milliseconds shutdownWait_;
    PlayerFactory makePlayer_;  // until the worker starts
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool stopped_ = false;
    bool stoppedInTime_ = true;
};

}  // namespace sound
