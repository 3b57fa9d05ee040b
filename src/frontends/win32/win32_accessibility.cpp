#include "frontends/win32/win32_accessibility.h"

namespace ui {

namespace {

// {b5f8350b-0548-48b1-a6ee-88bd00b4a5e7}
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// {6e26e776-04f0-495d-80e4-3330352e3169}
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// PROPID_ACC_NAME {608d3df8-8128-4aa7-a428-f55e49267291}
constexpr GUID kNameProperty = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// The annotation service of the UI thread, created on first use and kept
// for the thread's life (COM stays started as long as the program runs).
IAccPropServices* Services() {
    static thread_local IAccPropServices* service = [] {
        void* found = nullptr;
        if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                                    &found))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return static_cast<IAccPropServices*>(found);
    }();
    return service;
}

}  // namespace

void SetAccessibleName(HWND window, const std::wstring& name) {
    if (window == nullptr) return;
    IAccPropServices* accessibility = Services();
    if (accessibility == nullptr) return;
    MSAAPROPID property = kNameProperty;
    if (name.empty()) {
        accessibility->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    } else {
        accessibility->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                      name.c_str());
    }
}

void ClearAccessibleNames(HWND window) { SetAccessibleName(window, std::wstring()); }

}  // namespace ui
