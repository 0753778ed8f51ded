if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Vesperlock needs clang 19 or later: g++ 12 frees an aggregate or a lambda capture twice "
                        "when it is a temporary in a co_await expression.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without contraction a seed gives the same layout on every platform. Signals leave fields out on purpose.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow -Wimplicit-float-conversion -Werror
                    -Wno-missing-field-initializers)

option(VESPERLOCK_SANITIZE "Check memory and undefined behaviour at run time; a finding ends the program" OFF)
if(VESPERLOCK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for libFuzzer, so that it can steer its inputs; the fuzz targets link its main.
option(VESPERLOCK_FUZZ "Instrument everything for fuzzing" OFF)
if(VESPERLOCK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# clang 19 reports a deprecated call inside libstdc++ 12's own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
