# Warning and sanitizer settings shared by every target of the project.

add_library(vemo_warnings INTERFACE)
target_compile_options(vemo_warnings INTERFACE -Wall -Wextra)
if(VEMO_WERROR)
  target_compile_options(vemo_warnings INTERFACE -Werror)
endif()

# Sanitizers apply to everything we build (library, tests, examples), so the
# runtime is consistent across the shared library and the programs using it.
if(VEMO_SANITIZE)
  set(VEMO_SANITIZE_FLAGS -fsanitize=${VEMO_SANITIZE} -fno-omit-frame-pointer)
  if(VEMO_SANITIZE MATCHES "undefined")
    list(APPEND VEMO_SANITIZE_FLAGS -fno-sanitize-recover=all)
  endif()
  add_compile_options(${VEMO_SANITIZE_FLAGS})
  add_link_options(${VEMO_SANITIZE_FLAGS})
endif()

# Helper: apply the project's warning flags to one of our own targets.
function(vemo_target_warnings target)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:vemo_warnings>)
endfunction()
