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
bool bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool bindAll(void* library, Api& a) {
    return bind(library, "curl_global_init", a.globalInit) && bind(library, "curl_easy_init", a.easyInit) &&
           bind(library, "curl_easy_setopt", a.easySetopt) &&
           bind(library, "curl_easy_cleanup", a.easyCleanup) &&
           bind(library, "curl_easy_strerror", a.easyStrerror) && bind(library, "curl_free", a.free) &&
           bind(library, "curl_multi_init", a.multiInit) &&
           bind(library, "curl_multi_add_handle", a.multiAddHandle) &&
           bind(library, "curl_multi_remove_handle", a.multiRemoveHandle) &&
           bind(library, "curl_multi_perform", a.multiPerform) &&
           bind(library, "curl_multi_poll", a.multiPoll) &&
           bind(library, "curl_multi_info_read", a.multiInfoRead) &&
           bind(library, "curl_multi_cleanup", a.multiCleanup) &&
           bind(library, "curl_slist_append", a.slistAppend) &&
           bind(library, "curl_slist_free_all", a.slistFreeAll) && bind(library, "curl_url", a.url) &&
           bind(library, "curl_url_cleanup", a.urlCleanup) && bind(library, "curl_url_set", a.urlSet) &&
           bind(library, "curl_url_get", a.urlGet);
}

// Loaded once, on first use (thread-safe: the checks run off the UI thread).
const Api& api() {
    static const Api instance = [] {
        Api a;
        void* library = dlopen(TRAILCFG_LIBCURL_SONAME, RTLD_NOW | RTLD_LOCAL);
        a.loaded = library != nullptr && bindAll(library, a);
        return a;
    }();
    return instance;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) { return api().loaded ? api().globalInit(flags) : CURLE_FAILED_INIT; }

CURL* curl_easy_init() { return api().loaded ? api().easyInit() : nullptr; }

// The value's type follows from the option's number, as in libcurl itself;
// function pointers travel as object pointers (one representation on the
// platforms this backend builds for).
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    if (!api().loaded) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result = CURLE_OK;
    // curl_off_t is long on some platforms only, so the first two branches may look alike.
    if (option < CURLOPTTYPE_OBJECTPOINT) {  // NOLINT(bugprone-branch-clone)
        result = api().easySetopt(handle, option, va_arg(args, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = api().easySetopt(handle, option, va_arg(args, curl_off_t));
    } else {
        result = api().easySetopt(handle, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

void curl_easy_cleanup(CURL* handle) {
    if (api().loaded) api().easyCleanup(handle);
}

const char* curl_easy_strerror(CURLcode code) {
    return api().loaded ? api().easyStrerror(code)
                        : "libcurl (" TRAILCFG_LIBCURL_SONAME ") could not be loaded";
}

void curl_free(void* pointer) {
    if (api().loaded) api().free(pointer);
}

CURLM* curl_multi_init() { return api().loaded ? api().multiInit() : nullptr; }

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return api().loaded ? api().multiAddHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return api().loaded ? api().multiRemoveHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return api().loaded ? api().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extraFds[], unsigned int extraCount, int timeoutMs,
                          int* ready) {
    return api().loaded ? api().multiPoll(multi, extraFds, extraCount, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    return api().loaded ? api().multiInfoRead(multi, queued) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return api().loaded ? api().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text) {
    return api().loaded ? api().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list) {
    if (api().loaded) api().slistFreeAll(list);
}

CURLU* curl_url() { return api().loaded ? api().url() : nullptr; }

void curl_url_cleanup(CURLU* url) {
    if (api().loaded) api().urlCleanup(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart what, const char* part, unsigned int flags) {
    return api().loaded ? api().urlSet(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart what, char** part, unsigned int flags) {
    return api().loaded ? api().urlGet(url, what, part, flags) : CURLUE_OUT_OF_MEMORY;
}

}  // extern "C"
