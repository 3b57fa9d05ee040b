// The Windows side of the card list: drive letters, their drive type, the
// bus the device sits on, and the volume's label and file system.
#ifdef _WIN32

#include <windows.h>
#include <winioctl.h>

#include <cstddef>
#include <string>

#include "volumes/boot_sector.h"
#include "volumes/volume_list.h"

namespace volumes {

namespace {

std::string Utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Whether the volume's device sits on an SD or MMC bus (built-in readers
// report their cards as fixed drives).
bool OnSdMmcBus(wchar_t letter) {
    const wchar_t device[] = {L'\\', L'\\', L'.', L'\\', letter, L':', L'\0'};
    HANDLE handle =
        CreateFileW(device, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    STORAGE_DEVICE_DESCRIPTOR descriptor{};
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(handle, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &descriptor,
                                    sizeof descriptor, &returned, nullptr);
    CloseHandle(handle);
    return ok && returned >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) + sizeof descriptor.BusType &&
           (descriptor.BusType == BusTypeSd || descriptor.BusType == BusTypeMmc);
}

FileSystem FileSystemOf(const std::wstring& name) {
    if (name == L"FAT") return FileSystem::Fat;  // FAT12 or FAT16
    if (name == L"FAT32") return FileSystem::Fat32;
    if (name == L"exFAT") return FileSystem::ExFat;
    return FileSystem::Other;
}

// The drive holding Windows.
wchar_t SystemDriveLetter() {
    wchar_t folder[MAX_PATH] = {};
    if (GetSystemWindowsDirectoryW(folder, MAX_PATH) == 0) return L'C';
    const wchar_t letter = folder[0];
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

}  // namespace

std::vector<Volume> ListCardVolumes() {
    std::vector<Volume> volumes;
    // An empty card reader must not pop up "There is no disk in the drive".
    DWORD oldMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &oldMode);
    const DWORD drives = GetLogicalDrives();
    const wchar_t systemLetter = SystemDriveLetter();
    for (int i = 0; i < 26; ++i) {
        const wchar_t letter = static_cast<wchar_t>(L'A' + i);
        if ((drives & (1u << i)) == 0 || letter == systemLetter) continue;
        const wchar_t root[] = {letter, L':', L'\\', L'\0'};
        const UINT type = GetDriveTypeW(root);
        if (type != DRIVE_REMOVABLE && type != DRIVE_FIXED) continue;
        wchar_t label[MAX_PATH + 1] = {};
        wchar_t fsName[MAX_PATH + 1] = {};
        DWORD serial = 0;
        if (!GetVolumeInformationW(root, label, MAX_PATH + 1, &serial, nullptr, nullptr, fsName,
                                   MAX_PATH + 1))
            continue;  // no medium in the slot
        Volume volume;
        volume.root = Utf8Of(root);
        volume.label = Utf8Of(label);
        volume.serial = VolumeSerialText(serial);
        volume.fileSystem = FileSystemOf(fsName);
        volume.fileSystemName =
            volume.fileSystem == FileSystem::Other ? Utf8Of(fsName) : FileSystemText(volume.fileSystem);
        if (type != DRIVE_REMOVABLE && !CameraReads(volume.fileSystem) && !OnSdMmcBus(letter)) continue;
        ULARGE_INTEGER total{};
        if (GetDiskFreeSpaceExW(root, nullptr, &total, nullptr)) volume.sizeBytes = total.QuadPart;
        volumes.push_back(std::move(volume));
    }
    SetThreadErrorMode(oldMode, nullptr);
    return volumes;
}

}  // namespace volumes

#endif
