# Shared compile settings for every layer target.
add_library(academy_options INTERFACE)
target_compile_options(academy_options INTERFACE -Wall -Wextra -Wpedantic)
if(ACADEMY_WARNINGS_AS_ERRORS)
  target_compile_options(academy_options INTERFACE -Werror)
endif()
if(ACADEMY_SANITIZE)
  target_compile_options(academy_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(academy_options INTERFACE -fsanitize=address,undefined)
endif()
if(ACADEMY_BUILD_FUZZ)
  # Every layer gets coverage instrumentation; the fuzz targets add libFuzzer's main. (UBSan
  # stays with the gcc asan preset: clang 14 cannot combine it with coverage on coroutines.)
  target_compile_options(academy_options INTERFACE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  target_link_options(academy_options INTERFACE -fsanitize=address)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Coroutines are standard in C++20; clang 14 still wants libstdc++'s header.
  target_compile_options(academy_options INTERFACE -Wno-unused-private-field)
endif()

# academy_layer(NAME DIR DEPS...) builds one layer from every source below DIR.
# A layer links only the layers below it, so an upward call fails to link.
function(academy_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Code)
  target_link_libraries(${name} PUBLIC academy_options ${ARGN})
endfunction()
