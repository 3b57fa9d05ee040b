/*
 * Sends diagnostic text either to standard output or to a replaceable sink held in one
 * function-local static. DiagCapture puts a collecting sink in place for its lifetime.
 */
#include "settings/diag.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

DiagSink& sink() {
    static DiagSink current;
    return current;
}

void emit(std::string_view text) {
    if (sink()) {
        sink()(text);
    } else {
        std::fwrite(text.data(), 1, text.size(), stdout);
        // Flushed at once, so each part appears even if the program stops right after.
        std::fflush(stdout);
    }
}

}  // namespace

void Diag(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The sizing pass consumes its va_list, so it works on a copy and the second pass uses the
    // original.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A format that produces nothing, or fails, emits nothing.
    if (needed > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        emit(std::string_view(buffer.data(), static_cast<std::size_t>(needed)));
    }
    va_end(args);
}

void DiagPuts(const char* line) {
    std::string text(line);
    text += '\n';
    emit(text);
}

DiagSink SetDiagSink(DiagSink newSink) {
    return std::exchange(sink(), std::move(newSink));
}

DiagCapture::DiagCapture() {
    previous_ = SetDiagSink([this](std::string_view text) { text_.append(text); });
}

// Puts back the sink that was active at construction, so nested captures must end in reverse
// order.
DiagCapture::~DiagCapture() { SetDiagSink(std::move(previous_)); }
