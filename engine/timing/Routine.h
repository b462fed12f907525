#pragma once

// Timed routines as C++20 coroutines:
//
//     Routine FlyToShop(Handle<GameObject> piece) {
//         co_await Wait(0.2f);
//         if (auto* p = piece.Get()) ...
//     }
//     StartRoutine(FlyToShop(piece));
//
// Take parameters by value (handles and values), never by reference: the routine outlives the call.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
  public:
    struct promise_type {
        // What the routine waits for after its last suspension.
        float waitSeconds = 0;
        std::function<bool()> waitUntil;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    HandleType Release() { return std::exchange(handle_, nullptr); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    HandleType handle_;
};

// Waits this many seconds of scaled game time.
struct Wait {
    // Spelled out so Wait(0.5f) builds on compilers without parenthesised aggregate init.
    constexpr Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waitUntil = nullptr;
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().waitSeconds = 0;
        h.promise().waitUntil = nullptr;
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the condition holds.
struct WaitUntil {
    WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::HandleType h) const {
        h.promise().waitSeconds = 0;
        h.promise().waitUntil = condition;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
