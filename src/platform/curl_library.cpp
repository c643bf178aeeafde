#include "platform/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "runtime/diagnostics.h"

namespace platform {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Function>
void look_up(void* library, Function& function, const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a looked-up symbol is only an address.
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw runtime::Error(std::string(kLibrary) + ": " + name + " is missing");
}

}  // namespace

CurlLibrary::CurlLibrary() {
  // Kept loaded: the library sets up its TLS once and cannot be taken down safely.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) throw runtime::Error(std::string("the game cannot reach its server without ") + dlerror());
  look_up(library, easy_init, "curl_easy_init");
  look_up(library, easy_setopt, "curl_easy_setopt");
  look_up(library, easy_getinfo, "curl_easy_getinfo");
  look_up(library, easy_strerror, "curl_easy_strerror");
  look_up(library, easy_cleanup, "curl_easy_cleanup");
  look_up(library, multi_init, "curl_multi_init");
  look_up(library, multi_add_handle, "curl_multi_add_handle");
  look_up(library, multi_remove_handle, "curl_multi_remove_handle");
  look_up(library, multi_perform, "curl_multi_perform");
  look_up(library, multi_info_read, "curl_multi_info_read");
  look_up(library, multi_cleanup, "curl_multi_cleanup");
  look_up(library, slist_append, "curl_slist_append");
  look_up(library, slist_free_all, "curl_slist_free_all");
  // The handle is dropped; RTLD_NODELETE keeps the library.
  dlclose(library);
}

}  // namespace platform
