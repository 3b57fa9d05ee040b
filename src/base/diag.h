// Diagnostic lines on standard output. The texts are fixed; nothing reads
// them back. Tests redirect the sink to capture them.
//
// A store read or write prints dozens of lines; each operation opens a
// DiagBatch so that they leave in one write instead of one per line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#if defined(__GNUC__)
#define TRAILCFG_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TRAILCFG_PRINTF(fmt, args)
#endif

// printf-style formatted line part, as the original console output.
void Diag(const char* fmt, ...) TRAILCFG_PRINTF(1, 2);
// The line followed by "\n" (the puts lines).
void DiagPuts(const char* line);

using DiagSink = std::function<void(std::string_view)>;
// Replaces the sink (standard output by default); an empty sink restores it.
// Lines held by an open batch go to the previous sink first. Returns the
// previous sink.
DiagSink SetDiagSink(DiagSink sink);

// The GUI's start: its diagnostic lines (the camera tool's console output,
// passwords included) go to standard output only when that is a terminal
// (started from a shell); otherwise they go nowhere, so that a desktop
// session never keeps them in its journal. Returns whether they are kept.
bool DiagOnlyToTerminal();

// Holds the lines printed while it lives and passes them to the sink in one
// piece when the outermost batch ends, on every way out of the scope
// (return, exception). Lines held when the process exits normally are
// written then. Outside any batch every line goes out at once.
class DiagBatch {
public:
    DiagBatch();
    ~DiagBatch();
    DiagBatch(const DiagBatch&) = delete;
    DiagBatch& operator=(const DiagBatch&) = delete;
};

// Captures every diagnostic line while it lives.
class DiagCapture {
public:
    DiagCapture();
    ~DiagCapture();
    DiagCapture(const DiagCapture&) = delete;
    DiagCapture& operator=(const DiagCapture&) = delete;
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
    DiagSink previous_;
};
