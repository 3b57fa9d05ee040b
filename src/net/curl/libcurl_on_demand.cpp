// libcurl, loaded when a connection check first needs it rather than when the
// program starts. Linked the usual way it brings some thirty libraries (TLS,
// Kerberos, LDAP, SSH, ...) that the dynamic loader maps, relocates and
// initialises at every start of trailcfg-tool: several times the whole cost
// of generating a CFG.BIN. The functions below stand in for the libcurl
// functions the checks call and forward to the library; when it cannot be
// loaded they fail the way libcurl does when it cannot start (no handle,
// CURLE_FAILED_INIT), which the checks report.
#define CURL_DISABLE_TYPECHECK  // curl_easy_setopt is defined here, not called
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

struct Api {
    bool loaded = false;
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
};

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool BindAll(void* library, Api& a) {
    return Bind(library, "curl_global_init", a.globalInit) && Bind(library, "curl_easy_init", a.easyInit) &&
           Bind(library, "curl_easy_setopt", a.easySetopt) &&
           Bind(library, "curl_easy_cleanup", a.easyCleanup) &&
           Bind(library, "curl_easy_strerror", a.easyStrerror) && Bind(library, "curl_free", a.free) &&
           Bind(library, "curl_multi_init", a.multiInit) &&
           Bind(library, "curl_multi_add_handle", a.multiAddHandle) &&
           Bind(library, "curl_multi_remove_handle", a.multiRemoveHandle) &&
           Bind(library, "curl_multi_perform", a.multiPerform) &&
           Bind(library, "curl_multi_poll", a.multiPoll) &&
           Bind(library, "curl_multi_info_read", a.multiInfoRead) &&
           Bind(library, "curl_multi_cleanup", a.multiCleanup) &&
           Bind(library, "curl_slist_append", a.slistAppend) &&
           Bind(library, "curl_slist_free_all", a.slistFreeAll) && Bind(library, "curl_url", a.url) &&
           Bind(library, "curl_url_cleanup", a.urlCleanup) && Bind(library, "curl_url_set", a.urlSet) &&
           Bind(library, "curl_url_get", a.urlGet);
}

// Loaded once, on first use (thread-safe: the checks run off the UI thread).
const Api& LoadedApi() {
    static const Api instance = [] {
        Api a;
        void* library = dlopen(TRAILCFG_LIBCURL_SONAME, RTLD_NOW | RTLD_LOCAL);
        a.loaded = library != nullptr && BindAll(library, a);
        return a;
    }();
    return instance;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) { return LoadedApi().loaded ? LoadedApi().globalInit(flags) : CURLE_FAILED_INIT; }

CURL* curl_easy_init() { return LoadedApi().loaded ? LoadedApi().easyInit() : nullptr; }

// The value's type follows from the option's number, as in libcurl itself;
// function pointers travel as object pointers (one representation on the
// platforms this backend builds for).
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    if (!LoadedApi().loaded) return CURLE_FAILED_INIT;
    va_list args;
    // libcurl's own signature ends the named parameters with the enum; the
    // ABIs this builds for pass it as the int it promotes to.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
    va_start(args, option);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
    CURLcode result = CURLE_OK;
    // curl_off_t is long on some platforms only, so the first two branches may look alike.
    if (option < CURLOPTTYPE_OBJECTPOINT) {  // NOLINT(bugprone-branch-clone)
        result = LoadedApi().easySetopt(handle, option, va_arg(args, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = LoadedApi().easySetopt(handle, option, va_arg(args, curl_off_t));
    } else {
        result = LoadedApi().easySetopt(handle, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

void curl_easy_cleanup(CURL* handle) {
    if (LoadedApi().loaded) LoadedApi().easyCleanup(handle);
}

const char* curl_easy_strerror(CURLcode code) {
    return LoadedApi().loaded ? LoadedApi().easyStrerror(code)
                        : "libcurl (" TRAILCFG_LIBCURL_SONAME ") could not be loaded";
}

void curl_free(void* pointer) {
    if (LoadedApi().loaded) LoadedApi().free(pointer);
}

CURLM* curl_multi_init() { return LoadedApi().loaded ? LoadedApi().multiInit() : nullptr; }

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return LoadedApi().loaded ? LoadedApi().multiAddHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return LoadedApi().loaded ? LoadedApi().multiRemoveHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return LoadedApi().loaded ? LoadedApi().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extraFds[], unsigned int extraCount, int timeoutMs,
                          int* ready) {
    return LoadedApi().loaded ? LoadedApi().multiPoll(multi, extraFds, extraCount, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    return LoadedApi().loaded ? LoadedApi().multiInfoRead(multi, queued) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return LoadedApi().loaded ? LoadedApi().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text) {
    return LoadedApi().loaded ? LoadedApi().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list) {
    if (LoadedApi().loaded) LoadedApi().slistFreeAll(list);
}

CURLU* curl_url() { return LoadedApi().loaded ? LoadedApi().url() : nullptr; }

void curl_url_cleanup(CURLU* url) {
    if (LoadedApi().loaded) LoadedApi().urlCleanup(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart what, const char* part, unsigned int flags) {
    return LoadedApi().loaded ? LoadedApi().urlSet(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart what, char** part, unsigned int flags) {
    return LoadedApi().loaded ? LoadedApi().urlGet(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

}  // extern "C"
