/*
 * Routes diagnostic text from Diag and DiagPuts through one process-wide DiagState. It either
 * passes each piece straight to the current sink or, while a DiagBatch is open, appends it to a
 * held buffer that is released when the outermost batch closes. The sink defaults to standard
 * output; SetDiagSink swaps it after first delivering held text to the old one, and DiagCapture
 * uses that swap to collect text into a string and then restore the previous sink. The shared
 * state sits behind one mutex, but sinks run after the lock is released, so a sink may print or
 * replace the sink itself without deadlocking.
 */
#include "base/diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool StdoutIsTerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) == 1;
#endif
}

// The fflush after each write makes the text appear at once even when standard output is a pipe or
// file.
void WriteToStdout(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The sink and the lines of the open batches. The lock keeps a line printed
// off the user-interface thread from tearing the buffer; the sink itself is
// called without it.
class DiagState {
public:
    // A normal exit inside an open batch (std::exit) still writes its lines.
    void flushHeld() {
        std::string held;
        DiagSink current;
        {
            const std::lock_guard lock(mutex_);
            held = std::exchange(held_, {});
            current = sink_;
        }
        deliver(current, held);
    }

    void print(std::string_view text) {
        DiagSink current;
        {
            const std::lock_guard lock(mutex_);
            if (depth_ > 0) {
                held_.append(text);
                return;
            }
            current = sink_;
        }
        deliver(current, text);
    }

    void open() {
        const std::lock_guard lock(mutex_);
        ++depth_;
    }

    void close() {
        std::string held;
        DiagSink current;
        {
            const std::lock_guard lock(mutex_);
            // The depth_ == 0 test ignores a close without a matching open; only the step from 1
            // to 0 releases the held text, so nested batches deliver once, when the outer one
            // ends.
            if (depth_ == 0 || --depth_ > 0) return;
            held = std::exchange(held_, {});
            current = sink_;
        }
        deliver(current, held);
    }

    DiagSink replaceSink(DiagSink sink) {
        std::string held;
        DiagSink previous;
        {
            const std::lock_guard lock(mutex_);
            held = std::exchange(held_, {});
            previous = std::exchange(sink_, std::move(sink));
        }
        deliver(previous, held);
        return previous;
    }

private:
    static void deliver(const DiagSink& sink, std::string_view text) {
        if (text.empty()) return;
        if (sink) {
            sink(text);
        } else {
            WriteToStdout(text);
        }
    }

    std::mutex mutex_;
    DiagSink sink_;
    std::string held_;
    int depth_ = 0;
};

// Never destroyed, so that a line printed late in the exit still has a home;
// what a batch holds then is written by the exit handler.
DiagState& State() {
    static DiagState* const instance = [] {
        auto* created = new DiagState;
        std::atexit([] { State().flushHeld(); });
        return created;
    }();
    return *instance;
}

}  // namespace

void Diag(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    char line[256];
    // vsnprintf consumes its va_list, so the first attempt uses a copy and args stays usable for a
    // long line. For example, a 300-character line returns needed = 300, which does not fit the
    // 256-byte buffer, so it is formatted again into a 300-character string (size + 1 leaves room
    // for the terminator). An empty result or an error prints nothing.
    const int needed = std::vsnprintf(line, sizeof line, fmt, copy);
    va_end(copy);
    if (needed > 0 && static_cast<std::size_t>(needed) < sizeof line) {
        State().print(std::string_view(line, static_cast<std::size_t>(needed)));
    } else if (needed > 0) {
        std::string longLine(static_cast<std::size_t>(needed), '\0');
        std::vsnprintf(longLine.data(), longLine.size() + 1, fmt, args);
        State().print(longLine);
    }
    va_end(args);
}

void DiagPuts(const char* line) {
    std::string text(line);
    text += '\n';
    State().print(text);
}

DiagSink SetDiagSink(DiagSink newSink) { return State().replaceSink(std::move(newSink)); }

bool DiagOnlyToTerminal() {
    if (StdoutIsTerminal()) return true;
    SetDiagSink([](std::string_view) {});
    return false;
}

DiagBatch::DiagBatch() { State().open(); }

DiagBatch::~DiagBatch() { State().close(); }

DiagCapture::DiagCapture() {
    previous_ = SetDiagSink([this](std::string_view text) { text_.append(text); });
}

DiagCapture::~DiagCapture() { SetDiagSink(std::move(previous_)); }
