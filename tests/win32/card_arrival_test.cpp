// "Set up several cameras…" on Windows with a card that really arrives:
// while the run waits, a FAT card appears as a new drive letter, as Windows
// shows an inserted SD card; the window finds it through this machine's
// volume list and writes it. Under Wine the drive letter is given through
// Wine's mount manager (the way winecfg adds a drive), which also tells
// every window with WM_DEVICECHANGE. The card is a FAT image that
// tests/win32/wine-with-card.sh mounts on the Linux side (fusefat) with a
// read-only loop device beside it, from which Wine reads the boot sector
// (label, serial, file system); without them the test skips.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/diag.h"
#include "fleet/camera_list.h"
#include "frontends/win32/win32_port.h"
#include "menu_dat/menu_store.h"
#include "shell/fleet_window.h"
#include "shell/settings_files.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/fleet_texts.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "win32/win32_test_support.h"

#include <winioctl.h>

namespace {

namespace fs = std::filesystem;
using W = FleetWindow;
using namespace win32_test;

// Wine's request to its mount manager to define (or, with type
// DRIVE_NO_ROOT_DIR, remove) a drive letter for a Unix folder and device.
constexpr DWORD kDefineUnixDrive =
    CTL_CODE(static_cast<ULONG>('m'), 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
struct UnixDrive {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset;
    USHORT deviceOffset;
    USHORT labelOffset;
};

bool DefineUnixDrive(wchar_t letter, UINT type, const std::string& mountPoint, const std::string& device) {
    std::vector<char> request(sizeof(UnixDrive) + mountPoint.size() + device.size() + 2, '\0');
    UnixDrive drive{};
    drive.type = type;
    drive.letter = static_cast<WCHAR>(towlower(letter));
    std::size_t at = sizeof drive;
    if (!mountPoint.empty()) {
        drive.mountPointOffset = static_cast<USHORT>(at);
        std::memcpy(request.data() + at, mountPoint.c_str(), mountPoint.size() + 1);
        at += mountPoint.size() + 1;
    }
    if (!device.empty()) {
        drive.deviceOffset = static_cast<USHORT>(at);
        std::memcpy(request.data() + at, device.c_str(), device.size() + 1);
        at += device.size() + 1;
    }
    drive.size = static_cast<ULONG>(at);
    std::memcpy(request.data(), &drive, sizeof drive);
    HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    const BOOL done = DeviceIoControl(manager, kDefineUnixDrive, request.data(), drive.size, nullptr, 0, &returned,
                                      nullptr);
    CloseHandle(manager);
    return done != FALSE;
}

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A letter no drive has, from R on (away from the usual ones).
wchar_t FreeLetter() {
    const DWORD drives = GetLogicalDrives();
    for (wchar_t letter = L'R'; letter <= L'Y'; ++letter) {
        if ((drives & (1u << (letter - L'A'))) == 0) return letter;
    }
    return 0;
}

// The card's drive letter while it lives; removed again at the end.
class CardLetter {
public:
    CardLetter(wchar_t letter, const std::string& mountPoint, const std::string& device)
        : letter_(letter), defined_(DefineUnixDrive(letter, DRIVE_REMOVABLE, mountPoint, device)) {}
    ~CardLetter() {
        if (defined_) DefineUnixDrive(letter_, DRIVE_NO_ROOT_DIR, {}, {});
    }
    CardLetter(const CardLetter&) = delete;
    CardLetter& operator=(const CardLetter&) = delete;
    bool defined() const { return defined_; }
    fs::path root() const { return fs::path(std::wstring{letter_, L':', L'\\'}); }

private:
    wchar_t letter_;
    bool defined_;
};

class CardArrivalOnWin32 : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        mountPoint_ = Environment("TRAILCFG_TEST_CARD_MOUNT");
        device_ = Environment("TRAILCFG_TEST_CARD_DEVICE");
        if (!UnderWine() || mountPoint_.empty() || device_.empty())
            GTEST_SKIP() << "needs Wine and a FAT image mounted by tests/win32/wine-with-card.sh";
        testing_support::HoldSettingsThatPass();
        std::ofstream(dir_.path() / "cameras.csv") << "name,serial\nNorth ridge 1,NR01\n";
    }

    std::string mountPoint_;
    std::string device_;
    DiagCapture quiet_;
    ui::Win32Port port_;
    sys::HostSystem system_;
};

TEST_F(CardArrivalOnWin32, ANewDriveLetterIsFoundAndWritten) {
    g_iLanguage = 1;
    FleetWindow window(port_, system_);
    window.open();
    window.openList((dir_.path() / "cameras.csv").string());
    Win32DialogView view(window.dialog());
    view.show();
    Pump();
    Click(view, W::kStart);
    ASSERT_EQ(view.model().text(W::kState), fleet::FillText(Tr(txt::kRunWaiting, 1), {"1", "1", "North ridge 1"}));

    const wchar_t letter = FreeLetter();
    ASSERT_NE(letter, 0);
    const CardLetter card(letter, mountPoint_, device_);
    ASSERT_TRUE(card.defined()) << "Wine's mount manager did not take the drive";

    const std::string finished =
        fleet::FillText(Tr(txt::kRunFinished, 1), {"1", "1", (dir_.path() / "cameras-report.csv").string()});
    for (int i = 0; i < 1000 && view.model().text(W::kState) != finished; ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(view.model().text(W::kState), finished) << view.model().text(W::kDetail);
    EXPECT_TRUE(fs::exists(card.root() / kMenuDatName));
    EXPECT_TRUE(fs::exists(card.root() / "CFG.BIN"));
    std::ifstream report(dir_.path() / "cameras-report.csv");
    const std::string lines((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("North ridge 1,NR01"), std::string::npos) << lines;
    Click(view, W::kClose);
}

}  // namespace
