# Compiler settings every target of the project shares.
add_library(ardensk_settings INTERFACE)
target_compile_options(ardensk_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align)
if(ARDENSK_WERROR)
  target_compile_options(ardensk_settings INTERFACE -Werror)
endif()
if(ARDENSK_SANITIZE)
  target_compile_options(ardensk_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(ardensk_settings INTERFACE -fsanitize=address,undefined)
endif()
if(ARDENSK_FUZZ)
  # Coverage for libFuzzer in every object; only the fuzz targets link its main.
  target_compile_options(ardensk_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(ardensk_settings INTERFACE -fsanitize=address,undefined)
endif()
