/*
 * On Windows, ConsoleOut and ConsoleErr are ostreams over one StdStreamBuf each, built on first
 * use, which gathers bytes until a write holding a newline or a sync. On a console the gathered
 * text goes through ConsoleWideText (UTF-8, else code page 936) to WriteConsoleW; elsewhere the
 * bytes go unchanged to stdio. RouteDiagnosticsToConsole feeds diagnostics into the stdout buffer,
 * so they keep their order with the tool's output. On other systems the streams are std::cout and
 * std::cerr.
 */
#include "tool/console.h"

#include <iostream>

#include "base/diag.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <streambuf>

namespace tool {

namespace {

// Asks first for the length, then converts into a string of that size; a failed conversion, such
// as invalid UTF-8 under MB_ERR_INVALID_CHARS, yields an empty string.
std::wstring Widen(UINT codePage, DWORD flags, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), needed);
    return text;
}

// One of the standard streams, line by line: WriteConsoleW on a console,
// the bytes as they are (binary mode, no CR added) anywhere else.
class StdStreamBuf final : public std::streambuf {
public:
    StdStreamBuf(DWORD which, FILE* file) : handle_(GetStdHandle(which)), file_(file) {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode);
        // Binary mode keeps the C runtime from turning '\n' into "\r\n" in redirected output.
        if (!console_) _setmode(_fileno(file_), _O_BINARY);
    }

    void write(std::string_view text) {
        pending_.append(text);
        // The whole pending text goes out, not only up to the newline: write("a\nb") sends "a\nb"
        // at once.
        if (text.find('\n') != std::string_view::npos) flushPending();
    }
    void flushPending() {
        if (pending_.empty()) return;
        if (console_) {
            const std::wstring wide = ConsoleWideText(pending_);
            DWORD written = 0;
            WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        } else {
            std::fwrite(pending_.data(), 1, pending_.size(), file_);
            std::fflush(file_);
        }
        pending_.clear();
    }

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char ch = traits_type::to_char_type(c);
            write(std::string_view(&ch, 1));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        write(std::string_view(s, static_cast<std::size_t>(n)));
        return n;
    }
    int sync() override {
        flushPending();
        return 0;
    }

private:
    HANDLE handle_;
    FILE* file_;
    bool console_ = false;
    std::string pending_;
};

StdStreamBuf& OutBuf() {
    static StdStreamBuf buf(STD_OUTPUT_HANDLE, stdout);
    return buf;
}

StdStreamBuf& ErrBuf() {
    static StdStreamBuf buf(STD_ERROR_HANDLE, stderr);
    return buf;
}

}  // namespace

std::wstring ConsoleWideText(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::wstring text = Widen(CP_UTF8, MB_ERR_INVALID_CHARS, bytes);
    // Bytes that are not valid UTF-8 make the first Widen fail and return empty, so they are read
    // again as code page 936.
    return text.empty() ? Widen(936, 0, bytes) : text;
}

std::ostream& ConsoleOut() {
    static std::ostream out(&OutBuf());
    return out;
}

std::ostream& ConsoleErr() {
    static std::ostream err(&ErrBuf());
    err.setf(std::ios::unitbuf);
    return err;
}

void RouteDiagnosticsToConsole() {
    SetDiagSink([](std::string_view text) {
        OutBuf().write(text);
        // Flushing at once sends each diagnostic out immediately, together with any partial line
        // of output already pending before it.
        OutBuf().flushPending();
    });
}

}  // namespace tool

#else

namespace tool {

std::ostream& ConsoleOut() { return std::cout; }
std::ostream& ConsoleErr() { return std::cerr; }
void RouteDiagnosticsToConsole() {}

}  // namespace tool

#endif
