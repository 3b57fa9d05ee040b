// Diagnostic lines on standard output. The texts are fixed; nothing reads
// them back. Tests redirect the sink to capture them.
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
// Returns the previous sink.
DiagSink SetDiagSink(DiagSink sink);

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
