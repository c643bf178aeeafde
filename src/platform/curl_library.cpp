/*
 * Binds the functions of the system's libcurl at run time, with one look-up for each pointer in
 * the header; a pointer added there stays null until it gets its own line here.
 */
#include "platform/curl_library.h"

#include "runtime/shared_library.h"

namespace platform {

CurlLibrary::CurlLibrary() {
  // The number belongs to the library's binary interface, so a system without the development
  // files will do.
  const runtime::SharedLibrary library("libcurl.so.4");
  library.look_up(easy_init, "curl_easy_init");
  library.look_up(easy_setopt, "curl_easy_setopt");
  library.look_up(easy_getinfo, "curl_easy_getinfo");
  library.look_up(easy_strerror, "curl_easy_strerror");
  library.look_up(easy_cleanup, "curl_easy_cleanup");
  library.look_up(multi_init, "curl_multi_init");
  library.look_up(multi_add_handle, "curl_multi_add_handle");
  library.look_up(multi_remove_handle, "curl_multi_remove_handle");
  library.look_up(multi_perform, "curl_multi_perform");
  library.look_up(multi_info_read, "curl_multi_info_read");
  library.look_up(multi_cleanup, "curl_multi_cleanup");
  library.look_up(slist_append, "curl_slist_append");
  library.look_up(slist_free_all, "curl_slist_free_all");
}

}  // namespace platform
