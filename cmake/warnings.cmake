# Compiler settings every target of the project shares.
add_library(ardensk_settings INTERFACE)
target_compile_options(ardensk_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align)
if(ARDENSK_WERROR)
  target_compile_options(ardensk_settings INTERFACE -Werror)
endif()
if(ARDENSK_SANITIZE)
  # A sanitized Debug build is still optimised a little: the reports stay
  # exact at -O1 and the tests run several times faster than at -O0 (the
  # asserts stay; the frame pointers keep the stack traces whole). The
  # sanitizers' checks blur what GCC's flow analysis sees, so two of its
  # warnings err there without cause (GCC's manual warns of it); the
  # normal build, which compiles the same sources, keeps them.
  target_compile_options(ardensk_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    $<$<CONFIG:Debug>:-O1> -Wno-maybe-uninitialized -Wno-format-truncation)
  target_link_options(ardensk_settings INTERFACE -fsanitize=address,undefined)
endif()
# GCC 12 reports a false -Wrestrict inside std::string's operator+ when
# optimising at -O3 (the Release build); no code of ours is at fault.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ardensk_settings INTERFACE -Wno-restrict)
endif()
if(ARDENSK_FUZZ)
  # Coverage for libFuzzer in every object; only the fuzz targets link its main.
  target_compile_options(ardensk_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(ardensk_settings INTERFACE -fsanitize=address,undefined)
endif()
